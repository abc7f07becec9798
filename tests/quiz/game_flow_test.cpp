// The run of a game: the metronome clock and the time-out, the end of a question, the next
// composer, a new game, the results page and the return to the set-up page.
#include <QFile>
#include <functional>

#include "platform/audio/output.h"
#include "quiz_fixture.h"
#include "tirages.h"
#include "setup_scores/form_resultat.h"
#include "shell/form_sommaire.h"

using namespace testing_support;

namespace {

using F = Form_portraits_t;

// The quiz with a program folder of its own, where a finished mode-3 game writes "Sl.tmb".
class FlowTest : public QuizTest {
protected:
    TempProgramFolder dossier;

    F& f() { return *Form_portraits; }
    void Battre(int n = 1) {
        for (int i = 0; i < n; ++i) f().Timer1.Tick();
    }
    // Lets the clock run out at the next beat.
    void FinDuTemps() {
        f().Timer1.setInterval(40);
        Battre();
    }
    // A question in progress: a name of four places, the second already found and the last a
    // hyphen (shown without a blank), the clues laid out without a work sentence.
    void Question() {
        auto& w = f();
        const char* lettres[] = {"B", "A", "C", "-"};
        for (int i = 0; i < 4; ++i) {
            w.CR[i].setCaption(lettres[i]);
            w.CR[i].setVisible(i == 1 || i == 3);
            w.CV[i].setVisible(i == 0 || i == 2);
        }
        w.Label_montrer.setCaption("bach");
        w.Label_oeuvre.setVisible(false);
        for (Control* c : std::initializer_list<Control*>{&w.portrait, &w.Label_nationalite, &w.Label_naissance, &w.Label_deces, &w.Label_trait})
            c->setVisible(false);
    }
    // A click of the player on a control of the quiz window, shown for it.
    void Cliquer(Control& c) {
        f().Show();
        UserClick(c);
    }
    int BoutonsVisibles() {
        int n = 0;
        for (int k = 0; k < 26; ++k) n += f().Bontons[k].Visible();
        return n;
    }
    // Command3 presses counted, and what the window held when each one came.
    void CompterCommand3(std::function<void()> aLaPression = {}) {
        f().Command3.Click = [this, aLaPression] {
            ++pressionsCommand3;
            if (aLaPression) aLaPression();
            f().Command3_Click();
        };
    }
    int pressionsCommand3 = 0;
};

// Entries of the results page's list whose name is `nom`.
int Entrees(const QString& nom) {
    int n = 0;
    auto& page = *Form_resultat_compositeurs;
    for (int i = 0; i < page.lstScores.ListCount(); ++i) n += page.lstScores.List(i).section('\t', 0, 0).section(". ", 1).trimmed() == nom;
    return n;
}

// ---- the metronome clock ----

TEST_F(FlowTest, TheClockCountsDownFromItsValueAndTimesOutAtTheBeatAfterZero) {
    struct Cas {
        int valeur;
        double barre;  // width of the bar at the second beat
    };
    for (const Cas c : {Cas{200, 872}, Cas{500, 2180}}) {
        SCOPED_TRACE(c.valeur);
        Form_jeu1->Check_chrono.setValue(0);
        Form_jeu1->Label_chrono.setCaption(QString::number(c.valeur));
        Demarrer("1");
        f().Text_question.setCaption("5");
        EXPECT_EQ(f().Timer1.Interval(), c.valeur + 41);

        Battre();
        EXPECT_EQ(f().Text_points.Caption(), QString::number(c.valeur));
        Battre();
        EXPECT_DOUBLE_EQ(f().Shape1.Width(), c.barre);
        EXPECT_EQ(f().Text_points.Caption(), QString::number(c.valeur - 1));

        Battre(c.valeur - 1);  // beat C + 1: the last beat shows "0"
        EXPECT_EQ(f().Text_points.Caption(), "0");
        EXPECT_EQ(f().Timer1.Interval(), 40);
        EXPECT_TRUE(f().Timer1.Enabled());
        EXPECT_EQ(BoutonsVisibles(), 26);
        EXPECT_FALSE(f().Command_suite.Visible());

        Battre();  // beat C + 2: time out
        EXPECT_FALSE(f().Timer1.Enabled());
        EXPECT_EQ(f().Text_points.Caption(), "0");
        EXPECT_DOUBLE_EQ(f().Shape1.Width(), 0);  // drawn from the "0" of the beat before
        EXPECT_EQ(f().erreurs_restantes, -1);
        EXPECT_TRUE(f().Label_perdu.Visible());
        EXPECT_EQ(BoutonsVisibles(), 0);
        EXPECT_TRUE(f().Command_suite.Visible());
    }
}

TEST_F(FlowTest, TheFirstBeatOfAGameDrawsTheBarFromWhatWasShownLast) {
    Form_jeu1->Label_chrono.setCaption("300");
    Demarrer("1");
    Battre();
    EXPECT_DOUBLE_EQ(f().Shape1.Width(), 500 * 4.36);  // the design "500"
    f().Text_points.setCaption("123");
    Demarrer("1");
    Battre();
    EXPECT_DOUBLE_EQ(f().Shape1.Width(), 123 * 4.36);
    EXPECT_EQ(f().Text_points.Caption(), "300");
}

TEST_F(FlowTest, TheMetronomeSwingsAtEachBeatAndGoesOnFromItsSideAcrossQuestionsAndGames) {
    auto& w = f();
    const Picture gauche = w.Metronome_gauche.picture(), droite = w.Metronome_droite.picture();
    ASSERT_FALSE(gauche == droite);
    Demarrer("1");
    std::vector<bool> aGauche;
    auto battre = [&] {
        Battre();
        ASSERT_TRUE(w.Metronome_stop.picture() == gauche || w.Metronome_stop.picture() == droite);
        aGauche.push_back(w.Metronome_stop.picture() == gauche);
    };
    battre();
    battre();
    battre();
    // The next question and a new game go on from the side where the last beat stopped.
    w.Command3.setValue(true);
    Cliquer(w.Command_suite);
    battre();
    Demarrer("1");
    battre();
    battre();
    EXPECT_EQ(aGauche, (std::vector<bool>{true, false, true, false, true, false}));
}

// ---- the time-out of each mode ----

TEST_F(FlowTest, ModeOneTimeOutOffersTheNextComposerOrEndsTheGameAtQuestionTwenty) {
    struct Cas {
        const char* question;
        bool suite, fin;
    };
    for (const Cas c : {Cas{"5", true, false}, Cas{"19", true, false}, Cas{"20", false, true}}) {
        SCOPED_TRACE(c.question);
        Demarrer("1");
        Question();
        f().Text_question.setCaption(c.question);
        CompterCommand3();
        FinDuTemps();
        EXPECT_EQ(pressionsCommand3, 1);
        pressionsCommand3 = 0;
        EXPECT_EQ(f().Command_suite.Visible(), c.suite);
        EXPECT_EQ(f().Image_recommencer.Visible(), c.fin);
        EXPECT_EQ(f().Label_questions.Caption(), c.fin ? "  FIN DU JEU" : "  Question n°");
        EXPECT_EQ(f().Text_question.Visible(), !c.fin);
        // The answer shows: every letter in place of its blank.
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(f().CR[i].Visible()) << i;
            EXPECT_FALSE(f().CV[i].Visible()) << i;
        }
        EXPECT_FALSE(f().Metronome_stop.Enabled());
        EXPECT_FALSE(f().Image_score.Visible());
    }
}

TEST_F(FlowTest, ModeTwoTimeOutPassesTheTurnBeforeTheQuestionEnds) {
    struct Cas {
        const char* joueur;
        const char* ensuite;
        const char* nom;  // Label_nom_joueur after the pass
    };
    for (const Cas c : {Cas{"2", "1", "Alice"}, Cas{"1", "2", "Bob"}, Cas{"0", "0", "Personne"}}) {
        SCOPED_TRACE(c.joueur);
        FeedRnd({0.0});
        Demarrer("2");
        f().Text_question.setCaption("20");
        f().Label_joueur.setCaption(c.joueur);
        f().Label_nom_joueur.setCaption("Personne");
        QString joueurALaFin, nomALaFin;
        CompterCommand3([&] {
            joueurALaFin = f().Label_joueur.Caption();
            nomALaFin = f().Label_nom_joueur.Caption();
        });
        FinDuTemps();
        EXPECT_EQ(pressionsCommand3, 1);
        pressionsCommand3 = 0;
        EXPECT_EQ(joueurALaFin, c.ensuite);
        EXPECT_EQ(nomALaFin, c.nom);
        EXPECT_EQ(f().Label_joueur.Caption(), c.ensuite);
        // The end of a two-player game: both scores in sight, the turn line out of it.
        EXPECT_EQ(f().Label_questions.Caption(), "  FIN DU JEU");
        EXPECT_EQ(f().Label_questions.Top(), 600);
        EXPECT_EQ(f().Label_nom_joueur.Top(), 10000);
        EXPECT_TRUE(f().Label_score2.Visible());
    }
}

TEST_F(FlowTest, ModeThreeTimeOutEndsTheGameAndHandsTheScoreToTheHiddenResultsPage) {
    Form_jeu_score->Label_joueur3.setCaption("Marie");
    FeedRnd({0.0});
    Demarrer("3");
    Question();
    f().Label_score_joueur3.setCaption("57");
    CompterCommand3();
    FinDuTemps();

    auto& w = f();
    EXPECT_EQ(pressionsCommand3, 0);
    EXPECT_TRUE(w.Image_score.Visible());
    EXPECT_FALSE(w.Image_recommencer.Visible());
    EXPECT_FALSE(w.Command_suite.Visible());
    EXPECT_FALSE(w.Metronome_stop.Enabled());
    EXPECT_EQ(w.Label_questions.Caption(), "  FIN DU JEU");
    EXPECT_FALSE(w.Text_question.Visible());
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(BoutonsVisibles(), 0);
    // No answer: the letters still to find stay covered, the clues stay as they were.
    EXPECT_TRUE(w.CV[0].Visible());
    EXPECT_FALSE(w.CR[0].Visible());
    EXPECT_FALSE(w.portrait.Visible());

    ASSERT_TRUE(Form_resultat_compositeurs.IsLoaded());
    auto& page = *Form_resultat_compositeurs;
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(page.txtName.Text(), "Marie");
    EXPECT_EQ(page.txtScore.Text(), "57");
    EXPECT_EQ(Entrees("Marie"), 1);
    EXPECT_EQ(page.Label_position.Caption(), "1");  // above the default entries of the new file
    // A further end of the question changes nothing: no answer, no second entry.
    w.Command3.setValue(true);
    EXPECT_TRUE(w.CV[0].Visible());
    EXPECT_FALSE(w.Image_recommencer.Visible());
    // The entry is in the score file: a fresh load reads it back.
    Unload(Form_resultat_compositeurs);
    EXPECT_EQ(Entrees("Marie"), 1);
    EXPECT_TRUE(Form_resultat_compositeurs->lstScores.List(0).endsWith("\t57"));
    EXPECT_TRUE(MsgBoxes().empty());
}

// A score file that cannot be written: whichever way the game ends, the player is told once,
// the score is ranked once, and a beat that falls due meanwhile does not run.
TEST_F(FlowTest, AScoreFileThatCannotBeWrittenIsToldOnceAndTheScoreRankedOnce) {
    for (const bool parLeTemps : {true, false}) {
        SCOPED_TRACE(parLeTemps ? "time-out" : "sixth wrong letter");
        Form_jeu_score->Label_joueur3.setCaption("Marie");
        FeedRnd({0.0});
        Demarrer("3");
        Question();
        f().Label_score_joueur3.setCaption("250");
        Form_resultat_compositeurs.Load();  // reads or makes the score file while it can be written
        const QByteArray avant = dossier.read("Sl.tmb");
        ASSERT_FALSE(avant.isEmpty());
        std::vector<bool> chronoPendantLeMessage;
        SetMsgBoxHandler([&](const MsgBoxCall& m) {
            MsgBoxes().push_back(m);
            chronoPendantLeMessage.push_back(f().Timer1.Enabled());
            f().Timer1.Tick();  // a beat falls due while the message is open
            return vbOK;
        });
        {
            FileSizeLimit plein(100);
            if (parLeTemps) {
                FinDuTemps();
            } else {
                f().Label_perdu.setVisible(true);
                f().Command3.setValue(true);
            }
            f().Command3.setValue(true);  // a further end changes nothing
        }
        ASSERT_EQ(MsgBoxes().size(), 1u);
        EXPECT_EQ(MsgBoxes()[0].lines()[0], "Le fichier des scores n'a pas pu être enregistré :");
        EXPECT_EQ(chronoPendantLeMessage, std::vector<bool>{false});
        EXPECT_EQ(Entrees("Marie"), 1);
        EXPECT_EQ(dossier.read("Sl.tmb"), avant);
        EXPECT_FALSE(f().Timer1.Enabled());
        EXPECT_EQ(f().Image_recommencer.Visible(), !parLeTemps);
        MsgBoxes().clear();
        Unload(Form_resultat_compositeurs);
    }
}

TEST_F(FlowTest, ATimeOutInAnUnknownModeRunsOnlyTheCommonSteps) {
    Demarrer("1");
    f().Label_jeu.setCaption("jeu");
    Question();
    CompterCommand3();
    FinDuTemps();
    EXPECT_EQ(pressionsCommand3, 0);
    EXPECT_TRUE(f().Label_perdu.Visible());
    EXPECT_EQ(f().erreurs_restantes, -1);
    EXPECT_FALSE(f().Timer1.Enabled());
    EXPECT_EQ(BoutonsVisibles(), 0);
    EXPECT_FALSE(f().Command_suite.Visible());
    EXPECT_FALSE(f().Image_score.Visible());
    EXPECT_TRUE(f().CV[0].Visible());
    EXPECT_FALSE(Form_resultat_compositeurs.IsLoaded());
}

// ---- the end of a question ----

// Each mode over the question numbers: the next composer, the end of the game or neither;
// the answer, the uncovered name, the stopped clock and the hidden keyboard in every case.
TEST_F(FlowTest, EndOfAQuestionByModeAndQuestionNumber) {
    struct Cas {
        const char* mode;
        const char* question;
        bool perdu;  // mode 3
        bool suite, fin;
    };
    const Cas cas[] = {
        {"1", "7", false, true, false}, {"1", "19", false, true, false}, {"1", "20", false, false, true}, {"1", "21", false, false, false},
        {"1", "", false, false, false}, {"2", "7", false, true, false},  {"2", "19", false, true, false}, {"2", "20", false, false, true},
        {"2", "21", false, false, false}, {"2", "", false, false, false}, {"1", "07", false, false, false}, {"2", " 20", false, false, false},
        {"3", "7", false, true, false}, {"3", "20", false, true, false},  {"3", "7", true, false, true},   {"3", "21", true, false, true},
        {"x", "7", false, false, false}, {"x", "20", true, false, false},
    };
    Form_jeu_score->Label_joueur3.setCaption("Marie");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mode) + " / \"" + c.question + "\"" + (c.perdu ? " lost" : ""));
        FeedRnd({0.0, 0.0});
        Demarrer(c.mode == std::string("x") ? "1" : c.mode);
        Unload(Form_resultat_compositeurs);
        QFile::remove(dossier.file("Sl.tmb"));
        auto& w = f();
        w.Label_jeu.setCaption(c.mode);
        Question();
        w.Text_question.setCaption(c.question);
        w.Label_perdu.setVisible(c.perdu);
        w.Label_score_joueur3.setCaption("12");
        const double topQuestions = w.Label_questions.Top();

        w.Command3.setValue(true);

        EXPECT_FALSE(w.Metronome_stop.Enabled());
        for (Control* clue : std::initializer_list<Control*>{&w.portrait, &w.Label_nationalite, &w.Label_naissance, &w.Label_deces, &w.Label_trait})
            EXPECT_TRUE(clue->Visible());
        EXPECT_EQ(w.Label_naissance.Left(), 7080);
        EXPECT_EQ(w.Label_deces.Left(), 8760);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(w.CR[i].Visible()) << i;
            EXPECT_FALSE(w.CV[i].Visible()) << i;
        }
        EXPECT_FALSE(w.CR[4].Visible());  // outside the name: stays hidden and empty
        EXPECT_EQ(w.CR[4].Caption(), "");
        EXPECT_FALSE(w.Timer1.Enabled());
        EXPECT_EQ(BoutonsVisibles(), 0);

        EXPECT_EQ(w.Command_suite.Visible(), c.suite);
        EXPECT_EQ(w.Image_recommencer.Visible(), c.fin);
        EXPECT_EQ(w.Label_questions.Caption(), c.fin ? "  FIN DU JEU" : "  Question n°");
        EXPECT_EQ(w.Text_question.Visible(), !c.fin);
        const bool trois = c.mode == std::string("3");
        EXPECT_EQ(w.Image_score.Visible(), trois && c.fin);
        EXPECT_EQ(Form_resultat_compositeurs.IsLoaded(), trois && c.fin);  // handed over only when the game ends
        if (c.fin && c.mode == std::string("1")) {
            EXPECT_EQ(w.Label_questions.Top(), 1080);
            EXPECT_TRUE(w.Text_reponse.Visible());
            EXPECT_TRUE(w.Label_reponse.Visible());
        } else if (c.fin && c.mode == std::string("2")) {
            EXPECT_EQ(w.Label_questions.Top(), 600);
            for (Label* l : {&w.Label_cesta, &w.Label_nom_joueur, &w.Label_dejouer}) EXPECT_EQ(l->Top(), 10000);
        } else {
            EXPECT_EQ(w.Label_questions.Top(), topQuestions);
        }
        if (trois && c.fin) {
            EXPECT_EQ(Form_resultat_compositeurs->txtName.Text(), "Marie");
            EXPECT_EQ(Form_resultat_compositeurs->txtScore.Text(), "12");
            EXPECT_EQ(Entrees("Marie"), 1);
        }
    }
}

// The end of a game still brings its results into view when the settings hid them.
TEST_F(FlowTest, TheEndOfAGameShowsTheScoresEvenWhenTheSettingsHideThem) {
    Reglages({{"points", "non"}, {"question", "non"}});
    Demarrer("1");
    f().Text_question.setCaption("20");
    f().Command3.setValue(true);
    EXPECT_TRUE(f().Text_reponse.Visible());
    EXPECT_TRUE(f().Label_reponse.Visible());
    EXPECT_EQ(f().Label_questions.Top(), 1080);

    FeedRnd({0.0});
    Demarrer("2");
    f().Text_question.setCaption("20");
    f().Command3.setValue(true);
    for (Label* l : {&f().Label_nom_score1, &f().Label_nom_score2, &f().Label_score1, &f().Label_score2}) EXPECT_TRUE(l->Visible());
    EXPECT_EQ(f().Label_questions.Top(), 600);
}

// The clues are laid out around the work sentence when the mode's rule asks for it.
TEST_F(FlowTest, TheWorkLayoutFollowsEachModesRule) {
    struct Cas {
        const char* mode;
        int oeuvre, musique;   // the work and music boxes of the mode's set-up page
        bool oeuvreVisible;    // Label_oeuvre shown by the question
        int musiqueQuiz;       // Form_portraits.Check_musique
        bool disposition;
    };
    const Cas cas[] = {
        {"1", 1, 0, false, 0, true},  {"1", 0, 1, false, 0, true},  {"1", 0, 0, false, 1, false}, {"1", 0, 0, true, 0, true},
        {"2", 1, 0, false, 0, true},  {"2", 0, 1, false, 0, true},  {"2", 0, 0, false, 1, false}, {"2", 0, 0, true, 0, true},
        {"3", 1, 1, false, 0, false}, {"3", 0, 0, true, 0, true},   {"3", 0, 0, false, 1, true},  {"x", 1, 1, true, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.oeuvre) + std::to_string(c.musique) + std::to_string(c.oeuvreVisible) +
                     std::to_string(c.musiqueQuiz));
        FeedRnd({0.0, 0.0});
        Demarrer("1");
        auto& w = f();
        w.Label_jeu.setCaption(c.mode);
        Question();
        // The boxes on the mode's own page; modes 3 and "x" have none and get them on both.
        // The work box first: ticking the music box unticks it.
        const bool page1 = c.mode != std::string("2"), page2 = c.mode != std::string("1");
        Form_jeu1->Check_oeuvre.setValue(page1 ? c.oeuvre : 0);
        Form_jeu1->Check_musique.setValue(page1 ? c.musique : 0);
        Form_jeu2->Check_oeuvre2.setValue(page2 ? c.oeuvre : 0);
        Form_jeu2->Check_musique2.setValue(page2 ? c.musique : 0);
        w.Label_oeuvre.setVisible(c.oeuvreVisible);
        w.Check_musique.setValue(c.musiqueQuiz);
        w.Label_perdu.setVisible(false);
        w.Text_question.setCaption("3");
        const Rect avant{w.portrait.Left(), w.portrait.Top(), w.portrait.Width(), w.portrait.Height()};
        const double tops[] = {w.Label_description.Top(), w.Label_nationalite.Top(), w.Label_naissance.Top(), w.Label_deces.Top(), w.Label_trait.Top()};

        w.Command3.setValue(true);

        if (c.disposition) {
            EXPECT_TRUE(w.Label_oeuvre.Visible());
            EXPECT_EQ(w.portrait.Width(), 2552);
            EXPECT_EQ(w.portrait.Height(), 3487);
            EXPECT_EQ(w.portrait.Left(), 7450);
            EXPECT_EQ(w.portrait.Top(), avant.top);
            EXPECT_EQ(w.Label_description.Top(), 4680);
            EXPECT_EQ(w.Label_nationalite.Top(), 5040);
            for (Label* l : {&w.Label_naissance, &w.Label_deces, &w.Label_trait}) EXPECT_EQ(l->Top(), 5400);
        } else {
            EXPECT_EQ(w.Label_oeuvre.Visible(), c.oeuvreVisible);
            EXPECT_EQ(w.portrait.Width(), avant.width);
            EXPECT_EQ(w.portrait.Left(), avant.left);
            const double apres[] = {w.Label_description.Top(), w.Label_nationalite.Top(), w.Label_naissance.Top(), w.Label_deces.Top(), w.Label_trait.Top()};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(apres[i], tops[i]) << i;
        }
        // The next question's set-up lays the clues out again; here the design places return.
        w.portrait.Move(6960, 1080, 3480, 4755);
        w.Label_description.setTop(5880);
        w.Label_nationalite.setTop(6240);
        for (Label* l : {&w.Label_naissance, &w.Label_deces, &w.Label_trait}) l->setTop(6600);
    }
}

// A question ends once: a second press (a chain of hints can give one) leaves the window as
// the first left it, and a mode-3 game hands its score over once.
TEST_F(FlowTest, ASecondEndOfTheSameQuestionChangesNothing) {
    auto etat = [this] {
        auto& w = f();
        QStringList s;
        for (Control* c : w.controls()) {
            s << QString("%1 %2 %3 %4 %5 %6").arg(c->Visible()).arg(c->Enabled()).arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
            if (auto* l = dynamic_cast<Label*>(c)) s << l->Caption();
        }
        s << QString::number(w.Timer1.Enabled()) << QString::number(w.erreurs_restantes);
        return s;
    };
    Form_jeu_score->Label_joueur3.setCaption("Marie");
    for (const char* mode : {"1", "2", "3"}) {
        SCOPED_TRACE(mode);
        FeedRnd({0.0, 0.0});
        Demarrer(mode);
        Question();
        f().Label_perdu.setVisible(true);
        f().Text_question.setCaption("20");
        int remises = 0;
        Form_resultat_compositeurs->Command1.Click = [&] {
            ++remises;
            Form_resultat_compositeurs->Command1_Click();
        };
        f().Command3.setValue(true);
        const QStringList apres = etat();
        const int entrees = Entrees("Marie");
        // Between the presses the letter keyboard may pass the turn; the second press keeps it.
        f().Command3.setValue(true);
        EXPECT_EQ(etat(), apres);
        EXPECT_EQ(Entrees("Marie"), entrees);
        EXPECT_EQ(remises, mode == std::string("3") ? 1 : 0);
        Unload(Form_resultat_compositeurs);
    }
}

// ---- the next composer ----

TEST_F(FlowTest, NextComposerSetsUpTheNextQuestionInEachMode) {
    struct Cas {
        const char* mode;
        const char* question;
        int numero;                   // numero_question before
        const char* ensuite;          // Text_question after
        int intervalle;
        int reseeds;
        std::vector<double> tirages;  // the clock draw
    };
    const Cas cas[] = {
        {"1", "19", 1, "20", 341, 0, {}},           // Form_jeu1: 300
        {"1", "4", 1, "5", 341, 0, {}},
        {"2", "7", 1, "8", 256, 0, {}},             // Form_jeu2: 215
        {"3", "7", 7, "8", 241 + 150, 0, {0.5}},    // drawn without reseeding
    };
    Form_jeu1->Check_chrono.setValue(0);
    Form_jeu1->Label_chrono.setCaption("300");
    Form_jeu2->Check_chrono.setValue(0);
    Form_jeu2->Label_chrono.setCaption("215");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.question);
        FeedRnd({0.0, 0.0});
        Demarrer(c.mode);
        auto& w = f();
        Question();
        w.Label_joueur.setCaption("2");
        w.Label_nom_joueur.setCaption("Bob");
        w.Text_question.setCaption(c.question);
        w.numero_question = int16_t(c.numero);
        w.Text_points.setCaption("17");
        w.Command3.setValue(true);
        // What a lost question left: the icons used up, the question marked lost.
        w.Label_perdu.setVisible(true);
        w.Image_erreur0.setVisible(false);
        for (int n = 1; n <= 5; ++n) w.Image_erreur[n].setVisible(false);
        w.erreurs_restantes = -1;
        w.Text_erreur.setCaption("-1");
        ASSERT_TRUE(w.Command_suite.Visible());

        log.clear();
        FeedRnd(c.tirages);
        const int avant = RandomizeCount();
        w.Show();
        UserClick(w.Command_suite);

        EXPECT_EQ(log, (std::vector<std::string>{"stop", "Command1"}));
        EXPECT_EQ(RandomizeCount() - avant, c.reseeds);
        EXPECT_EQ(RndLeft(), 0);
        EXPECT_EQ(w.Text_question.Caption(), c.ensuite);
        EXPECT_EQ(w.numero_question, c.mode == std::string("3") ? c.numero + 1 : c.numero);
        EXPECT_EQ(w.Timer1.Interval(), c.intervalle);
        EXPECT_TRUE(chronoEnMarche);
        EXPECT_EQ(boutonsVisibles, 26);
        EXPECT_EQ(erreurTexte, "5");
        EXPECT_EQ(w.erreurs_restantes, 5);
        EXPECT_TRUE(w.Metronome_stop.Enabled());
        EXPECT_TRUE(w.Metronome_stop.Visible());
        for (Control* h : std::initializer_list<Control*>{&w.portrait, &w.Label_nationalite, &w.Label_naissance, &w.Label_deces, &w.Command_suite, &w.Label_perdu})
            EXPECT_FALSE(h->Visible());
        EXPECT_TRUE(w.Image_erreur0.Visible());
        for (int n = 1; n <= 5; ++n) EXPECT_TRUE(w.Image_erreur[n].Visible());
        for (int i = 0; i < 26; ++i) {
            EXPECT_FALSE(w.CR[i].Visible());
            EXPECT_FALSE(w.CV[i].Visible());
            EXPECT_EQ(w.CR[i].Caption(), "");
        }
        // The player to play and the time shown are left alone.
        EXPECT_EQ(w.Label_joueur.Caption(), "2");
        EXPECT_EQ(w.Label_nom_joueur.Caption(), "Bob");
        EXPECT_EQ(w.Text_points.Caption(), "17");

        // The new question can end again; in mode 1 question "20" ends the game.
        w.Command3.setValue(true);
        EXPECT_FALSE(w.Timer1.Enabled());
        EXPECT_EQ(w.Image_recommencer.Visible(), c.ensuite == std::string("20"));
        EXPECT_EQ(w.Command_suite.Visible(), c.ensuite != std::string("20"));
    }
}

TEST_F(FlowTest, NextComposerTakesTheClockAndTheSettingsAsTheyAreNow) {
    auto& w = f();
    Form_jeu1->Check_chrono.setValue(0);
    Form_jeu1->Label_chrono.setCaption("300");
    Demarrer("1");
    w.Command3.setValue(true);
    // The player changed the page and the settings in the meantime.
    Form_jeu1->Check_chrono.setValue(1);
    Reglages({{"page", "oui"}, {"tambrel", "non"}});
    log.clear();
    FeedRnd({0.999});
    const int avant = RandomizeCount();
    Cliquer(w.Command_suite);
    EXPECT_EQ(RandomizeCount() - avant, 1);  // a page's random clock reseeds
    EXPECT_EQ(w.Timer1.Interval(), 540);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "page", "Command1"}));
    EXPECT_FALSE(w.Metronome_stop.Visible());
    EXPECT_TRUE(w.Metronome_stop.Enabled());
}

TEST_F(FlowTest, NextComposerInAnUnknownModeOnlyPutsTheCluesAway) {
    auto& w = f();
    Demarrer("1");
    w.Command3.setValue(true);
    w.Label_jeu.setCaption("jeu");
    w.Text_question.setCaption("4");
    log.clear();
    Cliquer(w.Command_suite);
    EXPECT_EQ(log, (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(w.Command_suite.Visible());
    EXPECT_EQ(w.Text_question.Caption(), "4");
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(BoutonsVisibles(), 0);
}

// A beat that falls due while the next question's set-up shows a message (the music player
// cannot play the question's piece) waits until the player's click has returned, and then
// runs once.
TEST_F(FlowTest, ABeatDueDuringAMessageOfTheQuestionsSetUpRunsOnceAfterIt) {
    auto& w = f();
    Form_jeu1->Label_chrono.setCaption("300");
    Form_jeu1->Check_musique.setValue(1);
    Demarrer("1");
    w.Command3.setValue(true);
    w.Command1.Click = [] { Form_portraits->Command1_Click(); };  // the real set-up from here on
    struct SansCarteSon {
        SansCarteSon() { audio::SetMemoryDeviceAvailable(false); }
        ~SansCarteSon() { audio::SetMemoryDeviceAvailable(true); }
    } sansCarteSon;
    Tirages tirages({Tirages::Valeur(1, 40)}, 0.0);  // "bach", second of the music list
    QStringList pendant;
    SetMsgBoxHandler([&](const MsgBoxCall& m) {
        MsgBoxes().push_back(m);
        w.Timer1.Tick();
        w.Timer1.Tick();
        pendant << w.Text_points.Caption();
        return vbOK;
    });
    w.Text_points.setCaption("17");
    Cliquer(w.Command_suite);
    EXPECT_EQ(w.Label_montrer.Caption(), "bach");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].lines(), QStringList{"Impossible de lire les fichiers MIDI."});
    EXPECT_EQ(pendant, QStringList{"17"});
    EXPECT_EQ(w.Text_points.Caption(), "300");  // one beat, once the click was over
    EXPECT_EQ(w.Timer1.Interval(), 340);
}

// ---- a new game, the results page and the return ----

TEST_F(FlowTest, RestartStartsANewGameOfTheSameModeWithThePageAsItIsNow) {
    auto& w = f();
    Form_jeu1->Check_nom.setValue(0);
    Demarrer("1");
    w.Text_reponse.setCaption("14");
    w.Text_question.setCaption("20");
    w.Command3.setValue(true);
    ASSERT_TRUE(w.Image_recommencer.Visible());
    Form_jeu1->Check_nom.setValue(1);
    Form_jeu1->Label_chrono.setCaption("250");
    log.clear();
    w.Show();
    UserClick(w.Image_recommencer);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "Command1"}));
    EXPECT_EQ(w.Label_jeu.Caption(), "1");
    EXPECT_FALSE(w.Image_recommencer.Visible());
    EXPECT_EQ(w.Text_question.Caption(), "1");
    EXPECT_EQ(w.Text_reponse.Caption(), "0");
    EXPECT_EQ(w.Label_check_nom.Caption(), "1");
    EXPECT_EQ(w.Timer1.Interval(), 291);
    EXPECT_TRUE(w.Timer1.Enabled());
    // The new game's questions end again.
    w.Command3.setValue(true);
    EXPECT_TRUE(w.Command_suite.Visible());
}

TEST_F(FlowTest, TheScoreImageOpensTheResultsPageWhoseBackControlBringsTheGameBack) {
    auto& w = f();
    Form_jeu_score->Label_joueur3.setCaption("Marie");
    FeedRnd({0.0});
    Demarrer("3");
    Question();
    w.Label_score_joueur3.setCaption("9");
    FinDuTemps();
    w.Show();
    log.clear();
    UserClick(w.Image_score);
    auto& page = *Form_resultat_compositeurs;
    EXPECT_TRUE(page.Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(page.Label_choix_ps.Caption(), "1");
    EXPECT_EQ(page.Label_nom.Caption(), "Marie");
    EXPECT_EQ(page.Label_position.Caption(), "1");
    EXPECT_TRUE(log.empty());  // no page turn of its own

    UserClick(page.Command_retour);
    EXPECT_FALSE(Form_resultat_compositeurs.IsLoaded());
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.Image_score.Visible());
    // The ended game is still on show, as the player left it.
    EXPECT_EQ(w.Label_questions.Caption(), "  FIN DU JEU");
    EXPECT_TRUE(w.CV[0].Visible());
    EXPECT_EQ(w.Label_score_joueur3.Caption(), "9");
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(BoutonsVisibles(), 0);
}

TEST_F(FlowTest, ReturnStopsTheGameAndShowsTheSetUpPageOfTheMode) {
    struct Cas {
        const char* mode;
        SetupPage* page;
    };
    Form_jeu_score.Load();
    const Cas cas[] = {{"1", &*Form_jeu1}, {"2", &*Form_jeu2}, {"3", &*Form_jeu_score}, {"jeu", nullptr}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        Reglages({{"page", "oui"}});
        FeedRnd({0.0, 0.0});
        Demarrer(c.mode);
        auto& w = f();
        for (SetupPage* p : {static_cast<SetupPage*>(&*Form_jeu1), static_cast<SetupPage*>(&*Form_jeu2), static_cast<SetupPage*>(&*Form_jeu_score)}) p->Hide();
        Form_resultat_compositeurs->txtName.setText("chargée");  // a results page left loaded by an ended game
        Form_sommaire->setEnabled(false);
        for (Label* l : {&w.Label_score_joueur3, &w.Text_reponse, &w.Label_score2, &w.Label_score1}) l->setCaption("6");
        w.Check_musique.setValue(1);
        w.Check_description_musique.setValue(1);
        Question();
        const double topQuestions = w.Label_questions.Top();
        w.Show();
        log.clear();

        UserClick(w.Command_retour);

        EXPECT_EQ(log, (std::vector<std::string>{"page", "stop"}));
        EXPECT_FALSE(w.Visible());
        EXPECT_FALSE(w.Timer1.Enabled());
        for (Label* l : {&w.Label_score_joueur3, &w.Text_reponse, &w.Label_score2, &w.Label_score1}) EXPECT_EQ(l->Caption(), "0");
        for (Control* l : std::initializer_list<Control*>{&w.Label_reponse, &w.Text_reponse, &w.Label_nom_score1, &w.Label_score1, &w.Label_nom_score2,
                                                          &w.Label_score2, &w.Label_cesta, &w.Label_nom_joueur, &w.Label_dejouer, &w.Text_points,
                                                          &w.Label_score_joueur3})
            EXPECT_EQ(l->Top(), 9000);
        EXPECT_EQ(w.Label_questions.Top(), topQuestions);  // the rest of the panel keeps its place
        EXPECT_EQ(w.Check_musique.Value(), 0);
        EXPECT_EQ(w.Check_description_musique.Value(), 0);
        // The question on show stays as it was until the next game.
        EXPECT_TRUE(w.CV[0].Visible());
        EXPECT_EQ(BoutonsVisibles(), 26);
        for (SetupPage* p : {static_cast<SetupPage*>(&*Form_jeu1), static_cast<SetupPage*>(&*Form_jeu2), static_cast<SetupPage*>(&*Form_jeu_score)})
            EXPECT_EQ(p->Visible(), p == c.page) << p->Name().toStdString();
        EXPECT_EQ(Form_resultat_compositeurs.IsLoaded(), c.mode != std::string("3"));
        EXPECT_FALSE(Form_sommaire->Enabled());  // the set-up page leads back to the menu
    }
}

}  // namespace
