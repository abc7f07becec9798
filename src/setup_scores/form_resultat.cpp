#include "setup_scores/form_resultat.h"

Form_resultat_compositeurs_t::Form_resultat_compositeurs_t() : Form("Form_resultat_compositeurs") {}
