// The three index pages: design, load, navigation between them and back to the menu, and the
// entries' shared look and actions.
#include <algorithm>
#include <set>

#include "../shell/shell_testing.h"
#include "index/form_alphabetique.h"
#include "shell/form_sommaire.h"

using namespace shell_testing;
using namespace testing_support;

namespace {

// The three conditions a page can be in, so each navigation step can state page 1, 2 and 3
// together and compare them in one go.
enum State { NotLoaded, Hidden, Shown };

// IsLoaded is checked first, so peek is only reached for a page that is already loaded; a loaded
// page then counts as Shown or Hidden by its visibility.
template <class T>
State StateOf(FormRef<T>& ref) {
    if (!ref.IsLoaded()) return NotLoaded;
    return ref.peek()->Visible() ? Shown : Hidden;
}

// Start writes the settings with the given page value put into field 2 of the quiet line, then
// starts the program; counting of effects begins only after start-up, and each test also resets
// effects to 0 before the action it measures.
class Index : public ShellTest {
protected:
    void Start(const QByteArray& page = "oui") {
        WriteSettings(LineWith(kQuietLine, 2, page));
        StartProgram();
        CountEffects();
    }
};

}  // namespace

// Runs the same six-step walk once with the setting "oui" and once with "non". After each step it
// checks the effect count, all three pages' states and which window is on top and active.
TEST_F(Index, NavigationThroughThePagesAndBackToTheMenu) {
    struct Step {
        const char* what;
        std::function<void()> act;
        State p1, p2, p3;
        // A function rather than a stored pointer, so the top form is looked up only after the
        // step has run and may have loaded it.
        Form* (*top)();
    };
    // Reading the table: entering from the menu loads page 2 but leaves it hidden and page 3
    // unloaded. Going back from page 2 unloads page 3 while pages 1 and 2 stay shown. Going back
    // from page 1 unloads it but leaves page 2 shown beneath the menu.
    const Step steps[] = {
        {"menu entry", [] { UserClick(Form_sommaire->Label_alphabetique); }, Shown, Hidden, NotLoaded, []() -> Form* { return &*Form_alphabetique; }},
        {"next from page 1", [] { UserClick(Form_alphabetique->Command_suite); }, Shown, Shown, Hidden, []() -> Form* { return &*Form_alphabetique2; }},
        {"next from page 2", [] { UserClick(Form_alphabetique2->Command_suite); }, Shown, Shown, Shown, []() -> Form* { return &*Form_alphabetique3; }},
        {"back from page 3", [] { UserClick(Form_alphabetique3->Command_retour); }, Shown, Shown, Shown, []() -> Form* { return &*Form_alphabetique2; }},
        {"back from page 2", [] { UserClick(Form_alphabetique2->Command_retour); }, Shown, Shown, NotLoaded, []() -> Form* { return &*Form_alphabetique; }},
        {"back from page 1", [] { UserClick(Form_alphabetique->Command_retour); }, NotLoaded, Shown, NotLoaded, []() -> Form* { return &*Form_sommaire; }},
    };
    for (const QByteArray page : {"oui", "non"}) {
        Start(page);
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.what) + " " + page.toStdString());
            effects = 0;
            s.act();
            // With "oui" every step counts exactly 1 effect, even the steps that load a page,
            // because the effect comes from the clicked control.
            EXPECT_EQ(effects, page == "oui" ? 1 : 0);  // once, from the control; the loads add none
            EXPECT_EQ(StateOf(Form_alphabetique), s.p1);
            EXPECT_EQ(StateOf(Form_alphabetique2), s.p2);
            EXPECT_EQ(StateOf(Form_alphabetique3), s.p3);
            EXPECT_TRUE(IsActive(*s.top()));
            // The menu is enabled only while it is the top window; while any index page is on top
            // it stays disabled.
            EXPECT_EQ(Form_sommaire->Enabled(), s.top() == &*Form_sommaire);
        }
        // Unloads everything so the "non" pass starts from the same empty state as the "oui" pass.
        UnloadAllForms();
    }
}

// Page 1 is loaded afresh at each opening; page 2 keeps its state for the whole run; page 3
// shown again from page 2 is the same page.
TEST_F(Index, WhichLoadSequencesRunAgain) {
    // Each page is moved off its centred place. A later left that is centred again, here
    // (Screen::Width() - 11190) / 2, shows that its load sequence ran; a left still at 15, 30 or
    // 45 shows it did not.
    Start();
    UserClick(Form_sommaire->Label_alphabetique);
    EXPECT_EQ(Form_alphabetique->Left(), (Screen::Width() - 11190) / 2);
    EXPECT_EQ(Form_alphabetique->Top(), (Screen::Height() - 7500) / 2);
    Form_alphabetique->setLeft(15);
    Form_alphabetique2->setLeft(30);  // a load sequence would centre them again
    UserClick(Form_alphabetique->Command_suite);
    UserClick(Form_alphabetique2->Command_suite);
    Form_alphabetique3->setLeft(45);
    UserClick(Form_alphabetique3->Command_retour);
    UserClick(Form_alphabetique2->Command_suite);
    // Page 3 still has left 45, so going back to page 2 and forward again showed the same loaded
    // page without reloading it.
    EXPECT_EQ(Form_alphabetique3->Left(), 45);
    UserClick(Form_alphabetique3->Command_retour);
    UserClick(Form_alphabetique2->Command_retour);
    // Page 1 kept left 15 through the trip to page 3 and back.
    EXPECT_EQ(Form_alphabetique->Left(), 15);
    UserClick(Form_alphabetique->Command_retour);
    UserClick(Form_sommaire->Label_alphabetique);
    // Going back to the menu unloaded page 1, so reopening it centres it again. Page 2 was never
    // unloaded and keeps its left of 30.
    EXPECT_EQ(Form_alphabetique->Left(), (Screen::Width() - 11190) / 2);
    EXPECT_EQ(Form_alphabetique2->Left(), 30);
    EXPECT_TRUE(Form_alphabetique2->Visible());  // shown once, stays shown beneath
    UserClick(Form_alphabetique->Command_suite);
    // Going back from page 2 unloaded page 3, so reaching it now reloads it and centres it.
    EXPECT_EQ(Form_alphabetique3->Left(), (Screen::Width() - 11190) / 2);  // page 3 loaded afresh
}

// Checks the fixed look of the three pages without starting the program. Page 3 has no next
// control, so its suite pointer is null and those checks are skipped for it.
TEST_F(Index, PagesDesign) {
    struct Page {
        IndexPage& page;
        uint32_t back;
        Image& retour;
        const char* retourTip;
        Image* suite;
        const char* suiteTip;
    };
    const Page pages[] = {
        {*Form_alphabetique, RGB(255, 255, 255), Form_alphabetique->Command_retour, "Retour au somaire", &Form_alphabetique->Command_suite,
         "Les compositeurs de Glinka à Purcell"},
        {*Form_alphabetique2, RGB(255, 255, 255), Form_alphabetique2->Command_retour, "Les compositeurs de Adam à Gershwin", &Form_alphabetique2->Command_suite,
         "Les compositeurs de Rachmaninov à Weber"},
        {*Form_alphabetique3, RGB(224, 224, 224), Form_alphabetique3->Command_retour, "Les compositeurs de Glinka à Purcell", nullptr, nullptr},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page.Name().toStdString());
        EXPECT_EQ(p.page.Width(), 11190);
        EXPECT_EQ(p.page.Height(), 7500);
        EXPECT_EQ(p.page.BackColor(), p.back);
        EXPECT_TRUE(p.page.widget()->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(QRectF(p.retour.Left(), p.retour.Top(), p.retour.Width(), p.retour.Height()), QRectF(0, 0, 420, 7545));
        EXPECT_EQ(p.retour.ToolTipText(), QString::fromUtf8(p.retourTip));
        EXPECT_TRUE(p.retour.widget()->testAttribute(Qt::WA_SetCursor));
        EXPECT_TRUE(p.retour.picture().isNull());
        if (p.suite) {
            EXPECT_EQ(QRectF(p.suite->Left(), p.suite->Top(), p.suite->Width(), p.suite->Height()), QRectF(10680, 0, 465, 7545));
            EXPECT_EQ(p.suite->ToolTipText(), QString::fromUtf8(p.suiteTip));
            EXPECT_TRUE(p.suite->widget()->testAttribute(Qt::WA_SetCursor));
        }
        // Only the controls set a pointer cursor; the page surface itself never does.
        EXPECT_FALSE(p.page.widget()->testAttribute(Qt::WA_SetCursor));
    }
}

// Page 3's right page edge, the window's background and the book's fold do nothing.
TEST_F(Index, BareSurfacesDoNothing) {
    // The clicks below land in page 3's form coordinates on spots that hold no control. They must
    // count no effect, leave page 3 active and leave page 2 shown beneath it.
    Start();
    UserClick(Form_sommaire->Label_alphabetique);
    UserClick(Form_alphabetique->Command_suite);
    UserClick(Form_alphabetique2->Command_suite);
    effects = 0;
    for (const QPoint at : {QPoint(740, 250), QPoint(373, 250), QPoint(200, 100)}) UserClickForm(*Form_alphabetique3, at);
    EXPECT_EQ(effects, 0);
    EXPECT_TRUE(IsActive(*Form_alphabetique3));
    EXPECT_EQ(StateOf(Form_alphabetique2), Shown);
}

namespace {

// A small stand-alone form fed with one Card row, one Page row and one heading, so the behaviour
// of IndexLabels can be tested apart from the real index pages.
class Form_entrees_t : public Form {
public:
    static inline const IndexEntryRow rows[] = {
        {"Adam", "Adolphe-Charles Adam (1803-1856)", {915, 345, 3495, 375}, IndexEntryKind::Card, "adam"},
        {"bach", "Jean-Sébastien Bach (1685-1750)", {915, 690, 3255, 615}, IndexEntryKind::Page, "Form_bach"},
    };
    static inline const IndexHeadingRow headings[] = {{'A', {915, 0, 255, 375}}};
    // The labels are built in the constructor from the two static tables, on a form the size of an
    // index page.
    Form_entrees_t() : Form("Form_entrees"), entries(this, rows, headings) { Move(0, 0, 11190, 7500); }
    IndexLabels entries;
};
inline FormRef<Form_entrees_t> Form_entrees;

}  // namespace

// Openers are registered for each kind. A click reaches a kind's opener only once that opener is
// set, so the card entry does nothing until a Card opener exists.
TEST(IndexEntries, LookPressedLookAndActionByKind) {
    std::vector<std::string> opened;
    SetIndexOpener(IndexEntryKind::Page, [&](const IndexEntryRow& r) { opened.push_back(std::string("page ") + r.target); });
    Form_entrees.Show();
    auto& f = *Form_entrees;
    ASSERT_EQ(f.entries.entryCount(), 2);
    ASSERT_EQ(f.entries.headingCount(), 1);
    Label& adam = *f.entries.entry("Adam");
    Label& bach = *f.entries.entry("bach");
    // Looking up a key that is not in the rows gives nullptr rather than a label.
    EXPECT_EQ(f.entries.entry("absent"), nullptr);
    EXPECT_EQ(adam.Caption(), "Adolphe-Charles Adam (1803-1856)");
    EXPECT_EQ(QRectF(bach.Left(), bach.Top(), bach.Width(), bach.Height()), QRectF(915, 690, 3255, 615));
    for (Label* l : {&adam, &bach}) {
        EXPECT_EQ(l->font().name, "Times New Roman");
        EXPECT_EQ(l->font().size, 12);
        EXPECT_TRUE(l->font().bold);
        EXPECT_EQ(l->ForeColor(), RGB(128, 64, 64));
        EXPECT_EQ(l->Alignment(), Align::Left);
        EXPECT_EQ(l->BorderStyle(), 0);
        EXPECT_TRUE(l->widget()->testAttribute(Qt::WA_SetCursor));
    }
    // Pressed look: any button, released anywhere; no other entry touched.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        UserPress(adam, b);
        EXPECT_EQ(adam.BorderStyle(), 1);
        EXPECT_EQ(bach.BorderStyle(), 0);
        // The release lands well outside the label and the frame still clears. A press with either
        // button shows the frame, and it touches only the pressed entry.
        UserRelease(adam, b, QPoint(-300, 400));
        EXPECT_EQ(adam.BorderStyle(), 0);
    }
    EXPECT_TRUE(opened.empty());
    UserClick(bach);
    UserClick(adam);  // no card opener yet: nothing
    EXPECT_EQ(opened, std::vector<std::string>{"page Form_bach"});
    SetIndexOpener(IndexEntryKind::Card, [&](const IndexEntryRow& r) { opened.push_back(std::string("card ") + r.target); });
    UserClick(adam);
    EXPECT_EQ(opened, (std::vector<std::string>{"page Form_bach", "card adam"}));
    // Both openers are reset at the end because the lambdas capture the local vector, which dies
    // with this test.
    SetIndexOpener(IndexEntryKind::Page, nullptr);
    SetIndexOpener(IndexEntryKind::Card, nullptr);
}

// The 104 entries and the heading letters of the three pages, checked over the whole table and
// on the built pages, with the captions that are easy to get wrong.
TEST(IndexEntries, TheThreePagesRows) {
    struct Page {
        IndexPage& page;
        int entries, pageEntries;
        const char* letters;
    };
    // Entries and Page-kind entries for each page: 38/15, 34/14 and 32/11. That makes 104 rows
    // with 40 page entries, leaving 104 - 40 = 64 card entries.
    const Page pages[] = {{*Form_alphabetique, 38, 15, "ABCDFG"}, {*Form_alphabetique2, 34, 14, "HIJKLMOP"}, {*Form_alphabetique3, 32, 11, "RSTVW"}};
    // These sets span all three pages, so a key, window or portrait repeated on another page also
    // fails.
    std::set<std::string> keys, windows, portraits;
    for (int n = 1; n <= 3; ++n) {
        const Page& p = pages[n - 1];
        SCOPED_TRACE(p.page.Name().toStdString());
        const auto rows = IndexEntries(n);
        ASSERT_EQ(int(rows.size()), p.entries);
        EXPECT_EQ(p.page.entries.entryCount(), p.entries);
        std::string letters;
        for (const IndexHeadingRow& h : IndexHeadings(n)) {
            letters += h.letter;
            EXPECT_EQ(h.r.width, 255);
            EXPECT_EQ(h.r.height, 375);
        }
        EXPECT_EQ(letters, p.letters);
        EXPECT_EQ(p.page.entries.headingCount(), int(letters.size()));
        int pageEntries = 0;
        // Each row is compared only with the row before it. Starting at left 0 and top -1 puts the
        // first row in the left column, and any top of 0 or more passes.
        double lastLeft = 0, lastTop = -1;
        for (const IndexEntryRow& row : rows) {
            SCOPED_TRACE(row.key);
            EXPECT_TRUE(keys.insert(row.key).second);
            // The built page holds the row's caption byte for byte, at its place.
            const Label* label = p.page.entries.entry(QString::fromUtf8(row.key));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->Caption().toUtf8(), QByteArray(row.caption));
            EXPECT_EQ(QRectF(label->Left(), label->Top(), label->Width(), label->Height()), QRectF(row.r.left, row.r.top, row.r.width, row.r.height));
            // Two columns, each from the top down; widths suit a caption, one or two lines high.
            EXPECT_TRUE(row.r.left == 915 || row.r.left == 6315 || std::string(row.key) == "boccherini");
            // Tops must rise within a column; any two lefts below 1000 count as the left column.
            // For example, a row at (915, 690) after one at (915, 345) passes, while the first row
            // of the right column is not compared with the previous row.
            if (row.r.left == lastLeft || (row.r.left < 1000 && lastLeft < 1000)) {
                EXPECT_GT(row.r.top, lastTop);
            }
            lastLeft = row.r.left;
            lastTop = row.r.top;
            EXPECT_LE(row.r.top, 7200);
            EXPECT_GE(row.r.width, 2415);
            EXPECT_LE(row.r.width, 4215);
            // 375 fits one line and 615 fits two; 315 is the smaller height that bizet and
            // boccherini use.
            EXPECT_TRUE(row.r.height == 375 || row.r.height == 615 || row.r.height == 315);
            if (row.kind == IndexEntryKind::Page) {
                ++pageEntries;
                EXPECT_TRUE(windows.insert(row.target).second);
                EXPECT_TRUE(QByteArray(row.target).startsWith("Form_"));
            } else {
                EXPECT_TRUE(portraits.insert(row.target).second);
            }
        }
        EXPECT_EQ(pageEntries, p.pageEntries);
    }
    EXPECT_EQ(keys.size(), 104u);
    // 40 windows plus 64 portraits equals the 104 keys, so every row is counted exactly once,
    // either as a page or as a card.
    EXPECT_EQ(windows.size(), 40u);
    EXPECT_EQ(portraits.size(), 64u);

    // The named cases: targets that are not the key, heights that are not 375, captions with
    // tabs, an odd blank or a family suffix.
    struct Case {
        int page;
        const char* key;
        const char* caption;
        double height;
        const char* target;
    };
    const Case cases[] = {
        {1, "bizet", "Georges Bizet (1838-1875)\t\t", 315, "Form_bizet"},
        {1, "boccherini", "Luigi Boccherini (1743-1805)", 315, "Form_boccherini"},
        {1, "Bach_JC", "Johann Christian Bach (1735-1782)", 375, "bach_jc"},
        {1, "Albeniz", "Isaac Albéniz (1860-1909)", 375, "Form_albeniz"},
        {1, "fauré", "Gabriel Fauré (1845-1924)", 375, "Form_faure"},
        {1, "despres", "Josquin Després (Vers 1440-1521)", 375, "despres"},
        {2, "palestrina", "Giovanni Pierluigi da Palestrina (Vers 1525-1594)", 615, "palestrina"},
        {2, "pergolesi", "Giovanni Battista Pergolesi (1710-1736)", 375, "pergolese"},
        {2, "poulenc", "Francis Poulenc (1899- 1963)", 375, "poulenc"},
        {3, "rimski", "Nikolaï Andréïévitch Rimski-Korsakov (1844-1908)", 615, "rimski"},
        {3, "scarlatti", "Alessandro Scarlatti - Père (1660-1725)", 375, "scarlatti"},
        {3, "scarlattid", "Domenico Scarlatti -Fils (1685-1757)", 375, "scarlatti_d"},
        {3, "Szymanowski", "Karol Szymanowski (1882-1937)", 375, "szymanowski"},
        {3, "straussjp", "Johann Strauss - Père (1804-1849)", 375, "Form_straussjp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto rows = IndexEntries(c.page);
        // Rows are found by exact key on the stated page, so a case listed under the wrong page
        // fails at the ASSERT.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const IndexEntryRow& r) { return std::string(r.key) == c.key; });
        ASSERT_NE(row, rows.end());
        EXPECT_STREQ(row->caption, c.caption);
        EXPECT_EQ(row->r.height, c.height);
        EXPECT_STREQ(row->target, c.target);
    }
}

// Heading letters look like the entries but answer nothing: no frame, no action, no pointer.
TEST_F(Index, HeadingLettersAnswerNothing) {
    Start();
    std::vector<std::string> opened;
    // Both openers record every call, so any action a heading triggered would show up in opened.
    SetIndexOpener(IndexEntryKind::Card, [&](const IndexEntryRow& r) { opened.push_back(r.target); });
    SetIndexOpener(IndexEntryKind::Page, [&](const IndexEntryRow& r) { opened.push_back(r.target); });
    UserClick(Form_sommaire->Label_alphabetique);
    effects = 0;
    for (Control* c : Form_alphabetique->controls()) {
        auto* heading = dynamic_cast<Label*>(c);
        // Headings are told apart from entries as labels whose caption is a single character.
        if (!heading || heading->Caption().size() != 1) continue;
        SCOPED_TRACE(heading->Caption().toStdString());
        EXPECT_FALSE(heading->widget()->testAttribute(Qt::WA_SetCursor));
        // A right-button press, which frames an entry, must leave a heading unframed.
        UserPress(*heading, Qt::RightButton);
        EXPECT_EQ(heading->BorderStyle(), 0);
        UserRelease(*heading, Qt::RightButton);
        UserClick(*heading);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(effects, 0);
    // Both openers are cleared so the lambdas that capture the local vector do not outlive it.
    SetIndexOpener(IndexEntryKind::Page, nullptr);
    SetIndexOpener(IndexEntryKind::Card, nullptr);
}
