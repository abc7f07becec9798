// The three game set-up pages. (Interface in place; the pages come with the set-up work.)
#pragma once

#include "platform/forms/controls.h"

class Form_jeu1_t : public Form {
public:
    Form_jeu1_t();
    Image portrait{this, {.r = {1200, 1200, 3450, 4725}, .border = 1, .hand = true}};
    CheckBox Check_nom{this, {.r = {6360, 555, 255, 195}}};
    CheckBox Check_portrait{this, {.r = {6360, 1755, 255, 195}, .value = 1}};
    CheckBox Check_nationalite{this, {.r = {6360, 1995, 255, 195}, .value = 1}};
    CheckBox Check_naissance{this, {.r = {6360, 2235, 255, 195}, .value = 1}};
    CheckBox Check_deces{this, {.r = {6360, 2475, 255, 195}, .value = 1}};
    CheckBox Check_oeuvre{this, {.r = {6360, 2715, 255, 195}, .value = 1}};
    CheckBox Check_musique{this, {.r = {6360, 2955, 255, 195}}};
    CheckBox Check_description_musique{this, {.r = {6360, 3195, 255, 195}, .enabled = false}};
    CheckBox Check_tambrel{this, {.r = {6360, 3450, 255, 195}}};
    CheckBox Check_chrono{this, {.r = {6360, 4860, 255, 195}}};
    Label Label_chrono{this, {.r = {8880, 4440, 495, 375}, .caption = "500"}};
};
inline FormRef<Form_jeu1_t> Form_jeu1;

class Form_jeu2_t : public Form {
public:
    Form_jeu2_t();
    Image portrait{this, {.r = {1200, 1388, 3450, 4725}, .border = 1, .hand = true}};
    CheckBox Check_nom2{this, {.r = {6360, 315, 255, 195}}};
    CheckBox Check_portrait2{this, {.r = {6360, 1395, 255, 195}, .value = 1}};
    CheckBox Check_nationalite2{this, {.r = {6360, 1635, 255, 195}, .value = 1}};
    CheckBox Check_naissance2{this, {.r = {6360, 1875, 255, 195}, .value = 1}};
    CheckBox Check_deces2{this, {.r = {6360, 2115, 255, 195}, .value = 1}};
    CheckBox Check_oeuvre2{this, {.r = {6360, 2355, 255, 195}, .value = 1}};
    CheckBox Check_musique2{this, {.r = {6360, 2595, 255, 195}}};
    CheckBox Check_description_musique2{this, {.r = {6360, 2835, 255, 195}, .enabled = false}};
    CheckBox Check_tambrel2{this, {.r = {6360, 3075, 255, 195}}};
    CheckBox Check_chrono{this, {.r = {6360, 4260, 255, 195}}};
    Label Label_chrono{this, {.r = {8880, 3840, 495, 375}, .caption = "500"}};
    TextBox Text_joueur1{this, {.r = {6600, 5310, 3735, 285}, .caption = "Nom du premier joueur", .visible = false, .maxLength = 30}};
    TextBox Text_joueur2{this, {.r = {6600, 5670, 3735, 285}, .caption = "Nom du deuxième joueur", .visible = false, .maxLength = 30}};
};
inline FormRef<Form_jeu2_t> Form_jeu2;

class Form_jeu_score_t : public Form {
public:
    Form_jeu_score_t();
    Image portrait{this, {.r = {1200, 1388, 3450, 4725}, .border = 1, .hand = true}};
    Label Label_joueur3{this, {.r = {6480, 1320, 3735, 375}, .caption = "Nom du joueur", .align = Align::Center}};
};
inline FormRef<Form_jeu_score_t> Form_jeu_score;

// A random portrait onto each set-up page.
void Module_change_portrait_jeu1();
void Module_change_portrait_jeu2();
void Module_change_portrait_jeu_score();
