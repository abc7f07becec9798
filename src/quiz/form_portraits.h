// The quiz window. (Interface in place; the window comes with the quiz work.)
#pragma once

#include "platform/forms/controls.h"

class Form_portraits_t : public Form {
public:
    Form_portraits_t();
    Label Label_jeu{this, {.r = {10320, 9480, 735, 255}, .caption = "jeu"}};
    CommandButton Command_début{this, {.r = {12120, 960, 1215, 375}, .caption = "début", .enabled = false}};
    Image Image_score{this, {.r = {9720, 250, 1215, 1500}, .tooltip = "Voir les scores", .hand = true}};
    Label Label_score_joueur3{this, {.r = {13080, 5160, 615, 495}, .caption = "0"}};
};
inline FormRef<Form_portraits_t> Form_portraits;
