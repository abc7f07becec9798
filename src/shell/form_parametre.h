// The settings page: twelve settings, each a state label outside the visible part and an
// option pair. (Interface in place; the page comes with the shell work.)
#pragma once

#include "platform/forms/controls.h"

class Form_parametre_t : public Form {
public:
    Form_parametre_t();
    Label Label_music{this, {.r = {11640, 0, 735, 375}}};
    Label Label_fond{this, {.r = {11640, 375, 735, 375}}};
    Label Label_page{this, {.r = {11640, 750, 735, 375}}};
    Label Label_faux{this, {.r = {11640, 1125, 735, 375}}};
    Label Label_reponse{this, {.r = {11640, 1500, 735, 375}}};
    Label Label_piano{this, {.r = {11640, 1875, 735, 375}}};
    Label Label_reverb{this, {.r = {11640, 2250, 735, 375}}};
    Label Label_points{this, {.r = {11640, 2625, 735, 375}}};
    Label Label_temps{this, {.r = {11640, 3000, 735, 375}}};
    Label Label_erreur{this, {.r = {11640, 3375, 735, 375}}};
    Label Label_tambrel{this, {.r = {11640, 3750, 735, 375}}};
    Label Label_question{this, {.r = {11640, 4125, 735, 375}}};
    ControlArray<OptionButton> Option_music, Option_fond, Option_page, Option_faux, Option_reponse, Option_piano,
        Option_reverb, Option_points, Option_temps, Option_erreur, Option_tambrel, Option_question;
};
inline FormRef<Form_parametre_t> Form_parametre;
