#include "sound/form_music.h"

Form_music_t::Form_music_t() : Form("Form_music") {}
