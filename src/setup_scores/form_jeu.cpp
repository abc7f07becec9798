/*
 * Builds the three set-up pages from one template. Each page is a SetupPage given a variant (form
 * name, mode, title, portrait top, start picture, portrait routine), and the two clue pages also
 * take a layout of control positions. A click on the start image loads the quiz window, writes the
 * page's mode into Label_jeu, copies the typed names through the virtual TakeNames and triggers
 * Command_début. The clue pages keep their boxes consistent with one another, and clamp the clock
 * label after each edit of the clock value.
 */
#include "setup_scores/form_jeu.h"

#include <cmath>

#include "platform/picture/respicture.h"
#include "quiz/form_portraits.h"
#include "setup_scores/form_resultat.h"
#include "shell/form_sommaire.h"

namespace {

// The mode strings are what Command1_Click compares on Label_jeu: "1" and "2" read the boxes of
// Form_jeu1 or Form_jeu2, while "3" draws every clue and the name form at random.
const SetupVariant kJeu1{"Form_jeu1", "1", "20 questions 1 joueur", {1800, 0, 2415, 975}, 1200, "JEU1_DEMARRER", &Module_change_portrait_jeu1};
const SetupVariant kJeu2{"Form_jeu2", "2", "20 questions 2 joueurs", {1680, 0, 2415, 1095}, 1388, "JEU2_DEMARRER", &Module_change_portrait_jeu2};
const SetupVariant kJeuScore{"Form_jeu_score", "3", "Le plus grand score", {1440, 0, 3015, 1095}, 1388, "JEU_SCORE_DEMARRER",
                             &Module_change_portrait_jeu_score};

// On each page the seven clue box tops follow the order portrait, nationality, birth, death, work,
// music, title, 240 apart. Their texts sit 30 higher on page 1 and 45 higher on page 2.
const CluePageLayout kJeu1Layout{
    .headingGame = {6360, 240, 3855, 375},
    .nomBoxTop = 555,
    .nomTextTop = 525,
    .nomTextWidth = 3255,
    .headingClues = {6360, 1365, 3855, 375},
    .clueBoxTops = {1755, 1995, 2235, 2475, 2715, 2955, 3195},
    .clueTextTops = {1725, 1965, 2205, 2445, 2685, 2925, 3165},
    .tambrelBoxTop = 3450,
    .tambrelText = {6600, 3420, 3975, 495},
    .headingClock = {6480, 4080, 3615, 375},
    .clockTop = 4440,
    .chronoBoxTop = 4860,
    .chronoText = {6600, 4800, 3615, 615},
};

const CluePageLayout kJeu2Layout{
    .headingGame = {6000, 0, 4215, 375},
    .nomBoxTop = 315,
    .nomTextTop = 270,
    .nomTextWidth = 3735,
    .headingClues = {6120, 960, 3855, 375},
    .clueBoxTops = {1395, 1635, 1875, 2115, 2355, 2595, 2835},
    .clueTextTops = {1350, 1590, 1830, 2070, 2310, 2550, 2790},
    .tambrelBoxTop = 3075,
    .tambrelText = {6600, 3045, 3855, 375},
    .headingClock = {5520, 3480, 5055, 375},
    .clockTop = 3840,
    .chronoBoxTop = 4260,
    .chronoText = {6600, 4200, 3015, 615},
};

}  // namespace

// ---- the page template ----

SetupPage::SetupPage(const SetupVariant& v) : Form(QString::fromLatin1(v.formName)), variant_(v) {
    // The size is set here, before Form_Load centres the page on screen.
    Move(0, 0, 11190, 7500);
    Command_retour.Click = [this] { Command_retour_Click(); };
    portrait.Click = [this] { portrait_Click(); };
    Image_jeu1.Click = [this] { Image_jeu1_Click(); };
    Image_jeu1.MouseDown = [this](int, int, double, double) { Image_jeu1_MouseDown(); };
    Image_jeu1.MouseUp = [this](int, int, double, double) { Image_jeu1_MouseUp(); };
}

void SetupPage::Form_Load() {
    Centre();
    setPicture(LoadPictureResource(QStringLiteral("autre"), QStringLiteral("fond_coupe")));
}

// The page is only hidden, so its boxes, clock value and names stay readable by the quiz window.
void SetupPage::Command_retour_Click() {
    Form_sommaire->setEnabled(true);
    Form_sommaire.Show();
    Hide();
}

void SetupPage::portrait_Click() { variant_.changePortrait(); }

void SetupPage::Image_jeu1_Click() {
    Form_portraits.Load();
    Form_portraits->Label_jeu.setCaption(QString::fromLatin1(variant_.mode));
    // The names in their boxes become the names of the game, whatever the last edit was.
    TakeNames();
    // The quiz resets itself, reads this page's choices and sets up the first question.
    Form_portraits->Command_début.setValue(true);
    Form_portraits.Show();
}

// The lambdas hold references to the label and box, which are members of the same page and live as
// long as it does. After Escape the box keeps the abandoned text, and TakeName copies that text at
// game start.
void SetupPage::EditInPlace(Label& label, TextBox& box, std::function<void()> afterCommit) {
    auto commit = [&label, &box, afterCommit] {
        box.setVisible(false);
        label.setCaption(box.Text());
        if (afterCommit) afterCommit();
    };
    label.Click = [&box] { box.setVisible(true); };
    box.DblClick = commit;
    // Only Return and Escape are acted on; any other key falls through to normal typing in the
    // box.
    box.KeyDown = [&box, commit](int KeyCode, int) {
        if (KeyCode == vbKeyReturn) commit();
        else if (KeyCode == vbKeyEscape) box.setVisible(false);
    };
}

void SetupPage::TakeName(Label& label, TextBox& box) {
    box.setVisible(false);
    label.setCaption(box.Text());
}

// ---- the clue pages ----

CluePage::CluePage(const SetupVariant& v, const CluePageLayout& l) : SetupPage(v), layout_(l) {
    tambrel_.Click = [this] { Check_tambrel_Click(); };
    musique_.Click = [this] { Check_musique_Click(); };
    oeuvre_.Click = [this] { Check_oeuvre_Click(); };
    EditInPlace(Label_chrono, Text_chrono, [this] { ClampChrono(); });
}

void CluePage::Check_tambrel_Click() {
    // Ticked, all eight choice boxes are disabled, title included. Unticked, seven are enabled
    // again and the title follows the music box, so it cannot be enabled without music.
    if (tambrel_.Value() == 1) {
        // The program chooses the clues: the boxes keep their ticks but cannot be changed.
        for (CheckBox* b : {&portrait_, &nationalite_, &naissance_, &deces_, &oeuvre_, &nom_, &musique_, &description_musique_}) b->setEnabled(false);
    } else {
        for (CheckBox* b : {&portrait_, &nationalite_, &naissance_, &deces_, &oeuvre_, &nom_, &musique_}) b->setEnabled(true);
        description_musique_.setEnabled(musique_.Value() == 1);
    }
}

// A music question plays a piece instead of describing a work, so the two exclude each other;
// the title of the piece is a choice only while music is ticked.
void CluePage::Check_musique_Click() {
    if (musique_.Value() == 1) {
        description_musique_.setEnabled(true);
        // Ticking music clears the work box, and Check_oeuvre_Click clears music in turn, so at
        // most one of the two stays ticked.
        oeuvre_.setValue(0);
    } else {
        description_musique_.setEnabled(false);
        description_musique_.setValue(0);
    }
}

void CluePage::Check_oeuvre_Click() {
    if (oeuvre_.Value() == 1) musique_.setValue(0);
}

// Worked cases: "350" leaves the committed label as it is. "700" sets the label to "500" while the
// box keeps "700". " 120" trims to 120 and sets the label to "200". "abc" resets both to "500".
// Text_chrono's maxLength of 3 bounds what can be typed.
void CluePage::ClampChrono() {
    // Any number counts, however large ("9e9" is above 500): only a text that is no number
    // at all resets the box.
    bool isNumber = false;
    const double value = Text_chrono.Text().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value)) {
        Text_chrono.setText(QStringLiteral("500"));
        Label_chrono.setCaption(QStringLiteral("500"));
        return;
    }
    if (value > 500) Label_chrono.setCaption(QStringLiteral("500"));
    if (value < 200) Label_chrono.setCaption(QStringLiteral("200"));
}

// ---- the three pages ----

Form_jeu1_t::Form_jeu1_t() : CluePage(kJeu1, kJeu1Layout) {}

// The names commit without an afterCommit step; only the clock edit runs ClampChrono.
Form_jeu2_t::Form_jeu2_t() : CluePage(kJeu2, kJeu2Layout) {
    EditInPlace(Label_joueur1, Text_joueur1);
    EditInPlace(Label_joueur2, Text_joueur2);
}

void Form_jeu2_t::TakeNames() {
    TakeName(Label_joueur1, Text_joueur1);
    TakeName(Label_joueur2, Text_joueur2);
}

// The score page is a SetupPage without clue boxes. The start image still works the same, through
// the mode "3" and the one typed name.
Form_jeu_score_t::Form_jeu_score_t() : SetupPage(kJeuScore) {
    EditInPlace(Label_joueur3, Text_joueur3);
    Label_scores.Click = [this] { Label_scores_Click(); };
    Image1.Click = [this] { Label_scores_Click(); };
}

void Form_jeu_score_t::TakeNames() { TakeName(Label_joueur3, Text_joueur3); }

// Label_choix_ps is set before Show, and the scores are displayed only once the results page is
// shown.
void Form_jeu_score_t::Label_scores_Click() {
    // The first use loads the results page, which reads the score file.
    Form_resultat_compositeurs->Command_retour.setToolTipText(QStringLiteral("Retour à la page précédente"));
    Form_resultat_compositeurs->Label_choix_ps.setCaption(QStringLiteral("2"));
    Form_resultat_compositeurs.Show();
    Module_score_afficher_scores();
}
