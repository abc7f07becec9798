#include "shell/form_sommaire.h"

Form_sommaire_t::Form_sommaire_t() : Form("Form_sommaire") {}
