#include "setup_scores/form_jeu.h"

Form_jeu1_t::Form_jeu1_t() : Form("Form_jeu1") {}
Form_jeu2_t::Form_jeu2_t() : Form("Form_jeu2") {}
Form_jeu_score_t::Form_jeu_score_t() : Form("Form_jeu_score") {}

void Module_change_portrait_jeu1() {}
void Module_change_portrait_jeu2() {}
void Module_change_portrait_jeu_score() {}
