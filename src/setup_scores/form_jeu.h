// The three game set-up pages: one page template (SetupPage) and its variants.
//
// Form_jeu1 ("20 questions 1 joueur") and Form_jeu2 ("20 questions 2 joueurs") are clue
// pages (CluePage): clue boxes, the clock value and, on Form_jeu2, the two player names;
// Form_jeu_score ("Le plus grand score") asks for one name and opens the high scores.
// Their choices stay on the page, where the quiz window reads them; a page is only hidden,
// never unloaded, before the program ends. No page plays the page-turn effect.
#pragma once

#include <functional>

#include "platform/forms/controls.h"

// What a set-up page's variant changes in the template.
struct SetupVariant {
    const char* formName;
    const char* mode;          // written into the quiz window's Label_jeu
    const char* title;
    Rect titleRect;
    double portraitTop;
    const char* startPicture;  // design picture of the start image
    void (*changePortrait)();  // the page's random portrait routine
};

// The page template: background, back control, random portrait, start image, title.
class SetupPage : public Form {
public:
    explicit SetupPage(const SetupVariant& v);
    void Form_Load() override;

    void Command_retour_Click();
    void portrait_Click();
    void Image_jeu1_Click();
    void Image_jeu1_MouseDown() { Image_jeu1.setAppearance(1); }
    void Image_jeu1_MouseUp() { Image_jeu1.setAppearance(0); }

protected:
    // Copies the names typed on the page into their labels at the start of a game.
    virtual void TakeNames() {}
    // The in-place edit of a label: a click on the label shows its box over it; Enter or a
    // double click in the box commits (box hidden, its text copied into the label, then
    // `afterCommit`), Escape abandons (box hidden, label unchanged).
    void EditInPlace(Label& label, TextBox& box, std::function<void()> afterCommit = {});
    static void TakeName(Label& label, TextBox& box);

    const SetupVariant& variant_;

public:
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour au sommaire", .hand = true}};
    Image portrait{this, {.r = {1200, variant_.portraitTop, 3450, 4725}, .border = 1, .hand = true}};
    Image Image_jeu1{this, {.r = {8400, 6120, 1845, 1380}, .border = 1, .hand = true, .picture = variant_.startPicture, .appearance = 0}};

protected:
    Label title_{this, {.r = variant_.titleRect, .caption = variant_.title, .font = TNR(20.25), .fore = kDarkRed, .align = Align::Center}};

    static constexpr uint32_t kDarkRed = RGB(128, 0, 0);
    static constexpr uint32_t kEditBack = RGB(128, 64, 64);
};

// Where the controls of a clue page lie; the two clue pages differ only in these values.
struct CluePageLayout {
    Rect headingGame;      // "Le jeu"
    double nomBoxTop;      // surname-only box, and its text (height 615)
    double nomTextTop, nomTextWidth;
    Rect headingClues;     // "Les indices"
    double clueBoxTops[7];   // portrait, nationality, birth, death, work, music, title
    double clueTextTops[7];
    double tambrelBoxTop;  // let-the-program-choose box and its text
    Rect tambrelText;
    Rect headingClock;     // "Le chronomètre"
    double clockTop;       // "Valeur du chronomètre : ", Label_chrono and Text_chrono
    double chronoBoxTop;   // Check_chrono and its text
    Rect chronoText;
};

// A page with clue boxes and the clock value (Form_jeu1, Form_jeu2).
class CluePage : public SetupPage {
public:
    CluePage(const SetupVariant& v, const CluePageLayout& l);

    void Check_tambrel_Click();
    void Check_musique_Click();
    void Check_oeuvre_Click();

protected:
    // The clock value is clamped on the label only: above 500 it reads "500", below 200
    // "200"; a text that is not a number sets box and label to "500".
    void ClampChrono();

    const CluePageLayout& layout_;

    static Design Box(double top, int value = 0, bool enabled = true) { return {.r = {6360, top, 255, 195}, .enabled = enabled, .value = value}; }
    static Design Text(Rect r, const char* caption) { return {.r = r, .caption = caption, .font = TNR(12), .fore = kDarkRed}; }
    static Design Heading(Rect r, const char* caption) { return {.r = r, .caption = caption, .font = TNR(14.25), .fore = kDarkRed, .align = Align::Center}; }
    Design ClueText(int i, const char* caption) const {
        return Text({6600, layout_.clueTextTops[i], i == 6 ? 3735.0 : 3255.0, 375}, caption);
    }

    Label Label12{this, Heading(layout_.headingGame, "Le jeu")};
    CheckBox nom_{this, Box(layout_.nomBoxTop)};
    Label Label_texte_nom{this, Text({6600, layout_.nomTextTop, layout_.nomTextWidth, 615}, "Chercher uniquement le nom du compositeur")};
    Label Label11{this, Heading(layout_.headingClues, "Les indices")};
    CheckBox portrait_{this, Box(layout_.clueBoxTops[0], 1)};
    CheckBox nationalite_{this, Box(layout_.clueBoxTops[1], 1)};
    CheckBox naissance_{this, Box(layout_.clueBoxTops[2], 1)};
    CheckBox deces_{this, Box(layout_.clueBoxTops[3], 1)};
    CheckBox oeuvre_{this, Box(layout_.clueBoxTops[4], 1)};
    CheckBox musique_{this, Box(layout_.clueBoxTops[5])};
    CheckBox description_musique_{this, Box(layout_.clueBoxTops[6], 0, false)};
    Label Label_texte_portrait{this, ClueText(0, "Voir un portrait")};
    Label Label_texte_nationalite{this, ClueText(1, "Connaître la nationalité")};
    Label Label_texte_naissance{this, ClueText(2, "Connaître l'année de naissance")};
    Label Label_texte_deces{this, ClueText(3, "Connaître la date du décès")};
    Label Label_texte_oeuvre{this, ClueText(4, "Description d'une oeuvre")};
    Label Label_texte_musique{this, ClueText(5, "Ecouter une musique")};
    Label Label_texte_description_musique{this, ClueText(6, "Titre de la musique")};
    CheckBox tambrel_{this, Box(layout_.tambrelBoxTop)};
    Label Label_texte_tambrel{this, Text(layout_.tambrelText, "Laisser Tambrel choisir les indices")};
    Label Label13{this, Heading(layout_.headingClock, "Le chronomètre")};
    Label Label7{this, Text({6360, layout_.clockTop, 2535, 375}, "Valeur du chronomètre : ")};

public:
    Label Label_chrono{this, {.r = {8880, layout_.clockTop, 495, 375}, .caption = "500", .font = TNR(12), .fore = kDarkRed, .align = Align::Center, .hand = true}};
    TextBox Text_chrono{this, {.r = {8880, layout_.clockTop, 495, 285}, .caption = "500", .font = TNR(12), .fore = RGB(255, 255, 255), .back = kEditBack,
                               .align = Align::Center, .visible = false, .hand = true, .maxLength = 3}};
    CheckBox Check_chrono{this, Box(layout_.chronoBoxTop)};

protected:
    Label Label_texte_chrono{this, Text(layout_.chronoText, "Laisser Tambrel choisir la valeur du chronomètre")};
};

class Form_jeu1_t : public CluePage {
public:
    Form_jeu1_t();
    Label& Label10 = title_;
    CheckBox& Check_nom = nom_;
    CheckBox& Check_portrait = portrait_;
    CheckBox& Check_nationalite = nationalite_;
    CheckBox& Check_naissance = naissance_;
    CheckBox& Check_deces = deces_;
    CheckBox& Check_oeuvre = oeuvre_;
    CheckBox& Check_musique = musique_;
    CheckBox& Check_description_musique = description_musique_;
    CheckBox& Check_tambrel = tambrel_;
};
inline FormRef<Form_jeu1_t> Form_jeu1;

class Form_jeu2_t : public CluePage {
public:
    Form_jeu2_t();
    Label& Label10 = title_;
    CheckBox& Check_nom2 = nom_;
    CheckBox& Check_portrait2 = portrait_;
    CheckBox& Check_nationalite2 = nationalite_;
    CheckBox& Check_naissance2 = naissance_;
    CheckBox& Check_deces2 = deces_;
    CheckBox& Check_oeuvre2 = oeuvre_;
    CheckBox& Check_musique2 = musique_;
    CheckBox& Check_description_musique2 = description_musique_;
    CheckBox& Check_tambrel2 = tambrel_;

    Label Label2{this, Heading({6120, 4920, 3855, 375}, "Nom des joueurs")};
    Label Label26{this, {.r = {6360, 5280, 255, 375}, .caption = "-", .font = TNR(12), .fore = kDarkRed, .align = Align::Center}};
    Label Label27{this, {.r = {6360, 5640, 255, 375}, .caption = "-", .font = TNR(12), .fore = kDarkRed, .align = Align::Center}};
    Label Label_joueur1{this, {.r = {6600, 5310, 3735, 375}, .caption = "Nom du premier joueur", .font = TNR(12), .fore = kDarkRed, .hand = true}};
    Label Label_joueur2{this, {.r = {6600, 5670, 3735, 375}, .caption = "Nom du deuxième joueur", .font = TNR(12), .fore = kDarkRed, .hand = true}};
    TextBox Text_joueur1{this, {.r = {6600, 5310, 3735, 285}, .caption = "Nom du premier joueur", .font = TNR(12), .fore = RGB(255, 255, 255), .back = kEditBack,
                                .visible = false, .hand = true, .maxLength = 30}};
    TextBox Text_joueur2{this, {.r = {6600, 5670, 3735, 285}, .caption = "Nom du deuxième joueur", .font = TNR(12), .fore = RGB(255, 255, 255), .back = kEditBack,
                                .visible = false, .hand = true, .maxLength = 30}};

protected:
    void TakeNames() override;
};
inline FormRef<Form_jeu2_t> Form_jeu2;

class Form_jeu_score_t : public SetupPage {
public:
    Form_jeu_score_t();
    void Label_scores_Click();

    Label& Label5 = title_;
    Label Label2{this, {.r = {6360, 960, 3855, 375}, .caption = "Indiquez votre nom", .font = TNR(12), .fore = kDarkRed, .align = Align::Center}};
    Label Label_joueur3{this, {.r = {6480, 1320, 3735, 375}, .caption = "Nom du joueur", .font = TNR(12), .fore = kDarkRed, .align = Align::Center, .hand = true}};
    TextBox Text_joueur3{this, {.r = {6480, 1320, 3735, 285}, .caption = "Nom du joueur", .font = TNR(12), .fore = RGB(255, 255, 255), .back = kEditBack,
                                .align = Align::Center, .visible = false, .hand = true, .maxLength = 30}};
    Label Label_scores{this, {.r = {6720, 2040, 3135, 3375}, .caption = "Voir les scores", .font = TNR(12), .fore = kDarkRed, .align = Align::Center,
                              .tooltip = "Voir les scores", .hand = true}};
    // Lies inside the lower part of Label_scores; a click on it opens the scores as well.
    Image Image1{this, {.r = {6720, 2520, 3150, 2910}, .tooltip = "Voir les scores", .hand = true, .picture = "JEU_SCORE_IMAGE1"}};

protected:
    void TakeNames() override;
};
inline FormRef<Form_jeu_score_t> Form_jeu_score;

// A random portrait onto each set-up page (the page is loaded first when it is not yet).
void Module_change_portrait_jeu1();
void Module_change_portrait_jeu2();
void Module_change_portrait_jeu_score();
