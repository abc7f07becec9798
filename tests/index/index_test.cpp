// The three index pages: design, load, navigation between them and back to the menu, and the
// entries' shared look and actions.
#include "../shell/shell_testing.h"
#include "index/form_alphabetique.h"
#include "shell/form_sommaire.h"

using namespace shell_testing;
using namespace testing_support;

namespace {

enum State { NotLoaded, Hidden, Shown };

template <class T>
State StateOf(FormRef<T>& ref) {
    if (!ref.IsLoaded()) return NotLoaded;
    return ref.peek()->Visible() ? Shown : Hidden;
}

class Index : public ShellTest {
protected:
    void Start(const QByteArray& page = "oui") {
        WriteSettings(LineWith(kQuietLine, 2, page));
        StartProgram();
        CountEffects();
    }
};

}  // namespace

TEST_F(Index, NavigationThroughThePagesAndBackToTheMenu) {
    struct Step {
        const char* what;
        std::function<void()> act;
        State p1, p2, p3;
        Form* (*top)();
    };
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
            EXPECT_EQ(effects, page == "oui" ? 1 : 0);  // once, from the control; the loads add none
            EXPECT_EQ(StateOf(Form_alphabetique), s.p1);
            EXPECT_EQ(StateOf(Form_alphabetique2), s.p2);
            EXPECT_EQ(StateOf(Form_alphabetique3), s.p3);
            EXPECT_TRUE(IsActive(*s.top()));
            EXPECT_EQ(Form_sommaire->Enabled(), s.top() == &*Form_sommaire);
        }
        UnloadAllForms();
    }
}

// Page 1 is loaded afresh at each opening; page 2 keeps its state for the whole run; page 3
// shown again from page 2 is the same page.
TEST_F(Index, WhichLoadSequencesRunAgain) {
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
    EXPECT_EQ(Form_alphabetique3->Left(), 45);
    UserClick(Form_alphabetique3->Command_retour);
    UserClick(Form_alphabetique2->Command_retour);
    EXPECT_EQ(Form_alphabetique->Left(), 15);
    UserClick(Form_alphabetique->Command_retour);
    UserClick(Form_sommaire->Label_alphabetique);
    EXPECT_EQ(Form_alphabetique->Left(), (Screen::Width() - 11190) / 2);
    EXPECT_EQ(Form_alphabetique2->Left(), 30);
    EXPECT_TRUE(Form_alphabetique2->Visible());  // shown once, stays shown beneath
    UserClick(Form_alphabetique->Command_suite);
    EXPECT_EQ(Form_alphabetique3->Left(), (Screen::Width() - 11190) / 2);  // page 3 loaded afresh
}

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
        EXPECT_FALSE(p.page.widget()->testAttribute(Qt::WA_SetCursor));
    }
}

// Page 3's right page edge, the window's background and the book's fold do nothing.
TEST_F(Index, BareSurfacesDoNothing) {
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

class Form_entrees_t : public Form {
public:
    static inline const IndexEntryRow rows[] = {
        {"Adam", "Adolphe-Charles Adam (1803-1856)", {915, 345, 3495, 375}, IndexEntryKind::Card, "adam"},
        {"bach", "Jean-Sébastien Bach (1685-1750)", {915, 690, 3255, 615}, IndexEntryKind::Page, "Form_bach"},
    };
    static inline const IndexHeadingRow headings[] = {{'A', {915, 0, 255, 375}}};
    Form_entrees_t() : Form("Form_entrees"), entries(this, rows, headings) { Move(0, 0, 11190, 7500); }
    IndexLabels entries;
};
inline FormRef<Form_entrees_t> Form_entrees;

}  // namespace

TEST(IndexEntries, LookPressedLookAndActionByKind) {
    std::vector<std::string> opened;
    SetIndexOpener(IndexEntryKind::Page, [&](const IndexEntryRow& r) { opened.push_back(std::string("page ") + r.target); });
    Form_entrees.Show();
    auto& f = *Form_entrees;
    ASSERT_EQ(f.entries.entryCount(), 2);
    ASSERT_EQ(f.entries.headingCount(), 1);
    Label& adam = *f.entries.entry("Adam");
    Label& bach = *f.entries.entry("bach");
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
    SetIndexOpener(IndexEntryKind::Page, nullptr);
    SetIndexOpener(IndexEntryKind::Card, nullptr);
}

// The real pages are ready for their rows: none yet.
TEST(IndexEntries, PagesHoldTheirRows) {
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(IndexEntries(page).empty());
        EXPECT_TRUE(IndexHeadings(page).empty());
    }
    EXPECT_EQ(Form_alphabetique->entries.entryCount(), 0);
}
