// The start of a game (click of Command_début): stops the music, resets the question state,
// takes the game's choices from the set-up page of its mode, places the status panel for the
// mode and the display settings, sets the clock and sets up the first question.
#include <QRegularExpression>
#include <cmath>

#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "shell/form_parametre.h"
#include "shell/page_turn.h"
#include "sound/form_bruitage.h"
#include "sound/form_music.h"

namespace {

constexpr double kHorsVue = 10000;  // a Top out of sight

bool Oui(const Label& reglage) { return reglage.Caption() == QLatin1String("oui"); }
bool Non(const Label& reglage) { return reglage.Caption() == QLatin1String("non"); }

// `top` when the display setting reads "oui" (read anew at each call), else out of sight.
double TopSi(const Label& reglage, double top) { return Oui(reglage) ? top : kHorsVue; }

}  // namespace

int Form_portraits_t::ValeurChrono(const QString& label_chrono) {
    static const QRegularExpression entier(QStringLiteral("^\\s*(\\d{1,9})\\s*$"));
    const QRegularExpressionMatch m = entier.match(label_chrono);
    if (!m.hasMatch()) return 500;
    const int v = m.captured(1).toInt();
    return v >= 200 && v <= 500 ? v : 500;
}

int Form_portraits_t::TirageChrono() { return RndFrom0(300) + 241; }

int Form_portraits_t::IntervalleChrono(int check_chrono, const QString& label_chrono) {
    if (check_chrono == 0) return ValeurChrono(label_chrono) + 41;
    Randomize();
    return TirageChrono();
}

void Form_portraits_t::Command_début_Click() {
    // A new game: its first question may end, and its score may be handed over, once each.
    question_terminee = false;
    score_remis = false;
    Form_music->Command_stop.setValue(true);
    Label_questions.setCaption(QStringLiteral("  Question n°"));
    Image_recommencer.setVisible(false);
    Command_suite.setVisible(false);
    Image_score.setVisible(false);
    Metronome_stop.setEnabled(true);
    PageTurnEffect();
    Label_perdu.setVisible(false);
    Image_erreur0.setVisible(true);
    for (int n = 1; n <= 5; ++n) Image_erreur[n].setVisible(true);
    numero_question = 1;
    Text_question.setCaption(QStringLiteral("1"));
    Text_question.setVisible(true);

    const QString jeu = Label_jeu.Caption();
    if (jeu == QLatin1String("1"))
        Debut_jeu1();
    else if (jeu == QLatin1String("2"))
        Debut_jeu2();
    else if (jeu == QLatin1String("3"))
        Debut_jeu3();

    // Lefts common to every mode.
    Label_questions.setLeft(2040);
    Text_question.setLeft(4080);
    Label_erreur.setLeft(2280);
    for (int n = 1; n <= 5; ++n) Image_erreur[n].setLeft(2440 + 360 * (n - 1));
    Label_tr.setLeft(2640);
    Text_points.setLeft(2760);
    Shape1.setLeft(2280);
    Shape2.setLeft(2280);

    // The time display follows its setting; a setting switched back to "oui" shows it again.
    const bool temps = !Non(Form_parametre->Label_temps);
    for (Control* c : {static_cast<Control*>(&Label_tr), static_cast<Control*>(&Shape1), static_cast<Control*>(&Shape2), static_cast<Control*>(&Text_points)})
        c->setVisible(temps);
    Metronome_stop.setVisible(!Non(Form_parametre->Label_tambrel));

    ViderLeNom();
    Timer1.setEnabled(true);
    for (int k = 0; k < 26; ++k) Bontons[k].setVisible(true);
    Command1.setValue(true);
}

// 20 questions, one player.
void Form_portraits_t::Debut_jeu1() {
    if (Form_jeu1->Check_musique.Value() == 1) Check_musique.setValue(1);
    Label_reponse.setLeft(1800);
    Text_reponse.setLeft(3000);
    Text_reponse.setCaption(QStringLiteral("0"));
    Label_reponse.setCaption(QStringLiteral("Nombre de bonnes réponses"));
    Label_questions.setTop(TopSi(Form_parametre->Label_question, 1080));
    Text_question.setTop(TopSi(Form_parametre->Label_question, 1080));
    Label_reponse.setTop(1800);
    Text_reponse.setTop(2640);
    Label_erreur.setTop(TopSi(Form_parametre->Label_erreur, 3480));
    for (int n = 1; n <= 5; ++n) Image_erreur[n].setTop(TopSi(Form_parametre->Label_erreur, 4200));
    Label_tr.setTop(5160);
    Text_points.setTop(5760);
    Shape1.setTop(6360);
    Shape2.setTop(6360);
    Label_check_nom.setCaption(Form_jeu1->Check_nom.Value() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    // The names found follow the points setting; "oui" shows them again after a "non".
    const bool points = !Non(Form_parametre->Label_points);
    Text_reponse.setVisible(points);
    Label_reponse.setVisible(points);
    Timer1.setInterval(IntervalleChrono(Form_jeu1->Check_chrono.Value(), Form_jeu1->Label_chrono.Caption()));
}

// 20 questions, two players.
void Form_portraits_t::Debut_jeu2() {
    if (Form_jeu2->Check_musique2.Value() == 1) Check_musique.setValue(1);
    Label_score1.setCaption(QStringLiteral("0"));
    Label_score2.setCaption(QStringLiteral("0"));
    Randomize();
    if (RndFrom1(2) == 1) {
        Label_nom_joueur.setCaption(Form_jeu2->Text_joueur1.Text());
        Label_joueur.setCaption(QStringLiteral("1"));
    } else {
        Label_nom_joueur.setCaption(Form_jeu2->Text_joueur2.Text());
        Label_joueur.setCaption(QStringLiteral("2"));
    }
    Label_nom_score1.setCaption(QStringLiteral("Score de ") + Form_jeu2->Text_joueur1.Text());
    Label_nom_score2.setCaption(QStringLiteral("Score de ") + Form_jeu2->Text_joueur2.Text());
    Label_questions.setTop(TopSi(Form_parametre->Label_question, 600));
    Text_question.setTop(TopSi(Form_parametre->Label_question, 600));
    Label_nom_score1.Move(1320, 1200);
    Label_score1.Move(2880, 1560);
    Label_nom_score2.Move(1320, 2160);
    Label_score2.Move(2880, 2520);
    Label_cesta.Move(1320, 3000);
    Label_nom_joueur.Move(1320, 3360);
    Label_dejouer.Move(1320, 3720);
    Label_erreur.setLeft(2280);
    Label_erreur.setTop(TopSi(Form_parametre->Label_erreur, 4440));
    for (int n = 1; n <= 5; ++n) Image_erreur[n].setTop(TopSi(Form_parametre->Label_erreur, 5040));
    Label_tr.Move(2640, 5640);
    Text_points.Move(2760, 6240);
    Shape1.setLeft(2280);
    Shape2.setLeft(2280);
    Shape1.setTop(6600);
    Shape2.setTop(6600);
    Label_check_nom.setCaption(Form_jeu2->Check_nom2.Value() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    // The scores follow the points setting; "oui" shows them again after a "non".
    const bool points = !Non(Form_parametre->Label_points);
    for (Label* l : {&Label_nom_score1, &Label_nom_score2, &Label_score1, &Label_score2}) l->setVisible(points);
    Timer1.setInterval(IntervalleChrono(Form_jeu2->Check_chrono.Value(), Form_jeu2->Label_chrono.Caption()));
}

// Highest score, one player: no choice is taken from a set-up page; the clock is random.
void Form_portraits_t::Debut_jeu3() {
    Label_questions.setTop(TopSi(Form_parametre->Label_question, 1080));
    Text_question.setTop(TopSi(Form_parametre->Label_question, 1080));
    Label_reponse.setLeft(1800);
    Label_reponse.setCaption(QStringLiteral("Score"));
    Label_reponse.setTop(1800);
    Label_score_joueur3.Move(3000, 2240);
    Label_score_joueur3.setCaption(QStringLiteral("0"));
    Label_erreur.setTop(TopSi(Form_parametre->Label_erreur, 3480));
    for (int n = 1; n <= 5; ++n) Image_erreur[n].setTop(TopSi(Form_parametre->Label_erreur, 4200));
    Label_tr.Move(2640, 5160);
    Text_points.setTop(5760);
    Shape1.setTop(6360);
    Shape2.setTop(6360);
    // The score follows the points setting; "oui" shows it again after a "non".
    const bool points = !Non(Form_parametre->Label_points);
    Label_reponse.setVisible(points);
    Label_score_joueur3.setVisible(points);
    Randomize();
    Timer1.setInterval(TirageChrono());
}

void Form_portraits_t::ViderLeNom() {
    for (int i = 0; i < 26; ++i) {
        CV[i].setVisible(false);
        CR[i].setVisible(false);
        CR[i].setCaption(QString());
    }
    erreurs_restantes = 5;
    Text_erreur.setCaption(QStringLiteral("5"));
}
