// The set-up of a question: the reset, the clues from the set-up page, the clues by chance
// with their exact draw order, the two layouts and the full-size portrait, and the mode-3 name
// form that applies to the next question.
#include <optional>

#include "quiz_fixture.h"
#include "tirages.h"

using namespace testing_support;

namespace {

// Where the clues stand and which show.
struct Vue {
    bool portrait, nationalite, naissance, trait, deces, oeuvre;
    double largeur, hauteur, gauche;           // portrait
    double hautDescription, hautNationalite, hautDates;
    double gaucheNaissance, gaucheDeces;
    bool operator==(const Vue&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Vue& v) {
    return os << "shown P" << v.portrait << " N" << v.nationalite << " B" << v.naissance << " -" << v.trait << " D" << v.deces << " O" << v.oeuvre
              << " portrait " << v.largeur << "x" << v.hauteur << " @" << v.gauche << " tops " << v.hautDescription << "/" << v.hautNationalite << "/"
              << v.hautDates << " dates @" << v.gaucheNaissance << "," << v.gaucheDeces;
}

struct Disposition {
    double largeur, hauteur, gauche, hautDescription, hautNationalite, hautDates;
};
constexpr Disposition kOeuvre{2552, 3487, 7450, 4680, 5040, 5400};
constexpr Disposition kSansOeuvre{3480, 4755, 6960, 5880, 6240, 6600};
constexpr Disposition kPleineTaille{3480, 4755, 6960, 4680, 5040, 5400};  // after the work layout

// The expected view: shown clues as "PNBDO" letters, a layout, and whether both dates stand.
Vue Attendu(const std::string& montres, Disposition d) {
    auto a = [&](char c) { return montres.find(c) != std::string::npos; };
    const bool deux = a('B') && a('D');
    return {a('P'), a('N'), a('B'), deux, a('D'), a('O'), d.largeur, d.hauteur, d.gauche, d.hautDescription, d.hautNationalite, d.hautDates,
            deux ? 7080.0 : 7800.0, deux ? 8760.0 : 7800.0};
}

class SetupTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        auto& f = *Form_portraits;
        f.Command1.Click = [] { Form_portraits->Command1_Click(); };
        Form_music->Command_play.Click = [this] { pieces.push_back(Form_music->Label_titre.Caption()); };
        f.Label_montrer.setCaption("montrer");
        f.Label_check_nom.setCaption("0");
        f.Check_musique.setValue(0);
        f.Check_description_musique.setValue(0);
    }

    static Vue Lire() {
        auto& f = *Form_portraits;
        return {f.portrait.Visible(),       f.Label_nationalite.Visible(), f.Label_naissance.Visible(), f.Label_trait.Visible(),
                f.Label_deces.Visible(),    f.Label_oeuvre.Visible(),      f.portrait.Width(),          f.portrait.Height(),
                f.portrait.Left(),          f.Label_description.Top(),     f.Label_nationalite.Top(),   f.Label_naissance.Top(),
                f.Label_naissance.Left(),   f.Label_deces.Left()};
    }

    // The clue boxes of a set-up page, set as a player would leave them: P N B D O M T.
    static void Boites(int mode, const std::string& coches) {
        auto v = [&](char c) { return coches.find(c) != std::string::npos ? 1 : 0; };
        CheckBox *tambrel, *portrait, *nationalite, *naissance, *deces, *oeuvre, *musique, *titre;
        if (mode == 1) {
            auto& p = *Form_jeu1;
            tambrel = &p.Check_tambrel, portrait = &p.Check_portrait, nationalite = &p.Check_nationalite, naissance = &p.Check_naissance;
            deces = &p.Check_deces, oeuvre = &p.Check_oeuvre, musique = &p.Check_musique, titre = &p.Check_description_musique;
        } else {
            auto& p = *Form_jeu2;
            tambrel = &p.Check_tambrel2, portrait = &p.Check_portrait2, nationalite = &p.Check_nationalite2, naissance = &p.Check_naissance2;
            deces = &p.Check_deces2, oeuvre = &p.Check_oeuvre2, musique = &p.Check_musique2, titre = &p.Check_description_musique2;
        }
        tambrel->setValue(0);
        portrait->setValue(v('P'));
        nationalite->setValue(v('N'));
        naissance->setValue(v('B'));
        deces->setValue(v('D'));
        oeuvre->setValue(v('O'));
        musique->setValue(v('M'));
        titre->setValue(v('T'));
    }

    static int BlancsVisibles() {
        int n = 0;
        for (int i = 0; i < 26; ++i) n += Form_portraits->CV[i].Visible();
        return n;
    }

    static void ViderSlots() {
        auto& f = *Form_portraits;
        for (int i = 0; i < 26; ++i) {
            f.CV[i].setVisible(false);
            f.CR[i].setVisible(false);
            f.CR[i].setCaption("");
        }
    }

    static void Question(const QString& mode) {
        Form_portraits->Label_jeu.setCaption(mode);
        Form_portraits->Command1.setValue(true);
    }

    std::vector<QString> pieces;
};

TEST_F(SetupTest, CluesFromTheSetUpPage) {
    struct Cas {
        int mode;
        const char* coches;  // boxes ticked on the page
        int musique;         // the window's music box, as the game start left it
        const char* montres;
        Disposition disposition;
        bool joue;
    };
    const Cas cas[] = {
        {1, "PNBDO", 0, "PNBDO", kOeuvre, false},       // the page as designed
        {1, "PB", 0, "PB", kSansOeuvre, false},         // birth alone stays at 7800, no dash
        {1, "PD", 0, "PD", kSansOeuvre, false},
        {1, "PO", 0, "PO", kPleineTaille, false},       // the work alone: full-size portrait
        {1, "O", 0, "O", kPleineTaille, false},
        {2, "PNBDMT", 1, "PNBDO", kOeuvre, true},       // the title in the work layout
        {2, "PNBDM", 1, "PNBD", kSansOeuvre, true},     // music without its title
        {2, "PMT", 1, "PO", kPleineTaille, true},
        {1, "", 0, "", kSansOeuvre, false},             // no clue at all, the name still laid
    };
    auto& f = *Form_portraits;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " boxes " << c.coches);
        pieces.clear();
        ViderSlots();
        Boites(c.mode, c.coches);
        f.Check_musique.setValue(c.musique);
        f.Label_montrer.setCaption("montrer");
        Tirages tirages({}, 0.0);  // the first entry of the list, every record draw its first value
        Question(QString::number(c.mode));
        EXPECT_EQ(Lire(), Attendu(c.montres, c.disposition));
        EXPECT_EQ(f.Label_montrer.Caption(), c.musique ? "albeniz" : "adam");
        EXPECT_EQ(pieces.size(), c.joue ? 1u : 0u);
        EXPECT_GT(BlancsVisibles(), 0);
        EXPECT_EQ(f.Label_description.Caption(), "");
        if (c.joue && std::string(c.coches).find('T') != std::string::npos) {
            EXPECT_EQ(f.Label_oeuvre.Caption(), "Prélude, extrait de España (op. 165)");
        }
    }
}

// Values of the draws: a coin flip and the work draw.
constexpr double kPile = 0.25, kFace = 0.75;  // 0 and 1
double Oeuvre(int v) { return Tirages::Valeur(v, 3); }
const double kChabrier = Tirages::Valeur(9, 40);  // one portrait, one sentence, one piece: no draw of its own

TEST_F(SetupTest, ByChanceEveryFlipReseedsInItsOrderAndTheDrawContinuesTheSequence) {
    auto& f = *Form_portraits;
    for (int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        pieces.clear();
        Form_jeu1->Check_tambrel.setValue(1);
        f.Label_check_nom.setCaption("0");
        f.Label_montrer.setCaption("montrer");
        // music, title, composer, portrait, nationality, birth, death, work (, name)
        std::vector<double> v{kFace, kFace, kChabrier, kPile, kFace, kPile, kPile, Oeuvre(0)};
        if (mode == 3) v.push_back(kFace);
        Tirages tirages(v);
        Question(QString::number(mode));
        std::vector<int> reseeds{1, 2, 2, 3, 4, 5, 6, 7};
        if (mode == 3) reseeds.push_back(8);
        EXPECT_EQ(tirages.reseeds(), reseeds);
        EXPECT_EQ(f.Check_musique.Value(), 1);
        EXPECT_EQ(f.Check_description_musique.Value(), 1);
        EXPECT_EQ(f.Label_montrer.Caption(), "chabrier");
        EXPECT_EQ(pieces, (std::vector<QString>{"chabrier_espana"}));
        EXPECT_EQ(Lire(), Attendu("PBDO", kOeuvre));  // the title replaces the work draw's choice
        EXPECT_EQ(f.Label_oeuvre.Caption(), "España, rhapsodie pour orchestre");
        EXPECT_EQ(f.Label_check_nom.Caption(), mode == 3 ? "1" : "0");
        EXPECT_EQ(f.tirage, mode == 3 ? 1 : 0);
    }
}

TEST_F(SetupTest, ByChanceCluesAndLayouts) {
    struct Cas {
        const char* nom;
        std::vector<double> tirages;  // after the composer draw: portrait, nationality, birth, death, work
        bool musique, titre;
        const char* montres;
        Disposition disposition;
    };
    const Cas cas[] = {
        {"music without title, every clue hidden", {kFace, kFace, kFace, kFace, Oeuvre(1)}, true, false, "", kSansOeuvre},
        {"music with title, text clues hidden", {kPile, kFace, kFace, kFace, Oeuvre(0)}, true, true, "PO", kPleineTaille},
        {"music with title, nothing else", {kFace, kFace, kFace, kFace, Oeuvre(2)}, true, true, "O", kPleineTaille},
        {"no music, work draw 1", {kPile, kPile, kFace, kFace, Oeuvre(1)}, false, false, "PNO", kOeuvre},
        {"no music, work draw 1, work alone", {kPile, kFace, kFace, kFace, Oeuvre(1)}, false, false, "PO", kPleineTaille},
        {"no music, work draw 0", {kPile, kPile, kPile, kPile, Oeuvre(0)}, false, false, "PNBD", kSansOeuvre},
        {"no music, work draw 2", {kPile, kPile, kPile, kPile, Oeuvre(2)}, false, false, "PNBD", kSansOeuvre},
    };
    auto& f = *Form_portraits;
    Form_jeu2->Check_tambrel2.setValue(1);
    for (const Cas& c : cas) {
        for (const Disposition& avant : {kOeuvre, kSansOeuvre}) {
            SCOPED_TRACE(c.nom);
            // A layout left by the previous question must not leak into this one.
            f.portrait.setWidth(avant.largeur);
            f.portrait.setHeight(avant.hauteur);
            f.portrait.setLeft(avant.gauche);
            f.Label_description.setTop(avant.hautDescription);
            f.Label_montrer.setCaption("montrer");
            std::vector<double> v;
            if (c.musique)
                v = {kFace, c.titre ? kFace : kPile, kChabrier};
            else
                v = {kPile, 0.0};  // adam: no draw of its own
            v.insert(v.end(), c.tirages.begin(), c.tirages.end());
            Tirages tirages(v);
            Question("2");
            EXPECT_EQ(tirages.appels(), int(v.size()));
            EXPECT_EQ(Lire(), Attendu(c.montres, c.disposition));
            if (!c.musique && Lire().oeuvre) {
                EXPECT_EQ(f.Label_oeuvre.Caption(), "Il a composé le ballet Giselle (1841)");
            }
        }
    }
}

TEST_F(SetupTest, TheModeThreeNameFlipDecidesTheNextQuestionsNameForm) {
    auto& f = *Form_portraits;
    f.Label_check_nom.setCaption("0");
    {
        // adam, the full name laid; the flip then asks for the surname.
        Tirages tirages({kPile, 0.0, kPile, kPile, kPile, kPile, Oeuvre(0), kFace});
        Question("3");
    }
    EXPECT_EQ(f.Label_montrer.Caption(), "adam");
    EXPECT_EQ(BlancsVisibles(), 18);
    EXPECT_TRUE(f.CR[10].Visible());
    EXPECT_EQ(f.Label_check_nom.Caption(), "1");

    ViderSlots();
    {
        // albeniz (its portrait draw takes 0), the surname at slots 11-17.
        Tirages tirages({kPile, Tirages::Valeur(1, 104), 0.0, kPile, kPile, kPile, kPile, Oeuvre(0), kPile});
        Question("3");
    }
    EXPECT_EQ(f.Label_montrer.Caption(), "albeniz");
    for (int i = 0; i < 26; ++i) EXPECT_EQ(f.CV[i].Visible(), i >= 11 && i <= 17) << i;
    EXPECT_EQ(f.Label_check_nom.Caption(), "0");
}

TEST_F(SetupTest, AnUnexpectedModeOrChoiceBoxRunsTheResetOnly) {
    auto& f = *Form_portraits;
    for (const char* mode : {"jeu", "", "1 ", "4", "1"}) {
        SCOPED_TRACE(mode);
        Form_jeu1->Check_tambrel.setValue(std::string(mode) == "1" ? 2 : 0);
        for (Control* c : {static_cast<Control*>(&f.portrait), static_cast<Control*>(&f.Label_nationalite), static_cast<Control*>(&f.Label_naissance),
                           static_cast<Control*>(&f.Label_deces), static_cast<Control*>(&f.Label_oeuvre), static_cast<Control*>(&f.Label_trait)})
            c->setVisible(true);
        f.Label_naissance.setLeft(7080);
        f.Label_deces.setLeft(8760);
        f.Label_description.setCaption("Johann Sebastian Bach");
        f.Label_montrer.setCaption("bach");
        ViderSlots();
        Tirages tirages({});
        Question(mode);
        EXPECT_EQ(tirages.appels(), 0);
        EXPECT_EQ(f.Label_montrer.Caption(), "bach");
        EXPECT_EQ(f.Label_description.Caption(), "");
        EXPECT_EQ(BlancsVisibles(), 0);
        const Vue v = Lire();
        EXPECT_FALSE(v.portrait || v.nationalite || v.naissance || v.trait || v.deces || v.oeuvre);
        EXPECT_EQ(v.gaucheNaissance, 7800);
        EXPECT_EQ(v.gaucheDeces, 7800);
    }
}

TEST_F(SetupTest, AGameStartedFromItsPageShowsARealFirstQuestion) {
    auto& f = *Form_portraits;
    Form_jeu1.Load();
    Tirages tirages({}, 0.0);  // the first composer of the full list, adam
    DemarrerDepuisLaPage(1);
    EXPECT_EQ(f.Label_montrer.Caption(), "adam");
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(BlancsVisibles(), 18);
    EXPECT_TRUE(f.Label_nationalite.Visible());
    EXPECT_TRUE(f.Label_oeuvre.Visible());
}

}  // namespace
