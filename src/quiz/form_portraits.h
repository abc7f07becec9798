// The quiz window: the clues of a question, the hidden name in 26 letter slots, the letter
// keyboard, the status panel and the metronome, and the hidden labels, check boxes and
// buttons that hold the state of a game and drive it. Controls placed at Left 12000 or more,
// or at Top 9000 or more, are out of sight.
//
// Families are control arrays: the name slots CR(i) and blanks CV(i) (i = 0..25), the letter
// flags Label_A, Label_b .. Label_z and the letter buttons Bonton_A, Bonton_B, Bonton_c ..
// Bonton_Z (k = 0 for A .. 25 for Z; by letter through Label_lettre('b') and Bonton('c')),
// and the error icons Image_erreur1 .. Image_erreur5 (Image_erreur[1] .. Image_erreur[5]).
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

#include "platform/forms/controls.h"

class Form_portraits_t : public Form {
public:
    static constexpr uint32_t kBrun = RGB(128, 64, 64);  // text of the clues, slots and status panel
    static constexpr uint32_t kBarre = RGB(128, 0, 0);   // the time bar and its frame

    // Names of the letter flags and letter buttons, k = 0 for A .. 25 for Z.
    static const char* const kNomsLabelsLettres[26];
    static const char* const kNomsBontons[26];
    // Normal pictures of the letter buttons (IMAGEA1 .. IMAGEZ1).
    static const char* const kImagesBontons[26];

    Form_portraits_t();
    void Form_Load() override;

    // Index 0..25 of a letter A..Z (either case); -1 for anything else.
    static int IndexLettre(QChar letter);
    Label& Label_lettre(QChar letter) { return Label_lettres[IndexLettre(letter)]; }
    Image& Bonton(QChar letter) { return Bontons[IndexLettre(letter)]; }

    // Actions of the window's controls.
    void Command_début_Click();   // start a game
    void Command1_Click();        // set up a question
    void Command3_Click();        // end the question
    void Command_aide_Click();    // uncover a hint letter
    void Timer1_Timer();          // one beat of the metronome clock
    void Metronome_stop_Click();  // ask for a hint
    void Command_suite_Click();   // next composer
    void Image_recommencer_Click();
    void Image_score_Click();
    void Command_retour_Click();
    void Command_son_Click();
    void Form_MouseMove();        // the pointer over the bare window: every normal picture back

    // The letter buttons, k = 0 for A .. 25 for Z: the letter played, and its looks.
    void Bonton_Click(int k);
    void Bonton_MouseDown(int k);
    void Bonton_MouseUp(int k);
    void Bonton_MouseMove(int k);

    // The clock of a game: the interval of Timer1 for the clock pair of a set-up page (the
    // value written in Label_chrono plus 41, or a fresh random 241..540 when Check_chrono is
    // ticked) and the random interval 241..540 alone, drawn without reseeding.
    static int IntervalleChrono(int check_chrono, const QString& label_chrono);
    static int TirageChrono();
    // The clock value of a Label_chrono caption: a whole number from 200 to 500; anything
    // else counts as 500.
    static int ValeurChrono(const QString& label_chrono);

    // Window variables.
    int16_t numero_question = 0;    // question counter
    int16_t erreurs_restantes = 0;  // errors still allowed in the question
    int16_t tirage = 0;             // last random draw

    // The run of a game: which metronome picture comes next (kept across questions and games),
    // the current question has ended (a further end changes nothing), and the score of this
    // mode-3 game has been handed to the results page.
    bool cote_metronome = false;
    bool question_terminee = false;
    bool score_remis = false;

    // ---- clue fields ----
    Image portrait{this, {.r = {6960, 1080, 3480, 4755}, .border = 1, .stretch = true}};
    Label Label_description{this, {.r = {6600, 5880, 4215, 375}, .caption = "nom du compositeur", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_oeuvre{this, {.r = {6960, 5880, 3495, 1455}, .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_nationalite{this, {.r = {6600, 6240, 4215, 375}, .caption = "nationalité", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_naissance{this, {.r = {7800, 6600, 1455, 375}, .caption = "0000", .font = TNR(12), .fore = kBrun, .align = Align::Right}};
    Label Label_trait{this, {.r = {8520, 6600, 255, 375}, .caption = "-", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_deces{this, {.r = {8760, 6600, 1695, 375}, .caption = "0000", .font = TNR(12), .fore = kBrun, .align = Align::Left}};

    // ---- families (filled by the constructor) ----
    ControlArray<Label> CR, CV;           // name slots and their blanks, 0..25
    ControlArray<Label> Label_lettres;    // letter flags, 0..25
    ControlArray<Image> Bontons;          // letter buttons, 0..25
    ControlArray<Image> Image_erreur;     // error icons, 1..5

    // ---- status panel (out of sight at design; the game start places it) ----
    Label Label_questions{this, {.r = {12360, 4440, 2295, 375}, .font = TNR(18), .fore = kBrun}};
    Label Text_question{this, {.r = {12960, 9240, 735, 495}, .caption = "10", .font = TNR(18), .fore = kBrun}};
    Label Label_erreur{this, {.r = {12600, 8520, 2130, 690}, .caption = "Nombre d'erreurs possibles", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_tr{this, {.r = {12240, 9480, 1290, 690}, .caption = "Temps restant", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Text_points{this, {.r = {12960, 3480, 1095, 375}, .caption = "500", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Shape Shape2{this, {.r = {12480, 3840, 2175, 255}, .fore = kBarre}};
    Shape Shape1{this, {.r = {12480, 3840, 2175, 255}, .fore = kBarre, .back = kBarre}};
    Label Label_reponse{this, {.r = {12360, 5640, 3075, 675}, .caption = "Nombre de bonnes réponses", .font = TNR(15.75), .fore = kBrun, .align = Align::Center}};
    Label Text_reponse{this, {.r = {13680, 5160, 615, 495}, .caption = "0", .font = TNR(15.75), .fore = kBrun, .align = Align::Center}};
    Label Label_score_joueur3{this, {.r = {13080, 5160, 615, 495}, .caption = "0", .font = TNR(15.75), .fore = kBrun, .align = Align::Center}};
    Label Label_cesta{this, {.r = {3240, 9840, 3915, 435}, .caption = "C'est à", .font = TNR(15.75), .fore = kBrun, .align = Align::Center}};
    Label Label_nom_joueur{this, {.r = {8880, 10080, 3915, 435}, .caption = "Nom du Joueur", .font = TNR(15.75), .fore = kBrun, .align = Align::Center}};
    Label Label_dejouer{this, {.r = {11160, 9480, 3915, 315}, .caption = "de Jouer", .font = TNR(15.75), .fore = kBrun, .align = Align::Center}};
    Label Label_nom_score1{this, {.r = {11040, 10080, 3915, 435}, .caption = "Scores de Joueur 1", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_score1{this, {.r = {12120, 9960, 615, 375}, .caption = "0", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_nom_score2{this, {.r = {7800, 9960, 3915, 435}, .caption = "Scores de Joueur 2", .font = TNR(12), .fore = kBrun, .align = Align::Center}};
    Label Label_score2{this, {.r = {11760, 9960, 615, 495}, .caption = "0", .font = TNR(12), .fore = kBrun, .align = Align::Center}};

    // ---- state (out of sight, never moved) ----
    Label Label_jeu{this, {.r = {10320, 9480, 735, 255}, .caption = "jeu"}};
    Label Label_joueur{this, {.r = {12240, 2760, 1095, 375}, .caption = "0"}};
    Label Label_montrer{this, {.r = {14040, 2760, 975, 375}, .caption = "montrer"}};
    Label Label_check_nom{this, {.r = {12840, 7320, 1215, 495}, .caption = "0"}};
    Label Text_erreur{this, {.r = {14400, 0, 615, 495}, .caption = "0"}};
    Label Label_perdu{this, {.r = {12600, 120, 2535, 735}, .caption = "Perdu !", .font = {.size = 36}, .visible = false}};
    Label Image_erreur0{this, {.r = {13920, 9720, 375, 375}, .caption = "0", .font = {.size = 14.25}, .fore = RGB(128, 64, 0), .border = 1}};
    CheckBox Check_musique{this, {.r = {13080, 6600, 255, 195}}};
    CheckBox Check_description_musique{this, {.r = {13560, 6600, 255, 195}}};

    // ---- hidden trigger buttons (pressed from code only) ----
    CommandButton Command_début{this, {.r = {12120, 960, 1215, 375}, .caption = "début", .enabled = false}};
    CommandButton Command1{this, {.r = {12120, 600, 1155, 300}, .caption = "question", .enabled = false}};
    CommandButton Command3{this, {.r = {12120, 120, 1215, 375}, .caption = "Command3", .enabled = false}};
    CommandButton Command_aide{this, {.r = {12720, 2160, 615, 255}, .caption = "0", .enabled = false}};

    // ---- image buttons ----
    Image Command_suite{this, {.r = {9720, 7220, 1215, 1500}, .visible = false, .tooltip = "Compositeur suivant", .hand = true, .picture = "IMAGE_SUITEB"}};
    Image Image_recommencer{this, {.r = {1020, 250, 1215, 1500}, .tooltip = "Recommencer le jeu", .hand = true, .picture = "IMAGE_RECOMMENCERB"}};
    Image Image_score{this, {.r = {9720, 250, 1215, 1500}, .tooltip = "Voir les scores", .hand = true, .picture = "IMAGE_SCORE1"}};
    Image Command_retour{this, {.r = {480, 720, 495, 7560}, .tooltip = "Retour à l'accueil", .hand = true}};

    // ---- metronome ----
    Image Metronome_stop{this, {.r = {5640, 3900, 660, 1125}, .tooltip = "Cliquez ici pour obtenir une lettre", .hand = true, .picture = "METRONOME_STOP"}};
    Image Metronome_gauche{this, {.r = {14160, 600, 690, 1155}, .border = 1, .picture = "METRONOME_GAUCHE"}};
    Image Metronome_droite{this, {.r = {13680, 720, 690, 1155}, .border = 1, .picture = "METRONOME_DROITE"}};

    Timer Timer1{this};  // interval 0, disabled: no ticks until a game sets it

    // ---- controls without behaviour ----
    CommandButton Command_son{this, {.r = {13680, 1680, 1455, 495}, .caption = "Sans &bruitages", .picture = "COMMAND_SON"}};
    CommandButton recommence4{this, {.r = {12675, -330, 1575, 255}, .caption = "recommence4", .visible = false}};
    Image Image_bigman_stop{this, {.r = {8100, 5175, 480, 480}, .visible = false, .picture = "BIGMAN_STOP"}};
    Line Line1{this, -195, -315, 15165, -315};

private:
    void Debut_jeu1();
    void Debut_jeu2();
    void Debut_jeu3();
    // Before each question: the name slots emptied and hidden, five errors allowed again.
    void ViderLeNom();
};
inline FormRef<Form_portraits_t> Form_portraits;
