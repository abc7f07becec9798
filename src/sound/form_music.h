// The hidden music player window. (Interface in place; the player comes with the sound work.)
#pragma once

#include "platform/forms/controls.h"

class Form_music_t : public Form {
public:
    Form_music_t();
    Label Label_titre{this, {.r = {0, 0, 1215, 375}, .caption = "Label1"}};
    CommandButton Command_play{this, {.r = {0, 480, 1215, 375}, .caption = "play", .enabled = false}};
    CommandButton Command_stop{this, {.r = {0, 960, 1215, 375}, .caption = "stop", .enabled = false}};
    TextBox Text_volume{this, {.r = {0, 1440, 1215, 285}, .caption = "-600"}};
};
inline FormRef<Form_music_t> Form_music;
