/*
 * Builds the settings page, where each of the twelve settings is a state label's caption mirrored
 * by an option pair. Form_Load reads the settings file, or writes the defaults, and selects one
 * option of each pair. Each pair's click then copies the selected option's value into its label;
 * the background and piano pairs do more than that. The back control writes every label to the
 * settings file and hides the page, and other code goes on reading the labels while it is hidden.
 */
#include "shell/form_parametre.h"

#include <QFile>

#include "platform/picture/respicture.h"
#include "shell/form_fond.h"
#include "shell/form_sommaire.h"
#include "shell/messages.h"
#include "shell/page_turn.h"
#include "shell/settings_file.h"
#include "sound/form_bruitage.h"

namespace {
// Setting indices in the settings file's order. They must match the order of kSettings and of the
// tables in StateLabel and Pair, since all of them are indexed by the same k.
enum { kMusic, kFond, kPage, kFaux, kReponse, kPiano, kReverb, kPoints, kTemps, kErreur, kTambrel, kQuestion };
}  // namespace

Form_parametre_t::Form_parametre_t() : Form("Form_parametre") {
    Move(0, 0, 11190, 7500);
    setBackColor(RGB(255, 255, 255));

    // Each box: option 0 at (60, 45) beside "Oui", option 1 at (60, 285) beside "Non"; the 60
    // twips keep the round indicators off the box's drawn frame.
    struct Box {
        ControlArray<OptionButton>* pair;
        PictureBox* box;
        // Top offsets of options 0 and 1 inside the box; the taller piano box (615) puts them at
        // 150 and 420.
        double top0, top1;
        // False only for the piano box, whose option texts are Label7 and Label8 on the page
        // itself.
        bool texts;
    };
    const Box boxes[] = {
        {&Option_music, &Picture_music, 45, 285, true},     {&Option_page, &Picture_page, 45, 285, true},
        {&Option_reponse, &Picture_reponse, 45, 285, true}, {&Option_faux, &Picture_faux, 45, 285, true},
        {&Option_piano, &Picture_piano, 150, 420, false},   {&Option_reverb, &Picture_reverb, 45, 285, true},
        {&Option_fond, &Picture_fond, 40, 285, true},       {&Option_question, &Picture_question, 45, 285, true},
        {&Option_points, &Picture_points, 45, 285, true},   {&Option_temps, &Picture_temps, 45, 300, true},
        {&Option_erreur, &Picture_erreur, 45, 285, true},   {&Option_tambrel, &Picture_tambrel, 45, 285, true},
    };
    // The options belong to their box, so each rectangle is relative to the box: the inset, the
    // top, then 135 by 195 twips.
    for (const Box& b : boxes) {
        b.pair->add(0, b.box, Design{.r = {kOptionInset, b.top0, 135, 195}});
        b.pair->add(1, b.box, Design{.r = {kOptionInset, b.top1, 135, 195}});
        if (!b.texts) continue;
        // The texts are owned by boxTexts_ and live as long as the page; "Oui" sits at top 0 and
        // "Non" at top 240, beside options 0 and 1.
        boxTexts_.push_back(std::make_unique<Label>(b.box, Design{.r = {240, 0, 495, 255}, .caption = "Oui", .font = TNR(9.75), .fore = RGB(128, 64, 64)}));
        boxTexts_.push_back(std::make_unique<Label>(b.box, Design{.r = {240, 240, 495, 255}, .caption = "Non", .font = TNR(9.75), .fore = RGB(128, 64, 64)}));
    }

    // Every pair handler ignores the clicked index and reads both options' values instead.
    Option_music.Click = [this](int Index) { Option_music_Click(Index); };
    Option_fond.Click = [this](int Index) { Option_fond_Click(Index); };
    Option_page.Click = [this](int Index) { Option_page_Click(Index); };
    Option_faux.Click = [this](int Index) { Option_faux_Click(Index); };
    Option_reponse.Click = [this](int Index) { Option_reponse_Click(Index); };
    Option_piano.Click = [this](int Index) { Option_piano_Click(Index); };
    Option_reverb.Click = [this](int Index) { Option_reverb_Click(Index); };
    Option_points.Click = [this](int Index) { Option_points_Click(Index); };
    Option_temps.Click = [this](int Index) { Option_temps_Click(Index); };
    Option_erreur.Click = [this](int Index) { Option_erreur_Click(Index); };
    Option_tambrel.Click = [this](int Index) { Option_tambrel_Click(Index); };
    Option_question.Click = [this](int Index) { Option_question_Click(Index); };
    Command_retour.Click = [this] { Command_retour_Click(); };
    Label11.Click = [this] { Label11_Click(); };
}

// The table is built on each call and follows the enum's order; k must be below kSettingCount,
// since nothing checks the range.
Label& Form_parametre_t::StateLabel(int k) {
    Label* labels[kSettingCount] = {&Label_music,  &Label_fond,   &Label_page,  &Label_faux,   &Label_reponse, &Label_piano,
                                    &Label_reverb, &Label_points, &Label_temps, &Label_erreur, &Label_tambrel, &Label_question};
    return *labels[k];
}

// Same order as StateLabel, so Pair(k) and StateLabel(k) always belong to one setting.
ControlArray<OptionButton>& Form_parametre_t::Pair(int k) {
    ControlArray<OptionButton>* pairs[kSettingCount] = {&Option_music,  &Option_fond,   &Option_page,  &Option_faux,
                                                        &Option_reponse, &Option_piano, &Option_reverb, &Option_points,
                                                        &Option_temps,  &Option_erreur, &Option_tambrel, &Option_question};
    return *pairs[k];
}

QStringList LoadSettingsOrDefaults() {
    if (auto values = ReadSettingsFile()) return *values;
    MsgBox(QStringLiteral("Le fichier des paramètres parametre.tmb est absent ou ne contient pas les douze paramètres.") + vbCrLf +
               QStringLiteral("Les paramètres par défaut (le premier choix de chaque paramètre) sont utilisés et enregistrés dans ce fichier."),
           vbExclamation, kTitreProbleme);
    const QStringList defaults = DefaultSettings();
    // A failed write shows its own message, but the defaults are still returned and used.
    WriteSettingsValues(defaults);
    return defaults;
}

void Form_parametre_t::Form_Load() {
    Centre();
    setPicture(LoadPictureResource(QStringLiteral("autre"), QStringLiteral("fond_coupe")));
    const QStringList values = LoadSettingsOrDefaults();
    // Each pair's click action runs first; the label is written after it, so a refused
    // realistic piano keeps the value read from the file.
    for (int k = 0; k < kSettingCount; ++k) {
        const QString first = QString::fromLatin1(kSettings[size_t(k)].first);
        // Only an exact, case-sensitive match with the first value selects option 0. Any other
        // text, even one that differs only in case, selects option 1, and the label then gets the
        // second value, not the file's text.
        if (values[k] == first) {
            Pair(k)[0].setValue(true);
            StateLabel(k).setCaption(first);
        } else {
            Pair(k)[1].setValue(true);
            StateLabel(k).setCaption(QString::fromLatin1(kSettings[size_t(k)].second));
        }
    }
}

void Form_parametre_t::CopyChoice(int k) {
    // Both options are tested; when neither is selected the label keeps its caption.
    if (Pair(k)[0].Value()) StateLabel(k).setCaption(QString::fromLatin1(kSettings[size_t(k)].first));
    if (Pair(k)[1].Value()) StateLabel(k).setCaption(QString::fromLatin1(kSettings[size_t(k)].second));
}

void Form_parametre_t::Option_music_Click(int) { CopyChoice(kMusic); }
void Form_parametre_t::Option_page_Click(int) { CopyChoice(kPage); }
void Form_parametre_t::Option_faux_Click(int) { CopyChoice(kFaux); }
void Form_parametre_t::Option_reponse_Click(int) { CopyChoice(kReponse); }
void Form_parametre_t::Option_reverb_Click(int) { CopyChoice(kReverb); }
void Form_parametre_t::Option_points_Click(int) { CopyChoice(kPoints); }
void Form_parametre_t::Option_temps_Click(int) { CopyChoice(kTemps); }
void Form_parametre_t::Option_erreur_Click(int) { CopyChoice(kErreur); }
void Form_parametre_t::Option_tambrel_Click(int) { CopyChoice(kTambrel); }
void Form_parametre_t::Option_question_Click(int) { CopyChoice(kQuestion); }

void Form_parametre_t::Option_fond_Click(int) {
    // Showing the menu and then this page brings both in front of the background window.
    if (Option_fond[0].Value()) {
        Label_fond.setCaption(QStringLiteral("oui"));
        // The background window follows the choice at once, not only when the page is left.
        Form_fond->setVisible(true);
        Form_sommaire.Show();
        Show();
    }
    if (Option_fond[1].Value()) {
        Label_fond.setCaption(QStringLiteral("non"));
        Form_fond->setVisible(false);
        Form_sommaire.Show();
        Show();
    }
}

void Form_parametre_t::Option_piano_Click(int) {
    // Option 1 writes its label only through PianoCheck; when that refuses, it selects option 0,
    // and that option's click writes "0".
    if (Option_piano[0].Value()) Label_piano.setCaption(QStringLiteral("0"));
    if (Option_piano[1].Value()) PianoCheck();
}

// The realistic piano needs its sound bank in the current folder.
void Form_parametre_t::PianoCheck() {
    // The relative name is resolved against the process's current directory.
    if (QFile::exists(QStringLiteral("piano.dls"))) {
        Label_piano.setCaption(QStringLiteral("1"));
        return;
    }
    MsgBox(MessagePiano(), vbInformation, kTitreProbleme);
    Option_piano[0].setValue(true);
}

void Form_parametre_t::Command_retour_Click() {
    // A failed write only shows a message; the page still returns to the menu, and the chosen
    // settings stay in effect.
    WriteSettingsFile();
    // Because it plays after the labels are final, the effect already follows a page-turn choice
    // made on this page.
    PageTurnEffect();
    Form_sommaire->setEnabled(true);
    Form_sommaire.Show();
    // Hidden, not unloaded: the state labels stay alive for PageTurnEffect and WriteSettingsFile,
    // which read them while the menu is in use.
    Hide();
}

// Clicking group 4's caption opens the effects window.
void Form_parametre_t::Label11_Click() { Form_bruitage.Show(); }
