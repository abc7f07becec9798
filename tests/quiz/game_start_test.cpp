// The start of a game in each mode: the reset of the question state, the status panel placed
// per mode and display setting, the first player of a two-player game, the clock, and the
// display settings.
#include <array>
#include <optional>
#include <tuple>

#include "quiz_fixture.h"

using namespace testing_support;

namespace {

using F = Form_portraits_t;

// ---- the common steps ----

TEST_F(QuizTest, GameStartResetsTheQuestionStateAndSetsUpTheFirstQuestionLast) {
    // Every field below starts in the state a finished or lost game leaves, so each expectation
    // after the start shows what the start resets and what it leaves alone.
    auto& f = *Form_portraits;
    // With the page setting at "oui", the start also turns the page, which shows up as "page" in
    // the log between "stop" and "Command1".
    Reglages({{"page", "oui"}});
    // State left by an earlier game.
    f.Label_questions.setCaption("  FIN DU JEU");
    f.Image_recommencer.setVisible(true);
    f.Command_suite.setVisible(true);
    f.Image_score.setVisible(true);
    f.Metronome_stop.setEnabled(false);
    f.Label_perdu.setVisible(true);
    f.Image_erreur0.setVisible(false);
    // Indices 1 to 5 are the five error marks; Image_erreur0 is set apart and checked on its own.
    for (int n = 1; n <= 5; ++n) f.Image_erreur[n].setVisible(false);
    f.numero_question = 7;
    f.Text_question.setVisible(false);
    for (int i = 0; i < 26; ++i) {
        f.CR[i].setCaption("X");
        f.CR[i].setVisible(true);
        // Only the even slots get a visible CV, so the check that all 26 end hidden covers both a
        // shown and a hidden starting state.
        f.CV[i].setVisible(i % 2 == 0);
    }
    // A negative count and caption, so the expected 5 can only come from the reset.
    f.erreurs_restantes = -1;
    f.Text_erreur.setCaption("-1");
    for (int k = 0; k < 26; ++k) f.Bontons[k].setVisible(false);
    f.Label_lettres[4].setVisible(true);  // a flag left over from a lost question

    Demarrer("1");

    // "Command1", which sets up the first question, comes last, after the stop and the page turn.
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "page", "Command1"}));
    EXPECT_EQ(f.Label_questions.Caption(), "  Question n°");
    EXPECT_FALSE(f.Image_recommencer.Visible());
    EXPECT_FALSE(f.Command_suite.Visible());
    EXPECT_FALSE(f.Image_score.Visible());
    EXPECT_TRUE(f.Metronome_stop.Enabled());
    EXPECT_TRUE(f.Metronome_stop.Visible());
    EXPECT_FALSE(f.Label_perdu.Visible());
    EXPECT_TRUE(f.Image_erreur0.Visible());
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(f.Image_erreur[n].Visible()) << n;
    // Question number 7 goes back to 1, and Text_question shows that value again.
    EXPECT_EQ(f.numero_question, 1);
    EXPECT_EQ(f.Text_question.Caption(), "1");
    EXPECT_TRUE(f.Text_question.Visible());
    for (int i = 0; i < 26; ++i) {
        EXPECT_FALSE(f.CR[i].Visible()) << i;
        EXPECT_FALSE(f.CV[i].Visible()) << i;
        EXPECT_EQ(f.CR[i].Caption(), "") << i;
    }
    EXPECT_EQ(f.erreurs_restantes, 5);
    EXPECT_TRUE(f.Label_lettres[4].Visible());  // flags are not reset
    // When the first question is set up, the clock runs and the keyboard is complete.
    EXPECT_EQ(boutonsVisibles, 26);
    EXPECT_TRUE(chronoEnMarche);
    EXPECT_EQ(erreurTexte, "5");
}

// The match is exact, so a capital letter or a trailing space skips the page turn: "Oui" and "oui
// " log the same as "non".
TEST_F(QuizTest, PageTurnOnlyWhenTheSettingReadsExactlyOui) {
    for (const char* page : {"non", "Oui", "oui "}) {
        log.clear();
        Reglages({{"page", page}});
        Demarrer("1");
        EXPECT_EQ(log, (std::vector<std::string>{"stop", "Command1"})) << page;
    }
}

// "jeu" matches none of modes 1 to 3, so only the shared steps run: no clock interval is set, yet
// Timer1 is still enabled and the error count is still reset to 5.
TEST_F(QuizTest, UnknownModeRunsOnlyTheCommonSteps) {
    auto& f = *Form_portraits;
    f.Timer1.setInterval(123);
    const double tops[] = {f.Label_questions.Top(), f.Label_reponse.Top(), f.Label_erreur.Top(), f.Image_erreur[3].Top()};
    Demarrer("jeu");
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "Command1"}));
    EXPECT_EQ(f.Timer1.Interval(), 123);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Text_erreur.Caption(), "5");
    // The common Lefts are placed; no Top is.
    EXPECT_EQ(f.Label_questions.Left(), 2040);
    // The Lefts checked are ones the layout table gives alike in all three modes: 2040 for
    // Label_questions and 3160 for the third error mark.
    EXPECT_EQ(f.Image_erreur[3].Left(), 3160);
    EXPECT_EQ(f.Label_questions.Top(), tops[0]);
    EXPECT_EQ(f.Label_reponse.Top(), tops[1]);
    EXPECT_EQ(f.Label_erreur.Top(), tops[2]);
    EXPECT_EQ(f.Image_erreur[3].Top(), tops[3]);
    // The common steps write the mode-1 caption; only mode 3 replaces it with "Score", as tested
    // further down.
    EXPECT_EQ(f.Label_reponse.Caption(), "Nombre de bonnes réponses");
}

// ---- the status panel, per mode and display setting ----

enum class Selon { Rien, Question, Erreur };
// One expected position of a control in one mode; selon names the display setting that can push
// its Top to 10000.
struct Place {
    double left, top;
    Selon selon = Selon::Rien;  // Top out of sight (10000) when this setting reads "non"
};
// One row of the layout table holds the label used in failure messages, an accessor that picks the
// control out of the form, and one optional place per mode, indexed by mode minus 1.
struct Ligne {
    const char* nom;
    Control& (*control)(F&);
    std::array<std::optional<Place>, 3> modes;  // nothing: keeps its place
};

// By column: mode 1 places the question, the names-found count and the errors; mode 2 moves the
// question up to Top 600, adds both players' names and scores, and moves the errors and time
// display lower; mode 3 is mode 1 with Label_score_joueur3 where Text_reponse was. Shape1 and
// Shape2 share one place in every mode.
const Ligne kPanneau[] = {
    {"Label_questions", [](F& f) -> Control& { return f.Label_questions; }, {Place{2040, 1080, Selon::Question}, Place{2040, 600, Selon::Question}, Place{2040, 1080, Selon::Question}}},
    {"Text_question", [](F& f) -> Control& { return f.Text_question; }, {Place{4080, 1080, Selon::Question}, Place{4080, 600, Selon::Question}, Place{4080, 1080, Selon::Question}}},
    {"Label_reponse", [](F& f) -> Control& { return f.Label_reponse; }, {Place{1800, 1800}, std::nullopt, Place{1800, 1800}}},
    {"Text_reponse", [](F& f) -> Control& { return f.Text_reponse; }, {Place{3000, 2640}, std::nullopt, std::nullopt}},
    {"Label_score_joueur3", [](F& f) -> Control& { return f.Label_score_joueur3; }, {std::nullopt, std::nullopt, Place{3000, 2240}}},
    {"Label_nom_score1", [](F& f) -> Control& { return f.Label_nom_score1; }, {std::nullopt, Place{1320, 1200}, std::nullopt}},
    {"Label_score1", [](F& f) -> Control& { return f.Label_score1; }, {std::nullopt, Place{2880, 1560}, std::nullopt}},
    {"Label_nom_score2", [](F& f) -> Control& { return f.Label_nom_score2; }, {std::nullopt, Place{1320, 2160}, std::nullopt}},
    {"Label_score2", [](F& f) -> Control& { return f.Label_score2; }, {std::nullopt, Place{2880, 2520}, std::nullopt}},
    {"Label_cesta", [](F& f) -> Control& { return f.Label_cesta; }, {std::nullopt, Place{1320, 3000}, std::nullopt}},
    {"Label_nom_joueur", [](F& f) -> Control& { return f.Label_nom_joueur; }, {std::nullopt, Place{1320, 3360}, std::nullopt}},
    {"Label_dejouer", [](F& f) -> Control& { return f.Label_dejouer; }, {std::nullopt, Place{1320, 3720}, std::nullopt}},
    {"Label_erreur", [](F& f) -> Control& { return f.Label_erreur; }, {Place{2280, 3480, Selon::Erreur}, Place{2280, 4440, Selon::Erreur}, Place{2280, 3480, Selon::Erreur}}},
    {"Image_erreur1", [](F& f) -> Control& { return f.Image_erreur[1]; }, {Place{2440, 4200, Selon::Erreur}, Place{2440, 5040, Selon::Erreur}, Place{2440, 4200, Selon::Erreur}}},
    {"Image_erreur2", [](F& f) -> Control& { return f.Image_erreur[2]; }, {Place{2800, 4200, Selon::Erreur}, Place{2800, 5040, Selon::Erreur}, Place{2800, 4200, Selon::Erreur}}},
    {"Image_erreur3", [](F& f) -> Control& { return f.Image_erreur[3]; }, {Place{3160, 4200, Selon::Erreur}, Place{3160, 5040, Selon::Erreur}, Place{3160, 4200, Selon::Erreur}}},
    {"Image_erreur4", [](F& f) -> Control& { return f.Image_erreur[4]; }, {Place{3520, 4200, Selon::Erreur}, Place{3520, 5040, Selon::Erreur}, Place{3520, 4200, Selon::Erreur}}},
    {"Image_erreur5", [](F& f) -> Control& { return f.Image_erreur[5]; }, {Place{3880, 4200, Selon::Erreur}, Place{3880, 5040, Selon::Erreur}, Place{3880, 4200, Selon::Erreur}}},
    {"Label_tr", [](F& f) -> Control& { return f.Label_tr; }, {Place{2640, 5160}, Place{2640, 5640}, Place{2640, 5160}}},
    {"Text_points", [](F& f) -> Control& { return f.Text_points; }, {Place{2760, 5760}, Place{2760, 6240}, Place{2760, 5760}}},
    {"Shape1", [](F& f) -> Control& { return f.Shape1; }, {Place{2280, 6360}, Place{2280, 6600}, Place{2280, 6360}}},
    {"Shape2", [](F& f) -> Control& { return f.Shape2; }, {Place{2280, 6360}, Place{2280, 6600}, Place{2280, 6360}}},
};

// (mode, question number shown, errors shown)
class StatusPanel : public QuizTest, public ::testing::WithParamInterface<std::tuple<int, bool, bool>> {};

// Runs once for each of the 12 combinations of mode and the two display settings, starting from
// the mode's set-up page.
TEST_P(StatusPanel, PlacedAsTheLayoutTableSays) {
    const auto [mode, question, erreur] = GetParam();
    auto& f = *Form_portraits;
    Reglages({{"question", question ? "oui" : "non"}, {"erreur", erreur ? "oui" : "non"}});
    std::vector<std::pair<double, double>> design;
    // The positions before the start are kept, so a row with no place for this mode must end
    // exactly where it began.
    for (const Ligne& l : kPanneau) design.emplace_back(l.control(f).Left(), l.control(f).Top());
    FeedRnd({0.0, 0.0});  // mode 2: first player; mode 3: clock

    DemarrerDepuisLaPage(mode);
    EXPECT_EQ(f.Label_jeu.Caption(), QString::number(mode));
    EXPECT_EQ(log.back(), "Command1");
    EXPECT_TRUE(f.Visible());

    for (size_t i = 0; i < std::size(kPanneau); ++i) {
        const Ligne& l = kPanneau[i];
        const Control& c = l.control(f);
        double left = design[i].first, top = design[i].second;
        // Example: mode 2 with the question number hidden expects Label_questions at Left 2040,
        // Top 10000; with it shown, Top 600.
        if (const auto& p = l.modes[mode - 1]) {
            const bool hors = (p->selon == Selon::Question && !question) || (p->selon == Selon::Erreur && !erreur);
            left = p->left;
            top = hors ? 10000 : p->top;
        }
        EXPECT_EQ(c.Left(), left) << l.nom;
        EXPECT_EQ(c.Top(), top) << l.nom;
    }
}

// The generator names each case like "mode2_question_noerreur", one per mode and pair of settings.
INSTANTIATE_TEST_SUITE_P(ModesAndSettings, StatusPanel, ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return "mode" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_question" : "_noquestion") +
                                    (std::get<2>(info.param) ? "_erreur" : "_noerreur");
                         });

// ---- what each mode takes over ----

TEST_F(QuizTest, ModeOneTakesMusicAndNameFormFromItsPageAndCountsNamesFromZero) {
    // Text_reponse goes from 12 to 0 in mode 1; Label_check_nom takes the value of the page's
    // Check_nom as text.
    auto& f = *Form_portraits;
    f.Text_reponse.setCaption("12");
    f.Label_joueur.setCaption("2");
    Form_jeu1->Check_nom.setValue(1);
    Form_jeu1->Check_musique.setValue(1);
    Demarrer("1");
    EXPECT_EQ(f.Text_reponse.Caption(), "0");
    EXPECT_EQ(f.Label_reponse.Caption(), "Nombre de bonnes réponses");
    EXPECT_EQ(f.Label_check_nom.Caption(), "1");
    EXPECT_EQ(f.Check_musique.Value(), 1);
    EXPECT_EQ(f.Label_joueur.Caption(), "2");  // not a two-player game: left alone

    // The music box of the page unticked: the quiz's box stays ticked; the name form follows.
    Form_jeu1->Check_nom.setValue(0);
    Form_jeu1->Check_musique.setValue(0);
    Demarrer("1");
    // An unticked box on the page leaves the quiz's box as the previous game left it, ticked.
    EXPECT_EQ(f.Check_musique.Value(), 1);
    EXPECT_EQ(f.Label_check_nom.Caption(), "0");
}

// Mode 2 reads only Form_jeu2, so its unticked boxes win over the ticked ones of Form_jeu1; unlike
// mode 1, the music box follows the page both ways.
TEST_F(QuizTest, ModeTwoTakesItsOwnPageAndResetsBothScores) {
    auto& f = *Form_portraits;
    Form_jeu1->Check_nom.setValue(1);
    Form_jeu1->Check_musique.setValue(1);
    Form_jeu2->Check_nom2.setValue(0);
    Form_jeu2->Check_musique2.setValue(0);
    f.Label_score1.setCaption("40");
    f.Label_score2.setCaption("35");
    f.Text_reponse.setCaption("9");
    FeedRnd({0.0});
    Demarrer("2");
    EXPECT_EQ(f.Check_musique.Value(), 0);
    EXPECT_EQ(f.Label_check_nom.Caption(), "0");
    EXPECT_EQ(f.Label_score1.Caption(), "0");
    EXPECT_EQ(f.Label_score2.Caption(), "0");
    EXPECT_EQ(f.Text_reponse.Caption(), "9");  // counts on

    Form_jeu2->Check_nom2.setValue(1);
    Form_jeu2->Check_musique2.setValue(1);
    FeedRnd({0.0});
    Demarrer("2");
    EXPECT_EQ(f.Check_musique.Value(), 1);
    EXPECT_EQ(f.Label_check_nom.Caption(), "1");
}

// Mode 3 reads neither page: Label_check_nom keeps its "1" although Form_jeu1 says 0, and the
// music goes off although Form_jeu1 has it ticked.
TEST_F(QuizTest, ModeThreeTakesNoChoiceFromAPageAndShowsTheScore) {
    auto& f = *Form_portraits;
    f.Label_check_nom.setCaption("1");
    f.Text_reponse.setCaption("4");
    f.Label_score_joueur3.setCaption("57");
    f.Label_joueur.setCaption("1");
    Form_jeu1->Check_nom.setValue(0);
    Form_jeu1->Check_musique.setValue(1);
    FeedRnd({0.0});
    Demarrer("3");
    EXPECT_EQ(f.Label_reponse.Caption(), "Score");
    EXPECT_EQ(f.Label_score_joueur3.Caption(), "0");
    EXPECT_EQ(f.Label_check_nom.Caption(), "1");
    EXPECT_EQ(f.Check_musique.Value(), 0);
    // Text_reponse and Label_joueur belong to other modes and keep their values.
    EXPECT_EQ(f.Text_reponse.Caption(), "4");
    EXPECT_EQ(f.Label_joueur.Caption(), "1");

    // A mode-1 game after it: the name form and the music come from the first page again.
    Demarrer("1");
    // Mode 3 leaves nothing behind that a mode-1 start does not overwrite: the name form, the
    // music and the caption all come from Form_jeu1 again.
    EXPECT_EQ(f.Label_check_nom.Caption(), "0");
    EXPECT_EQ(f.Check_musique.Value(), 1);
    EXPECT_EQ(f.Label_reponse.Caption(), "Nombre de bonnes réponses");
}

// The choices the player makes on each set-up page reach the game that the page starts.
TEST_F(QuizTest, EachSetUpPageHandsItsChoicesToTheGameItStarts) {
    auto& f = *Form_portraits;
    // Enters a value the way a player would: a click on the label, then the box is cleared, filled
    // and confirmed with Return.
    auto saisir = [](Label& label, TextBox& box, const QString& texte) {
        UserClick(label);
        box.setText("");
        UserType(box, texte);
        UserKey(box, Qt::Key_Return);
    };

    // Mode 1: music, surname only and a clock value of 300.
    Form_jeu1.Show();
    // One click on each box leaves both ticked, as the checks on Check_musique and Label_check_nom
    // show.
    UserClick(Form_jeu1->Check_musique);
    UserClick(Form_jeu1->Check_nom);
    saisir(Form_jeu1->Label_chrono, Form_jeu1->Text_chrono, "300");
    DemarrerDepuisLaPage(1);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Label_jeu.Caption(), "1");
    EXPECT_EQ(f.Check_musique.Value(), 1);
    EXPECT_EQ(f.Label_check_nom.Caption(), "1");
    // 300 from the page plus 41 gives 341.
    EXPECT_EQ(f.Timer1.Interval(), 341);

    // Mode 2: the names typed on the page and the program's clock; the second player begins.
    Form_jeu2.Show();
    saisir(Form_jeu2->Label_joueur1, Form_jeu2->Text_joueur1, "Paul");
    saisir(Form_jeu2->Label_joueur2, Form_jeu2->Text_joueur2, "Anne");
    UserClick(Form_jeu2->Check_chrono);
    // 0.75 is at or above 0.5, so the second player, Anne, begins; 0.5 for the clock gives 241
    // plus 150, that is 391.
    FeedRnd({0.75, 0.5});
    DemarrerDepuisLaPage(2);
    EXPECT_EQ(f.Label_jeu.Caption(), "2");
    EXPECT_EQ(f.Label_joueur.Caption(), "2");
    EXPECT_EQ(f.Label_nom_joueur.Caption(), "Anne");
    EXPECT_EQ(f.Label_nom_score1.Caption(), "Score de Paul");
    EXPECT_EQ(f.Label_nom_score2.Caption(), "Score de Anne");
    EXPECT_EQ(f.Label_check_nom.Caption(), "0");
    EXPECT_EQ(f.Timer1.Interval(), 391);

    // Mode 3: always the program's clock; the name form is left as it was.
    FeedRnd({0.999});
    DemarrerDepuisLaPage(3);
    EXPECT_EQ(f.Label_jeu.Caption(), "3");
    EXPECT_EQ(f.Label_reponse.Caption(), "Score");
    EXPECT_EQ(f.Label_check_nom.Caption(), "0");
    EXPECT_EQ(f.Timer1.Interval(), 540);
    // Every fed value was used, none left over.
    EXPECT_EQ(RndLeft(), 0);
    // Each of the three starts logs only "stop" and "Command1", with no page turn.
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "Command1", "stop", "Command1", "stop", "Command1"}));
}

// ---- the first player of a two-player game ----

TEST_F(QuizTest, ModeTwoDrawsTheFirstPlayerAfterAFreshReseed) {
    // tirage is the value the random source returns; joueur and nom are the first player and the
    // name expected from it.
    struct Cas {
        double tirage;
        const char* joueur;
        const char* nom;
    };
    // The cut is at 0.5: 0.4999 still gives player 1, and 0.5 already gives player 2.
    const Cas cas[] = {{0.0, "1", "Alice"}, {0.4999, "1", "Alice"}, {0.5, "2", "Bob"}, {0.9999, "2", "Bob"}};
    auto& f = *Form_portraits;
    Reglages({{"points", "non"}});
    for (const Cas& c : cas) {
        std::vector<int> reseeds;  // reseeds made before each draw
        // The source records the reseed count at the moment of each draw, so the test can tell
        // where the reseed falls relative to the draw.
        SetRndSource([&] {
            reseeds.push_back(RandomizeCount());
            return c.tirage;
        });
        const int avant = RandomizeCount();
        Demarrer("2");
        ASSERT_EQ(reseeds.size(), 1u) << c.tirage;  // the clock of the page is a fixed value
        // avant + 1 means exactly one reseed happened during this start and before the draw.
        EXPECT_EQ(reseeds[0], avant + 1) << c.tirage;
        EXPECT_EQ(f.Label_joueur.Caption(), c.joueur) << c.tirage;
        EXPECT_EQ(f.Label_nom_joueur.Caption(), c.nom) << c.tirage;
        // Both score captions name the players, even while the points setting hides them.
        EXPECT_EQ(f.Label_nom_score1.Caption(), "Score de Alice");
        EXPECT_EQ(f.Label_nom_score2.Caption(), "Score de Bob");
        EXPECT_FALSE(f.Label_nom_score1.Visible());
    }
}

// ---- the clock ----

TEST_F(QuizTest, ClockIntervalFromThePageOrDrawnAtRandom) {
    // intervalle is the Timer1 interval expected; reseeds is how many reseeds the start must make.
    struct Cas {
        const char* mode;
        int chrono1;          // Form_jeu1: Check_chrono
        const char* valeur1;  // Form_jeu1: Label_chrono
        int chrono2;
        const char* valeur2;
        std::vector<double> tirages;  // mode 2: first player, then the clock
        int intervalle;
        int reseeds;
    };
    // A fixed value gives itself plus 41; a drawn one gives 241 plus the draw times 300, cut to a
    // whole number, so 241 to 540, the page range of 200 to 500 plus 41. Example: 0.5 gives 241 +
    // 150 = 391. In mode 2 the first value always goes to the first player, so a drawn clock needs
    // a second value, and every draw comes with one reseed.
    const Cas cas[] = {
        {"1", 0, "350", 1, "200", {}, 391, 0},
        {"1", 0, "200", 0, "450", {}, 241, 0},
        {"1", 0, "500", 0, "450", {}, 541, 0},
        {"1", 1, "350", 0, "450", {0.0}, 241, 1},
        {"1", 1, "350", 0, "450", {0.9999999}, 540, 1},
        {"1", 1, "350", 0, "450", {0.5}, 391, 1},
        {"2", 1, "350", 0, "275", {0.0}, 316, 1},
        {"2", 0, "350", 1, "275", {0.0, 0.25}, 316, 2},
        {"3", 0, "350", 0, "275", {0.0}, 241, 1},  // mode 3 ignores the pages
        {"3", 0, "350", 0, "275", {0.9999999}, 540, 1},
    };
    auto& f = *Form_portraits;
    for (const Cas& c : cas) {
        // A ticked Check_chrono draws the interval; an unticked one uses the page's Label_chrono.
        // Mode 1 reads only Form_jeu1, and mode 2 reads only Form_jeu2.
        Form_jeu1->Check_chrono.setValue(c.chrono1);
        Form_jeu1->Label_chrono.setCaption(c.valeur1);
        Form_jeu2->Check_chrono.setValue(c.chrono2);
        Form_jeu2->Label_chrono.setCaption(c.valeur2);
        FeedRnd(c.tirages);
        const int avant = RandomizeCount();
        Demarrer(c.mode);
        EXPECT_EQ(f.Timer1.Interval(), c.intervalle) << c.mode << " " << c.valeur1;
        EXPECT_EQ(RandomizeCount() - avant, c.reseeds) << c.mode;
        // No fed value may be left unused, so every case's tirages lists exactly the draws the
        // start makes.
        EXPECT_EQ(RndLeft(), 0) << c.mode;
        EXPECT_TRUE(f.Timer1.Enabled());
    }
}

// Anything not read as a whole number from 200 to 500 falls back to 500, hence 541: text, empty,
// out of range on either side, a decimal, a sign, an inner space, exponent form, trailing letters
// and a number too large for an int.
TEST_F(QuizTest, AClockValueThatIsNotAWholeNumberFrom200To500CountsAs500) {
    auto& f = *Form_portraits;
    for (const char* valeur : {"abc", "", "199", "501", "0", "300.5", "-250", "2 50", "3e2", "250abc", "99999999999"}) {
        Form_jeu1->Label_chrono.setCaption(valeur);
        Form_jeu2->Label_chrono.setCaption(valeur);
        Demarrer("1");
        EXPECT_EQ(f.Timer1.Interval(), 541) << '"' << valeur << '"';
        // Mode 2 draws its first player, so it needs one value every time, even with a fixed
        // clock.
        FeedRnd({0.0});
        Demarrer("2");
        EXPECT_EQ(f.Timer1.Interval(), 541) << '"' << valeur << '"';
    }
    // Surrounding spaces are accepted, and 200 and 499 lie inside the range; each value gives
    // itself plus 41.
    for (auto [valeur, valide] : {std::pair{"200", 200}, {"201", 201}, {"499", 499}, {" 300 ", 300}}) {
        Form_jeu1->Label_chrono.setCaption(valeur);
        Demarrer("1");
        EXPECT_EQ(f.Timer1.Interval(), valide + 41) << valeur;
    }
}

// ---- the display settings ----

class DisplaySettings : public QuizTest, public ::testing::WithParamInterface<int> {};

// The items hidden by "non" in each mode: the time display (every mode), then the names
// found or the scores of the mode.
TEST_P(DisplaySettings, NonHidesTheItemsAndOuiShowsThemAgainAtTheNextGame) {
    const int mode = GetParam();
    auto& f = *Form_portraits;
    // The time display, hidden in every mode by the "temps" setting.
    std::vector<Control*> temps = {&f.Label_tr, &f.Shape1, &f.Shape2, &f.Text_points};
    std::vector<Control*> points;
    if (mode == 1) points = {&f.Text_reponse, &f.Label_reponse};
    if (mode == 2) points = {&f.Label_nom_score1, &f.Label_nom_score2, &f.Label_score1, &f.Label_score2};
    if (mode == 3) points = {&f.Label_reponse, &f.Label_score_joueur3};
    // Items that must stay shown whatever the settings; the loop below adds the points items of
    // the other two modes, which the "points" setting must not touch in this mode.
    std::vector<Control*> autres = {&f.Label_cesta, &f.Label_nom_joueur, &f.Label_dejouer, &f.Label_questions, &f.Text_question, &f.Label_erreur};
    for (Control* c : {&f.Text_reponse, &f.Label_reponse, &f.Label_nom_score1, &f.Label_nom_score2, &f.Label_score1, &f.Label_score2, &f.Label_score_joueur3})
        if (std::find(points.begin(), points.end(), c) == points.end()) autres.push_back(c);  // other modes' items

    // Two values cover the draws of any mode: the first player in mode 2 and the clock in mode 3.
    auto demarrer = [&] {
        FeedRnd({0.0, 0.0});
        Demarrer(QString::number(mode));
    };
    auto visibles = [](const std::vector<Control*>& cs, bool v) {
        for (Control* c : cs) EXPECT_EQ(c->Visible(), v);
    };

    // "tambrel" hides Metronome_stop without disabling it.
    Reglages({{"temps", "non"}, {"points", "non"}, {"tambrel", "non"}});
    demarrer();
    visibles(temps, false);
    visibles(points, false);
    visibles(autres, true);
    EXPECT_FALSE(f.Metronome_stop.Visible());
    EXPECT_TRUE(f.Metronome_stop.Enabled());

    // Back to "oui" on the settings page: the next game shows them again.
    Reglages();
    // The items come back on this start alone, so hiding is not carried over from the game before.
    demarrer();
    visibles(temps, true);
    visibles(points, true);
    visibles(autres, true);
    EXPECT_TRUE(f.Metronome_stop.Visible());

    // Only "non" hides: any other caption leaves the items shown.
    Reglages({{"temps", ""}, {"points", "NON"}, {"tambrel", "Non"}});
    // The match is exact and case-sensitive, as for the page turn: empty, "NON" and "Non" all
    // leave the items shown.
    demarrer();
    visibles(temps, true);
    visibles(points, true);
    EXPECT_TRUE(f.Metronome_stop.Visible());
}

// Runs the display-settings check once in each of the three modes.
INSTANTIATE_TEST_SUITE_P(Modes, DisplaySettings, ::testing::Values(1, 2, 3));

}  // namespace
