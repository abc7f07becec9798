// The results page: the hand-over at the end of a game, the rank sentence, the view-only
// visit and the back control.
#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "setup_scores/form_resultat.h"
#include "setup_scores/high_score_list.h"
#include "shell/form_parametre.h"
#include "shell/form_sommaire.h"
#include "sound/form_bruitage.h"
#include "score_probe.h"
#include "testing.h"

using namespace testing_support;

namespace {

// Dereferencing the form gives the page whether or not a test loaded it first; Layout reads its
// design geometry through this with no explicit Load.
Form_resultat_compositeurs_t& Page() { return *Form_resultat_compositeurs; }

// The quiz's hand-over at the end of a mode-3 game.
void HandOver(const QString& name, const QString& score) {
    // Name and score go into their boxes before Command1 turns true, since the page's reaction to
    // Command1 is what the tests then find built from these two values.
    Form_resultat_compositeurs->txtName.setText(name);
    Form_resultat_compositeurs->txtScore.setText(score);
    Form_resultat_compositeurs->Command1.setValue(true);
}

// Label_position_de stands for the whole rank sentence: the four other sentence labels must share
// its visibility, and Label_nul, the not-ranked line, must show in exactly the opposite case; the
// shared state is returned.
bool SentenceShown() {
    auto& p = Page();
    const bool shown = p.Label_position_de.Visible();
    EXPECT_EQ(p.Label_nom.Visible(), shown);
    EXPECT_EQ(p.Label_classement.Visible(), shown);
    EXPECT_EQ(p.Label_position.Visible(), shown);
    EXPECT_EQ(p.Label_ier.Visible(), shown);
    EXPECT_NE(p.Label_nul.Visible(), shown);
    return shown;
}

// The twenty places mirror the first twenty lines of lstScores, caption for line, in the same
// order.
void ExpectTop20ShowsTheList() {
    for (int k = 0; k < 20; ++k) EXPECT_EQ(Page().Place(k).Caption(), Page().lstScores.List(k)) << k;
}

// J1..J100 holding 100 down to 1, written as the scrambled score file, so place k starts out with
// a score of 101 - k.
QByteArray FullTableFile() { return ScoreFile(FullTable()); }

}  // namespace

TEST(ResultsPage, RankSentenceAfterAHandOver) {
    struct Case {
        const char* score;
        bool sentence;
        const char* position;
        const char* ending;
    };
    // Scores 100 down to 1 on places 1 to 100; an equal score goes below.
    const Case cases[] = {
        {"101", true, "1", "ier"}, {"100", true, "2", "ième"}, {"91", true, "11", "ième"}, {"82", true, "20", "ième"},
        {"81", false, "", ""},     {"2", false, "", ""},       {"1", false, "", ""},     {"-5", false, "", ""},
    };
    // A score equal to an older one ranks below it: 100 ties J1 and takes place 2, 91 ties J10 and
    // takes place 11, and 82 ties J19 and takes place 20, while 81 ties J20 and falls to 21,
    // outside the sentence; only place 1 gets the ending ier.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        TempProgramFolder dir;
        dir.write("Sl.tmb", FullTableFile());
        HandOver("Marie", c.score);
        auto& p = Page();
        EXPECT_FALSE(p.Visible());  // loaded hidden until the quiz's score image shows it
        EXPECT_EQ(p.Label_resultat.Caption(), "SCORE");
        EXPECT_TRUE(p.Label_resultat.Visible());
        EXPECT_EQ(p.Label_reponse.Caption(), c.score);
        EXPECT_TRUE(p.Label_reponse.Visible());
        EXPECT_EQ(p.Label_nom.Caption(), "Marie");
        EXPECT_EQ(SentenceShown(), c.sentence);
        if (c.sentence) {
            EXPECT_EQ(p.Label_position.Caption(), c.position);
            EXPECT_EQ(p.Label_ier.Caption(), c.ending);
        }
        // Whatever the rank, the shown top twenty still follows the list after the new entry is
        // inserted.
        ExpectTop20ShowsTheList();
        // Unloaded at the end of each case so the next hand-over meets a fresh load reading that
        // case's own folder.
        Unload(Form_resultat_compositeurs);
    }
}

TEST(ResultsPage, ScoreTextIsReadByItsLeadingNumber) {
    struct Case {
        const char* text;
        const char* stored;
    };
    // Only a leading number counts: leading spaces are skipped (" 7 points" gives 7), the number
    // stops at a dot ("2.5" gives 2), no digits give 0, and a value past the int range is held at
    // 2147483647.
    const Case cases[] = {{"12", "12"}, {"abc", "0"}, {" 7 points", "7"}, {"2.5", "2"}, {"99999999999", "2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No score file here, so the list holds this one entry, at place 1.
        TempProgramFolder dir;
        HandOver("Paul", c.text);
        EXPECT_EQ(Page().Label_reponse.Caption(), c.text);  // shown as handed over
        // section('\t', 1) keeps what follows the first tab of the line, the score as stored.
        EXPECT_EQ(Page().lstScores.List(0).section('\t', 1), c.stored);
        EXPECT_EQ(Page().Label_position.Caption(), "1");
        Unload(Form_resultat_compositeurs);
    }
}

TEST(ResultsPage, TwoHandOversOnOneLoad) {
    TempProgramFolder dir;
    dir.write("Sl.tmb", FullTableFile());
    HandOver("Premier", "72");  // below the older 72: place 30
    EXPECT_FALSE(SentenceShown());
    // J29 holds 72, so the tie puts Premier at place 30, index 29 in the list, past the twenty and
    // with no sentence.
    EXPECT_EQ(Page().lstScores.ListIndex(), 29);
    HandOver("Second", "97");  // below the older 97: place 5
    EXPECT_TRUE(SentenceShown());
    EXPECT_EQ(Page().Label_position.Caption(), "5");
    EXPECT_EQ(Page().Label_ier.Caption(), "ième");
    EXPECT_EQ(Page().Label_nom.Caption(), "Second");
    // Second went in above it at place 5, pushing Premier from place 30 to 31, index 30.
    EXPECT_TRUE(Page().lstScores.List(30).startsWith("31. Premier "));
}

TEST(ResultsPage, LoadDisablesTheMenuAndPlaysThePageTurnWhenAsked) {
    for (const char* setting : {"oui", "non"}) {
        SCOPED_TRACE(setting);
        TempProgramFolder dir;
        Form_portraits.Load();  // loaded at start-up, with its own page turn
        int presses = 0;
        // The counter is hooked after Form_portraits loads, so its own page turn is left out and
        // only presses from the results page count.
        Form_bruitage->Command_page.Click = [&] { ++presses; };
        Form_parametre->Label_page.setCaption(setting);
        Form_sommaire->setEnabled(true);
        HandOver("Marie", "5");
        EXPECT_FALSE(Form_sommaire->Enabled());
        // The page is centred on the screen from its design size of 11190 by 7500.
        EXPECT_EQ(Page().Left(), (Screen::Width() - 11190) / 2);
        EXPECT_EQ(Page().Top(), (Screen::Height() - 7500) / 2);
        Page().Label_choix_ps.setCaption("1");
        Form_resultat_compositeurs.Show();
        UserClick(Page().Command_retour);
        EXPECT_EQ(presses, setting == std::string("oui") ? 2 : 0);  // at load and at the back action
        EXPECT_FALSE(Form_sommaire->Enabled());  // the page never enables the menu
        UnloadAllForms();
    }
}

TEST(ResultsPage, BackControlReturnsWhereTheOpenerSaid) {
    struct Case {
        const char* choice;
        bool quizShown, setupShown;
    };
    // Only 1 brings back the quiz and only 2 the third setup page; an empty or other choice leaves
    // both hidden, yet the results page unloads in every case.
    for (const Case c : {Case{"1", true, false}, Case{"2", false, true}, Case{"", false, false}, Case{"3", false, false}}) {
        SCOPED_TRACE(c.choice);
        TempProgramFolder dir;
        // Image_score is made visible first so that its hiding on choice 1 can be seen.
        Form_portraits->Image_score.setVisible(true);
        Form_jeu_score.Load();
        Form_resultat_compositeurs->Label_choix_ps.setCaption(c.choice);
        Form_resultat_compositeurs.Show();
        UserClick(Page().Command_retour);
        EXPECT_FALSE(Form_resultat_compositeurs.IsLoaded());
        EXPECT_EQ(Form_portraits->Visible(), c.quizShown);
        EXPECT_EQ(Form_portraits->Image_score.Visible(), !c.quizShown);  // hidden when the quiz comes back
        EXPECT_EQ(Form_jeu_score->Visible(), c.setupShown);
        UnloadAllForms();
    }
}

TEST(ResultsPage, ViewOnlyVisitFromTheThirdSetupPage) {
    TempProgramFolder dir;
    dir.write("Sl.tmb", FullTableFile());
    Form_jeu_score.Show();
    int presses = 0;
    Form_bruitage->Command_page.Click = [&] { ++presses; };
    Form_parametre->Label_page.setCaption("non");
    // Clicking Label_scores opens the page view-only: choice 2, the title SCORES lowered to 2160
    // and every hand-over label hidden; with the setting at non no page turn is counted.
    UserClick(Form_jeu_score->Label_scores);
    auto& p = Page();
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Command_retour.ToolTipText(), "Retour à la page précédente");
    EXPECT_EQ(p.Label_choix_ps.Caption(), "2");
    EXPECT_EQ(p.Label_resultat.Caption(), "SCORES");
    EXPECT_EQ(p.Label_resultat.Top(), 2160);
    EXPECT_TRUE(p.Label_resultat.Visible());
    for (Control* c : std::initializer_list<Control*>{&p.Label_reponse, &p.Label_nul, &p.Label_position_de, &p.Label_nom, &p.Label_classement,
                                                       &p.Label_position, &p.Label_ier})
        EXPECT_FALSE(c->Visible());
    EXPECT_TRUE(p.Place(0).Caption().startsWith("1. J1 "));
    EXPECT_TRUE(p.Place(19).Caption().startsWith("20. J20 "));
    ExpectTop20ShowsTheList();
    EXPECT_TRUE(Form_jeu_score->Visible());

    UserClick(p.Command_retour);
    EXPECT_FALSE(Form_resultat_compositeurs.IsLoaded());
    EXPECT_TRUE(Form_jeu_score->Visible());
    EXPECT_EQ(presses, 0);
    // Reading the form after the unload gives the design tooltip and title top again, so the
    // view-only changes last only for that load.
    EXPECT_EQ(Form_resultat_compositeurs->Command_retour.ToolTipText(), "Retour au jeu");  // afresh on the next load
    EXPECT_EQ(Form_resultat_compositeurs->Label_resultat.Top(), 720);
}

TEST(ResultsPage, ClickOnThePictureOpensTheScoresToo) {
    TempProgramFolder dir;
    Form_jeu_score.Show();
    UserClick(Form_jeu_score->Image1);
    EXPECT_TRUE(Form_resultat_compositeurs->Visible());
    EXPECT_EQ(Form_resultat_compositeurs->Label_resultat.Caption(), "SCORES");
}

TEST(ResultsPage, Layout) {
    TempProgramFolder dir;
    auto& p = Page();
    EXPECT_EQ(p.Width(), 11190);
    EXPECT_EQ(p.Height(), 7500);
    EXPECT_EQ(p.Label_nul.Caption(), "Vous n'êtes pas classé parmi les 20 premiers!");
    EXPECT_FALSE(p.Label_nul.Visible());
    EXPECT_FALSE(p.Command1.Enabled());
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(p.Place(k).Left(), 6360);
        // Places stand 360 apart from 143, so place 20 sits at 143 + 360 * 19 = 6983.
        EXPECT_EQ(p.Place(k).Top(), 143 + 360 * k);
    }
    // The hand-over controls and the list lie outside the visible part.
    for (Control* c : std::initializer_list<Control*>{&p.txtName, &p.txtScore, &p.Command1, &p.Label_choix_ps, &p.lstScores})
        EXPECT_TRUE(c->Left() >= 11190 || c->Top() >= 7500);
}
