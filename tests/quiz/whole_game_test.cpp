// Whole games as a player plays them: started from the set-up pages, real questions with their
// composers drawn from a fed source, the clock run out on the manual clock, to the end of the
// game, a new game, the results page and the way back.
#include <cmath>
#include <set>

#include "quiz/answer_table.h"
#include "quiz/composer_draw.h"
#include "quiz_fixture.h"
#include "setup_scores/form_resultat.h"

using namespace testing_support;

namespace {

using F = Form_portraits_t;

class WholeGame : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        Form_portraits->Command1.Click = [] { Form_portraits->Command1_Click(); };
        Form_music->Command_play.Click = [] {};  // the music questions play nothing here
        // Fed draws that wander over the whole range, so that composers and clues vary.
        SetRndSource([this] { return std::fmod(0.137 + 0.6180339887 * double(++tirages), 1.0); });
    }

    F& f() { return *Form_portraits; }
    void Cliquer(Control& c) {
        c.form()->Show();
        UserClick(c);
    }
    // Beats until the clock stops; how many there were.
    int JusquAuTempsEcoule() {
        int n = 0;
        while (f().Timer1.Enabled() && n < 1000) {
            f().Timer1.Tick();
            ++n;
        }
        return n;
    }
    // The question on show is a real composer's, different from the one before.
    void ComposerReel() {
        const QString cle = f().Label_montrer.Caption();
        bool connu = false;
        for (const char* k : ListeComplete()) connu = connu || cle == QString::fromUtf8(k);
        EXPECT_TRUE(connu) << cle.toStdString();
        EXPECT_NE(cle, precedent);
        precedent = cle;
    }
    // The end of the question shows the composer's answer and the whole name.
    void ReponseMontree() {
        const QString cle = f().Label_montrer.Caption();
        for (const ReponseCompositeur& r : TableDesReponses())
            if (cle == QString::fromUtf8(r.cle)) {
                EXPECT_EQ(f().Label_description.Caption(), QString::fromUtf8(r.nom));
                EXPECT_EQ(f().Label_nationalite.Caption(), QString::fromUtf8(r.nationalite));
                EXPECT_EQ(f().Label_deces.Caption(), QString::fromUtf8(r.deces));
            }
        for (int i = 0; i < 26; ++i) {
            EXPECT_FALSE(f().CV[i].Visible()) << i;
            if (!f().CR[i].Caption().isEmpty()) {
                EXPECT_TRUE(f().CR[i].Visible()) << i;
            }
        }
        EXPECT_TRUE(f().portrait.Visible());
        EXPECT_FALSE(f().Metronome_stop.Enabled());
    }

    TempProgramFolder dossier;
    long tirages = 0;
    QString precedent;
};

TEST_F(WholeGame, ModeOneTwentyQuestionsByTimeOutThenANewGame) {
    Form_jeu1->Label_chrono.setCaption("200");
    DemarrerDepuisLaPage(1);
    ASSERT_TRUE(f().Visible());
    for (int q = 1; q <= 20; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(f().Text_question.Caption(), QString::number(q));
        ComposerReel();
        EXPECT_EQ(f().Timer1.Interval(), 241);
        EXPECT_EQ(JusquAuTempsEcoule(), 202);
        EXPECT_EQ(f().Text_points.Caption(), "0");
        ReponseMontree();
        EXPECT_EQ(f().portrait.Width(), 2552);  // the page's work box: the work layout
        if (q < 20) {
            ASSERT_TRUE(f().Command_suite.Visible());
            Cliquer(f().Command_suite);
        }
    }
    EXPECT_FALSE(f().Command_suite.Visible());
    EXPECT_EQ(f().Label_questions.Caption(), "  FIN DU JEU");
    EXPECT_EQ(f().Label_questions.Top(), 1080);
    EXPECT_FALSE(f().Text_question.Visible());
    EXPECT_EQ(f().Text_reponse.Caption(), "0");
    EXPECT_FALSE(f().Image_score.Visible());
    ASSERT_TRUE(f().Image_recommencer.Visible());

    Cliquer(f().Image_recommencer);
    EXPECT_EQ(f().Label_jeu.Caption(), "1");
    EXPECT_EQ(f().Label_questions.Caption(), "  Question n°");
    EXPECT_EQ(f().Text_question.Caption(), "1");
    EXPECT_FALSE(f().Image_recommencer.Visible());
    ComposerReel();
    EXPECT_TRUE(f().Timer1.Enabled());
    EXPECT_EQ(JusquAuTempsEcoule(), 202);
    EXPECT_TRUE(f().Command_suite.Visible());
}

TEST_F(WholeGame, ModeTwoTwentyQuestionsWithTheTurnPassingAtEachTimeOut) {
    Form_jeu2->Label_chrono.setCaption("200");
    DemarrerDepuisLaPage(2);
    QString joueur = f().Label_joueur.Caption();
    ASSERT_TRUE(joueur == "1" || joueur == "2");
    for (int q = 1; q <= 20; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(f().Text_question.Caption(), QString::number(q));
        EXPECT_EQ(f().Label_joueur.Caption(), joueur);
        EXPECT_EQ(f().Label_nom_joueur.Caption(), joueur == "1" ? "Alice" : "Bob");
        ComposerReel();
        EXPECT_EQ(JusquAuTempsEcoule(), 202);
        ReponseMontree();
        joueur = joueur == "1" ? "2" : "1";
        EXPECT_EQ(f().Label_joueur.Caption(), joueur);
        if (q < 20) Cliquer(f().Command_suite);
    }
    EXPECT_EQ(f().Label_questions.Caption(), "  FIN DU JEU");
    EXPECT_EQ(f().Label_questions.Top(), 600);
    EXPECT_EQ(f().Label_cesta.Top(), 10000);
    for (Label* l : {&f().Label_score1, &f().Label_score2}) EXPECT_EQ(l->Caption(), "0");
    EXPECT_TRUE(f().Image_recommencer.Visible());
    EXPECT_FALSE(f().Command_suite.Visible());
}

TEST_F(WholeGame, ModeThreeAFoundNameThenATimeOutThenTheScoresAndTheWayBack) {
    Form_jeu_score->Text_joueur3.setText("Marie");
    DemarrerDepuisLaPage(3);
    ComposerReel();
    // The player finds the first name: every letter uncovered, its points counted, the end
    // of the question pressed, as the letter keyboard does.
    for (int i = 0; i < 26; ++i)
        if (f().CV[i].Visible()) {
            f().CV[i].setVisible(false);
            f().CR[i].setVisible(true);
        }
    f().Label_score_joueur3.setCaption("5");
    f().Command3.setValue(true);
    ReponseMontree();
    ASSERT_TRUE(f().Command_suite.Visible());
    EXPECT_FALSE(Form_resultat_compositeurs.IsLoaded());

    Cliquer(f().Command_suite);
    EXPECT_EQ(f().numero_question, 2);
    EXPECT_EQ(f().Text_question.Caption(), "2");
    ComposerReel();
    const int intervalle = f().Timer1.Interval();
    EXPECT_GE(intervalle, 241);
    EXPECT_LE(intervalle, 540);
    EXPECT_EQ(JusquAuTempsEcoule(), intervalle - 39);
    EXPECT_TRUE(f().Image_score.Visible());
    EXPECT_FALSE(f().Image_recommencer.Visible());
    EXPECT_FALSE(f().Metronome_stop.Enabled());
    EXPECT_FALSE(Form_resultat_compositeurs->Visible());

    Cliquer(f().Image_score);
    auto& page = *Form_resultat_compositeurs;
    EXPECT_TRUE(page.Visible());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(page.Label_reponse.Caption(), "5");
    EXPECT_EQ(page.Label_nom.Caption(), "Marie");
    EXPECT_EQ(page.Label_position.Caption(), "1");
    EXPECT_EQ(page.Label_ier.Caption(), "ier");
    EXPECT_TRUE(page.Place(0).Caption().startsWith("1. Marie"));

    Cliquer(page.Command_retour);
    EXPECT_FALSE(Form_resultat_compositeurs.IsLoaded());
    EXPECT_TRUE(f().Visible());
    EXPECT_FALSE(f().Image_score.Visible());
    EXPECT_EQ(f().Label_questions.Caption(), "  FIN DU JEU");

    Cliquer(f().Command_retour);
    EXPECT_FALSE(f().Visible());
    EXPECT_TRUE(Form_jeu_score->Visible());
    EXPECT_EQ(f().Label_score_joueur3.Caption(), "0");
    // The score stays in the file: the next visit of the scores shows it first.
    UserClick(Form_jeu_score->Label_scores);
    EXPECT_TRUE(Form_resultat_compositeurs->Place(0).Caption().startsWith("1. Marie"));
}

}  // namespace
