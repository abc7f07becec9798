// The whole set of listening pages: what the lookup lists, every work label through the real
// page, every gallery round all its portraits, and the composer texts.
#include <set>

#include "pages_fixture.h"
#include "platform/resources/resources.h"
#include "sound/piece_table.h"

using namespace pages_testing;
using namespace testing_support;

namespace {

using pages::PageKind;

// Turns the tables' UTF-8 names into the QString form that FindListeningPage and label() look up
// by.
QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Checks every table of the page list against the rules of its kind, then checks the totals of the
// whole set.
TEST(ListeningPages, TheSetAndItsInvariants) {
    // Counts per kind, plus running totals of galleries and works, compared with fixed figures
    // once the loop ends.
    std::map<PageKind, int> kinds;
    int galleries = 0, works = 0;
    std::set<std::string> names;
    for (const pages::ListeningPageEntry& e : pages::ListeningPages()) {
        const pages::PageTable& t = *e.table;
        SCOPED_TRACE(t.name);
        // insert reports false for a name already seen, so a page name that appears twice fails
        // here.
        EXPECT_TRUE(names.insert(t.name).second);
        // The lookup by name must give back this very entry of the list, by address, not merely an
        // entry with the same name.
        EXPECT_EQ(pages::FindListeningPage(Q(t.name)), &e);
        ++kinds[t.kind];
        // gallery() is a bool, so each gallery page adds one.
        galleries += t.gallery();
        works += int(t.works.size());
        // What each kind holds.
        EXPECT_EQ(t.composerPage(), t.stem != nullptr && t.portraits >= 1 && t.description && t.nationalite && t.trait);
        // Taken together with the next two checks, only SeveralWorks and SubPage pages have two
        // works or more, and only OneWork has exactly one. So NoWorks and Links pages have no
        // works at all.
        EXPECT_EQ(t.kind == PageKind::SeveralWorks || t.kind == PageKind::SubPage, t.works.size() >= 2);
        EXPECT_EQ(t.kind == PageKind::OneWork, t.works.size() == 1);
        EXPECT_EQ(t.kind == PageKind::Links, !t.links.empty());
        // Eleven portraits at most on any page.
        EXPECT_LE(t.portraits, 11);
        // Control names are unique on a page; headings named by works exist; links lead to sub-pages.
        std::set<std::string> controls, headings;
        // Headings come first, so every heading name is known before the works that refer to them
        // are checked.
        for (const pages::HeadingRow& h : t.headings) {
            EXPECT_TRUE(controls.insert(h.name).second) << h.name;
            headings.insert(h.name);
        }
        for (const pages::WorkRow& w : t.works) {
            EXPECT_TRUE(controls.insert(w.name).second) << w.name;
            // A work may have no heading (null). Otherwise its heading must be one of this page's
            // headings.
            EXPECT_TRUE(!w.heading || headings.count(w.heading)) << w.name;
        }
        for (const pages::LinkRow& k : t.links) {
            // Headings, works and links share one set of names, so a link named like a work also
            // fails.
            EXPECT_TRUE(controls.insert(k.name).second) << k.name;
            const pages::ListeningPageEntry* target = pages::FindListeningPage(Q(k.target));
            // ASSERT ends the test here, because the next line dereferences the target.
            ASSERT_NE(target, nullptr) << k.target;
            EXPECT_EQ(target->table->kind, PageKind::SubPage);
        }
    }
    // 21 + 11 + 5 + 3 + 5 = 45, the size of the list, so no page has a kind outside these five.
    EXPECT_EQ(pages::ListeningPages().size(), 45u);
    EXPECT_EQ(kinds[PageKind::SeveralWorks], 21);
    EXPECT_EQ(kinds[PageKind::OneWork], 11);
    EXPECT_EQ(kinds[PageKind::NoWorks], 5);
    EXPECT_EQ(kinds[PageKind::Links], 3);
    EXPECT_EQ(kinds[PageKind::SubPage], 5);
    EXPECT_EQ(galleries, 25);
    // 298 works, the same figure as the labels clicked and the piece rows with a page in the tests
    // below.
    EXPECT_EQ(works, 298);
}

// Every work label of every page: the piece named at the press of play, one mark at a time, a
// click on the marked label stops, the reset command clears the page's marks and stops. The
// pieces sent are exactly the piece table's rows of that page.
TEST_F(PagesTest, EveryWorkLabelSendsItsPieceOnce) {
    // Page-turn setting "non"; the fixture's log records the music player's play and stop presses.
    Start("non");
    // Maps each piece to the page that sent it. A second emplace of the same piece fails, across
    // pages too.
    std::map<std::string, std::string> sentBy;
    int labels = 0;
    for (const pages::ListeningPageEntry& e : pages::ListeningPages()) {
        // Only NoWorks and Links pages have no works (see the checks above), so 8 pages are
        // skipped and 37 are played.
        if (e.table->works.empty()) continue;
        pages::ListeningPage& page = e.get();
        page.Show();
        SCOPED_TRACE(e.table->name);
        // A one-work page logs only the play. The others log a stop before each play.
        const bool one = e.table->kind == pages::PageKind::OneWork;
        for (const pages::WorkRow& w : e.table->works) {
            SCOPED_TRACE(w.name);
            Label* l = page.label(QString::fromUtf8(w.name));
            ASSERT_NE(l, nullptr);
            // Empties the log so the check after the click sees only that click's presses.
            Take();
            UserClick(*l);
            const std::string play = std::string("play ") + w.piece;
            EXPECT_EQ(Take(), one ? Log{play} : (Log{"stop", play}));
            // Exactly the clicked label carries the mark, so the previous label's mark is gone.
            EXPECT_EQ(Marked(page), std::vector<std::string>{w.name});
            EXPECT_TRUE(sentBy.emplace(w.piece, e.table->name).second) << "sent twice";
            ++labels;
        }
        // The marked label: stop, no mark left; the next click plays again.
        Label* last = page.label(QString::fromUtf8(e.table->works.back().name));
        UserClick(*last);
        EXPECT_EQ(Take(), Log{"stop"});
        EXPECT_TRUE(Marked(page).empty());
        UserClick(*last);
        // Only the last entry is checked, because what comes before the play is not fixed here.
        EXPECT_EQ(Take().back(), std::string("play ") + e.table->works.back().piece);
        if (!one) {
            page.Command_3d0->setValue(true);
            EXPECT_EQ(Take(), Log{"stop"});
            EXPECT_TRUE(Marked(page).empty());
        }
        // Hidden before the next page is shown.
        page.Hide();
    }
    // Built from every piece-table row that names a page. Map equality means each such piece was
    // sent, by that page, and no other piece was.
    std::map<std::string, std::string> expected;
    for (const brevan::PieceRow& row : brevan::kPieceTable)
        if (row.page) expected.emplace(row.piece, row.page);
    EXPECT_EQ(sentBy, expected);
    // Matches the works total of the first test.
    EXPECT_EQ(labels, 298);
}

// The pieces that no page sends.
TEST(ListeningPages, PiecesWithoutAPage) {
    // Collects the rows without a page; 3 such rows plus the 298 with one make 301 rows.
    std::vector<std::string> none;
    int withPage = 0;
    for (const brevan::PieceRow& row : brevan::kPieceTable) {
        if (!row.page) none.push_back(row.piece);
        else ++withPage;
    }
    EXPECT_EQ(none, (std::vector<std::string>{"mozart_sy14_1", "mozart_sy14_2", "mozart_sy14_3"}));
    EXPECT_EQ(withPage, 298);
}

// Every gallery goes round all its portraits and back; a single portrait stays. The pages'
// portraits are resources of the program, each 230 x 315.
TEST_F(PagesTest, EveryPortraitOfEveryPage) {
    // Page-turn setting "non", so page changes are not expected in the log checked at the end.
    Start("non");
    std::set<QString> shown;
    for (const pages::ListeningPageEntry& e : pages::ListeningPages()) {
        if (!e.table->composerPage()) continue;
        SCOPED_TRACE(e.table->name);
        pages::ListeningPage& page = e.get();
        page.Show();
        // Only composer pages reach here, and they have at least one portrait, so n is never zero
        // in the modulo below.
        const int n = e.table->portraits;
        // The loop makes n + 1 checks, so the last one shows the wrap. With n = 3, k runs 1, 2, 3,
        // 1; with n = 1, k stays 1 and a click keeps the single portrait.
        for (int click = 0; click <= n; ++click) {
            const int k = click % n + 1;
            const QString name = page.PortraitName(k);
            const QImage expected = Portrait(name);
            // ASSERT ends the test on a missing resource, since its size is compared next.
            ASSERT_FALSE(expected.isNull()) << name.toStdString();
            EXPECT_EQ(expected.size(), QSize(230, 315));
            EXPECT_EQ(page.portrait->picture().image(), expected) << name.toStdString();
            // The counter label exists only on pages with more than one portrait (checked after
            // the loop).
            if (page.Label_portrait) {
                EXPECT_EQ(page.Label_portrait->Caption(), QString::number(k));
            }
            // Names are kept upper-case so they match the resource names, which are upper-cased
            // below.
            shown.insert(name.toUpper());
            UserClick(*page.portrait);
        }
        // Only a gallery has the hand pointer, since only there does a click change anything.
        EXPECT_EQ(page.portrait->widget()->testAttribute(Qt::WA_SetCursor), n > 1);
        EXPECT_EQ(page.Label_portrait != nullptr, n > 1);
        page.Hide();
    }
    // 128 distinct portraits across all composer pages.
    EXPECT_EQ(shown.size(), 128u);
    // The other portraits of the program are the composer cards'.
    const auto listed = res::ListResources(App::ExePath().toStdString());
    ASSERT_TRUE(listed);
    std::set<QString> all;
    for (const res::Listed& r : *listed)
        if (r.type == "PORTRAITS") all.insert(QString::fromStdString(r.name).toUpper());
    // 192 portrait resources in all, so 64 are not shown by any page.
    EXPECT_EQ(all.size(), 192u);
    for (const QString& name : shown) EXPECT_TRUE(all.count(name)) << name.toStdString();
    // Neither showing pages nor clicking portraits pressed any button of the player or the effects
    // window.
    EXPECT_TRUE(Take().empty());
}

// Pages without works answer only the back strip and, on a gallery page, the portrait.
TEST_F(PagesTest, PagesWithoutWorksReactOnlyToBackAndGallery) {
    // Default page-turn setting "oui", so the back strip's press is expected to log the effect.
    Start();
    for (const pages::ListeningPageEntry& e : pages::ListeningPages()) {
        if (e.table->kind != PageKind::NoWorks) continue;
        SCOPED_TRACE(e.table->name);
        pages::ListeningPage& page = e.get();
        page.Show();
        Take();
        for (Label* l : {page.Label_description, page.Label_nationalite, page.Label_trait}) UserClick(*l);
        // Three points on the bare page, which must not start anything either.
        for (QPoint at : {QPoint(100, 100), QPoint(373, 250), QPoint(700, 450)}) UserClickForm(page, at);
        UserClick(*page.portrait);
        EXPECT_TRUE(Take().empty());
        // The one portrait click moved a gallery to its second portrait; a page with a single
        // portrait still shows the first.
        EXPECT_EQ(page.portrait->picture().image(), Portrait(page.PortraitName(e.table->gallery() ? 2 : 1)));
        UserClick(page.Command_retour);
        // Lets pending events run before the log and the page's loaded state are checked.
        DoEvents();
        EXPECT_EQ(Take(), Log{"effect"});
        // Going back leaves the page unloaded.
        EXPECT_FALSE(e.slot->IsLoaded());
    }
}

// The composer texts of the 40 composer pages, as designed.
TEST_F(PagesTest, ComposerTexts) {
    struct Texts {
        const char* page;
        const char* description;
        const char* nationalite;
        const char* trait;
    };
    const Texts texts[] = {
        {"Form_albeniz", "Isaac Albéniz", "Compositeur espagnol", "1860 - 1909"},
        {"Form_bach", "Johann Sebastian Bach", "Compositeur allemand", "1685 - 1750"},
        {"Form_beethoven", "Ludwig van Beethoven", "Compositeur allemand", "1770 - 1827"},
        {"Form_berlioz", "Hector Berlioz", "Compositeur français", "1803 - 1869"},
        {"Form_bizet", "Georges Bizet", "Compositeur français", "1838 - 1875"},
        {"Form_boccherini", "Luigi Boccherini", "Compositeur italien", "1743 - 1805"},
        {"Form_borodine", "Alexandre Borodine", "Compositeur russe", "1833 - 1887"},
        {"Form_brahms", "Johannes Brahms", "Compositeur allemand", "1833 - 1897"},
        {"Form_bruckner", "Anton Bruckner", "Compositeur autrichien", "1824 - 1896"},
        {"Form_chabrier", "Emmanuel Chabrier", "Compositeur français", "1841 -1894"},
        {"Form_chopin", "Frédéric Chopin", "Compositeur polonais", "1810 - 1849"},
        {"Form_debussy", "Claude Debussy", "Compositeur français", "1862 - 1918"},
        {"Form_delibes", "Léo Delibes", "Compositeur français", "1836 - 1891"},
        {"Form_dvorak", "Antonin Dvorak", "Compositeur tchèque", "1841 - 1904"},
        {"Form_faure", "Gabriel Fauré", "Compositeur français", "1845 - 1924"},
        {"Form_gounod", "Charles Gounod", "Compositeur français", "1818 - 1893"},
        {"Form_grieg", "Edvard Grieg", "Compositeur norvégien", "1843 - 1907"},
        {"Form_haendel", "Georg Friedrich Haendel", "Compositeur allemand", "1685 - 1759"},
        {"Form_haydn", "Franz Joseph Haydn", "Compositeur autrichien", "1732 - 1809"},
        {"Form_janacek", "Leos Janacek", "Compositeur tchèque", "1854 - 1928"},
        {"Form_joplin", "Scott Joplin", "Compositeur américain", "1868 - 1917"},
        {"Form_lalo", "Edouard Lalo", "Compositeur français", "1823 - 1892"},
        {"Form_liszt", "Franz Liszt", "Compositeur hongrois", "1811 - 1886"},
        {"Form_mahler", "Gustav Mahler", "Compositeur autrichien", "1860 - 1911"},
        {"Form_mendelssohn", "Félix Mendelssohn-Bartoldy", "Compositeur allemand", "1809 - 1847"},
        {"Form_moussorgski", "Modest Moussorgski", "Compositeur russe", "1839 - 1881"},
        {"Form_mozart", "Wolfgang Amadeus Mozart", "Compositeur autrichien", "1756 - 1791"},
        {"Form_offenbach", "Jacques Offenbach", "Compositeur français d'origine allemande", "1819-1880"},
        {"Form_puccini", "Giacomo Puccini", "Compositeur italien", "1858 - 1924"},
        {"Form_rossini", "Gioacchino Rossini", "Compositeur italien", "1792 - 1868"},
        {"Form_saintsaens", "Camille Saint-Saëns", "Compositeur français", "1835 - 1921"},
        {"Form_satie", "Erik Satie", "Compositeur français ", "1866 - 1925"},
        {"Form_schubert", "Franz Schubert", "Compositeur autrichien", "1797 - 1828"},
        {"Form_schumann", "Robert Schumann", "Compositeur allemand", "1810 - 1856"},
        {"Form_smetana", "Bedrich Smetana", "Compositeur tchèque", "1824 - 1884"},
        {"Form_straussjf", "Johann Strauss (fils)", "Compositeur autrichien", "1825 - 1899"},
        {"Form_straussjp", "Johann Strauss (Père)", "Compositeur autrichien", "1804 - 1849"},
        {"Form_tchaikovski", "Piotr Ilitch Tchaïkovski ", "Compositeur russe ", "1840 - 1893"},
        {"Form_verdi", "Giuseppe Verdi", "Compositeur italien", "1813 - 1901"},
        {"Form_wagner", "Richard Wagner", "Compositeur allemand", "1813 - 1883"},
    };
    // Page-turn setting "non" while each composer page is loaded to read its captions.
    Start("non");
    int composerPages = 0;
    for (const pages::ListeningPageEntry& e : pages::ListeningPages()) composerPages += e.table->composerPage();
    // The table has one row for each composer page of the list: 40.
    EXPECT_EQ(composerPages, int(std::size(texts)));
    for (const Texts& t : texts) {
        SCOPED_TRACE(t.page);
        const pages::ListeningPageEntry* e = pages::FindListeningPage(Q(t.page));
        ASSERT_NE(e, nullptr);
        pages::ListeningPage& page = e->get();
        // Captions are compared exactly, including the trailing spaces and the dashes without
        // spaces as written in the table.
        EXPECT_EQ(page.Label_description->Caption(), Q(t.description));
        EXPECT_EQ(page.Label_nationalite->Caption(), Q(t.nationalite));
        EXPECT_EQ(page.Label_trait->Caption(), Q(t.trait));
    }
}

// Places and looks that depart from their role, kept as designed (a label narrower than its
// caption keeps its box; works with a heading's look are works).
TEST_F(PagesTest, DesignDepartures) {
    // r is in the same design units as Left, Top, Width and Height. A size of 0 means the control
    // is not a label.
    struct Case {
        const char* page;
        const char* control;
        QRectF r;
        double size;  // 0: not a label
        Align align;
        bool hand;
    };
    const Case cases[] = {
        {"Form_bizet", "Label_carmen", {960, 6743, 2775, 375}, 12, Align::Left, true},
        {"Form_chopin", "Label_op18", {960, 4043, 3615, 495}, 9.75, Align::Left, true},
        {"Form_borodine", "Label_dp", {2160, 2693, 1335, 255}, 9.75, Align::Center, true},
        {"Form_borodine", "Label3", {1080, 2033, 3615, 675}, 12, Align::Center, false},
        {"Form_delibes", "Label_syl2", {960, 3960, 855, 255}, 9.75, Align::Left, true},
        {"Form_schumann", "Label_se05", {960, 2640, 1095, 255}, 9.75, Align::Left, true},
        {"Form_tchaikovski_ballet", "Label_romeo", {1800, 720, 2055, 375}, 12, Align::Center, true},
        {"Form_tchaikovski_ballet", "Label_belle", {1440, 1440, 2775, 375}, 12, Align::Center, true},
        {"Form_tchaikovski_ballet", "Label2", {2160, 120, 1215, 255}, 12, Align::Center, false},
        {"Form_rossini", "Label_barbier", {2040, 3930, 1575, 975}, 12, Align::Center, true},
        {"Form_straussjf", "Label_cs", {1440, 3743, 2655, 615}, 11.25, Align::Center, true},
        {"Form_straussjp", "Label_mr", {1440, 3563, 2775, 375}, 12, Align::Center, true},
        {"Form_chabrier", "Label_espana", {1320, 3480, 3135, 615}, 12, Align::Center, true},
        {"Form_mozart", "Label_oeuvres", {1920, 3360, 1935, 375}, 12, Align::Center, true},
        {"Form_mozart_symphonies", "Label_aveverum", {6240, 6120, 2175, 375}, 12, Align::Left, true},
        {"Form_faure", "Label_trait", {1320, 3953, 3015, 375}, 12, Align::Center, false},
        {"Form_puccini", "Label_description", {720, 3203, 4215, 375}, 12, Align::Center, false},
        {"Form_saintsaens", "Label_nationalite", {660, 3563, 4215, 375}, 12, Align::Center, false},
        {"Form_tchaikovski", "Label_description", {6000, 5603, 4215, 375}, 12, Align::Center, false},
        {"Form_straussjf", "Label_trait", {6720, 6360, 3015, 375}, 12, Align::Center, false},
    };
    Start("non");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.control);
        pages::ListeningPage& page = pages::FindListeningPage(Q(c.page))->get();
        Label* l = page.label(Q(c.control));
        ASSERT_NE(l, nullptr);
        // Compared as a QRectF, so a position that lost or gained a fraction would fail.
        EXPECT_EQ(QRectF(l->Left(), l->Top(), l->Width(), l->Height()), c.r);
        // The design point size is kept, for example 9.75, whatever font is drawn.
        EXPECT_EQ(l->font().size, c.size);
        EXPECT_EQ(l->Alignment(), c.align);
        // WA_SetCursor is set only where the hand pointer was given; the cases with hand false
        // must keep the default pointer.
        EXPECT_EQ(l->widget()->testAttribute(Qt::WA_SetCursor), c.hand);
    }
    // The reset command where it departs, and the portraits off their default place.
    EXPECT_EQ(QPointF(Form_borodine->Command_3d0->Left(), Form_borodine->Command_3d0->Top()), QPointF(12360, 1080));
    EXPECT_EQ(QPointF(Form_mozart_symphonies->Command_3d0->Left(), Form_mozart_symphonies->Command_3d0->Top()), QPointF(12960, 1800));
    EXPECT_EQ(QPointF(Form_tchaikovski->portrait->Left(), Form_tchaikovski->portrait->Top()), QPointF(6360, 803));
    EXPECT_EQ(QPointF(Form_satie->portrait->Left(), Form_satie->portrait->Top()), QPointF(6480, 1373));
    // Labels without an action keep the default pointer on every page.
    for (const pages::ListeningPageEntry& e : pages::ListeningPages())
        for (const pages::HeadingRow& h : e.table->headings) EXPECT_FALSE(e.get().label(Q(h.name))->widget()->testAttribute(Qt::WA_SetCursor)) << h.name;
}
