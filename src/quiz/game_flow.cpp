// The run of a game after its start: the metronome clock and the time-out, the end of a
// question, the next composer, a new game, the results page and the return to the set-up page.
#include "platform/forms/vb.h"
#include "quiz/answer_table.h"
#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "setup_scores/form_resultat.h"
#include "shell/form_parametre.h"
#include "shell/page_turn.h"
#include "sound/form_music.h"

namespace {

bool Est(const QString& texte, const char* valeur) { return texte == QLatin1String(valeur); }

// The question numbers after which a game of 20 questions goes on, exactly as the next
// composer writes them ("1" .. "19").
bool QuestionAvantLaDerniere(const QString& q) {
    for (int n = 1; n <= 19; ++n)
        if (q == QString::number(n)) return true;
    return false;
}

void CacherLesBoutons(Form_portraits_t& f) {
    for (int k = 0; k < 26; ++k) f.Bontons[k].setVisible(false);
}

// The turn of a two-player game goes to the other player; any other caption stays.
void PasserLeTour(Form_portraits_t& f) {
    const QString joueur = f.Label_joueur.Caption();
    if (Est(joueur, "1")) {
        f.Label_joueur.setCaption(QStringLiteral("2"));
        f.Label_nom_joueur.setCaption(Form_jeu2->Text_joueur2.Text());
    } else if (Est(joueur, "2")) {
        f.Label_joueur.setCaption(QStringLiteral("1"));
        f.Label_nom_joueur.setCaption(Form_jeu2->Text_joueur1.Text());
    }
}

// The clues laid out around the work sentence: a smaller portrait, the labels moved up.
void DispositionOeuvre(Form_portraits_t& f) {
    f.Label_oeuvre.setVisible(true);
    f.portrait.setWidth(2552);
    f.portrait.setHeight(3487);
    f.portrait.setLeft(7450);
    f.Label_description.setTop(4680);
    f.Label_nationalite.setTop(5040);
    f.Label_deces.setTop(5400);
    f.Label_naissance.setTop(5400);
    f.Label_trait.setTop(5400);
}

void FinDuJeu1(Form_portraits_t& f) {
    f.Label_questions.setCaption(QStringLiteral("  FIN DU JEU"));
    f.Text_question.setVisible(false);
    f.Image_recommencer.setVisible(true);
    f.Text_reponse.setVisible(true);
    f.Label_reponse.setVisible(true);
    f.Label_questions.setVisible(true);
    f.Label_questions.setTop(1080);
}

void FinDuJeu2(Form_portraits_t& f) {
    f.Label_questions.setCaption(QStringLiteral("  FIN DU JEU"));
    f.Text_question.setVisible(false);
    f.Image_recommencer.setVisible(true);
    f.Label_questions.setVisible(true);
    for (Label* l : {&f.Label_nom_score1, &f.Label_nom_score2, &f.Label_score1, &f.Label_score2}) l->setVisible(true);
    f.Label_questions.setTop(600);
    for (Label* l : {&f.Label_cesta, &f.Label_nom_joueur, &f.Label_dejouer}) l->setTop(10000);
}

// The name and score of a finished mode-3 game go to the results page, which ranks them and
// rewrites the score file. The clock is stopped first, so that no beat can run while the
// page loads or tells of a score file that cannot be written, and a game hands over once.
void RemettreLeScore(Form_portraits_t& f) {
    f.Timer1.setEnabled(false);
    if (f.score_remis) return;
    f.score_remis = true;
    Form_resultat_compositeurs->txtName.setText(Form_jeu_score->Label_joueur3.Caption());
    Form_resultat_compositeurs->txtScore.setText(f.Label_score_joueur3.Caption());
    Form_resultat_compositeurs->Command1.setValue(true);
}

}  // namespace

// One beat of the metronome: the time bar from the time shown at the previous beat, the
// metronome swung to its other side, the interval one millisecond shorter and the time left
// shown; at 40 milliseconds the time is up.
void Form_portraits_t::Timer1_Timer() {
    Shape1.setWidth(LeadingNumber(Text_points.Caption()) * 4.36);
    const int intervalle = Timer1.Interval();
    if (intervalle > 40) {
        Metronome_stop.setPicture(cote_metronome ? Metronome_droite.picture() : Metronome_gauche.picture());
        cote_metronome = !cote_metronome;
        Timer1.setInterval(intervalle - 1);
        Text_points.setCaption(QString::number(intervalle - 1 - 40));
        return;
    }

    const QString jeu = Label_jeu.Caption();
    if (Est(jeu, "1")) {
        Command3.setValue(true);
    } else if (Est(jeu, "2")) {
        PasserLeTour(*this);
        Command3.setValue(true);
    } else if (Est(jeu, "3")) {
        // The game is over: the answer stays hidden and no new game is offered here.
        question_terminee = true;
        Image_score.setVisible(true);
        Label_questions.setCaption(QStringLiteral("  FIN DU JEU"));
        Text_question.setVisible(false);
        Metronome_stop.setEnabled(false);
        RemettreLeScore(*this);
    }
    erreurs_restantes = -1;
    Text_points.setCaption(QStringLiteral("0"));
    Label_perdu.setVisible(true);
    Timer1.setEnabled(false);
    CacherLesBoutons(*this);
}

// The end of a question: the clues and the answer shown, the name uncovered, then the next
// composer offered or the game ended, as the mode says. A question ends once: pressed again
// for it (a chain of hints can do so), this changes nothing.
void Form_portraits_t::Command3_Click() {
    if (question_terminee) return;
    question_terminee = true;

    Metronome_stop.setEnabled(false);
    for (Control* c : {static_cast<Control*>(&portrait), static_cast<Control*>(&Label_nationalite), static_cast<Control*>(&Label_naissance),
                       static_cast<Control*>(&Label_deces), static_cast<Control*>(&Label_trait)})
        if (!c->Visible()) c->setVisible(true);
    Label_naissance.setLeft(7080);
    Label_deces.setLeft(8760);
    AppliquerReponse(Label_montrer.Caption());
    for (int i = 0; i < 26; ++i) {
        if (CV[i].Visible()) CR[i].setVisible(true);
        CV[i].setVisible(false);
    }

    // The work layout also follows a work sentence that the question showed by chance, so that
    // the answer is never written over a full-size portrait.
    const QString jeu = Label_jeu.Caption();
    if (Est(jeu, "1") || Est(jeu, "2")) {
        const bool un = Est(jeu, "1");
        const QString question = Text_question.Caption();
        if (QuestionAvantLaDerniere(question))
            Command_suite.setVisible(true);
        else if (Est(question, "20") && un)
            FinDuJeu1(*this);
        else if (Est(question, "20"))
            FinDuJeu2(*this);
        const bool oeuvre = un ? Form_jeu1->Check_oeuvre.Value() == 1 || Form_jeu1->Check_musique.Value() == 1
                               : Form_jeu2->Check_oeuvre2.Value() == 1 || Form_jeu2->Check_musique2.Value() == 1;
        if (oeuvre || Label_oeuvre.Visible()) DispositionOeuvre(*this);
    } else if (Est(jeu, "3")) {
        if (Label_perdu.Visible()) {
            Image_score.setVisible(true);
            Image_recommencer.setVisible(true);
            Label_questions.setCaption(QStringLiteral("  FIN DU JEU"));
            Text_question.setVisible(false);
            RemettreLeScore(*this);
        } else {
            Command_suite.setVisible(true);
        }
        if (Label_oeuvre.Visible() || Check_musique.Value() == 1) DispositionOeuvre(*this);
    }

    Timer1.setEnabled(false);
    CacherLesBoutons(*this);
}

// The next composer: the clues of the ended question put away, the question number one up,
// a fresh clock (from the mode's set-up page, or drawn in mode 3 without reseeding) and the
// next question set up.
void Form_portraits_t::Command_suite_Click() {
    Form_music->Command_stop.setValue(true);
    Metronome_stop.setVisible(!Est(Form_parametre->Label_tambrel.Caption(), "non"));
    Metronome_stop.setEnabled(true);
    PageTurnEffect();
    for (Control* c : {static_cast<Control*>(&portrait), static_cast<Control*>(&Label_nationalite), static_cast<Control*>(&Label_naissance),
                       static_cast<Control*>(&Label_deces), static_cast<Control*>(&Command_suite), static_cast<Control*>(&Label_perdu)})
        c->setVisible(false);
    Image_erreur0.setVisible(true);
    for (int n = 1; n <= 5; ++n) Image_erreur[n].setVisible(true);

    const QString jeu = Label_jeu.Caption();
    const bool vingtQuestions = Est(jeu, "1") || Est(jeu, "2");
    if (vingtQuestions) {
        Text_question.setCaption(QString::number(int64_t(RoundToInt32(LeadingNumber(Text_question.Caption()))) + 1));
    } else if (Est(jeu, "3")) {
        numero_question = int16_t(numero_question + 1);
        Text_question.setCaption(QString::number(numero_question));
    } else {
        return;
    }

    question_terminee = false;
    ViderLeNom();
    if (vingtQuestions) {
        CluePage& page = Est(jeu, "1") ? static_cast<CluePage&>(*Form_jeu1) : static_cast<CluePage&>(*Form_jeu2);
        Timer1.setInterval(IntervalleChrono(page.Check_chrono.Value(), page.Label_chrono.Caption()));
    } else {
        Timer1.setInterval(TirageChrono());
    }
    Timer1.setEnabled(true);
    for (int k = 0; k < 26; ++k) Bontons[k].setVisible(true);
    Command1.setValue(true);
}

// A new game of the mode that has just ended, with the choices of its set-up page as they are now.
void Form_portraits_t::Image_recommencer_Click() { Command_début.setValue(true); }

// The results page of the ended mode-3 game; its back control brings this window back.
void Form_portraits_t::Image_score_Click() {
    Form_resultat_compositeurs->Label_choix_ps.setCaption(QStringLiteral("1"));
    Form_resultat_compositeurs.Show();
    Hide();
}

// Back to the set-up page of the mode: the clock and the music stopped, the scores and names
// found reset, the status panel's score lines put out of sight.
void Form_portraits_t::Command_retour_Click() {
    PageTurnEffect();
    Timer1.setEnabled(false);
    for (Label* l : {&Label_score_joueur3, &Text_reponse, &Label_score2, &Label_score1}) l->setCaption(QStringLiteral("0"));
    for (Label* l : {&Label_reponse, &Text_reponse, &Label_nom_score1, &Label_score1, &Label_nom_score2, &Label_score2, &Label_cesta, &Label_nom_joueur,
                     &Label_dejouer, &Text_points, &Label_score_joueur3})
        l->setTop(9000);
    Check_musique.setValue(0);
    Check_description_musique.setValue(0);
    Form_music->Command_stop.setValue(true);
    Hide();
    const QString jeu = Label_jeu.Caption();
    if (Est(jeu, "1")) {
        Form_jeu1.Show();
    } else if (Est(jeu, "2")) {
        Form_jeu2.Show();
    } else if (Est(jeu, "3")) {
        Unload(Form_resultat_compositeurs);
        Form_jeu_score.Show();
    }
}
