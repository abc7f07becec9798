// The composer card: its design, its table against the index and the portraits, every card
// entry through the program's own wiring, the page-turn effects, a card filled again while
// open, and the close entry with a card and a listening page left open.
#include <QRegularExpression>
#include <array>
#include <set>

#include "index/composer_cards.h"
#include "index/form_muet.h"
#include "index_testing.h"
#include "pages/pages.h"
#include "platform/picture/respicture.h"
#include "setup_scores/portrait_table.h"

using namespace index_testing;
using namespace shell_testing;
using namespace testing_support;

namespace {

using Places = std::array<double, 3>;  // Left of the birth text, the dash and the death text
constexpr Places kDesignPlaces{1320, 2760, 3000}, kMovedPlaces{1830, 3270, 3510};

Places PlacesOf(Form_muet_t& f) { return {f.Label_naissance.Left(), f.Label_trait.Left(), f.Label_deces.Left()}; }

class Card : public IndexTest {};

}  // namespace

TEST(ComposerCards, TableAgainstTheIndexAndThePortraits) {
    const auto cards = ComposerCards();
    ASSERT_EQ(cards.size(), 64u);
    std::set<QString> portraits;
    for (const char* name : brevan::kPortraitNames) portraits.insert(QString::fromUtf8(name).toLower());
    std::set<std::string> named, moving;
    // Every card entry names one row; its caption holds the row's name and years.
    const QRegularExpression years(QStringLiteral("^(.*) \\((Vers )?(\\d{4})- ?(\\d{4})\\)$"));
    for (int page = 1; page <= 3; ++page) {
        for (const IndexEntryRow& entry : IndexEntries(page)) {
            if (entry.kind != IndexEntryKind::Card) continue;
            SCOPED_TRACE(entry.key);
            const ComposerCard* card = FindComposerCard(entry.target);
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(named.insert(card->portrait).second);
            EXPECT_TRUE(portraits.count(QString::fromUtf8(card->portrait)));  // a portrait of the program
            EXPECT_EQ(QString::fromUtf8(card->portrait), QString::fromUtf8(card->portrait).toLower());
            const auto m = years.match(QString::fromUtf8(entry.caption));
            ASSERT_TRUE(m.hasMatch());
            EXPECT_TRUE(QString::fromUtf8(entry.caption).startsWith(QString::fromUtf8(card->name)));
            const bool vers = !m.captured(2).isEmpty();
            const QString birth = QString::fromUtf8(card->birth);
            EXPECT_TRUE(birth == (vers ? "Né vers " : "") + m.captured(3) || birth == m.captured(3) + " ") << card->birth;
            EXPECT_EQ(QString::fromUtf8(card->death), m.captured(4));
            EXPECT_EQ(card->movesDates, vers);
            EXPECT_EQ(card->movesDates, birth.startsWith(QStringLiteral("Né vers ")));
            EXPECT_TRUE(QString::fromUtf8(card->nationality).startsWith(QStringLiteral("Compositeur")));
            if (card->movesDates) moving.insert(card->portrait);
        }
    }
    EXPECT_EQ(named.size(), 64u);
    EXPECT_EQ(moving, (std::set<std::string>{"despres", "lassus", "palestrina"}));
    EXPECT_EQ(FindComposerCard("Bartok"), nullptr);  // entries name their rows exactly

    // The texts that differ from what a reader would expect: trailing blanks, plurals, suffixes.
    struct Case {
        const char* portrait;
        const char* ComposerCard::*field;
        const char* text;
    };
    const Case cases[] = {
        {"bach_jc", &ComposerCard::name, "Johann Christian Bach "},
        {"bellini", &ComposerCard::nationality, "Compositeur italien "},
        {"britten", &ComposerCard::nationality, "Compositeur anglais "},
        {"busoni", &ComposerCard::nationality, "Compositeur italien"},
        {"donizetti", &ComposerCard::nationality, "Compositeur italien"},
        {"glinka", &ComposerCard::nationality, "Compositeur russe "},
        {"indy", &ComposerCard::nationality, "Compositeur français "},
        {"monteverdi", &ComposerCard::birth, "1567 "},
        {"pergolese", &ComposerCard::birth, "1710 "},
        {"pergolese", &ComposerCard::name, "Giovanni Battista Pergolesi"},
        {"lully", &ComposerCard::nationality, "Compositeurs français d'origine italienne"},
        {"franck", &ComposerCard::nationality, "Compositeur belge naturalisé français"},
        {"varese", &ComposerCard::nationality, "Compositeur américain d'origine française"},
        {"despres", &ComposerCard::birth, "Né vers 1440"},
        {"palestrina", &ComposerCard::birth, "Né vers 1525"},
        {"scarlatti", &ComposerCard::name, "Alessandro Scarlatti"},
        {"scarlatti_d", &ComposerCard::name, "Domenico Scarlatti"},
        {"rimski", &ComposerCard::name, "Nikolaï Andréïévitch Rimski-Korsakov"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portrait);
        const ComposerCard* card = FindComposerCard(c.portrait);
        ASSERT_NE(card, nullptr);
        EXPECT_STREQ(card->*c.field, c.text);
    }
}

TEST_F(Card, Design) {
    Start("non");
    Form_muet_t& f = *Form_muet;
    EXPECT_EQ(QRectF(f.Left(), f.Top(), f.Width(), f.Height()), QRectF((Screen::Width() - 11190) / 2, (Screen::Height() - 7500) / 2, 11190, 7500));
    EXPECT_TRUE(f.widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(f.picture().image(), LoadPictureResource("autre", "fond_coupe").image());
    struct Text {
        Label& label;
        Rect r;
        const char* caption;
        Align align;
    };
    const Text texts[] = {
        {f.Label_description, {840, 2880, 4215, 375}, "Béla Bartok", Align::Center},
        {f.Label_nationalite, {840, 3240, 4215, 375}, "Compositeur hongrois", Align::Center},
        {f.Label_naissance, {1320, 3600, 1455, 375}, "0000", Align::Right},
        {f.Label_trait, {2760, 3600, 255, 375}, "-", Align::Center},
        {f.Label_deces, {3000, 3600, 1695, 375}, "0000", Align::Left},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.caption);
        EXPECT_EQ(QRectF(t.label.Left(), t.label.Top(), t.label.Width(), t.label.Height()), QRectF(t.r.left, t.r.top, t.r.width, t.r.height));
        EXPECT_EQ(t.label.Caption(), QString::fromUtf8(t.caption));
        EXPECT_EQ(t.label.Alignment(), t.align);
        EXPECT_EQ(t.label.font().name, "Times New Roman");
        EXPECT_EQ(t.label.font().size, 12);
        EXPECT_TRUE(t.label.font().bold);
        EXPECT_FALSE(t.label.font().italic);
        EXPECT_EQ(t.label.ForeColor(), RGB(128, 64, 64));
        EXPECT_EQ(t.label.BorderStyle(), 0);
        EXPECT_FALSE(t.label.widget()->testAttribute(Qt::WA_SetCursor));
    }
    EXPECT_EQ(QRectF(f.portrait.Left(), f.portrait.Top(), f.portrait.Width(), f.portrait.Height()), QRectF(6480, 1050, 3480, 4755));
    EXPECT_EQ(f.portrait.BorderStyle(), 1);
    EXPECT_TRUE(f.portrait.Stretch());
    EXPECT_TRUE(f.portrait.picture().isNull());
    EXPECT_EQ(QRectF(f.Command_retour.Left(), f.Command_retour.Top(), f.Command_retour.Width(), f.Command_retour.Height()), QRectF(0, 0, 420, 7545));
    EXPECT_EQ(f.Command_retour.ToolTipText(), QString::fromUtf8("Retour à la page précédente"));
    EXPECT_TRUE(f.Command_retour.widget()->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(f.Command_retour.picture().isNull());
}

// Every one of the 64 card entries, clicked on its index page as the user does: one effect as
// the card opens, the card on top filled with the row's portrait and texts and its date line in
// place, then one effect as the back control closes it and uncovers the index page unchanged.
// Després, Lassus and Palestrina are each followed by a card at the design places.
TEST_F(Card, EveryCardEntryFillsTheCard) {
    Start("oui");
    int cards = 0;
    for (int n = 1; n <= 3; ++n) {
        if (n == 1) OpenIndexPage(1);
        else UserClick(n == 2 ? Form_alphabetique->Command_suite : Form_alphabetique2->Command_suite);
        IndexPage& page = IndexPageNumber(n);
        page.setLeft(30);  // a reload would centre it again
        for (const IndexEntryRow& entry : IndexEntries(n)) {
            if (entry.kind != IndexEntryKind::Card) continue;
            SCOPED_TRACE(entry.key);
            const ComposerCard& card = *FindComposerCard(entry.target);
            Label& label = *page.entries.entry(QString::fromUtf8(entry.key));
            effects = 0;
            UserClick(label);
            EXPECT_EQ(effects, 1);
            EXPECT_EQ(label.BorderStyle(), 0);
            ASSERT_TRUE(Form_muet.IsLoaded());
            Form_muet_t& f = *Form_muet;
            EXPECT_TRUE(IsActive(f));
            EXPECT_EQ(f.Left(), (Screen::Width() - 11190) / 2);
            EXPECT_EQ(f.Label_description.Caption().toUtf8(), QByteArray(card.name));
            EXPECT_EQ(f.Label_nationalite.Caption().toUtf8(), QByteArray(card.nationality));
            EXPECT_EQ(f.Label_naissance.Caption().toUtf8(), QByteArray(card.birth));
            EXPECT_EQ(f.Label_deces.Caption().toUtf8(), QByteArray(card.death));
            EXPECT_EQ(f.Label_trait.Caption(), "-");
            EXPECT_EQ(PlacesOf(f), card.movesDates ? kMovedPlaces : kDesignPlaces);
            EXPECT_EQ(f.portrait.picture().width(), 230);
            EXPECT_EQ(f.portrait.picture().height(), 315);
            EXPECT_EQ(f.portrait.picture().image(), LoadPictureResource("portraits", QString::fromUtf8(card.portrait)).image());
            EXPECT_TRUE(page.Visible());

            effects = 0;
            UserClick(f.Command_retour);
            EXPECT_EQ(effects, 1);
            EXPECT_FALSE(Form_muet.IsLoaded());
            EXPECT_TRUE(page.Visible());  // uncovered as it was: shown, neither reloaded nor moved
            EXPECT_EQ(page.Left(), 30);
            ++cards;
        }
    }
    EXPECT_EQ(cards, 64);
}

TEST_F(Card, OpensAndClosesWithoutEffectWhenTheSettingSaysNon) {
    Start("non");
    IndexPage& page = OpenIndexPage(1);
    UserClick(*page.entries.entry("franck"));
    EXPECT_EQ(Form_muet->Label_nationalite.Caption(), QString::fromUtf8("Compositeur belge naturalisé français"));
    UserClick(Form_muet->Command_retour);
    EXPECT_FALSE(Form_muet.IsLoaded());
    EXPECT_EQ(effects, 0);
}

// A card entry reached while the card is still open (the index page raised by the desktop)
// fills the same card: no load sequence, so no effect and no centring, but every text, the
// portrait and the date line's places are the new composer's.
TEST_F(Card, FilledAgainWhileOpen) {
    Start("oui");
    IndexPage& page = OpenIndexPage(2);
    UserClick(*page.entries.entry("lassus"));
    Form_muet_t& f = *Form_muet;
    ASSERT_EQ(PlacesOf(f), kMovedPlaces);
    f.setLeft(15);
    struct Step {
        const char* key;
        const char* portrait;
        Places places;
    };
    for (const Step s : {Step{"gluck", "gluck", kDesignPlaces}, Step{"palestrina", "palestrina", kMovedPlaces}, Step{"pergolesi", "pergolese", kDesignPlaces}}) {
        SCOPED_TRACE(s.key);
        const ComposerCard& card = *FindComposerCard(s.portrait);
        effects = 0;
        UserClick(*page.entries.entry(s.key));
        EXPECT_EQ(effects, 0);
        ASSERT_EQ(&*Form_muet, &f);
        EXPECT_EQ(f.Left(), 15);
        EXPECT_EQ(PlacesOf(f), s.places);
        EXPECT_EQ(f.Label_description.Caption().toUtf8(), QByteArray(card.name));
        EXPECT_EQ(f.Label_naissance.Caption().toUtf8(), QByteArray(card.birth));
        EXPECT_EQ(f.portrait.picture().image(), LoadPictureResource("portraits", s.portrait).image());
    }
}

// The desktop brings index page 1 above an open card and an open listening page with its
// sub-page; the user goes back to the menu and closes it: the card and the pages are unloaded
// too and the program ends.
TEST_F(Card, CloseEntryWithACardAndListeningPagesOpen) {
    Start("non");
    IndexPage& page = OpenIndexPage(1);
    UserClick(*page.entries.entry("Adam"));
    Form_alphabetique.Show();
    UserClick(*page.entries.entry("beethoven"));
    UserClick(*Form_beethoven->label("Label_sonates"));
    Form_alphabetique.Show();
    UserClick(Form_alphabetique->Command_retour);
    ASSERT_TRUE(Form_sommaire->Enabled());
    UserClick(Form_sommaire->Label_fermer);
    DoEvents();
    EXPECT_FALSE(Form_muet.IsLoaded());
    EXPECT_FALSE(Form_beethoven.IsLoaded());
    EXPECT_FALSE(Form_beethoven_sonates.IsLoaded());
    EXPECT_EQ(LoadedFormCount(), 0);
}
