// The main menu: its texts, its outline, its eight entries with their pressed look and
// page-turn effects, the help document, and the shutdown that unloads the other windows.
#include <QDir>
#include <QPainter>

#include "index/form_alphabetique.h"
#include "platform/region/mformperso.h"
#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "shell/form_chargement.h"
#include "shell/form_fond.h"
#include "shell/form_images.h"
#include "shell/form_parametre.h"
#include "shell/form_propos.h"
#include "shell/form_sommaire.h"
#include "shell_testing.h"
#include "sound/form_music.h"

using namespace shell_testing;
using namespace testing_support;

namespace {

class Menu : public ShellTest {
protected:
    void Start(const QByteArray& line = kQuietLine) {
        WriteSettings(line);
        StartProgram();
        CountEffects();
    }
    std::vector<Label*> Entries() {
        auto& m = *Form_sommaire;
        return {&m.Image_jeu1, &m.Image_jeu2, &m.Image_jeu3, &m.Label_alphabetique, &m.Label_propos, &m.Label_parametre, &m.Label_aide, &m.Label_fermer};
    }
};

// A book on a frame of the key colour RGB(119, 69, 34); pixel (0, 0) has another colour, so
// that a key taken from the wrong pixel shows.
Picture Book() {
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(QColor(119, 69, 34));
    QPainter p(&img);
    p.fillRect(QRect(26, 16, 746, 568), QColor(250, 246, 236));
    p.fillRect(QRect(100, 100, 20, 20), QColor(119, 69, 34));  // a hole in the book
    p.end();
    img.setPixel(0, 0, qRgb(0, 0, 0));
    return Picture(img);
}

}  // namespace

TEST_F(Menu, TextsAndEntries) {
    auto& m = *Form_sommaire;
    struct Text {
        Label& label;
        const char* caption;
        Rect r;
        double points;
        bool hand;
    };
    const Text texts[] = {
        {m.Label7, "Brevandor", {7200, 1373, 2655, 975}, 14.25, false},
        {m.Label12, "SOMMAIRE", {6240, 2573, 4695, 375}, 11.25, false},
        {m.Label14, "OPTIONS", {6240, 4973, 4575, 375}, 12, false},
        {m.Label1, "-", {6480, 3053, 255, 375}, 12, false},
        {m.Label2, "-", {6480, 3413, 255, 375}, 12, false},
        {m.Label3, "-", {6480, 3773, 255, 375}, 12, false},
        {m.Label21, "-", {6480, 4133, 255, 375}, 12, false},
        {m.Label22, "-", {6480, 5453, 255, 375}, 12, false},
        {m.Label28, "-", {6480, 5813, 255, 375}, 12, false},
        {m.Label29, "-", {6480, 6173, 255, 375}, 12, false},
        {m.Image_jeu1, "20 questions / 1 joueur", {6720, 3060, 2415, 375}, 12, true},
        {m.Image_jeu2, "20 questions / 2 joueurs", {6720, 3420, 2535, 375}, 12, true},
        {m.Image_jeu3, "Le plus grand score / 1 joueur", {6720, 3773, 3135, 375}, 12, true},
        {m.Label_alphabetique, "Les compositeurs", {6720, 4133, 1935, 375}, 12, true},
        {m.Label_propos, "A propos de ce programme", {6720, 5453, 2895, 375}, 12, true},
        {m.Label_parametre, "Paramétrages", {6720, 5813, 1575, 375}, 12, true},
        {m.Label_aide, "Aide", {6720, 6173, 615, 375}, 12, true},
        {m.Label_fermer, "FERMER LE BREVAN", {7320, 7253, 2535, 375}, 12, true},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.caption);
        EXPECT_EQ(t.label.Caption(), QString::fromUtf8(t.caption));
        EXPECT_EQ(QRectF(t.label.Left(), t.label.Top(), t.label.Width(), t.label.Height()), QRectF(t.r.left, t.r.top, t.r.width, t.r.height));
        EXPECT_EQ(t.label.font().size, t.points);
        EXPECT_TRUE(t.label.font().bold);
        EXPECT_EQ(t.label.ForeColor(), RGB(128, 0, 0));
        EXPECT_EQ(t.label.widget()->testAttribute(Qt::WA_SetCursor), t.hand);
        EXPECT_EQ(t.label.BorderStyle(), 0);
    }
    EXPECT_EQ(m.Label_fermer.Alignment(), Align::Center);
}

// The menu takes the picture store's book and its outline; the key colour is pixel (1, 1).
TEST_F(Menu, TakesThePictureAndOutlineOfTheBook) {
    const Picture book = Book();
    Form_images->picInvisible.setPicture(book);
    auto& m = *Form_sommaire;
    // The book's picture, with the title engraving laid on its first page and nowhere else.
    const QImage shown = m.picture().image().convertToFormat(QImage::Format_RGB32);
    const QImage plain = book.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), plain.size());
    const QRect engraving(80, 48, 300, 500);
    int engraved = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (!engraving.contains(x, y)) ASSERT_EQ(shown.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            else engraved += shown.pixel(x, y) != plain.pixel(x, y);
        }
    EXPECT_GT(engraved, 2000);
    EXPECT_EQ(m.Width(), 12000);
    EXPECT_EQ(m.Height(), 9000);
    EXPECT_EQ(m.Left(), (Screen::Width() - 12000) / 2);
    const QRegion mask = m.widget()->mask();
    EXPECT_EQ(mask, ShapeRegion(book, RGB(119, 69, 34)));
    EXPECT_TRUE(mask.contains(QPoint(0, 0)));     // not the key colour
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));    // the frame is cut away
    EXPECT_FALSE(mask.contains(QPoint(110, 110)));
    EXPECT_TRUE(mask.contains(QPoint(400, 300)));
    EXPECT_FALSE(Form_images->Visible());
}

// Without its picture the menu is left unshaped and empty, and the program goes on.
TEST_F(Menu, MissingBookPictureLeavesTheMenuUnshaped) {
    Form_images->picInvisible.setPicture(Picture());
    EXPECT_TRUE(Form_sommaire->widget()->mask().isEmpty());
    EXPECT_EQ(Form_sommaire->Width(), 12000);
}

TEST_F(Menu, EntriesOpenTheirPagesAndPlayTheEffectWhereTheyShould) {
    struct Case {
        Label& (*entry)();
        int effects;
        std::function<bool()> opened;
        bool menuEnabled;
    };
    const Case cases[] = {
        {[]() -> Label& { return Form_sommaire->Image_jeu1; }, 0, [] { return Form_jeu1->Visible(); }, false},
        {[]() -> Label& { return Form_sommaire->Image_jeu2; }, 0, [] { return Form_jeu2->Visible(); }, false},
        {[]() -> Label& { return Form_sommaire->Image_jeu3; }, 0, [] { return Form_jeu_score->Visible(); }, false},
        {[]() -> Label& { return Form_sommaire->Label_alphabetique; }, 1,
         [] { return Form_alphabetique->Visible() && Form_alphabetique2.IsLoaded() && !Form_alphabetique2->Visible() && !Form_alphabetique3.IsLoaded(); }, false},
        {[]() -> Label& { return Form_sommaire->Label_propos; }, 1, [] { return Form_propos->Visible(); }, false},
        {[]() -> Label& { return Form_sommaire->Label_parametre; }, 1, [] { return Form_parametre->Visible(); }, false},
        {[]() -> Label& { return Form_sommaire->Label_aide; }, 0, [] { return true; }, true},
    };
    for (const QByteArray page : {"oui", "non"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry().Caption().toStdString() + " " + page.toStdString());
            Start(LineWith(kQuietLine, 2, page));
            UserClick(c.entry());
            EXPECT_EQ(effects, page == "oui" ? c.effects : 0);
            EXPECT_TRUE(c.opened());
            EXPECT_EQ(Form_sommaire->Enabled(), c.menuEnabled);
            EXPECT_TRUE(Form_sommaire->Visible());
            effects = 0;
            UnloadAllForms();
        }
    }
}

TEST_F(Menu, PressedLook) {
    Start();
    for (Label* entry : Entries()) {
        SCOPED_TRACE(entry->Caption().toStdString());
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            UserPress(*entry, b);
            EXPECT_EQ(entry->BorderStyle(), 1);
            UserRelease(*entry, b, QPoint(-40, -40));  // released elsewhere: no click
            EXPECT_EQ(entry->BorderStyle(), 0);
        }
    }
    EXPECT_TRUE(Form_sommaire.IsLoaded());
    EXPECT_TRUE(Form_sommaire->Enabled());
    EXPECT_FALSE(Form_propos.IsLoaded());
}

// The about entry plays the effect as the button goes down, even when the click is abandoned.
TEST_F(Menu, AboutEntryPlaysTheEffectOnMouseDown) {
    Start();
    UserPress(Form_sommaire->Label_propos);
    EXPECT_EQ(effects, 1);
    UserRelease(Form_sommaire->Label_propos, Qt::LeftButton, QPoint(-40, -40));
    EXPECT_FALSE(Form_propos.IsLoaded());
    UserClick(Form_sommaire->Label_propos);
    EXPECT_EQ(effects, 2);
    EXPECT_TRUE(Form_propos->Visible());
}

TEST_F(Menu, DisabledWhileAPageFromItIsOpen) {
    Start();
    UserClick(Form_sommaire->Label_parametre);
    ASSERT_FALSE(Form_sommaire->Enabled());
    effects = 0;
    for (Label* entry : Entries()) {
        UserPress(*entry);
        EXPECT_EQ(entry->BorderStyle(), 0);
        UserClick(*entry);
    }
    EXPECT_EQ(effects, 0);
    EXPECT_TRUE(Form_sommaire.IsLoaded());
    EXPECT_FALSE(Form_propos.IsLoaded());
    EXPECT_TRUE(started.empty());
    UserClick(Form_parametre->Command_retour);
    UserClick(Form_sommaire->Label_propos);
    EXPECT_TRUE(Form_propos->Visible());
}

TEST_F(Menu, HelpOpensTheDocumentOfTheCurrentFolderWithoutAWord) {
    Start();
    UserClick(Form_sommaire->Label_aide);  // no document: nothing happens
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(MsgBoxes().empty());
    EXPECT_TRUE(Form_sommaire->Enabled());
    folder->write("aide.pdf", "%PDF-1.4");
    UserClick(Form_sommaire->Label_aide);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (sys::ProgramCommand{"xdg-open", {QDir(folder->path()).absoluteFilePath("aide.pdf")}}));
    // A viewer that cannot be started is not reported either.
    sys::SetProgramStarter([](const QString&, const QStringList&) { return false; });
    UserClick(Form_sommaire->Label_aide);
    EXPECT_TRUE(MsgBoxes().empty());
    EXPECT_TRUE(Form_sommaire->Enabled());
}

// The close entry plays the effect, then unloads the menu, which unloads the thirteen other
// windows in a fixed order; the menu goes last and the program ends.
TEST_F(Menu, CloseEntryUnloadsEveryWindowInOrder) {
    Start(LineWith(kDefaultLine, 0, "stop"));
    Form_music.Load();
    Form_alphabetique3.Load();
    Form_alphabetique.Load();
    Form_alphabetique2.Load();
    Form_jeu2.Load();
    Form_jeu1.Load();
    Form_jeu_score.Load();
    Form_propos.Load();  // not the menu's to unload
    std::vector<QString> order;
    QObject watcher;  // ends the connections with the test
    for (Form* f : LoadedForms()) QObject::connect(f->widget(), &QObject::destroyed, &watcher, [&order, name = f->Name()] { order.push_back(name); });
    UserClick(Form_sommaire->Label_fermer);
    EXPECT_EQ(effects, 1);
    DoEvents();
    EXPECT_EQ(order, (std::vector<QString>{"Form_bruitage", "Form_parametre", "Form_music", "Form_images", "Form_alphabetique", "Form_alphabetique2",
                                           "Form_alphabetique3", "Form_chargement", "Form_portraits", "Form_fond", "Form_jeu_score", "Form_jeu1",
                                           "Form_jeu2", "Form_sommaire"}));
    EXPECT_EQ(LoadedForms().size(), 1u);
    EXPECT_TRUE(Form_propos.IsLoaded());
}

// Windows that were never opened are left alone; the last unload ends the program.
TEST_F(Menu, CloseWithOnlyTheStartupWindowsLoaded) {
    Start(LineWith(kQuietLine, 2, "non"));
    UserClick(Form_sommaire->Label_fermer);
    DoEvents();
    EXPECT_EQ(LoadedFormCount(), 0);
    EXPECT_EQ(effects, 0);
    EXPECT_TRUE(MsgBoxes().empty());
}
