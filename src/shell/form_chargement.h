// The start-up window. Its load action carries out the whole start-up, from the first
// reading of the settings file to the shown main menu; afterwards it stays loaded and hidden.
#pragma once

#include "platform/forms/controls.h"

class Form_chargement_t : public Form {
public:
    Form_chargement_t();
    void Form_Load() override;

    Label Label_alphabetique{this, {.r = {120, 120, 3015, 375}, .caption = "Brevandor", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label1{this, {.r = {0, 480, 3015, 375}, .caption = "© L'équipe Brevandor", .font = TNR(9.75), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label2{this, {.r = {120, 720, 3015, 375}, .caption = "Version 2.3 pour Linux", .font = TNR(9.75), .fore = RGB(128, 0, 0), .align = Align::Center}};
};
inline FormRef<Form_chargement_t> Form_chargement;
