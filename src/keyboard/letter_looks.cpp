// The looks of the letter buttons: a border while a mouse button is held on one, and the
// highlighted picture once the pointer has moved over it. The window's own mouse move over
// its bare surface gives the normal pictures back (Form_MouseMove).
#include "quiz/form_portraits.h"
#include "shell/form_images.h"

void Form_portraits_t::Bonton_MouseDown(int k) { Bontons[k].setBorderStyle(1); }

void Form_portraits_t::Bonton_MouseUp(int k) { Bontons[k].setBorderStyle(0); }

void Form_portraits_t::Bonton_MouseMove(int k) { Bontons[k].setPicture(Form_images->ImageX2[k].picture()); }
