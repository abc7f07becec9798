/*
 * Builds the quiz window's control families and wires every control event to its handler, and
 * gives the window its shape on load, its hover pictures and its sound toggle. The constructor
 * lays 26 name slots, 26 hidden letter flags and 26 letter buttons in rows 360 twips apart, adds
 * five error icons from a table, then raises the image buttons above them. The MouseMove lambdas
 * set the lit pictures, and Form_MouseMove restores the normal ones when the pointer reaches the
 * bare window.
 */
#include "quiz/form_portraits.h"

#include "platform/region/mformperso.h"
#include "shell/form_images.h"
#include "shell/page_turn.h"
#include "sound/form_bruitage.h"

// Entry k names the flag of letter k and is set as its object name exactly as spelled, so
// "Label_A" keeps its capital and the rest are lowercase.
const char* const Form_portraits_t::kNomsLabelsLettres[26] = {
    "Label_A", "Label_b", "Label_c", "Label_d", "Label_e", "Label_f", "Label_g", "Label_h", "Label_i",
    "Label_j", "Label_k", "Label_l", "Label_m", "Label_n", "Label_o", "Label_p", "Label_q", "Label_r",
    "Label_s", "Label_t", "Label_u", "Label_v", "Label_w", "Label_x", "Label_y", "Label_z"};

// Entry k becomes the object name of button k as written, including the lowercase "Bonton_c".
const char* const Form_portraits_t::kNomsBontons[26] = {
    "Bonton_A", "Bonton_B", "Bonton_c", "Bonton_D", "Bonton_E", "Bonton_F", "Bonton_G", "Bonton_H", "Bonton_I",
    "Bonton_J", "Bonton_K", "Bonton_L", "Bonton_M", "Bonton_N", "Bonton_O", "Bonton_P", "Bonton_Q", "Bonton_R",
    "Bonton_S", "Bonton_T", "Bonton_U", "Bonton_V", "Bonton_W", "Bonton_X", "Bonton_Y", "Bonton_Z"};

const char* const Form_portraits_t::kImagesBontons[26] = {
    "IMAGEA1", "IMAGEB1", "IMAGEC1", "IMAGED1", "IMAGEE1", "IMAGEF1", "IMAGEG1", "IMAGEH1", "IMAGEI1",
    "IMAGEJ1", "IMAGEK1", "IMAGEL1", "IMAGEM1", "IMAGEN1", "IMAGEO1", "IMAGEP1", "IMAGEQ1", "IMAGER1",
    "IMAGES1", "IMAGET1", "IMAGEU1", "IMAGEV1", "IMAGEW1", "IMAGEX1", "IMAGEY1", "IMAGEZ1"};

namespace {

// The error icons: Left, Top, Height and picture of Image_erreur1 .. Image_erreur5 (375 wide).
struct IconeErreur {
    double left, top, height;
    const char* picture;
};
// Icon n (1..5) takes entry n-1; every icon is 375 wide, and only the Height varies.
constexpr IconeErreur kIconesErreur[5] = {
    {14880, 7560, 600, "ERREUR1"},
    {14400, 6840, 510, "ERREUR2"},
    {14880, 6840, 480, "ERREUR3"},
    {14280, 7560, 555, "ERREUR4"},
    {14640, 8160, 465, "ERREUR5"},
};

}  // namespace

Form_portraits_t::Form_portraits_t() : Form("Form_portraits") {
    Move(2115, 1740, 12000, 9000);
    setBackColor(RGB(255, 255, 255));

    // Slot i sits at Left 1290 + 360*i, so slot 25 is at 10290. CR(i) and its blank CV(i) share
    // one rectangle, and both start hidden.
    for (int i = 0; i < 26; ++i) {
        // Slot i of the hidden name: its letter over its blank.
        CR.add(i, this, Design{.r = {1290.0 + 360 * i, 7410, 375, 375}, .font = TNR(12), .fore = kBrun, .align = Align::Center, .visible = false});
        // The "__" blank marks a letter still to find; Command3 shows CR(i) only where CV(i) is
        // visible.
        CV.add(i, this, Design{.r = {1290.0 + 360 * i, 7410, 375, 375}, .caption = "__", .font = TNR(12), .fore = kBrun, .align = Align::Center, .visible = false});
    }
    for (int k = 0; k < 26; ++k) {
        // Only k = 0 is capital "A"; every other flag is lowercase, for example k = 1 gives "b".
        // This matches the flag names.
        const QString lettre = k == 0 ? QStringLiteral("A") : QString(QChar('a' + k));
        Label& flag = Label_lettres.add(k, this, Design{.r = {840.0 + 360 * k, 9360, 375, 375}, .caption = lettre, .visible = false});
        flag.widget()->setObjectName(QString::fromLatin1(kNomsLabelsLettres[k]));
        // Buttons sit 30 twips right of their name slot column and are 345 square, smaller than
        // the 375 slots.
        Image& bouton = Bontons.add(k, this, Design{.r = {1320.0 + 360 * k, 7960, 345, 345}, .hand = true, .picture = kImagesBontons[k]});
        bouton.widget()->setObjectName(QString::fromLatin1(kNomsBontons[k]));
    }
    // Icons are added under indices 1..5, not 0..4, to match Image_erreur[1] .. Image_erreur[5].
    for (int n = 1; n <= 5; ++n) {
        const IconeErreur& e = kIconesErreur[n - 1];
        Image_erreur.add(n, this, Design{.r = {e.left, e.top, 375, e.height}, .picture = e.picture});
    }
    // The image buttons lie above the name slots and letters where they overlap.
    for (Control* c : {static_cast<Control*>(&Command_suite), static_cast<Control*>(&Image_recommencer), static_cast<Control*>(&Image_score),
                       static_cast<Control*>(&Command_retour)})
        c->widget()->raise();

    Command_début.Click = [this] { Command_début_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command_aide.Click = [this] { Command_aide_Click(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Metronome_stop.Click = [this] { Metronome_stop_Click(); };
    Command_suite.Click = [this] { Command_suite_Click(); };
    Image_recommencer.Click = [this] { Image_recommencer_Click(); };
    Image_score.Click = [this] { Image_score_Click(); };
    Command_retour.Click = [this] { Command_retour_Click(); };
    Command_son.Click = [this] { Command_son_Click(); };
    // The mouse handlers drop the button state and coordinates and pass on only the letter index
    // k.
    Bontons.Click = [this](int k) { Bonton_Click(k); };
    Bontons.MouseDown = [this](int k, int, int, double, double) { Bonton_MouseDown(k); };
    Bontons.MouseUp = [this](int k, int, int, double, double) { Bonton_MouseUp(k); };
    Bontons.MouseMove = [this](int k, int, int, double, double) { Bonton_MouseMove(k); };

    // Hover looks: the image buttons light up under the pointer; the bare window surface
    // gives every button its normal picture back.
    Command_suite.MouseMove = [this](int, int, double, double) { Command_suite.setPicture(Form_images->Image_suiteA.picture()); };
    Image_recommencer.MouseMove = [this](int, int, double, double) { Image_recommencer.setPicture(Form_images->Image_recommencerA.picture()); };
    Image_score.MouseMove = [this](int, int, double, double) { Image_score.setPicture(Form_images->Image_score2.picture()); };
    // The bare window surface restores every normal picture, undoing the lit looks set just above.
    MouseMove = [this](int, int, double, double) { Form_MouseMove(); };
}

int Form_portraits_t::IndexLettre(QChar letter) {
    const char16_t u = letter.toUpper().unicode();
    return u >= u'A' && u <= u'Z' ? int(u - u'A') : -1;
}

void Form_portraits_t::Form_Load() {
    PageTurnEffect();
    Centre();
    PictureBox& pic = Form_images->picInvisible;
    setPicture(pic.picture());
    // The pixel at (1,1) of picInvisible is passed to MFormPerso_creer_forme; a negative Point
    // result is passed as 0.
    const int64_t key = pic.Point(1, 1);
    MFormPerso_creer_forme(*this, pic, key < 0 ? 0u : uint32_t(key));
}

void Form_portraits_t::Form_MouseMove() {
    // Each button k gets back picture ImageX1[k] from Form_images.
    for (int k = 0; k < 26; ++k) Bontons[k].setPicture(Form_images->ImageX1[k].picture());
    Image_score.setPicture(Form_images->Image_score1.picture());
    Command_suite.setPicture(Form_images->Image_suiteB.picture());
    Image_recommencer.setPicture(Form_images->Image_recommencerB.picture());
}

void Form_portraits_t::Command_son_Click() {
    // Only the two exact captions swap with each other; any other caption is left as it is.
    const QString c = Command_son.Caption();
    if (c == QLatin1String("Avec &bruitages"))
        Command_son.setCaption(QStringLiteral("Sans &bruitages"));
    else if (c == QLatin1String("Sans &bruitages"))
        Command_son.setCaption(QStringLiteral("Avec &bruitages"));
}
