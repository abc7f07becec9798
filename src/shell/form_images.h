// The picture store: a window that is never shown. Other windows copy its pictures: the
// outline picture of the menu and the quiz window, and the normal and highlighted looks of
// the quiz window's letter buttons and image buttons.
#pragma once

#include "platform/forms/controls.h"

class Form_images_t : public Form {
public:
    Form_images_t();
    // 800 x 600 outline picture of the menu and the quiz window, a book on a frame of the key
    // colour (the colour of pixel (1, 1)); its scale is in pixels.
    PictureBox picInvisible{this, {.r = {0, 0, 12000, 9000}, .visible = false, .picture = "PICINVISIBLE"}};
    // Letter pictures: ImageX1[k] the normal and ImageX2[k] the highlighted look of letter k
    // (0 = A .. 25 = Z), that is ImageA1 .. ImageZ1 and ImageA2 .. ImageZ2.
    ControlArray<Image> ImageX1, ImageX2;
    // The quiz window's image buttons: next (B normal, A highlighted), restart (B normal,
    // A highlighted), score (1 normal, 2 highlighted).
    Image Image_suiteA{this, {.r = {0, 0, 1215, 1500}, .picture = "IMAGE_SUITEA"}};
    Image Image_suiteB{this, {.r = {0, 0, 1215, 1500}, .picture = "IMAGE_SUITEB"}};
    Image Image_recommencerA{this, {.r = {0, 0, 1215, 1500}, .picture = "IMAGE_RECOMMENCERA"}};
    Image Image_recommencerB{this, {.r = {0, 0, 1215, 1500}, .picture = "IMAGE_RECOMMENCERB"}};
    Image Image_score1{this, {.r = {0, 0, 1215, 1500}, .picture = "IMAGE_SCORE1"}};
    Image Image_score2{this, {.r = {0, 0, 1215, 1500}, .picture = "IMAGE_SCORE2"}};
};
inline FormRef<Form_images_t> Form_images;
