// Whole games played through the window layer: letters clicked on their widgets, the
// metronome, the clock beating on the manual clock, the next composer; and a time-out that
// falls due inside a failing effect's message box during a letter click.
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <set>

#include "letters_fixture.h"
#include "setup_scores/form_resultat.h"

using namespace testing_support;

namespace {

using F = Form_portraits_t;

// How a question is played: wrong letters first, then the hint when asked, then the name
// found, lost by wrong letters, or left to the clock.
enum class Issue { Trouve, Perdu, Temps };
struct Coup {
    int fautes;
    bool indice;
    Issue issue;
};

class GamePlay : public QuizTest {
protected:
    TempProgramFolder dossier;  // a mode-3 game writes its score here

    void SetUp() override {
        QuizTest::SetUp();
        Form_parametre->Label_faux.setCaption("non");
        Form_parametre->Label_reponse.setCaption("non");
        Form_jeu_score->Text_joueur3.setText("Zoe");
        Form_jeu_score->Label_joueur3.setCaption("Zoe");
        Hasard();
        Form_portraits->Command1.Click = [] { Form_portraits->Command1_Click(); };
        Form_portraits->Command3.Click = [this] {
            ++fins;
            Form_portraits->Command3_Click();
        };
    }

    // Every draw of the game from one deterministic sequence kept below 0.3, so that the
    // composers drawn are among the first of their lists.
    static void Hasard() {
        SetRndSource([n = 0]() mutable { return std::fmod(++n * 0.6180339887498949, 1.0) * 0.3; });
    }

    F& f() { return *Form_portraits; }

    // The letters of the name still under a blank, in slot order.
    QString Restantes() {
        QString s;
        for (int i = 0; i < 26; ++i)
            if (f().CV[i].Visible() && !s.contains(f().CR[i].Caption())) s += f().CR[i].Caption();
        return s;
    }
    // Letters in no slot whose button is still in play.
    QString Absentes() {
        QString s;
        for (int k = 0; k < 26; ++k) {
            const QString l(QChar(char16_t(u'A' + k)));
            bool dansLeNom = false;
            for (int i = 0; i < 26; ++i) dansLeNom = dansLeNom || f().CR[i].Caption() == l;
            if (!dansLeNom && f().Bontons[k].Visible()) s += l;
        }
        return s;
    }
    void Cliquer(Control& c) { UserClick(c); }

    // Plays one question as `coup` says and returns the points the name earns (0 if not found).
    int Jouer(const Coup& coup) {
        const QString nom = Restantes();
        EXPECT_FALSE(nom.isEmpty()) << "question " << f().Text_question.Caption().toStdString();
        const int finsAvant = fins;
        const int fautes = coup.issue == Issue::Perdu ? (coup.indice ? 5 : 6) : coup.fautes;
        for (int i = 0; i < fautes && i < (coup.indice ? 4 : 5); ++i) Cliquer(f().Bonton(Absentes()[0]));
        int points = 0;
        if (coup.indice) {
            // The hint gives the first letter still hidden.
            const int k = F::IndexLettre(Restantes()[0]);
            SetRndSource([k] { return (k + 0.5) / 26; });
            Cliquer(f().Metronome_stop);
            Hasard();
        }
        const int erreurs = 5 - std::min(fautes, coup.indice ? 4 : 5) - (coup.indice ? 1 : 0);
        switch (coup.issue) {
            case Issue::Trouve: {
                const int restantes = int(Restantes().size());
                // After a hint the count on show lags by one until a letter is played.
                points = !coup.indice ? erreurs : restantes == 1 ? erreurs + 1 : erreurs;
                while (!Restantes().isEmpty()) Cliquer(f().Bonton(Restantes()[0]));
                break;
            }
            case Issue::Perdu:
                Cliquer(f().Bonton(Absentes()[0]));
                EXPECT_TRUE(f().Label_perdu.Visible());
                break;
            case Issue::Temps:
                for (int i = 0; i < 1000 && f().Timer1.Enabled(); ++i) f().Timer1.Tick();
                EXPECT_TRUE(f().Label_perdu.Visible());
                break;
        }
        EXPECT_FALSE(f().Timer1.Enabled());
        EXPECT_EQ(fins - finsAvant, f().Label_jeu.Caption() == "3" && coup.issue == Issue::Temps ? 0 : 1);
        for (int k = 0; k < 26; ++k) EXPECT_FALSE(f().Bontons[k].Visible());
        return points;
    }

    // The plan of 20 questions: found with 0..4 wrong letters, lost, timed out, hints.
    static Coup Plan(int q) {
        switch (q) {
            case 2: return {0, false, Issue::Perdu};
            case 3: return {0, false, Issue::Temps};
            case 4: return {0, true, Issue::Trouve};
            case 9: return {2, true, Issue::Trouve};
            case 13: return {1, false, Issue::Perdu};
            case 17: return {0, true, Issue::Temps};
            default: return {q % 5, false, Issue::Trouve};
        }
    }

    int fins = 0;
};

TEST_F(GamePlay, ModeOneTwentyQuestions) {
    DemarrerDepuisLaPage(1);
    f().Show();
    int trouves = 0;
    std::set<QString> composers;
    for (int q = 1; q <= 20; ++q) {
        SCOPED_TRACE(q);
        ASSERT_EQ(f().Text_question.Caption(), QString::number(q));
        composers.insert(f().Label_montrer.Caption());
        const Coup c = Plan(q);
        Jouer(c);
        trouves += c.issue == Issue::Trouve;
        EXPECT_EQ(f().Text_reponse.Caption(), QString::number(trouves));
        if (q < 20) {
            ASSERT_TRUE(f().Command_suite.Visible());
            Cliquer(f().Command_suite);
        }
    }
    EXPECT_FALSE(f().Command_suite.Visible());
    EXPECT_EQ(f().Label_questions.Caption(), "  FIN DU JEU");
    EXPECT_TRUE(f().Image_recommencer.Visible());
    EXPECT_TRUE(f().Text_reponse.Visible());
    EXPECT_EQ(trouves, 16);
    EXPECT_GT(composers.size(), 5u);
}

TEST_F(GamePlay, ModeTwoEachPlayerScoresTheSumOfTheirCredits) {
    DemarrerDepuisLaPage(2);
    f().Show();
    int scores[3] = {0, 0, 0};
    for (int q = 1; q <= 20; ++q) {
        SCOPED_TRACE(q);
        const int joueur = f().Label_joueur.Caption().toInt();
        ASSERT_TRUE(joueur == 1 || joueur == 2);
        EXPECT_EQ(f().Label_nom_joueur.Caption(), joueur == 1 ? "Alice" : "Bob");
        const Coup c = Plan(q);
        scores[joueur] += Jouer(c);
        // The turn passes only when the name is not found.
        EXPECT_EQ(f().Label_joueur.Caption().toInt(), c.issue == Issue::Trouve ? joueur : 3 - joueur);
        EXPECT_EQ(f().Label_score1.Caption(), QString::number(scores[1]));
        EXPECT_EQ(f().Label_score2.Caption(), QString::number(scores[2]));
        if (q < 20) Cliquer(f().Command_suite);
    }
    EXPECT_EQ(f().Label_questions.Caption(), "  FIN DU JEU");
    EXPECT_TRUE(f().Label_score1.Visible());
    EXPECT_GT(scores[1] + scores[2], 20);
}

// Found, found with a hint, then lost: the game ends with the sum of the credits, stored once
// in the score file and shown on the results page.
TEST_F(GamePlay, ModeThreeUntilALostQuestion) {
    DemarrerDepuisLaPage(3);
    f().Show();
    int score = 0;
    const Coup plan[] = {{2, false, Issue::Trouve}, {0, true, Issue::Trouve}, {1, true, Issue::Trouve}, {0, false, Issue::Trouve}, {1, false, Issue::Perdu}};
    for (const Coup& c : plan) {
        SCOPED_TRACE(f().Text_question.Caption().toStdString());
        score += Jouer(c);
        EXPECT_EQ(f().Label_score_joueur3.Caption(), QString::number(score));
        if (c.issue != Issue::Perdu) Cliquer(f().Command_suite);
    }
    EXPECT_EQ(f().Label_questions.Caption(), "  FIN DU JEU");
    ASSERT_TRUE(f().Image_score.Visible());
    Cliquer(f().Image_score);
    auto entrees = [](const QString& nom, const QString& points) {
        int n = 0;
        auto& l = Form_resultat_compositeurs->lstScores;
        for (int i = 0; i < l.ListCount(); ++i) {
            const QString item = l.List(i);
            n += item.section('\t', 0, 0).section(". ", 1).trimmed() == nom && item.section('\t', 1).trimmed() == points;
        }
        return n;
    };
    EXPECT_TRUE(Form_resultat_compositeurs->Visible());
    EXPECT_EQ(entrees("Zoe", QString::number(score)), 1);
    // Read back from the file by a fresh results page.
    Unload(Form_resultat_compositeurs);
    EXPECT_EQ(entrees("Zoe", QString::number(score)), 1);
}

// The clock falls due while a failing effect's message box is open inside a letter click: the
// beat waits for the click to end and then runs only if the question is still on. Nothing
// happens twice: one end of the question, one turn passed, one score handed over.
class TimeOutInABox : public LettresTest {
protected:
    TempProgramFolder dossier;
    QTemporaryDir sansEffets;  // a program whose effects cannot be found

    void SetUp() override {
        LettresTest::SetUp();
        QFile faux(sansEffets.path() + "/brevan");
        ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
        faux.write("no resources here");
        faux.close();
        Form_jeu_score->Label_joueur3.setCaption("Zoe");
        Form_bruitage->Command_faux.Click = [] { Form_bruitage->Command_faux_Click(); };
        Form_bruitage->Command_reponse.Click = [] { Form_bruitage->Command_reponse_Click(); };
        Form_portraits->Command3.Click = [this] {
            log.push_back(Fin());
            Form_portraits->Command3_Click();
        };
        // The box of the failing effect: the program is given back its effects, and the clock
        // reaches its last beat while the box is open.
        SetMsgBoxHandler([this](const MsgBoxCall& box) {
            MsgBoxes().push_back(box);
            App::SetPath(dossier.path());
            Form_portraits->Timer1.setInterval(40);
            Form_portraits->Timer1.Tick();
            log.push_back("box");
            return vbOK;
        });
    }

    void Question(const QString& jeu, const QString& nom) {
        LettresTest::Question(jeu, 0, nom);
        Form_portraits->Timer1.setEnabled(true);
    }
    void Cliquer(QChar c) {
        App::SetPath(sansEffets.path());
        UserClick(Form_portraits->Bonton(c));
        App::SetPath(dossier.path());
    }
};

TEST_F(TimeOutInABox, AWrongLetterThatLeavesTheQuestionOnLetsTheTimeOutEndIt) {
    auto& f = *Form_portraits;
    for (const char* jeu : {"1", "2"}) {
        SCOPED_TRACE(jeu);
        Form_parametre->Label_faux.setCaption("oui");
        Question(jeu, "BACH");
        f.Label_joueur.setCaption("1");
        Cliquer('Z');
        // The click ran to its end before the beat: "4" written, then the time-out.
        EXPECT_EQ(Journal(log), "box, Command3 perdu=0 trouves=" + f.Text_reponse.Caption().toStdString() + " erreur=4 scores=" +
                                 f.Label_score1.Caption().toStdString() + "/" + f.Label_score2.Caption().toStdString() + "/" +
                                 f.Label_score_joueur3.Caption().toStdString() + " joueur=" + f.Label_joueur.Caption().toStdString());
        EXPECT_EQ(f.Text_erreur.Caption(), "4");
        EXPECT_EQ(f.erreurs_restantes, -1);
        EXPECT_TRUE(f.Label_perdu.Visible());
        EXPECT_EQ(f.Label_joueur.Caption(), jeu == std::string("2") ? "2" : "1");
        EXPECT_EQ(Form_parametre->Label_faux.Caption(), "non");
        EXPECT_EQ(dossier.read("parametre.tmb").split(',').value(3), "\"non\"");
        log.clear();
    }
}

TEST_F(TimeOutInABox, AClickThatEndsTheQuestionLeavesTheBeatNothingToDo) {
    auto& f = *Form_portraits;
    struct Cas {
        const char* jeu;
        const char* coups;  // the last one is clicked with its effect failing
        const char* joueurApres;
        bool perdu;
    };
    for (const Cas c : {Cas{"1", "BAC" "H", "1", false}, Cas{"2", "ZYXWV" "U", "2", true}, Cas{"3", "BAC" "H", "1", false}}) {
        SCOPED_TRACE(std::string(c.jeu) + " " + c.coups);
        Form_parametre->Label_faux.setCaption("non");
        Form_parametre->Label_reponse.setCaption("non");
        Question(c.jeu, "BACH");
        f.Label_joueur.setCaption("1");
        const std::string coups = c.coups;
        for (size_t i = 0; i + 1 < coups.size(); ++i) Cliquer(QChar(coups[i]));
        Form_parametre->Label_faux.setCaption("oui");
        Form_parametre->Label_reponse.setCaption("oui");
        log.clear();
        Cliquer(QChar(coups.back()));
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], "box");
        EXPECT_EQ(f.Label_perdu.Visible(), c.perdu);
        EXPECT_EQ(f.Label_joueur.Caption(), c.joueurApres);
        EXPECT_FALSE(f.Timer1.Enabled());
        f.Timer1.Tick();
        EXPECT_EQ(log.size(), 2u);
        MsgBoxes().clear();
    }
}

// Mode 3: the sixth wrong letter's effect fails while the clock runs out; the score reaches
// the score file once.
TEST_F(TimeOutInABox, ModeThreeHandsItsScoreOverOnce) {
    auto& f = *Form_portraits;
    Form_parametre->Label_faux.setCaption("non");
    Question("3", "BACH");
    f.Label_score_joueur3.setCaption("37");
    for (QChar c : QString("ZYXWV")) Cliquer(c);
    Form_parametre->Label_faux.setCaption("oui");
    Cliquer('U');
    EXPECT_EQ(MsgBoxes().size(), 1u);
    EXPECT_TRUE(f.Image_score.Visible());
    int n = 0;
    auto& l = Form_resultat_compositeurs->lstScores;
    for (int i = 0; i < l.ListCount(); ++i) n += l.List(i).section('\t', 0, 0).section(". ", 1).trimmed() == "Zoe";
    EXPECT_EQ(n, 1);
    Unload(Form_resultat_compositeurs);
    n = 0;
    for (int i = 0; i < Form_resultat_compositeurs->lstScores.ListCount(); ++i)
        n += Form_resultat_compositeurs->lstScores.List(i).section('\t', 0, 0).section(". ", 1).trimmed() == "Zoe";
    EXPECT_EQ(n, 1);
}

}  // namespace
