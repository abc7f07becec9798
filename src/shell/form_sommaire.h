// The main menu: the program's home window, cut to the outline of the picture store's book,
// with eight entries. A page opened from it disables it until the page's back control
// enables it again; unloading it unloads the other long-lived windows and ends the program.
#pragma once

#include "platform/forms/controls.h"

class Form_sommaire_t : public Form {
public:
    // Gives every entry a pressed frame while a mouse button is down; the about entry's own
    // handler replaces that one.
    Form_sommaire_t();
    // Paints the GRAVURE engraving at (80, 48) onto a copy of the picture store's book picture and
    // shows the copy. It then cuts the window to the book's outline, keyed on pixel (1, 1), where
    // a negative reading counts as 0.
    void Form_Load() override;
    // Besides the long-lived windows, it unloads the silent index window and every listening page,
    // because these can still be open when the close entry is used.
    void Form_Unload() override;

    Label Label7{this, {.r = {7200, 1373, 2655, 975}, .caption = "Brevandor", .font = TNR(14.25), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label12{this, {.r = {6240, 2573, 4695, 375}, .caption = "SOMMAIRE", .font = TNR(11.25), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label14{this, {.r = {6240, 4973, 4575, 375}, .caption = "OPTIONS", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    // A dash before each entry but the close entry.
    Label Label1{this, {.r = {6480, 3053, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label2{this, {.r = {6480, 3413, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label3{this, {.r = {6480, 3773, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label21{this, {.r = {6480, 4133, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label22{this, {.r = {6480, 5453, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label28{this, {.r = {6480, 5813, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label29{this, {.r = {6480, 6173, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};

    // The entries.
    Label Image_jeu1{this, {.r = {6720, 3060, 2415, 375}, .caption = "20 questions / 1 joueur", .font = TNR(12), .fore = RGB(128, 0, 0), .hand = true}};
    Label Image_jeu2{this, {.r = {6720, 3420, 2535, 375}, .caption = "20 questions / 2 joueurs", .font = TNR(12), .fore = RGB(128, 0, 0), .hand = true}};
    Label Image_jeu3{this, {.r = {6720, 3773, 3135, 375}, .caption = "Le plus grand score / 1 joueur", .font = TNR(12), .fore = RGB(128, 0, 0), .hand = true}};
    Label Label_alphabetique{this, {.r = {6720, 4133, 1935, 375}, .caption = "Les compositeurs", .font = TNR(12), .fore = RGB(128, 0, 0), .hand = true}};
    Label Label_propos{this, {.r = {6720, 5453, 2895, 375}, .caption = "A propos de ce programme", .font = TNR(12), .fore = RGB(128, 0, 0), .hand = true}};
    Label Label_parametre{this, {.r = {6720, 5813, 1575, 375}, .caption = "Paramétrages", .font = TNR(12), .fore = RGB(128, 0, 0), .hand = true}};
    Label Label_aide{this, {.r = {6720, 6173, 615, 375}, .caption = "Aide", .font = TNR(12), .fore = RGB(128, 0, 0), .hand = true}};
    Label Label_fermer{this, {.r = {7320, 7253, 2535, 375}, .caption = "FERMER LE BREVAN", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center, .hand = true}};

    // Each game entry prepares its game's portrait, shows the game and disables the menu.
    void Image_jeu1_Click();
    void Image_jeu2_Click();
    void Image_jeu3_Click();
    // The menu is disabled first; then the first index page is shown and the second is loaded
    // without being shown.
    void Label_alphabetique_Click();
    void Label_propos_Click();
    // Plays the page-turn effect and sets the pressed frame itself, since this handler replaces
    // the shared pressed-look handler.
    void Label_propos_MouseDown();
    void Label_parametre_Click();
    void Label_aide_Click();
    // Plays the effect before unloading the menu; the menu's Form_Unload then unloads the other
    // windows.
    void Label_fermer_Click();
};
inline FormRef<Form_sommaire_t> Form_sommaire;

