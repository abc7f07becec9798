// The windows-and-controls layer, driven as a user and as the program's code drive it.
#include <QFontMetrics>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <clocale>
#include <cmath>

#include "platform/forms/controls.h"
#include "testing.h"

using namespace testing_support;

namespace {

int g_loads = 0, g_unloads = 0;
std::vector<std::string> g_log;

// An example window written the way the program's windows are: controls with their design
// values, actions named after their control, state in labels outside the visible part.
class Form_exemple_t : public Form {
public:
    Form_exemple_t() : Form("Form_exemple") {
        Move(0, 0, 11190, 7500);
        Command_retour.Click = [this] { Command_retour_Click(); };
        Command_cache.Click = [this] { Command_cache_Click(); };
        Option_son.Click = [this](int Index) { Option_son_Click(Index); };
        Check_musique.Click = [this] { g_log.push_back("Check_musique_Click"); };
        Label_titre.MouseDown = [this](int, int, double, double) { Label_titre.setBorderStyle(1); };
        Label_titre.MouseUp = [this](int, int, double, double) { Label_titre.setBorderStyle(0); };
        Label_titre.Click = [] { g_log.push_back("Label_titre_Click"); };
        Text_nom.KeyDown = [this](int KeyCode, int) { Text_nom_KeyDown(KeyCode); };
        Timer1.OnTimer = [] { g_log.push_back("Timer1_Timer"); };
        MouseMove = [](int, int, double, double) { g_log.push_back("Form_MouseMove"); };
        Option_son.add(0, &Picture_son, Design{.r = {0, 45, 135, 195}});
        Option_son.add(1, &Picture_son, Design{.r = {0, 285, 135, 195}});
    }
    void Form_Load() override {
        ++g_loads;
        Centre();
        Label_etat.setCaption("chargé");
    }
    void Form_Unload() override { ++g_unloads; }

    void Command_retour_Click();
    void Command_cache_Click() { g_log.push_back("Command_cache_Click"); }
    void Option_son_Click(int Index) {
        g_log.push_back("Option_son_Click " + std::to_string(Index));
        Label_son.setCaption(Option_son[0].Value() ? "oui" : "non");
    }
    void Text_nom_KeyDown(int KeyCode) {
        if (KeyCode == vbKeyReturn) {
            Label_titre.setCaption(Text_nom.Text());
            Text_nom.setVisible(false);
        }
    }

    Label Label_titre{this, {.r = {840, 240, 4095, 375}, .caption = "Exemple", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center, .hand = true}};
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour au sommaire", .hand = true}};
    CommandButton Command_cache{this, {.r = {12120, 960, 1215, 375}, .caption = "caché", .enabled = false}};
    CheckBox Check_musique{this, {.r = {6360, 2955, 255, 195}}};
    PictureBox Picture_son{this, {.r = {840, 960, 735, 495}}};
    ControlArray<OptionButton> Option_son;
    TextBox Text_nom{this, {.r = {6600, 5310, 3735, 285}, .caption = "Nom du joueur", .visible = false, .maxLength = 30}};
    Label Label_etat{this, {.r = {11640, 0, 735, 375}}};
    Label Label_son{this, {.r = {11640, 480, 735, 375}}};
    Timer Timer1{this};
};
inline FormRef<Form_exemple_t> Form_exemple;

void Form_exemple_t::Command_retour_Click() {
    g_log.push_back("retour");
    Unload(Form_exemple);
    // The window is unloaded but this handler goes on safely until it returns.
    Label_titre.setCaption("après");
    g_log.push_back("retour done");
}

// A page whose back control unloads it and then lets pending events run, and a window
// whose load action unloads it again.
int g_pagesDeleted = 0, g_pagesDeletedInHandler = -1;
class Form_page_t : public Form {
public:
    Form_page_t() : Form("Form_page") { Command_retour.Click = [this] { Command_retour_Click(); }; }
    ~Form_page_t() override { ++g_pagesDeleted; }
    void Command_retour_Click();
    CommandButton Command_retour{this, {.r = {12120, 0, 1215, 375}, .enabled = false}};
    Label Label_etat{this, {.r = {11640, 0, 735, 375}}};
};
inline FormRef<Form_page_t> Form_page;

void Form_page_t::Command_retour_Click() {
    Unload(Form_page);
    DoEvents();
    g_pagesDeletedInHandler = g_pagesDeleted;
    Label_etat.setCaption("après");
}

class Form_refus_t : public Form {
public:
    Form_refus_t() : Form("Form_refus") {}
    void Form_Load() override;
};
inline FormRef<Form_refus_t> Form_refus;
void Form_refus_t::Form_Load() { Unload(Form_refus); }

class Forms : public ::testing::Test {
protected:
    void SetUp() override {
        g_loads = g_unloads = 0;
        g_log.clear();
    }
};

}  // namespace

TEST_F(Forms, LoadedOnFirstUseOnceAndAfreshAfterUnload) {
    EXPECT_FALSE(Form_exemple.IsLoaded());
    Unload(Form_exemple);  // not loaded: nothing happens
    EXPECT_EQ(g_unloads, 0);
    EXPECT_EQ(Form_exemple->Label_etat.Caption(), "chargé");  // first use runs the load action
    Form_exemple->Label_titre.setCaption("changé");
    EXPECT_EQ(g_loads, 1);
    Unload(Form_exemple);
    EXPECT_EQ(g_unloads, 1);
    EXPECT_FALSE(Form_exemple.IsLoaded());
    EXPECT_EQ(Form_exemple->Label_titre.Caption(), "Exemple");  // design value again
    EXPECT_EQ(g_loads, 2);
}

TEST_F(Forms, UnloadFromItsOwnClickHandlerIsSafe) {
    Form_exemple.Show();
    UserClick(Form_exemple->Command_retour);
    EXPECT_EQ(g_log, (std::vector<std::string>{"retour", "retour done"}));
    EXPECT_FALSE(Form_exemple.IsLoaded());
    DoEvents();  // the old window is deleted once no handler runs
    EXPECT_EQ(Form_exemple->Label_titre.Caption(), "Exemple");
    EXPECT_EQ(g_loads, 2);
}

TEST_F(Forms, UnloadedWindowOutlivesItsHandlerAlsoThroughPendingEvents) {
    // A window unloaded by the user leaves its deletion pending as an event; a second
    // window that unloads itself and then lets pending events run must still outlive its
    // own handler, whatever the pending deletion takes with it.
    g_pagesDeleted = 0;
    g_pagesDeletedInHandler = -1;
    Form_exemple.Show();
    UserClick(Form_exemple->Command_retour);
    Form_page->Command_retour.setValue(true);
    EXPECT_EQ(g_pagesDeletedInHandler, 0);
    EXPECT_FALSE(Form_page.IsLoaded());
    DoEvents();
    EXPECT_EQ(g_pagesDeleted, 1);
    EXPECT_EQ(Form_page->Label_etat.Caption(), "");  // a fresh page
}

TEST_F(Forms, LoadActionThatUnloadsItsWindowRaisesAnError) {
    try {
        Form_refus.Show();
        ADD_FAILURE() << "no error raised";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number, 364);
    }
    EXPECT_FALSE(Form_refus.IsLoaded());
    Form_refus.Load();  // a plain load raises nothing
    EXPECT_FALSE(Form_refus.IsLoaded());
    // Inside a handler the error is reported, and the program goes on.
    Form_exemple->Command_cache.Click = [] { Form_refus->setCaption("jamais"); };
    Form_exemple->Command_cache.setValue(true);
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_TRUE(MsgBoxes()[0].prompt.startsWith("Erreur 364 : ")) << MsgBoxes()[0].prompt.toStdString();
}

TEST_F(Forms, DesktopCloseUnloadsOnlyAnEnabledFramedWindow) {
    Form_exemple.Show();
    Form_exemple->widget()->close();  // no frame, no close box: only its own controls close it
    EXPECT_TRUE(Form_exemple.IsLoaded());
    EXPECT_EQ(g_unloads, 0);
    Form_exemple->setFrame(Form::Frame::Sizable);
    Form_exemple.Show();
    Form_exemple->setEnabled(false);
    Form_exemple->widget()->close();
    EXPECT_TRUE(Form_exemple.IsLoaded());
    EXPECT_EQ(g_unloads, 0);
    Form_exemple->setEnabled(true);
    Form_exemple->widget()->close();
    EXPECT_FALSE(Form_exemple.IsLoaded());
    EXPECT_EQ(g_unloads, 1);
}

TEST_F(Forms, HandPointerIsOne32By32CursorWithItsHotSpotAtTheFingerTip) {
    const QCursor& hand = HandCursor();
    EXPECT_EQ(&hand, &HandCursor());  // made once
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(hand.hotSpot(), QPoint(11, 6));
    EXPECT_EQ(Form_exemple->Label_titre.widget()->cursor().hotSpot(), QPoint(11, 6));
    EXPECT_EQ(Form_exemple->Label_titre.widget()->cursor().pixmap().cacheKey(), hand.pixmap().cacheKey());
    EXPECT_EQ(Form_exemple->Label_etat.widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Forms, PressingFromCodeRunsDisabledButtons) {
    EXPECT_FALSE(Form_exemple->Command_cache.Enabled());
    UserClick(Form_exemple->Command_cache);  // the user cannot press it
    EXPECT_TRUE(g_log.empty());
    Form_exemple->Command_cache.setValue(true);  // code can
    EXPECT_EQ(g_log, std::vector<std::string>{"Command_cache_Click"});
}

TEST_F(Forms, OptionButtonsOfOneBoxAreExclusiveAndReportTheirIndex) {
    auto& f = *Form_exemple;
    EXPECT_FALSE(f.Option_son[0].Value());
    EXPECT_FALSE(f.Option_son[1].Value());
    f.Option_son[1].setValue(true);
    EXPECT_TRUE(f.Option_son[1].Value());
    EXPECT_EQ(f.Label_son.Caption(), "non");
    Form_exemple.Show();
    UserClick(f.Option_son[0]);
    EXPECT_TRUE(f.Option_son[0].Value());
    EXPECT_FALSE(f.Option_son[1].Value());
    EXPECT_EQ(f.Label_son.Caption(), "oui");
    EXPECT_EQ(g_log, (std::vector<std::string>{"Option_son_Click 1", "Option_son_Click 0"}));
}

TEST_F(Forms, CheckBoxRunsItsActionOnlyWhenTheValueChanges) {
    auto& f = *Form_exemple;
    f.Check_musique.setValue(0);
    EXPECT_TRUE(g_log.empty());
    f.Check_musique.setValue(1);
    f.Check_musique.setValue(1);
    EXPECT_EQ(g_log.size(), 1u);
    Form_exemple.Show();
    UserClick(f.Check_musique);
    EXPECT_EQ(f.Check_musique.Value(), 0);
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(Forms, DisabledControlsAndWindowsTakeNoInput) {
    auto& f = *Form_exemple;
    Form_exemple.Show();
    f.Check_musique.setEnabled(false);
    UserClick(f.Check_musique);
    EXPECT_EQ(f.Check_musique.Value(), 0);
    f.setEnabled(false);
    UserClick(f.Label_titre);
    UserClick(f.Option_son[1]);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(f.Option_son[1].Value());
    f.setEnabled(true);
    UserClick(f.Label_titre);
    EXPECT_EQ(g_log, std::vector<std::string>{"Label_titre_Click"});
}

TEST_F(Forms, PressedLookAndClickOrder) {
    auto& f = *Form_exemple;
    Form_exemple.Show();
    UserPress(f.Label_titre);
    EXPECT_EQ(f.Label_titre.BorderStyle(), 1);
    UserRelease(f.Label_titre, Qt::LeftButton, QPoint(-50, -50));  // released outside: no click
    EXPECT_EQ(f.Label_titre.BorderStyle(), 0);
    EXPECT_TRUE(g_log.empty());
    UserClick(f.Label_titre, Qt::RightButton);  // a right click is no click
    EXPECT_TRUE(g_log.empty());
    UserClick(f.Label_titre);
    EXPECT_EQ(g_log, std::vector<std::string>{"Label_titre_Click"});
}

TEST_F(Forms, DesignValuesInTwipsAndFontsInPixels) {
    auto& f = *Form_exemple;
    EXPECT_EQ(f.Label_titre.widget()->geometry(), QRect(56, 16, 273, 25));
    EXPECT_EQ(f.Label_titre.widget()->font().pixelSize(), 16);  // 12 pt
    EXPECT_EQ(FontPixels(9.75), 13);
    EXPECT_EQ(FontPixels(14.25), 19);
    EXPECT_EQ(f.Command_retour.ToolTipText(), "Retour au sommaire");
    EXPECT_EQ(f.Left(), (Screen::Width() - 11190) / 2);  // centred, fractions kept
    EXPECT_EQ(f.widget()->size(), QSize(746, 500));
    // Captions are plain text, whatever the user typed.
    f.Label_titre.setCaption("<img src=x>");
    auto* label = static_cast<QLabel*>(f.Label_titre.widget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<img src=x>");
}

TEST_F(Forms, TextBoxKeysAndMaxLength) {
    auto& f = *Form_exemple;
    Form_exemple.Show();
    f.Text_nom.setVisible(true);
    f.Text_nom.setText("");
    UserType(f.Text_nom, "Marie");
    EXPECT_EQ(f.Text_nom.Text(), "Marie");
    UserKey(f.Text_nom, Qt::Key_Return);
    EXPECT_EQ(f.Label_titre.Caption(), "Marie");
    EXPECT_FALSE(f.Text_nom.Visible());
    f.Text_nom.setText("");
    UserType(f.Text_nom, QString(40, 'a'));
    EXPECT_EQ(f.Text_nom.Text().size(), 30);
}

TEST_F(Forms, MouseEventsCarryButtonAndTwipsAndADoubleClickFollowsTheClick) {
    auto& f = *Form_exemple;
    Form_exemple.Show();
    auto mouse = [](const char* what) {
        return [what](int Button, int, double X, double Y) {
            g_log.push_back(std::string(what) + " " + std::to_string(Button) + " " + std::to_string(int(X)) + "," + std::to_string(int(Y)));
        };
    };
    f.Picture_son.MouseDown = mouse("down");
    f.Picture_son.MouseUp = mouse("up");
    f.Picture_son.Click = [] { g_log.push_back("click"); };
    f.Picture_son.DblClick = [] { g_log.push_back("dblclick"); };
    UserClick(f.Picture_son, Qt::RightButton);
    UserDoubleClick(f.Picture_son);
    EXPECT_EQ(g_log, (std::vector<std::string>{"down 2 15,15", "up 2 15,15",                             // right: no click
                                               "down 1 15,15", "up 1 15,15", "click", "dblclick", "up 1 15,15"}));
}

TEST_F(Forms, MouseMoveOverTheBareWindowOnly) {
    auto& f = *Form_exemple;
    Form_exemple.Show();
    UserMove(f.Label_titre);
    EXPECT_TRUE(g_log.empty());
    UserMoveOverForm(f, QPoint(300, 300));
    EXPECT_EQ(g_log, std::vector<std::string>{"Form_MouseMove"});
}

TEST_F(Forms, TimerIntervalZeroGivesNoTicks) {
    Timer::SetManualClock(false);
    auto& f = *Form_exemple;
    f.Timer1.setInterval(0);
    f.Timer1.setEnabled(true);
    for (int i = 0; i < 5; ++i) DoEvents();
    EXPECT_TRUE(g_log.empty());
    f.Timer1.setInterval(1);
    QElapsedTimer t;
    t.start();
    while (g_log.empty() && t.elapsed() < 2000) DoEvents();
    EXPECT_FALSE(g_log.empty());
    Unload(Form_exemple);  // an unloaded window's timer stops
    g_log.clear();
    for (int i = 0; i < 20; ++i) DoEvents();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Forms, ManualClockTicksOnlyOnTickAndTickActsAsTheClockWould) {
    ASSERT_TRUE(Timer::ManualClock());  // the tests' default
    auto& f = *Form_exemple;
    f.Timer1.setInterval(1);
    f.Timer1.setEnabled(true);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 50) DoEvents();
    EXPECT_TRUE(g_log.empty());
    f.Timer1.Tick();
    EXPECT_EQ(g_log, std::vector<std::string>{"Timer1_Timer"});

    struct Case {
        bool enabled;
        int interval;
        int ticks;
    };
    for (const Case c : {Case{true, 1, 1}, Case{false, 1, 0}, Case{true, 0, 0}, Case{false, 0, 0}}) {
        g_log.clear();
        f.Timer1.setInterval(c.interval);
        f.Timer1.setEnabled(c.enabled);
        f.Timer1.Tick();
        EXPECT_EQ(int(g_log.size()), c.ticks) << "enabled " << c.enabled << ", interval " << c.interval;
    }
}

namespace {
// A click whose message box lets the clock tick twice; `after` runs once the box is answered.
void ClickWithTicksInItsBox(const std::function<void()>& after) {
    auto& f = *Form_exemple;
    f.Timer1.setInterval(1000);
    f.Timer1.setEnabled(true);
    SetMsgBoxHandler([&f](const MsgBoxCall&) {
        f.Timer1.Tick();
        f.Timer1.Tick();
        g_log.push_back("box answered");
        return vbOK;
    });
    f.Label_titre.Click = [&after] {
        g_log.push_back("click");
        MsgBox("Problème");
        if (after) after();
        g_log.push_back("click done");
    };
    Form_exemple.Show();
    UserClick(f.Label_titre);
}
}  // namespace

TEST_F(Forms, TickDueInsideAnActionRunsOnceAfterIt) {
    ClickWithTicksInItsBox(nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"click", "box answered", "click done", "Timer1_Timer"}));
    g_log.clear();
    // Also a press from code inside a user's click: the tick waits for the outermost action.
    auto& f = *Form_exemple;
    f.Command_cache.Click = [&f] {
        f.Timer1.Tick();
        g_log.push_back("press");
    };
    f.Label_titre.Click = [&f] {
        f.Command_cache.setValue(true);
        g_log.push_back("click done");
    };
    UserClick(f.Label_titre);
    EXPECT_EQ(g_log, (std::vector<std::string>{"press", "click done", "Timer1_Timer"}));
}

TEST_F(Forms, HeldTickDroppedWhenTheActionStopsTheTimer) {
    struct Case {
        const char* what;
        std::function<void()> after;
    };
    const Case cases[] = {
        {"disabled", [] { Form_exemple->Timer1.setEnabled(false); }},
        {"interval 0", [] { Form_exemple->Timer1.setInterval(0); }},
        {"window unloaded", [] { Unload(Form_exemple); }},
    };
    for (const Case& c : cases) {
        g_log.clear();
        ClickWithTicksInItsBox(c.after);
        EXPECT_EQ(g_log, (std::vector<std::string>{"click", "box answered", "click done"})) << c.what;
        UnloadAllForms();
    }
}

TEST_F(Forms, RealClockPausesWhileAnActionRuns) {
    Timer::SetManualClock(false);
    auto& f = *Form_exemple;
    f.Timer1.setInterval(1);
    f.Timer1.setEnabled(true);
    // The action lets events run for a while (as a message box's own loop does).
    f.Label_titre.Click = [] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 100) DoEvents();
        g_log.push_back("click done");
    };
    Form_exemple.Show();
    UserClick(f.Label_titre);
    EXPECT_EQ(g_log, (std::vector<std::string>{"click done", "Timer1_Timer"}));
}

TEST_F(Forms, ShowHideAndFront) {
    auto& f = *Form_exemple;
    EXPECT_FALSE(f.Visible());
    Form_exemple.Show();
    EXPECT_TRUE(f.Visible());
    Form_exemple.Hide();
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(Form_exemple.IsLoaded());
}

namespace {

// Labels at the sizes of the program's designs.
class Form_textes_t : public Form {
public:
    Form_textes_t() : Form("Form_textes") { Move(0, 0, 11190, 7500); }
    Label Label32{this, {.r = {840, 1680, 4215, 375}, .caption = "2. Entendre un son pendant un changement de page", .font = TNR(9.75)}};
    Label Label35{this, {.r = {840, 2640, 4215, 615}, .caption = "3. Entendre un son lorsque la réponse donnée est correcte", .font = TNR(9.75)}};
    Label Label_parametre{this, {.r = {6720, 5813, 1575, 375}, .caption = "Paramétrages", .font = TNR(12)}};
    Label Label_long{this, {.r = {840, 4000, 1575, 375}, .caption = "Une phrase bien trop longue pour son étiquette", .font = TNR(12)}};
};
inline FormRef<Form_textes_t> Form_textes;

bool Condensed(const Label& l) {
    const int stretch = l.widget()->font().stretch();
    return stretch != QFont::AnyStretch && stretch != QFont::Unstretched;
}

// Every line of the caption, wrapped at the label's width, stands within the label's height.
bool NoLineLost(const Label& l) {
    const auto* w = static_cast<const QLabel*>(l.widget());
    const QRect area = w->contentsRect();
    return QFontMetrics(w->font()).boundingRect(QRect(0, 0, area.width(), 1 << 20), int(w->alignment()) | Qt::TextWordWrap, w->text()).height() <=
           area.height();
}

}  // namespace

// The stand-in fonts come out a little wider than the design fonts: a caption that would lose
// its last words to the label's height is condensed a little; the others keep their font.
TEST_F(Forms, CaptionsThatWouldLoseALineAreCondensedALittle) {
    auto& f = *Form_textes;
    struct Case {
        Label& label;
        bool whole;      // every line shown
        bool condensed;  // drawn with a condensed font
    };
    // With the design font itself the caption may fit; with its stand-in it is a few pixels too wide.
    QFont design(QStringLiteral("Times New Roman"));
    design.setPixelSize(FontPixels(9.75));
    design.setBold(true);
    const bool label32Fits = QFontMetrics(design).horizontalAdvance(f.Label32.Caption()) <= f.Label32.widget()->width();
    const Case cases[] = {
        {f.Label32, true, !label32Fits},
        {f.Label35, true, false},                                      // two lines by design
        {f.Label_parametre, true, false},
        {f.Label_long, false, false},  // far too long: wraps and is cut as designed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.Caption().toStdString());
        EXPECT_EQ(NoLineLost(c.label), c.whole);
        EXPECT_EQ(Condensed(c.label), c.condensed);
    }
    // A shorter caption or a wider label takes the design font again.
    Form_textes.Show();
    f.Label32.setCaption("2. Entendre un son");
    EXPECT_FALSE(Condensed(f.Label32));
    f.Label32.setCaption("2. Entendre un son pendant un changement de page");
    EXPECT_TRUE(NoLineLost(f.Label32));
    f.Label32.setWidth(6000);
    EXPECT_FALSE(Condensed(f.Label32));
    EXPECT_EQ(f.Label32.font().size, 9.75);  // the design value is kept
}

// An option narrower than the style's round indicator shows a whole round one of its size.
TEST_F(Forms, NarrowOptionShowsAWholeRoundIndicator) {
    auto& f = *Form_exemple;
    Form_exemple.Show();
    f.Option_son[0].setValue(true);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        const QImage shot = f.Option_son[k].widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(9, 13));
        const QImage mirrored = shot.mirrored(true, true);
        int worst = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                worst = std::max(worst, std::abs(qGray(shot.pixel(x, y)) - qGray(mirrored.pixel(x, y))));
        EXPECT_LE(worst, 24);  // symmetric: not cut on one side
        EXPECT_EQ(qGray(shot.pixel(4, 6)) < 100, k == 0);  // the dot of the selected option
        EXPECT_LT(qGray(shot.pixel(0, 6)), 200);             // the ring reaches both sides
        EXPECT_LT(qGray(shot.pixel(8, 6)), 200);
    }
}

TEST(Services, MessageBoxSeamRecordsLinesIconAndTitle) {
    MsgBox("Ligne un" + vbCrLf + "Ligne deux", vbInformation, "Problème...");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
    EXPECT_EQ(MsgBoxes()[0].style, vbInformation);
    EXPECT_EQ(MsgBoxes()[0].lines(), (QStringList{"Ligne un", "Ligne deux"}));
}

TEST(Services, DrawsAmongNItemsStayInsideTheList) {
    // A source may give exactly 1.0 (a test's, or a standard library's known fault).
    struct Case {
        double rnd;
        int n, from0;
    };
    for (const Case c : {Case{0.0, 5, 0}, Case{0.5, 5, 2}, Case{0.999999, 5, 4}, Case{1.0, 5, 4}, Case{1.0, 1, 0}, Case{0.7, 0, 0}}) {
        FeedRnd({c.rnd, c.rnd});
        EXPECT_EQ(RndFrom0(c.n), c.from0) << c.rnd << " among " << c.n;
        EXPECT_EQ(RndFrom1(c.n), c.from0 + 1) << c.rnd << " among " << c.n;
        EXPECT_EQ(RndLeft(), 0) << "one draw each: " << c.rnd << " among " << c.n;
    }
}

TEST(Services, RandomDrawsAreFedOrUniform) {
    FeedRnd({0.25, 0.75});
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.75);
    SetRndSource(nullptr);
    const int before = RandomizeCount();
    Randomize();
    const double a = Rnd();
    Randomize();
    const double b = Rnd();
    EXPECT_EQ(RandomizeCount(), before + 2);
    EXPECT_NE(a, b);  // reseeds in quick succession are never tied
    for (int i = 0; i < 1000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Services, NumberConversions) {
    struct Case {
        const char* text;
        double leading;
        std::optional<int32_t> whole;
    };
    const Case cases[] = {
        {"12", 12, 12},         {"  -1000", -1000, -1000}, {"12abc", 12, std::nullopt}, {"abc", 0, std::nullopt},
        {"", 0, std::nullopt},  {"2.5", 2.5, 2},           {"3.5", 3.5, 4},             {"1e3", 1000, 1000},
        {"-600 ", -600, -600},  {"99999999999", 99999999999.0, std::nullopt},
    };
    const auto check = [&](const char* where) {
        for (const auto& c : cases) {
            EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.leading) << c.text << " in " << where;
            EXPECT_EQ(ToWholeNumber(c.text), c.whole) << c.text << " in " << where;
        }
        EXPECT_EQ(RoundToInt32(LeadingNumber("3.5")), 4) << where;
        EXPECT_EQ(LeadingNumber("1e999"), HUGE_VAL) << where;
        EXPECT_EQ(LeadingNumber("-1e999"), -HUGE_VAL) << where;
        EXPECT_EQ(LeadingNumber("1e-999"), 0.0) << where;
    };
    check("the C locale");
    // The users' locale writes numbers with a decimal comma; captions are read the same way.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr) << "fr_FR.UTF-8 is missing: scripts/deps.sh generates it";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    check("fr_FR.UTF-8");
    std::setlocale(LC_NUMERIC, old.c_str());
    EXPECT_EQ(RoundToInt32(99999999999.0), INT32_MAX);
    EXPECT_EQ(RoundToInt32(-0.5), 0);
}

namespace {
// One control of each kind that a double click treats apart.
class Form_clics_t : public Form {
public:
    Form_clics_t() : Form("Form_clics") { Move(0, 0, 6000, 3000); }
    Label Label1{this, {.r = {0, 0, 1500, 375}, .caption = "Étiquette"}};
    Image Image1{this, {.r = {0, 600, 1500, 375}}};
    CommandButton Command1{this, {.r = {0, 1200, 1500, 375}, .caption = "Bouton"}};
    CheckBox Check1{this, {.r = {0, 1800, 1500, 375}}};
    OptionButton Option1{this, {.r = {0, 2400, 1500, 375}}};
    // Framed images of a portrait's size, stretched and not.
    Image Image_portrait{this, {.r = {1500, 0, 232 * 15, 317 * 15}, .border = 1, .stretch = true}};
    Image Image_fixe{this, {.r = {1500, 0, 232 * 15, 317 * 15}, .border = 1}};
};
inline FormRef<Form_clics_t> Form_clics;
}  // namespace

TEST_F(Forms, DoubleClickGivesTheDoubleClickActionOnLabelsAndImagesAndTwoClicksOnButtons) {
    auto& f = *Form_clics;
    Form_clics.Show();
    const auto logAll = [](Control& c) {
        c.MouseDown = [](int, int, double, double) { g_log.push_back("down"); };
        c.MouseUp = [](int, int, double, double) { g_log.push_back("up"); };
        c.Click = [] { g_log.push_back("click"); };
        c.DblClick = [] { g_log.push_back("dblclick"); };
    };
    const std::vector<std::string> once{"down", "up", "click", "dblclick", "up"};
    const std::vector<std::string> twice{"down", "up", "click", "down", "up", "click"};
    struct Case {
        const char* what;
        Control& control;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"label", f.Label1, once}, {"image", f.Image1, once}, {"command button", f.Command1, twice}, {"check box", f.Check1, twice}, {"option button", f.Option1, twice},
    };
    for (const Case& c : cases) {
        logAll(c.control);
        g_log.clear();
        UserDoubleClick(c.control);
        EXPECT_EQ(g_log, c.expected) << c.what;
    }
    // Without a double-click action, a label's second press still never clicks again.
    f.Label1.DblClick = nullptr;
    g_log.clear();
    UserDoubleClick(f.Label1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"down", "up", "click", "up"}));
    // A check box double-clicked comes back to where it was.
    EXPECT_EQ(f.Check1.Value(), 0);
}

TEST_F(Forms, PictureOfAnImageLiesInsideItsBorder) {
    // A 230 x 315 picture in a 232 x 317 frame, as the quiz's portrait; every pixel tells
    // where it comes from.
    QImage picture(230, 315, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y % 256, 100 + (y >= 256) * 100));
    for (const bool stretch : {true, false}) {
        Image& image = stretch ? Form_clics->Image_portrait : Form_clics->Image_fixe;
        image.setPicture(Picture(picture));
        const QImage shot = image.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(232, 317));
        EXPECT_EQ(shot.pixel(1, 1), picture.pixel(0, 0)) << "stretch " << stretch;
        EXPECT_EQ(shot.pixel(230, 315), picture.pixel(229, 314)) << "stretch " << stretch;
        EXPECT_EQ(shot.pixel(117, 200), picture.pixel(116, 199)) << "stretch " << stretch;  // not scaled
        for (const QPoint frame : {QPoint(0, 0), QPoint(231, 0), QPoint(0, 316), QPoint(231, 316), QPoint(116, 0), QPoint(0, 158), QPoint(231, 158), QPoint(116, 316)})
            EXPECT_EQ(shot.pixel(frame), qRgb(0, 0, 0)) << "stretch " << stretch << " at " << frame.x() << "," << frame.y();
    }
}
