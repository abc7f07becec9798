// The results page. (Interface in place; the page comes with the scores work.)
#pragma once

#include "platform/forms/controls.h"

class Form_resultat_compositeurs_t : public Form {
public:
    Form_resultat_compositeurs_t();
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour au jeu", .hand = true}};
    TextBox txtName{this, {.r = {9360, 8400, 1815, 255}, .caption = "Your Name"}};
    CommandButton Command1{this, {.r = {9360, 8760, 1815, 255}, .caption = "Add Score", .enabled = false}};
    Label Label_choix_ps{this, {.r = {6480, 9000, 975, 375}}};
    TextBox txtScore{this, {.r = {9360, 9120, 1815, 255}, .caption = "Your Score"}};
};
inline FormRef<Form_resultat_compositeurs_t> Form_resultat_compositeurs;
