// The start-up: its order, what is on screen at each stage, and where it ends.
#include <QFile>
#include <QMetaObject>

#include "quiz/form_portraits.h"
#include "shell/form_chargement.h"
#include "shell/form_fond.h"
#include "shell/form_images.h"
#include "shell/form_parametre.h"
#include "shell/form_sommaire.h"
#include "shell_testing.h"

using namespace shell_testing;
using testing_support::MsgBoxes;

namespace {

class Startup : public ShellTest {};

// Reports the Show and Hide events of one window.
class WatchWindow : public QObject {
public:
    WatchWindow(QString name, std::function<void(QEvent::Type)> f) : name_(std::move(name)), f_(std::move(f)) { qApp->installEventFilter(this); }
    ~WatchWindow() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() && o->objectName() == name_)
            f_(e->type());
        return false;
    }

private:
    QString name_;
    std::function<void(QEvent::Type)> f_;
};

// Runs `f` at the next point where pending window events run.
void AtNextPendingEvents(std::function<void()> f) { QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection); }

}  // namespace

TEST_F(Startup, EndsOnTheMenuOverTheBackgroundWindow) {
    struct Case {
        QByteArray fond;
        bool backgroundShown;
    };
    for (const Case& c : {Case{"oui", true}, Case{"non", false}, Case{"Oui", false}, Case{"", false}}) {
        SCOPED_TRACE(c.fond.toStdString());
        WriteSettings(LineWith(kQuietLine, 1, c.fond));
        StartProgram();
        EXPECT_TRUE(Form_sommaire->Visible());
        EXPECT_TRUE(Form_sommaire->Enabled());
        EXPECT_TRUE(IsActive(*Form_sommaire));
        EXPECT_EQ(Form_fond->Visible(), c.backgroundShown);
        EXPECT_FALSE(Form_fond->Enabled());
        // Loaded but hidden.
        for (Form* f : std::initializer_list<Form*>{&*Form_parametre, &*Form_chargement, &*Form_portraits, &*Form_images}) {
            EXPECT_FALSE(f->Visible()) << f->Name().toStdString();
        }
        EXPECT_TRUE(Form_portraits.IsLoaded());
        EXPECT_TRUE(MsgBoxes().empty());
        UnloadAllForms();
    }
}

TEST_F(Startup, StartsTheRandomPieceOnlyForPlay) {
    bool menuShownThen = true, pageShownThen = true, startupWindowShownThen = true;
    onStartupMusic = [&] {
        menuShownThen = Form_sommaire->Visible();
        pageShownThen = Form_parametre->Visible();
        startupWindowShownThen = Form_chargement->Visible();
    };
    for (const QByteArray music : {"play", "stop", "Play", "PLAY", ""}) {
        SCOPED_TRACE(music.toStdString());
        startupMusic = 0;
        WriteSettings(LineWith(kDefaultLine, 0, music));
        StartProgram();
        EXPECT_EQ(startupMusic, music == "play" ? 1 : 0);
        EXPECT_TRUE(Form_sommaire->Visible());
        UnloadAllForms();
    }
    // The piece starts while only the background window is on screen.
    EXPECT_FALSE(menuShownThen);
    EXPECT_FALSE(pageShownThen);
    EXPECT_FALSE(startupWindowShownThen);
}

// The start-up window is on screen while the quiz window loads, and leaves once the menu is back.
TEST_F(Startup, StartupWindowShownAroundTheQuizWindowsLoad) {
    bool quizLoadedWhenShown = true, quizLoadedWhenHidden = false, menuShownWhenHidden = false, backgroundEnabledWhenHidden = true;
    int shows = 0;
    WatchWindow watch("Form_chargement", [&](QEvent::Type t) {
        if (t == QEvent::Show) {
            ++shows;
            quizLoadedWhenShown = Form_portraits.IsLoaded();
        } else {
            quizLoadedWhenHidden = Form_portraits.IsLoaded();
            menuShownWhenHidden = Form_sommaire->Visible();
            backgroundEnabledWhenHidden = Form_fond->Enabled();
        }
    });
    WriteSettings(kQuietLine);
    StartProgram();
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(quizLoadedWhenShown);
    EXPECT_TRUE(quizLoadedWhenHidden);
    EXPECT_TRUE(menuShownWhenHidden);
    EXPECT_FALSE(backgroundEnabledWhenHidden);
}

// The quiz window's load plays the page-turn effect once, while the start-up window is on
// screen and the menu is not; with the setting at "non" no effect is heard.
TEST_F(Startup, PageTurnEffectOnceWhileTheStartupWindowIsShown) {
    for (const QByteArray page : {"oui", "non"}) {
        SCOPED_TRACE(page.toStdString());
        bool startupWindowShown = false, menuShown = true;
        CountEffects();
        effects = 0;
        onEffect = [&] {
            startupWindowShown = Form_chargement->Visible();
            menuShown = Form_sommaire->Visible();
        };
        WriteSettings(LineWith(kQuietLine, 2, page));
        StartProgram();
        EXPECT_EQ(effects, page == "oui" ? 1 : 0);
        if (page == "oui") {
            EXPECT_TRUE(startupWindowShown);
            EXPECT_FALSE(menuShown);
        }
        UnloadAllForms();
    }
}

TEST_F(Startup, StartupWindowDesign) {
    WriteSettings(kQuietLine);
    auto& w = *Form_chargement;  // loading it runs the whole start-up
    EXPECT_EQ(w.Width(), 3270);
    EXPECT_EQ(w.Height(), 1110);
    EXPECT_EQ(w.Left(), (Screen::Width() - 3270) / 2);
    EXPECT_EQ(w.Top(), (Screen::Height() - 1110) / 2);
    EXPECT_EQ(w.picture().width(), 224);
    EXPECT_EQ(w.picture().height(), 76);
    struct Text {
        Label& label;
        Rect r;
        double points;
    };
    const Text texts[] = {
        {w.Label_alphabetique, {120, 120, 3015, 375}, 12},
        {w.Label1, {0, 480, 3015, 375}, 9.75},
        {w.Label2, {120, 720, 3015, 375}, 9.75},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.label.Top());
        EXPECT_EQ(QRectF(t.label.Left(), t.label.Top(), t.label.Width(), t.label.Height()), QRectF(t.r.left, t.r.top, t.r.width, t.r.height));
        EXPECT_EQ(t.label.font().name, "Times New Roman");
        EXPECT_TRUE(t.label.font().bold);
        EXPECT_EQ(t.label.font().size, t.points);
        EXPECT_EQ(t.label.ForeColor(), RGB(128, 0, 0));
        EXPECT_EQ(t.label.Alignment(), Align::Center);
        EXPECT_FALSE(t.label.Caption().isEmpty());
    }
    EXPECT_EQ(w.Label_alphabetique.Caption(), "Brevandor");
}

// During the settings page's load the background window, the menu and the page come on
// screen; the piano message is shown over them; then the start-up goes on.
TEST_F(Startup, PianoMessageOverTheMenuAndThePageThenANormalEnd) {
    WriteSettings(LineWith(kQuietLine, 5, "1"));
    bool menuShown = false, pageShown = false, backgroundShown = false, pageInFront = false;
    SetMsgBoxHandler([&](const MsgBoxCall& call) {
        MsgBoxes().push_back(call);
        menuShown = Form_sommaire->Visible();
        pageShown = Form_parametre->Visible();
        backgroundShown = Form_fond->Visible();
        pageInFront = IsActive(*Form_parametre);
        return vbOK;
    });
    StartProgram();
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].lines().at(0), "Impossible de charger le son du piano réaliste.");
    EXPECT_TRUE(menuShown);
    EXPECT_TRUE(pageShown);
    EXPECT_TRUE(backgroundShown);
    EXPECT_TRUE(pageInFront);
    EXPECT_TRUE(Form_sommaire->Visible());
    EXPECT_FALSE(Form_parametre->Visible());
    EXPECT_TRUE(Form_parametre->Option_piano[0].Value());
    EXPECT_EQ(Form_parametre->Label_piano.Caption(), "1");
}

// Pending events run after the menu is hidden, after the start-up piece has started, and
// after the background window is disabled but before the menu is shown again.
TEST_F(Startup, PendingEventsRunAtTheChosenPoints) {
    WriteSettings(LineWith(kDefaultLine, 5, "1"));  // the piano message is a moment inside the page's load
    struct Seen {
        bool ran = false, menuShown = true, startupWindowShown = true, backgroundEnabled = false, musicStarted = true;
    };
    Seen afterPageLoad, afterMusic, afterQuizLoad;
    auto look = [this](Seen& s) {
        s.ran = true;
        s.menuShown = Form_sommaire->Visible();
        s.startupWindowShown = Form_chargement->Visible();
        s.backgroundEnabled = Form_fond->Enabled();
        s.musicStarted = startupMusic > 0;
    };
    SetMsgBoxHandler([&](const MsgBoxCall&) {
        AtNextPendingEvents([&] { look(afterPageLoad); });
        return vbOK;
    });
    onStartupMusic = [&] { AtNextPendingEvents([&] { look(afterMusic); }); };
    // Once the start-up window is on screen, pending events run inside the quiz window's
    // shaping and again at the last point before the menu: look at every such run and keep
    // the last one. The run queued at that last point is left over: it is let run, unseen,
    // before the test's locals go.
    bool startedUp = false;
    std::function<void()> watchRuns = [&] {
        if (startedUp) return;
        look(afterQuizLoad);
        if (!Form_sommaire->Visible()) AtNextPendingEvents(watchRuns);
    };
    WatchWindow watch("Form_chargement", [&](QEvent::Type t) {
        if (t == QEvent::Show) AtNextPendingEvents(watchRuns);
    });
    StartProgram();
    startedUp = true;
    DoEvents();

    ASSERT_TRUE(afterPageLoad.ran);
    EXPECT_FALSE(afterPageLoad.menuShown);
    EXPECT_FALSE(afterPageLoad.musicStarted);
    ASSERT_TRUE(afterMusic.ran);
    EXPECT_TRUE(afterMusic.musicStarted);
    EXPECT_FALSE(afterMusic.startupWindowShown);
    ASSERT_TRUE(afterQuizLoad.ran);
    EXPECT_TRUE(afterQuizLoad.startupWindowShown);
    EXPECT_FALSE(afterQuizLoad.backgroundEnabled);
    EXPECT_FALSE(afterQuizLoad.menuShown);
}

TEST_F(Startup, MissingOrShortSettingsFileTakesTheDefaultsAndWritesThem) {
    const QByteArray eleven = "\"stop\",\"non\",\"non\",\"non\",\"non\",\"1\",\"1\",\"non\",\"non\",\"non\",\"non\"\r\n";
    for (const std::optional<QByteArray>& file : {std::optional<QByteArray>{}, std::optional<QByteArray>{eleven}, std::optional<QByteArray>{""}}) {
        SCOPED_TRACE(file ? file->toStdString() : "missing");
        MsgBoxes().clear();
        startupMusic = 0;
        QFile::remove(folder->file("parametre.tmb"));
        if (file) WriteSettings(*file);
        StartProgram();
        ASSERT_EQ(MsgBoxes().size(), 1u);
        EXPECT_TRUE(MsgBoxes()[0].prompt.contains("parametre.tmb"));
        EXPECT_TRUE(MsgBoxes()[0].prompt.contains("par défaut"));
        EXPECT_EQ(SettingsOnDisk(), kDefaultLine);
        // A normal start with every first value.
        EXPECT_EQ(startupMusic, 1);
        EXPECT_TRUE(Form_sommaire->Visible());
        EXPECT_TRUE(Form_fond->Visible());
        EXPECT_EQ(Form_parametre->Label_page.Caption(), "oui");
        UnloadAllForms();
    }
}

// A program folder that cannot be written and holds no settings file: both messages, then a
// normal start with the settings in memory; no picture can be read there either.
TEST_F(Startup, UnwritableFolderKeepsTheSettingsInMemory) {
    App::SetPath(folder->path() + "/absent");
    StartProgram();
    // No settings file and none can be written; then the quiz window's page-turn effect finds
    // no program file to read it from, switches itself off and cannot save that either.
    ASSERT_EQ(MsgBoxes().size(), 4u);
    EXPECT_TRUE(MsgBoxes()[0].prompt.contains("parametre.tmb"));
    EXPECT_TRUE(MsgBoxes()[1].prompt.contains("n'ont pas pu être enregistrés"));
    EXPECT_TRUE(MsgBoxes()[2].prompt.startsWith("Impossible d'entendre un son pendant un changement de page."));
    EXPECT_TRUE(MsgBoxes()[3].prompt.contains("n'ont pas pu être enregistrés"));
    EXPECT_TRUE(Form_sommaire->Visible());
    EXPECT_TRUE(Form_sommaire->picture().isNull());
    EXPECT_EQ(Form_parametre->Label_music.Caption(), "play");
    EXPECT_EQ(startupMusic, 1);
}
