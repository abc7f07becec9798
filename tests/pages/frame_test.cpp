// The listening page: load sequence, back strip, gallery, reset command, the two work-label
// protocols and link labels, on the pages of Albéniz, Bach and Beethoven and on small pages
// made for the test.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>

#include "index/index_entries.h"
#include "pages_fixture.h"

using namespace pages_testing;
using namespace shell_testing;
using namespace testing_support;

namespace {

double CentredLeft() { return (Screen::Width() - 11190) / 2; }
double CentredTop() { return (Screen::Height() - 7500) / 2; }

// A click that waits in the event queue, as one made while the program is busy.
void PostClick(Control& c) {
    QWidget* w = c.widget();
    for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)}, std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}})
        QCoreApplication::postEvent(w, new QMouseEvent(type, QPointF(1, 1), w->mapTo(w->window(), QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)), Qt::LeftButton, buttons, Qt::NoModifier));
}

// A page with one work and a page without works, beside the real ones.
constexpr pages::WorkRow kOneWorkRows[] = {{.name = "Label_mh", .caption = "Marche hongroise", .piece = "berlioz_mh", .r = {1920, 3720, 1695}}};
constexpr pages::PageTable kOneWork = {.name = "Form_un", .kind = pages::PageKind::OneWork, .description = "Hector Berlioz", .nationalite = "Compositeur français",
                                       .trait = "1803 - 1869", .stem = "bizet", .portraits = 1, .works = kOneWorkRows};
constexpr pages::PageTable kNoWorks = {.name = "Form_aucun", .kind = pages::PageKind::NoWorks, .description = "Gabriel Fauré", .nationalite = "Compositeur français",
                                       .trait = "1845 - 1924", .stem = "faure", .portraits = 3, .portraitAt = {6480, 1373},
                                       .descriptionAt = {720, 3173}, .nationaliteAt = {720, 3533}, .traitAt = {1320, 3953}};
auto& Form_un = pages::PageWindow<kOneWork>::Ref;
auto& Form_aucun = pages::PageWindow<kNoWorks>::Ref;

}  // namespace

TEST_F(PagesTest, LoadOrderAndBackStrip) {
    for (const QByteArray setting : {"oui", "non"}) {
        Start(setting);
        for (const pages::ListeningPageEntry& e : pages::ListeningPages()) {
            const QString name = QString::fromUtf8(e.table->name);
            SCOPED_TRACE(name.toStdString() + " " + setting.toStdString());
            double leftAtEffect = -1;
            onEffect = [&] { leftAtEffect = LoadedForms().back()->Left(); };
            ASSERT_TRUE(ShowListeningPage(name));
            pages::ListeningPage& page = e.get();
            EXPECT_EQ(Take(), setting == "oui" ? Log{"effect"} : Log{});
            if (setting == "oui") {
                EXPECT_EQ(leftAtEffect, name == "Form_albeniz" ? CentredLeft() : 0);  // Albéniz centres first
            }
            EXPECT_EQ(page.Left(), CentredLeft());
            EXPECT_EQ(page.Top(), CentredTop());
            EXPECT_TRUE(page.Visible());
            EXPECT_EQ(page.picture().width(), 746);
            EXPECT_EQ(page.picture().height(), 500);
            // Back: the effect again, the page unloaded; no music command.
            onEffect = [&] { EXPECT_TRUE(e.slot->IsLoaded()); };
            UserClick(page.Command_retour);
            DoEvents();
            EXPECT_EQ(Take(), setting == "oui" ? Log{"effect"} : Log{});
            EXPECT_FALSE(e.slot->IsLoaded());
        }
        UnloadAllForms();
    }
}

TEST_F(PagesTest, Design) {
    Start();
    EXPECT_FALSE(ShowListeningPage("form_bach"));  // names compare exactly
    EXPECT_FALSE(ShowListeningPage("Form_muet"));
    for (const pages::ListeningPageEntry& e : pages::ListeningPages()) EXPECT_FALSE(e.slot->IsLoaded());

    auto& bach = *Form_bach;
    EXPECT_EQ(bach.Name(), "Form_bach");
    EXPECT_TRUE(bach.widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(QRectF(bach.Command_retour.Left(), bach.Command_retour.Top(), bach.Command_retour.Width(), bach.Command_retour.Height()), QRectF(0, 0, 420, 7545));
    EXPECT_EQ(bach.Command_retour.ToolTipText(), "");
    EXPECT_EQ(Form_albeniz->Command_retour.ToolTipText(), "Retour à la page précédente");
    // The portrait at the top edge; the texts follow it.
    struct Place {
        Control* c;
        QRectF r;
    };
    for (const Place& p : {Place{bach.portrait.get(), {6480, 0, 3480, 4755}}, Place{bach.Label_description, {6120, 4800, 4215, 375}},
                           Place{bach.Label_nationalite, {6120, 5160, 4215, 375}}, Place{bach.Label_trait, {6720, 5520, 3015, 375}},
                           Place{Form_beethoven->Label_trait, {6720, 6300, 3015, 375}}, Place{Form_aucun->Label_trait, {1320, 3953, 3015, 375}},
                           Place{Form_aucun->portrait.get(), {6480, 1373, 3480, 4755}}, Place{Form_beethoven_symphonies->Command_3d0.get(), {12360, 1200, 1335, 255}},
                           Place{bach.Command_3d0.get(), {12960, 1800, 1335, 255}}, Place{Form_beethoven_symphonies->label("Label_CNPIA523"), {6308, 3480, 3375, 495}}})
        EXPECT_EQ(QRectF(p.c->Left(), p.c->Top(), p.c->Width(), p.c->Height()), p.r) << p.c->widget()->metaObject()->className();
    EXPECT_EQ(bach.Label_description->Caption(), "Johann Sebastian Bach");
    EXPECT_EQ(bach.label("Label_853")->Caption(), "Prélude et fugue en mi bémol mineur (BWV 853) ");
    EXPECT_EQ(bach.portrait->BorderStyle(), 1);
    EXPECT_FALSE(bach.Command_3d0->Enabled());
    EXPECT_EQ(bach.Command_3d0->Caption(), "3D mis a 0");
    EXPECT_FALSE(bach.Label_portrait->widget()->geometry().intersects(bach.widget()->rect()));

    // Looks by role: size, alignment, pointer.
    struct Look {
        Label* l;
        double size;
        Align align;
        bool hand;
    };
    for (const Look& k : {Look{bach.label("Label_846"), 9.75, Align::Left, true}, Look{bach.label("Label3"), 12, Align::Left, false},
                          Look{bach.Label_description, 12, Align::Center, false}, Look{Form_beethoven->label("Label_sonates"), 12, Align::Center, true},
                          Look{Form_un->label("Label_mh"), 9.75, Align::Center, true}, Look{Form_beethoven_sonates->label("Label5"), 12, Align::Center, false}}) {
        SCOPED_TRACE(k.l->Caption().toStdString());
        EXPECT_EQ(k.l->font().name, "Times New Roman");
        EXPECT_TRUE(k.l->font().bold);
        EXPECT_EQ(k.l->font().size, k.size);
        EXPECT_EQ(k.l->Alignment(), k.align);
        EXPECT_EQ(k.l->ForeColor(), RGB(128, 64, 64));
        EXPECT_EQ(k.l->BorderStyle(), 0);
        EXPECT_EQ(k.l->widget()->testAttribute(Qt::WA_SetCursor), k.hand);
    }
    // Pointers of the portraits: a hand only where a click turns them.
    EXPECT_TRUE(bach.portrait->widget()->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(Form_un->portrait->widget()->testAttribute(Qt::WA_SetCursor));
    // What each kind has.
    EXPECT_EQ(Form_beethoven->Command_3d0, nullptr);
    EXPECT_EQ(Form_un->Command_3d0, nullptr);
    EXPECT_EQ(Form_un->Label_portrait, nullptr);
    EXPECT_EQ(Form_beethoven_sonates->portrait, nullptr);
    EXPECT_EQ(Form_beethoven_sonates->Label_description, nullptr);
    EXPECT_EQ(Form_beethoven_sonates->label("Label11")->Caption(), "Sonate n° 14, en ut dièse mineur, \"Clair de lune\" (op. 27, n°2)");
}

// Marks belong to their page: each page's reset clears its own labels only, and a mark stays
// after another page has started another piece.
TEST_F(PagesTest, MarksBelongToTheirPage) {
    Start("non");
    Form_beethoven.Show();
    Form_beethoven_sonates.Show();
    Form_beethoven_symphonies.Show();
    UserClick(*Form_beethoven_sonates->label("Label_so14_1"));
    UserClick(*Form_beethoven_symphonies->label("Label_sy92"));
    EXPECT_EQ(Marked(*Form_beethoven_sonates), std::vector<std::string>{"Label_so14_1"});
    EXPECT_EQ(Marked(*Form_beethoven_symphonies), std::vector<std::string>{"Label_sy92"});
    Take();
    Form_beethoven_symphonies->Command_3d0->setValue(true);
    EXPECT_EQ(Take(), Log{"stop"});
    EXPECT_TRUE(Marked(*Form_beethoven_symphonies).empty());
    EXPECT_EQ(Marked(*Form_beethoven_sonates), std::vector<std::string>{"Label_so14_1"});
    // Headings and links never take a mark.
    for (const char* n : {"Label5", "Label11", "Label1"}) EXPECT_EQ(Form_beethoven_sonates->label(n)->BorderStyle(), 0);
    // Bach: Label_862, then Label_jesus moves the mark.
    UserClick(*Form_bach->label("Label_862"));
    UserClick(*Form_bach->label("Label_jesus"));
    EXPECT_EQ(Marked(*Form_bach), std::vector<std::string>{"Label_jesus"});
}

TEST_F(PagesTest, OneWorkTogglesAndNoWorksPageReactsOnlyToBackAndGallery) {
    Start();
    Form_un.Show();
    Take();
    Label& mh = *Form_un->label("Label_mh");
    for (int i = 0; i < 2; ++i) {
        UserClick(mh);
        EXPECT_EQ(Take(), Log{"play berlioz_mh"});
        EXPECT_EQ(mh.BorderStyle(), 1);
        UserClick(mh);
        EXPECT_EQ(Take(), Log{"stop"});
        EXPECT_EQ(mh.BorderStyle(), 0);
    }
    UserClick(*Form_un->portrait);  // one portrait: nothing
    EXPECT_EQ(Form_un->portrait->picture().image(), Portrait("bizet"));

    Form_aucun.Show();
    Take();
    for (Control* c : std::initializer_list<Control*>{Form_aucun->Label_description, Form_aucun->Label_nationalite, Form_aucun->Label_trait}) UserClick(*c);
    UserClickForm(*Form_aucun, QPoint(200, 200));
    EXPECT_TRUE(Take().empty());
    UserClick(*Form_aucun->portrait);
    EXPECT_EQ(Form_aucun->Label_portrait->Caption(), "2");
    UserClick(Form_aucun->Command_retour);
    DoEvents();
    EXPECT_EQ(Take(), Log{"effect"});
    EXPECT_FALSE(Form_aucun.IsLoaded());
    EXPECT_TRUE(Form_un.IsLoaded());
}

TEST_F(PagesTest, GalleriesGoRoundTheirPortraits) {
    Start("non");
    struct Gallery {
        const char* page;
        const char* stem;
        int count;
    };
    for (const Gallery& g : {Gallery{"Form_albeniz", "albeniz", 2}, Gallery{"Form_bach", "bach", 5}, Gallery{"Form_beethoven", "beethoven", 7}}) {
        SCOPED_TRACE(g.page);
        pages::ListeningPage& page = pages::FindListeningPage(g.page)->get();
        page.Show();
        EXPECT_FALSE(page.Label_portrait->Visible() && page.Label_portrait->widget()->geometry().intersects(page.widget()->rect()));
        for (int click = 0; click <= g.count; ++click) {
            const int shown = click % g.count + 1;
            const QString name = QString::fromLatin1(g.stem) + QStringLiteral("%1").arg(shown, 2, 10, QLatin1Char('0'));
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(page.Label_portrait->Caption(), QString::number(shown));
            const QImage expected = Portrait(name);
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(expected.size(), QSize(230, 315));
            EXPECT_EQ(page.portrait->picture().image(), expected);
            UserClick(*page.portrait);
        }
        // A counter that names no portrait leaves the gallery where it is.
        const QImage before = page.portrait->picture().image();
        page.Label_portrait->setCaption("02");
        UserClick(*page.portrait);
        EXPECT_EQ(page.Label_portrait->Caption(), "02");
        EXPECT_EQ(page.portrait->picture().image(), before);
    }
    EXPECT_TRUE(Take().empty());
}

// The links open their sub-pages over the composer page, which stays as it was.
TEST_F(PagesTest, LinksOpenTheSubPages) {
    Start();
    ShowListeningPage("Form_beethoven");
    UserClick(*Form_beethoven->portrait);
    UserClick(*Form_beethoven->portrait);
    const QImage third = Form_beethoven->portrait->picture().image();
    struct Link {
        const char* label;
        FormSlot& target;
        FormSlot& other;
    };
    for (const Link& k : {Link{"Label_symphonies", Form_beethoven_symphonies, Form_beethoven_sonates}, Link{"Label_concertos", Form_beethoven_symphonies, Form_beethoven_sonates},
                          Link{"Label_sonates", Form_beethoven_sonates, Form_beethoven_symphonies}}) {
        SCOPED_TRACE(k.label);
        Label& link = *Form_beethoven->label(k.label);
        Take();
        UserPress(link, Qt::RightButton);
        EXPECT_EQ(link.BorderStyle(), 1);
        UserRelease(link, Qt::RightButton, QPoint(-200, 300));
        EXPECT_EQ(link.BorderStyle(), 0);
        EXPECT_FALSE(k.target.IsLoaded());
        UserClick(link);
        EXPECT_EQ(Take(), Log{"effect"});  // the sub-page's own load
        ASSERT_TRUE(k.target.IsLoaded());
        EXPECT_FALSE(k.other.IsLoaded());
        auto* sub = static_cast<pages::ListeningPage*>(LoadedForms().back());
        EXPECT_TRUE(IsActive(*sub));
        EXPECT_EQ(sub->Left(), Form_beethoven->Left());
        EXPECT_EQ(sub->Top(), Form_beethoven->Top());
        UserClick(sub->Command_retour);
        DoEvents();
        EXPECT_FALSE(k.target.IsLoaded());
        EXPECT_TRUE(Form_beethoven->Visible());
        EXPECT_EQ(Form_beethoven->Label_portrait->Caption(), "3");
        EXPECT_EQ(Form_beethoven->portrait->picture().image(), third);
    }
    // Both links show the one symphonies page, symphonies and concertos together.
    UserClick(*Form_beethoven->label("Label_concertos"));
    EXPECT_NE(Form_beethoven_symphonies->label("Label_sy32"), nullptr);
    EXPECT_NE(Form_beethoven_symphonies->label("Label_CONCVI1"), nullptr);
    UserClick(*Form_beethoven->label("Label_symphonies"));
    EXPECT_EQ(LoadedForms().back(), &*Form_beethoven_symphonies);
}

// A sub-page opened again while its piece plays shows no mark; closing it sends nothing to the
// player.
TEST_F(PagesTest, LeavingAPageLeavesTheMusicAlone) {
    Start("non");
    Form_beethoven.Show();
    UserClick(*Form_beethoven->label("Label_sonates"));
    UserClick(*Form_beethoven_sonates->label("Label_so14_1"));
    Take();
    UserClick(Form_beethoven_sonates->Command_retour);
    DoEvents();
    EXPECT_TRUE(Take().empty());
    UserClick(*Form_beethoven->label("Label_sonates"));
    EXPECT_TRUE(Marked(*Form_beethoven_sonates).empty());
}

// With the real player: the piece started on a page plays on after the page's back strip.
TEST_F(PagesTest, APiecePlaysOnAfterBack) {
    WriteSettings(LineWith(kQuietLine, 2, "non"));
    Form_bach.Show();
    UserClick(*Form_bach->label("Label_jesus"));
    MusicPlayerState& player = Form_music_etat();
    ASSERT_TRUE(player.performance);
    ASSERT_TRUE(player.performance->playing());
    UserClick(Form_bach->Command_retour);
    DoEvents();
    EXPECT_FALSE(Form_bach.IsLoaded());
    EXPECT_TRUE(player.performance->playing());
    EXPECT_EQ(player.segment->name(), "BACH_JESUS");
}

// The work click repaints its page where the page's table says (the mark painted before the
// piece starts, twice, not at all, or before the mark), and runs no input inside it.
TEST_F(PagesTest, WorkClickRepaintsThePageAtItsMoments) {
    Start("non");
    struct Case {
        const char* page;
        const char* label;
        std::vector<int> bordersPainted;  // the label's border at each paint before play
    };
    const Case cases[] = {
        {"Form_bach", "Label_861", {1}},
        {"Form_bach", "Label_862", {0}},
        {"Form_beethoven_sonates", "Label_so23_2", {1, 1}},
        {"Form_beethoven_sonates", "Label_so23_3", {}},
        {"Form_borodine", "Label_ps6", {1, 1}},
        {"Form_borodine", "Label_ps7", {}},
        {"Form_mozart_symphonies", "Label_aveverum", {}},
        {"Form_mozart_symphonies", "Label_525_1", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        pages::ListeningPage& page = pages::FindListeningPage(c.page)->get();
        page.Show();
        DoEvents();
        Label& l = *page.label(c.label);
        std::vector<int> painted;
        bool counting = false;
        struct Watch : QObject {
            std::function<void()> f;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) f();
                return false;
            }
        } watch;
        watch.f = [&] {
            if (counting) painted.push_back(l.BorderStyle());
        };
        l.widget()->installEventFilter(&watch);
        onStop = [&] { counting = true; };
        onPlay = [&] { counting = false; };
        UserClick(l);
        l.widget()->removeEventFilter(&watch);
        onStop = onPlay = nullptr;
        EXPECT_EQ(painted, c.bordersPainted);
        page.Command_3d0->setValue(true);
    }
}

// A click that waits while a work click runs is handled after it, whole.
TEST_F(PagesTest, QueuedClicksRunAfterTheWorkClick) {
    Start("non");
    Form_bach.Show();
    DoEvents();
    Label& first = *Form_bach->label("Label_846");
    Label& second = *Form_bach->label("Label_847");
    onStop = [&] {
        onStop = nullptr;
        PostClick(second);
    };
    Take();
    UserClick(first);
    EXPECT_EQ(Take(), (Log{"stop", "play bach_BWV846"}));
    EXPECT_EQ(Marked(*Form_bach), std::vector<std::string>{"Label_846"});
    DoEvents();
    EXPECT_EQ(Take(), (Log{"stop", "play bach_BWV847"}));
    EXPECT_EQ(Marked(*Form_bach), std::vector<std::string>{"Label_847"});

    // The back strip clicked while a piece is being started: the page goes afterwards.
    onStop = [&] {
        onStop = nullptr;
        PostClick(Form_bach->Command_retour);
    };
    QPointer<QWidget> window = Form_bach->widget();
    UserClick(*Form_bach->label("Label_jesus"));
    EXPECT_EQ(Take(), (Log{"stop", "play bach_jesus"}));
    EXPECT_TRUE(Form_bach.IsLoaded());
    DoEvents();
    FlushUnloadedForms();
    EXPECT_FALSE(Form_bach.IsLoaded());
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(window.isNull());
}

// The index's page entries open the pages by window name once the program has started.
TEST_F(PagesTest, IndexEntriesOpenThePages) {
    Start();
    ConnectListeningPages();
    const IndexEntryRow row{"bach", "Jean-Sébastien Bach (1685-1750)", {915, 690, 3255, 615}, IndexEntryKind::Page, "Form_bach"};
    OpenIndexEntry(row);
    EXPECT_TRUE(Form_bach.IsLoaded());
    EXPECT_TRUE(Form_bach->Visible());
    EXPECT_EQ(Take(), Log{"effect"});
    SetIndexOpener(IndexEntryKind::Page, nullptr);
}

// A program file without the pictures: the page opens without them, says so once in French,
// and works on.
TEST_F(PagesTest, MissingPicturesAreReportedOnceAndThePageWorksOn) {
    Start("non");
    QTemporaryDir empty;
    App::SetPath(empty.path());
    ASSERT_TRUE(ShowListeningPage("Form_bach"));
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Erreur!");
    EXPECT_EQ(MsgBoxes()[0].style, vbExclamation);
    EXPECT_EQ(MsgBoxes()[0].lines(), (QStringList{"L'image « fond_coupe » est introuvable ou illisible dans le fichier du programme (" + App::ExePath() + ").",
                                                  "La page s'affiche sans cette image."}));
    EXPECT_TRUE(Form_bach->picture().isNull());
    EXPECT_TRUE(Form_bach->portrait->picture().isNull());
    UserClick(*Form_bach->portrait);
    EXPECT_EQ(Form_bach->Label_portrait->Caption(), "2");
    Take();
    UserClick(*Form_bach->label("Label_jesus"));
    EXPECT_EQ(Take(), (Log{"stop", "play bach_jesus"}));
    EXPECT_EQ(MsgBoxes().size(), 1u);
}

// A double click on a work label is one click: the piece starts once and the label stays
// marked (a second click would stop it again).
TEST_F(PagesTest, ADoubleClickOnAWorkStartsItOnce) {
    Start("non");
    Form_bach.Show();
    Form_un.Show();
    Take();
    UserDoubleClick(*Form_bach->label("Label_846"));
    EXPECT_EQ(Take(), (Log{"stop", "play bach_BWV846"}));
    EXPECT_EQ(Marked(*Form_bach), std::vector<std::string>{"Label_846"});
    UserDoubleClick(*Form_un->label("Label_mh"));
    EXPECT_EQ(Take(), Log{"play berlioz_mh"});
    EXPECT_EQ(Form_un->label("Label_mh")->BorderStyle(), 1);
}
