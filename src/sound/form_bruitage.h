// The sound-effects window. (Interface in place; the effects come with the sound work.)
#pragma once

#include "platform/forms/controls.h"

class Form_bruitage_t : public Form {
public:
    Form_bruitage_t();
    TextBox Text_volume{this, {.r = {480, 120, 1695, 285}, .caption = "-1000"}};
    Label Label_titre{this, {.r = {480, 480, 1575, 375}, .caption = "Label1"}};
    CommandButton Command_stop{this, {.r = {720, 1320, 1455, 495}, .caption = "Command1", .enabled = false}};
    CommandButton Command_page{this, {.r = {600, 2280, 1575, 255}, .caption = "page", .enabled = false}};
    CommandButton Command_faux{this, {.r = {600, 2640, 1575, 255}, .caption = "buzzer", .enabled = false}};
    CommandButton Command_reponse{this, {.r = {600, 3000, 1575, 255}, .caption = "reponse", .enabled = false}};
};
inline FormRef<Form_bruitage_t> Form_bruitage;
