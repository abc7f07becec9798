// Window shaping: a window takes the size of a picture and the outline of the picture's
// pixels whose colour differs from a key colour; the key-colour pixels are cut away (the
// desktop shows through and the mouse passes through them).
#pragma once

#include <QRegion>
#include <cstdint>

#include "platform/picture/picture.h"

class Form;
class PictureBox;

// The region of `picture`'s pixels that differ from `key` (0x00BBGGRR), in the picture's
// pixel coordinates. Empty when every pixel has the key colour.
QRegion ShapeRegion(const Picture& picture, uint32_t key);

// Sizes `window` to the picture box's picture (in twips), lets pending events run, and cuts
// the window to ShapeRegion; a picture of the key colour only leaves the window unshaped.
void MFormPerso_creer_forme(Form& window, PictureBox& picture, uint32_t key);
