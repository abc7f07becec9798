#include "sound/form_bruitage.h"

Form_bruitage_t::Form_bruitage_t() : Form("Form_bruitage") {}
