// The settings page: the program's twelve settings. Each setting is the caption of a state
// label outside the visible part of the page, mirrored by an option pair in a picture box of
// its own; the page's back control writes the settings file.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/forms/controls.h"

class Form_parametre_t : public Form {
public:
    // The options stand this far (twips) inside their box, clear of the box picture's frame.
    static constexpr double kOptionInset = 60;
    Form_parametre_t();
    void Form_Load() override;

    // Section titles.
    Label Label14{this, {.r = {1200, 0, 3615, 375}, .caption = "PARAMETRES AUDIO", .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label13{this, {.r = {7560, 0, 2175, 375}, .caption = " AFFICHAGE", .font = TNR(12), .fore = RGB(128, 64, 64)}};

    // Captions of the groups.
    Label Label_symphonies{this, {.r = {840, 360, 3855, 495}, .caption = "1. Entendre une musique au démarrage du programme", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label32{this, {.r = {840, 1680, 4215, 375}, .caption = "2. Entendre un son pendant un changement de page", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label35{this, {.r = {840, 2640, 4215, 615}, .caption = "3. Entendre un son lorsque la réponse donnée est correcte", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label11{this, {.r = {840, 3840, 3855, 615}, .caption = "4. Entendre un son lorsque la réponse donnée est incorrecte", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label9{this, {.r = {840, 5040, 3855, 375}, .caption = "5. Choix de la sonorité du piano", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label34{this, {.r = {840, 6120, 3855, 255}, .caption = "6. Utiliser la réverbération", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label3{this, {.r = {6480, 480, 1575, 375}, .caption = "1. Voir le fond", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label40{this, {.r = {6480, 1440, 3855, 375}, .caption = "2. Montrer le numéro de la question", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label15{this, {.r = {6480, 2520, 3855, 375}, .caption = "3. Montrer le(s) score(s) pendant les jeux", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label16{this, {.r = {6495, 3600, 3975, 375}, .caption = "4. Afficher la barre du temps restant", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label17{this, {.r = {6480, 4560, 3855, 615}, .caption = "5. Afficher le nombre d'erreurs possibles", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label6{this, {.r = {6480, 5520, 2655, 375}, .caption = "6. Montrer Tambrel", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    // The piano options' texts stand on the page, beside the box.
    Label Label7{this, {.r = {1080, 5400, 4095, 255}, .caption = "Petites configurations (Mémoire RAM < 64 Mo)", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};
    Label Label8{this, {.r = {1080, 5640, 3375, 255}, .caption = "Piano réaliste (Mémoire RAM > 64 Mo)", .font = TNR(9.75), .fore = RGB(128, 64, 64)}};

    // The option boxes, each with its small background picture.
    PictureBox Picture_music{this, {.r = {840, 960, 735, 495}, .picture = "OPTION_MUSIC"}};
    PictureBox Picture_page{this, {.r = {840, 1920, 1095, 495}, .picture = "OPTION_PAGE"}};
    PictureBox Picture_reponse{this, {.r = {840, 3120, 855, 495}, .picture = "OPTION_REPONSE"}};
    PictureBox Picture_faux{this, {.r = {840, 4320, 1095, 495}, .picture = "OPTION_FAUX"}};
    PictureBox Picture_piano{this, {.r = {840, 5280, 255, 615}, .picture = "OPTION_PIANO"}};
    PictureBox Picture_reverb{this, {.r = {840, 6360, 1095, 495}, .picture = "OPTION_REVERB"}};
    PictureBox Picture_fond{this, {.r = {6480, 720, 1095, 495}, .picture = "OPTION_FOND"}};
    PictureBox Picture_question{this, {.r = {6480, 1800, 1215, 495}, .picture = "OPTION_QUESTION"}};
    PictureBox Picture_points{this, {.r = {6480, 2880, 1215, 495}, .picture = "OPTION_POINTS"}};
    PictureBox Picture_temps{this, {.r = {6480, 3840, 1215, 495}, .picture = "OPTION_TEMPS"}};
    PictureBox Picture_erreur{this, {.r = {6480, 4800, 1215, 495}, .picture = "OPTION_ERREUR"}};
    PictureBox Picture_tambrel{this, {.r = {6480, 5760, 1215, 495}, .picture = "OPTION_TAMBREL"}};

    // The option pairs: option 0 stands for the setting's first value, option 1 for the second.
    ControlArray<OptionButton> Option_music, Option_fond, Option_page, Option_faux, Option_reponse, Option_piano,
        Option_reverb, Option_points, Option_temps, Option_erreur, Option_tambrel, Option_question;

    // Back to the menu over the left page edge.
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour au sommaire", .hand = true}};

    // The settings, outside the visible part of the page.
    Label Label_music{this, {.r = {11640, 0, 735, 375}}};
    Label Label_fond{this, {.r = {11640, 375, 735, 375}}};
    Label Label_page{this, {.r = {11640, 750, 735, 375}}};
    Label Label_faux{this, {.r = {11640, 1125, 735, 375}}};
    Label Label_reponse{this, {.r = {11640, 1500, 735, 375}}};
    Label Label_piano{this, {.r = {11640, 1875, 735, 375}}};
    Label Label_reverb{this, {.r = {11640, 2250, 735, 375}}};
    Label Label_points{this, {.r = {11640, 2625, 735, 375}}};
    Label Label_temps{this, {.r = {11640, 3000, 735, 375}}};
    Label Label_erreur{this, {.r = {11640, 3375, 735, 375}}};
    Label Label_tambrel{this, {.r = {11640, 3750, 735, 375}}};
    Label Label_question{this, {.r = {11640, 4125, 735, 375}}};

    // Setting k (0 = music .. 11 = question, the file's order): its state label and its pair.
    Label& StateLabel(int k);
    ControlArray<OptionButton>& Pair(int k);

    void Option_music_Click(int Index);
    void Option_fond_Click(int Index);
    void Option_page_Click(int Index);
    void Option_faux_Click(int Index);
    void Option_reponse_Click(int Index);
    void Option_piano_Click(int Index);
    void Option_reverb_Click(int Index);
    void Option_points_Click(int Index);
    void Option_temps_Click(int Index);
    void Option_erreur_Click(int Index);
    void Option_tambrel_Click(int Index);
    void Option_question_Click(int Index);
    void Command_retour_Click();
    void Label11_Click();

private:
    // The click action shared by the pairs without extras: the selected option's value into the label.
    void CopyChoice(int k);
    void PianoCheck();
    std::vector<std::unique_ptr<Label>> boxTexts_;  // "Oui" / "Non" inside the boxes
};
inline FormRef<Form_parametre_t> Form_parametre;

// The values that the settings page starts from: the settings file's, or, when the file is
// missing or holds fewer than twelve values, every first value after a message, written to
// a new file.
QStringList LoadSettingsOrDefaults();
