#include "quiz/form_portraits.h"

Form_portraits_t::Form_portraits_t() : Form("Form_portraits") {}
