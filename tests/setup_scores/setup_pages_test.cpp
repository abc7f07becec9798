// The three game set-up pages: clue rules, in-place edits, the start of a game, the back
// control and the page-turn effect that none of them plays.
#include <QApplication>

#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "shell/form_parametre.h"
#include "shell/form_sommaire.h"
#include "sound/form_bruitage.h"
#include "testing.h"

using namespace testing_support;

namespace {

// The choices of one clue page, under the page's own names.
struct Clues {
    // References to one clue page's own controls, so each test runs unchanged on both pages; the
    // field order is what Jeu1 and Jeu2 fill by position.
    Form* page;
    CheckBox &nom, &portrait, &nationalite, &naissance, &deces, &oeuvre, &musique, &description, &tambrel, &chrono;
    Label& chronoLabel;
    TextBox& chronoText;
    // The eight clue boxes that ticking Check_tambrel locks, in a fixed order so two calls line up
    // index for index; tambrel and chrono are left out as they stay usable.
    std::vector<CheckBox*> eight() const { return {&portrait, &nationalite, &naissance, &deces, &oeuvre, &nom, &musique, &description}; }
};

// Aggregate initialisation binds by position, so these arguments must follow the field order of
// Clues: a swap would bind the wrong box and still compile.
Clues Jeu1() {
    auto& f = *Form_jeu1;
    return {&f, f.Check_nom, f.Check_portrait, f.Check_nationalite, f.Check_naissance, f.Check_deces, f.Check_oeuvre, f.Check_musique,
            f.Check_description_musique, f.Check_tambrel, f.Check_chrono, f.Label_chrono, f.Text_chrono};
}

// Form_jeu2 names its clue boxes with a trailing 2 but shares the clock control names with
// Form_jeu1.
Clues Jeu2() {
    auto& f = *Form_jeu2;
    return {&f, f.Check_nom2, f.Check_portrait2, f.Check_nationalite2, f.Check_naissance2, f.Check_deces2, f.Check_oeuvre2, f.Check_musique2,
            f.Check_description_musique2, f.Check_tambrel2, f.Check_chrono, f.Label_chrono, f.Text_chrono};
}

// Getters rather than values: each test calls one after making its TempProgramFolder, so the
// references come from the page of that case.
std::vector<std::pair<const char*, Clues (*)()>> CluePages() { return {{"Form_jeu1", &Jeu1}, {"Form_jeu2", &Jeu2}}; }

// Every press of the page-turn effect, whatever page presses it.
int* CountPageTurns() {
    // The counter is static so the returned pointer outlives the call, and it is zeroed on each
    // call so every test starts from 0.
    static int n;
    n = 0;
    Form_portraits.Load();  // loaded at start-up, with its own page turn, before any page acts
    // With the setting at oui any page that plays the effect is counted, so a count of 0 shows
    // that none played it.
    Form_parametre->Label_page.setCaption("oui");
    Form_bruitage->Command_page.Click = [] { ++n; };
    return &n;
}

}  // namespace

TEST(SetupPages, FreshClueChoices) {
    for (auto [name, get] : CluePages()) {
        SCOPED_TRACE(name);
        TempProgramFolder dir;
        const Clues c = get();
        struct Expect {
            CheckBox& box;
            int value;
            bool enabled;
        };
        // Fresh: the first five clues ticked, name and music unticked, and the title unticked and
        // disabled until music is chosen.
        for (const Expect& e : {Expect{c.portrait, 1, true}, Expect{c.nationalite, 1, true}, Expect{c.naissance, 1, true}, Expect{c.deces, 1, true},
                                Expect{c.oeuvre, 1, true}, Expect{c.nom, 0, true}, Expect{c.musique, 0, true}, Expect{c.description, 0, false},
                                Expect{c.tambrel, 0, true}, Expect{c.chrono, 0, true}}) {
            EXPECT_EQ(e.box.Value(), e.value);
            EXPECT_EQ(e.box.Enabled(), e.enabled);
        }
        EXPECT_EQ(c.chronoLabel.Caption(), "500");
        EXPECT_EQ(c.chronoText.Text(), "500");
        EXPECT_FALSE(c.chronoText.Visible());
        // MaxLength 3 holds the typed clock to three characters; ClockValueEdits shows 1234 cut to
        // 123.
        EXPECT_EQ(c.chronoText.MaxLength(), 3);
        EXPECT_EQ(c.page->Width(), 11190);
        EXPECT_EQ(c.page->Left(), (Screen::Width() - 11190) / 2);
    }
}

TEST(SetupPages, ClueRules) {
    // One user click per step, then the state of the work, music and title boxes.
    enum Box { Oeuvre, Musique, Description, Tambrel, Portrait };
    struct Step {
        Box click;
        int oeuvre, musique, description;
        bool descriptionEnabled;
    };
    const Step steps[] = {
        {Musique, 0, 1, 0, true},       // music unticks the work and offers the title
        {Description, 0, 1, 1, true},
        {Oeuvre, 1, 0, 0, false},       // the work unticks music, which unticks and disables the title
        {Oeuvre, 0, 0, 0, false},       // unticking the work changes nothing else
        {Musique, 0, 1, 0, true},
        {Description, 0, 1, 1, true},
        {Musique, 0, 0, 0, false},
        {Portrait, 0, 0, 0, false},
    };
    for (auto [name, get] : CluePages()) {
        SCOPED_TRACE(name);
        TempProgramFolder dir;
        const Clues c = get();
        c.page->Show();
        CheckBox* boxes[] = {&c.oeuvre, &c.musique, &c.description, &c.tambrel, &c.portrait};
        int i = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE(i++);
            UserClick(*boxes[s.click]);
            EXPECT_EQ(c.oeuvre.Value(), s.oeuvre);
            EXPECT_EQ(c.musique.Value(), s.musique);
            EXPECT_EQ(c.description.Value(), s.description);
            EXPECT_EQ(c.description.Enabled(), s.descriptionEnabled);
            // After every step the work and music boxes are never ticked together.
            EXPECT_FALSE(c.oeuvre.Value() == 1 && c.musique.Value() == 1);
        }
        // Portrait starts ticked and the last step's click unticks it, with no effect on the three
        // other boxes.
        EXPECT_EQ(c.portrait.Value(), 0);
        // Changes made from code run the box's action when the value changes.
        c.musique.setValue(1);
        EXPECT_TRUE(c.description.Enabled());
        c.oeuvre.setValue(1);
        EXPECT_EQ(c.musique.Value(), 0);
        EXPECT_FALSE(c.description.Enabled());
    }
}

TEST(SetupPages, LetTheProgramChooseTheClues) {
    for (bool music : {true, false}) {
        for (auto [name, get] : CluePages()) {
            SCOPED_TRACE(std::string(name) + (music ? " with music" : " without music"));
            TempProgramFolder dir;
            const Clues c = get();
            c.page->Show();
            if (music) {
                UserClick(c.musique);
                UserClick(c.description);
            }
            // Name is ticked on top of the current choices, then the eight values are recorded
            // before tambrel locks them.
            UserClick(c.nom);
            std::vector<int> ticks;
            for (CheckBox* b : c.eight()) ticks.push_back(b->Value());
            UserClick(c.tambrel);
            for (CheckBox* b : c.eight()) {
                EXPECT_FALSE(b->Enabled());
                UserClick(*b);  // cannot be changed
            }
            // Clicks on locked boxes leave every value as recorded.
            for (size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(c.eight()[k]->Value(), ticks[k]);
            EXPECT_TRUE(c.chrono.Enabled());
            UserClick(c.tambrel);
            // Unticking tambrel unlocks all eight but the title, which comes back enabled only
            // when music is ticked.
            for (CheckBox* b : c.eight()) EXPECT_EQ(b->Enabled(), b != &c.description || music);
            for (size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(c.eight()[k]->Value(), ticks[k]);
        }
    }
}

TEST(SetupPages, ClockValueEdits) {
    enum Commit { Enter, DoubleClick, Escape };
    struct Case {
        const char* typed;
        Commit how;
        const char* label;
        const char* box;
    };
    // The committed clock stays within 200..500: below gives 200 (199, 0, -5, 2.5, and 1234 cut to
    // 123), above gives 500 (501, 900, 9e9); text that is no number, empty, a space or inf resets
    // label and box to 500; 3e2 reads as 300 and the label keeps the typed form; Escape leaves the
    // label as it was and the box as typed.
    const Case cases[] = {
        {"250", Enter, "250", "250"}, {"250", DoubleClick, "250", "250"}, {"200", Enter, "200", "200"}, {"500", Enter, "500", "500"},
        {"199", Enter, "200", "199"}, {"900", Enter, "500", "900"},       {"501", Enter, "500", "501"}, {"0", Enter, "200", "0"},
        {"-5", Enter, "200", "-5"},   {"2.5", Enter, "200", "2.5"},       {"abc", Enter, "500", "500"}, {"", Enter, "500", "500"},
        {"3e2", Enter, "3e2", "3e2"}, {"300", Escape, "321", "300"},      {"1234", Enter, "200", "123"} /* at most 3 characters */,
        {"9e9", Enter, "500", "9e9"}, {"inf", Enter, "500", "500"},       {" ", Enter, "500", "500"},
    };
    for (auto [name, get] : CluePages()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " '" + c.typed + "'");
            TempProgramFolder dir;
            const Clues p = get();
            p.page->Show();
            // 321 is set first so Escape's result differs from the 500 default and from any
            // clamped value.
            p.chronoLabel.setCaption("321");
            UserClick(p.chronoLabel);
            ASSERT_TRUE(p.chronoText.Visible());
            // Cleared before typing because the box opens with its last text, as NameEdits shows.
            p.chronoText.setText("");
            UserType(p.chronoText, c.typed);
            if (c.how == DoubleClick) UserDoubleClick(p.chronoText);
            else UserKey(p.chronoText, c.how == Enter ? Qt::Key_Return : Qt::Key_Escape);
            EXPECT_FALSE(p.chronoText.Visible());
            EXPECT_EQ(p.chronoLabel.Caption(), c.how == Escape ? "321" : c.label);
            EXPECT_EQ(p.chronoText.Text(), c.box);
        }
    }
}

TEST(SetupPages, ClickOnTheValueShowsItsBoxWithoutTakingTheFocus) {
    TempProgramFolder dir;
    Form_jeu1.Show();
    auto& f = *Form_jeu1;
    f.widget()->activateWindow();
    DoEvents();
    // Focus is put on Check_chrono first so the test can see the click on the label leave it
    // there.
    f.Check_chrono.widget()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.Check_chrono.widget());
    UserClick(f.Label_chrono);
    EXPECT_TRUE(f.Text_chrono.Visible());
    EXPECT_EQ(QApplication::focusWidget(), f.Check_chrono.widget());
    EXPECT_FALSE(f.Text_chrono.widget()->hasFocus());
    // The box opens holding 500, already three characters, so this 4 is refused.
    UserType(f.Text_chrono, "4");
    EXPECT_EQ(f.Text_chrono.Text(), "500");  // full: at most 3 characters
    UserKey(f.Text_chrono, Qt::Key_Backspace);
    UserType(f.Text_chrono, "4");  // other keys are typing
    EXPECT_TRUE(f.Text_chrono.Visible());
    // Backspace leaves 50 and the 4 makes 504; the box stays open and the label unchanged since
    // nothing was committed.
    EXPECT_EQ(f.Text_chrono.Text(), "504");
    EXPECT_EQ(f.Label_chrono.Caption(), "500");
}

TEST(SetupPages, NameEdits) {
    struct Edit {
        const char* what;
        // Function pointers rather than references so each case reaches the page only after making
        // its own TempProgramFolder.
        Label& (*label)();
        TextBox& (*box)();
        const char* design;
    };
    const Edit edits[] = {
        {"joueur1", []() -> Label& { return Form_jeu2->Label_joueur1; }, []() -> TextBox& { return Form_jeu2->Text_joueur1; }, "Nom du premier joueur"},
        {"joueur2", []() -> Label& { return Form_jeu2->Label_joueur2; }, []() -> TextBox& { return Form_jeu2->Text_joueur2; }, "Nom du deuxième joueur"},
        {"joueur3", []() -> Label& { return Form_jeu_score->Label_joueur3; }, []() -> TextBox& { return Form_jeu_score->Text_joueur3; }, "Nom du joueur"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        TempProgramFolder dir;
        Label& label = e.label();
        TextBox& box = e.box();
        label.form()->Show();
        EXPECT_EQ(label.Caption(), e.design);
        EXPECT_EQ(box.Text(), e.design);
        EXPECT_FALSE(box.Visible());
        // Names are held to 30 characters, against 3 for the clock value.
        EXPECT_EQ(box.MaxLength(), 30);

        UserClick(label);
        EXPECT_TRUE(box.Visible());
        box.setText("");
        UserType(box, "Marie");
        // Enter commits the typed name to the label and hides the box.
        UserKey(box, Qt::Key_Return);
        EXPECT_FALSE(box.Visible());
        EXPECT_EQ(label.Caption(), "Marie");

        UserClick(label);
        EXPECT_EQ(box.Text(), "Marie");  // the box keeps its last text
        // Typed on the end of the kept text, which Escape then leaves in the box without touching
        // the label.
        UserType(box, "Anne");
        UserKey(box, Qt::Key_Escape);
        EXPECT_FALSE(box.Visible());
        EXPECT_EQ(label.Caption(), "Marie");
        EXPECT_EQ(box.Text(), "MarieAnne");

        UserClick(label);
        box.setText("");
        UserDoubleClick(box);  // an empty name is accepted
        EXPECT_EQ(label.Caption(), "");
    }
}

TEST(SetupPages, StartImageStartsTheGame) {
    struct Page {
        const char* mode;
        Form* (*page)();
        Image& (*image)();
    };
    const Page pages[] = {
        {"1", []() -> Form* { return &*Form_jeu1; }, []() -> Image& { return Form_jeu1->Image_jeu1; }},
        {"2", []() -> Form* { return &*Form_jeu2; }, []() -> Image& { return Form_jeu2->Image_jeu1; }},
        {"3", []() -> Form* { return &*Form_jeu_score; }, []() -> Image& { return Form_jeu_score->Image_jeu1; }},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.mode);
        TempProgramFolder dir;
        int* turns = CountPageTurns();
        Form_sommaire->setEnabled(false);
        p.page()->Show();
        std::vector<QString> seen;  // what the quiz finds when its start button is pressed
        // The quiz's start action is replaced to record Label_jeu as it stands when the page
        // presses it, and to check the quiz is still hidden at that moment.
        Form_portraits->Command_début.Click = [&] {
            seen.push_back(Form_portraits->Label_jeu.Caption());
            EXPECT_FALSE(Form_portraits->Visible());
        };
        UserPress(p.image());
        EXPECT_EQ(p.image().Appearance(), 1);  // pressed look
        UserRelease(p.image());
        EXPECT_EQ(p.image().Appearance(), 0);
        // After the release the quiz was started exactly once, with Label_jeu holding the page's
        // mode.
        ASSERT_EQ(seen, std::vector<QString>{p.mode});
        EXPECT_TRUE(Form_portraits->Visible());
        EXPECT_TRUE(p.page()->Visible());  // stays loaded and visible behind the quiz
        // Neither the page nor the start plays the page-turn effect.
        EXPECT_EQ(*turns, 0);
    }
}

TEST(SetupPages, StartTakesTheNamesAsTheyStandInTheirBoxes) {
    TempProgramFolder dir;
    // Never edited: the design names.
    Form_jeu2.Show();
    QStringList names;
    Form_portraits->Command_début.Click = [&] {
        names = {Form_jeu2->Label_joueur1.Caption(), Form_jeu2->Label_joueur2.Caption(), Form_jeu2->Text_joueur1.Text(), Form_jeu2->Text_joueur2.Text()};
    };
    // Never edited, labels and boxes both still hold the design names.
    UserClick(Form_jeu2->Image_jeu1);
    EXPECT_EQ(names, (QStringList{"Nom du premier joueur", "Nom du deuxième joueur", "Nom du premier joueur", "Nom du deuxième joueur"}));

    // Typed and abandoned with Escape: still the name of the game; an open box is hidden.
    UserClick(Form_jeu2->Label_joueur1);
    Form_jeu2->Text_joueur1.setText("");
    UserType(Form_jeu2->Text_joueur1, "Paul");
    UserKey(Form_jeu2->Text_joueur1, Qt::Key_Escape);
    UserClick(Form_jeu2->Label_joueur2);
    Form_jeu2->Text_joueur2.setText("");
    UserType(Form_jeu2->Text_joueur2, "Anne");
    EXPECT_EQ(Form_jeu2->Label_joueur1.Caption(), "Nom du premier joueur");
    // Paul was abandoned with Escape and Anne is still being typed, yet starting takes both from
    // their boxes into the labels and hides the open box.
    UserClick(Form_jeu2->Image_jeu1);
    EXPECT_EQ(names[0], "Paul");
    EXPECT_EQ(names[1], "Anne");
    EXPECT_FALSE(Form_jeu2->Text_joueur2.Visible());

    Form_jeu_score.Show();
    QString player;
    Form_portraits->Command_début.Click = [&] { player = Form_jeu_score->Label_joueur3.Caption(); };
    UserClick(Form_jeu_score->Image_jeu1);
    EXPECT_EQ(player, "Nom du joueur");
    UserClick(Form_jeu_score->Label_joueur3);
    Form_jeu_score->Text_joueur3.setText("");
    UserType(Form_jeu_score->Text_joueur3, "Zoe");
    UserKey(Form_jeu_score->Text_joueur3, Qt::Key_Escape);
    UserClick(Form_jeu_score->Image_jeu1);
    // On the third page too, the start takes the name from the box after an Escape.
    EXPECT_EQ(player, "Zoe");
}

TEST(SetupPages, StartDoesNotCommitTheClockValue) {
    TempProgramFolder dir;
    Form_jeu1.Show();
    UserClick(Form_jeu1->Label_chrono);
    Form_jeu1->Text_chrono.setText("");
    UserType(Form_jeu1->Text_chrono, "300");
    QString clock;
    Form_portraits->Command_début.Click = [&] { clock = Form_jeu1->Label_chrono.Caption(); };
    UserClick(Form_jeu1->Image_jeu1);
    // Unlike the names, the typed clock 300 is left uncommitted at start: the label keeps 500 and
    // the box stays open.
    EXPECT_EQ(clock, "500");
    EXPECT_TRUE(Form_jeu1->Text_chrono.Visible());
}

TEST(SetupPages, BackControlHidesThePageAndKeepsItsChoices) {
    TempProgramFolder dir;
    int* turns = CountPageTurns();
    Form_sommaire->setEnabled(false);
    Form_jeu1.Show();
    // Music is ticked, which unticks the work, name is ticked and 250 committed, so the reopened
    // page can show these kept.
    UserClick(Form_jeu1->Check_musique);
    UserClick(Form_jeu1->Check_nom);
    UserClick(Form_jeu1->Label_chrono);
    Form_jeu1->Text_chrono.setText("");
    UserType(Form_jeu1->Text_chrono, "250");
    UserKey(Form_jeu1->Text_chrono, Qt::Key_Return);
    UserClick(Form_jeu1->Command_retour);
    EXPECT_TRUE(Form_sommaire->Enabled());
    EXPECT_TRUE(Form_sommaire->Visible());
    EXPECT_FALSE(Form_jeu1->Visible());
    // The page is hidden, not unloaded, and its choices survive.
    EXPECT_TRUE(Form_jeu1.IsLoaded());

    // Opened again from the menu: a new portrait, the choices as they were left.
    Module_change_portrait_jeu1();
    Form_jeu1.Show();
    EXPECT_EQ(Form_jeu1->Check_musique.Value(), 1);
    EXPECT_EQ(Form_jeu1->Check_oeuvre.Value(), 0);
    EXPECT_EQ(Form_jeu1->Check_nom.Value(), 1);
    // The title stays enabled since music is still ticked.
    EXPECT_TRUE(Form_jeu1->Check_description_musique.Enabled());
    EXPECT_EQ(Form_jeu1->Label_chrono.Caption(), "250");
    EXPECT_EQ(*turns, 0);

    for (Form* page : std::initializer_list<Form*>{&*Form_jeu2, &*Form_jeu_score}) {
        page->Show();
        Form_sommaire->setEnabled(false);
        // Command_retour is reached through each page's own type, hence the choice between the
        // two.
        UserClick(page == &*Form_jeu2 ? Form_jeu2->Command_retour : Form_jeu_score->Command_retour);
        EXPECT_FALSE(page->Visible());
        EXPECT_TRUE(Form_sommaire->Enabled());
    }
    // Over all three back actions and the reopening, no page turn was played.
    EXPECT_EQ(*turns, 0);
}

TEST(SetupPages, Layout) {
    TempProgramFolder dir;
    struct Case {
        const char* what;
        Label& title;
        const char* caption;
        double portraitTop;
        Image& start;
    };
    for (const Case& c : {Case{"1", Form_jeu1->Label10, "20 questions 1 joueur", 1200, Form_jeu1->Image_jeu1},
                          Case{"2", Form_jeu2->Label10, "20 questions 2 joueurs", 1388, Form_jeu2->Image_jeu1},
                          Case{"3", Form_jeu_score->Label5, "Le plus grand score", 1388, Form_jeu_score->Image_jeu1}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.title.Caption(), c.caption);
        EXPECT_EQ(c.title.font().size, 20.25);
        // All three pages are SetupPage, which holds portrait and Command_retour; the title's form
        // is cast to reach them.
        auto* page = static_cast<SetupPage*>(c.title.form());
        // The portrait sits at 1200 on Form_jeu1 and at 1388 on the two other pages.
        EXPECT_EQ(page->portrait.Top(), c.portraitTop);
        EXPECT_EQ(page->portrait.BorderStyle(), 1);
        EXPECT_EQ(page->Command_retour.ToolTipText(), "Retour au sommaire");
        EXPECT_EQ(c.start.Left(), 8400);
        EXPECT_EQ(c.start.Top(), 6120);
        EXPECT_EQ(c.start.BorderStyle(), 1);
        EXPECT_EQ(c.start.Appearance(), 0);
    }
    // The edit boxes lie over their labels.
    EXPECT_EQ(Form_jeu2->Text_chrono.Top(), Form_jeu2->Label_chrono.Top());
    EXPECT_EQ(Form_jeu2->Label_chrono.Top(), 3840);
    EXPECT_EQ(Form_jeu2->Text_joueur2.Top(), Form_jeu2->Label_joueur2.Top());
    EXPECT_EQ(Form_jeu_score->Text_joueur3.Width(), Form_jeu_score->Label_joueur3.Width());
    EXPECT_EQ(Form_jeu_score->Label_scores.Caption(), "Voir les scores");
    EXPECT_EQ(Form_jeu1->Check_tambrel.Top(), 3450);
    EXPECT_EQ(Form_jeu2->Check_tambrel2.Top(), 3075);
}
