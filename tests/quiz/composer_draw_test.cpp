// The composer draw: both lists entry by entry, the composer on show never drawn again, the
// music box read at every redraw, no reseed of its own, and no hang on a stuck source.
#include <algorithm>
#include <cstring>
#include <string>

#include "quiz/composer_draw.h"
#include "quiz_fixture.h"
#include "tirages.h"

namespace {

class DrawTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        Form_music->Command_play.Click = [] {};
        Form_portraits->Label_check_nom.setCaption("0");
    }
    static QString Cle(std::span<const char* const> liste, int n) { return QString::fromUtf8(liste[size_t(n - 1)]); }
    // Draws once from `montre` with the first value `valeur`; the record's own draws take 0.
    static QString Tirer(const QString& montre, int musique, double valeur) {
        Form_portraits->Label_montrer.setCaption(montre);
        Form_portraits->Check_musique.setValue(musique);
        Tirages tirages({valeur}, 0.0);
        Module_calcul_compositeur_tirage();
        return Form_portraits->Label_montrer.Caption();
    }
};

TEST_F(DrawTest, ListsHoldTheirKeysInTheirOwnOrder) {
    const auto musique = ListeMusique();
    const auto complete = ListeComplete();
    ASSERT_EQ(musique.size(), 40u);
    ASSERT_EQ(complete.size(), 104u);
    // Named places: "offenbach" last in both, "donizetti" behind "duparc", the one accented key.
    const std::pair<int, const char*> placesComplete[] = {{1, "adam"},   {3, "bach"},      {4, "bach_cpe"}, {5, "bach_jc"}, {31, "dukas"},
                                                          {32, "duparc"}, {33, "donizetti"}, {36, "fauré"},  {67, "palestrina"},
                                                          {103, "weber"}, {104, "offenbach"}};
    for (auto [n, cle] : placesComplete) EXPECT_EQ(Cle(complete, n), QString::fromUtf8(cle)) << n;
    const std::pair<int, const char*> placesMusique[] = {{1, "albeniz"}, {2, "bach"}, {15, "fauré"}, {39, "wagner"}, {40, "offenbach"}};
    for (auto [n, cle] : placesMusique) EXPECT_EQ(Cle(musique, n), QString::fromUtf8(cle)) << n;
    // Otherwise in byte order of their keys.
    auto ordonnee = [](std::vector<std::string> v) { return std::is_sorted(v.begin(), v.end()); };
    std::vector<std::string> c(complete.begin(), complete.end() - 1), m(musique.begin(), musique.end() - 1);
    std::swap(c[30], c[32]);  // dukas duparc donizetti -> donizetti duparc dukas
    std::swap(c[31], c[32]);  // -> donizetti dukas duparc
    EXPECT_TRUE(ordonnee(c));
    EXPECT_TRUE(ordonnee(m));
    EXPECT_EQ(Cle(complete, 36).size(), 5);  // precomposed
}

TEST_F(DrawTest, EveryNumberDrawsItsEntryOfTheListTheMusicBoxChooses) {
    for (int musique : {0, 1, 2}) {
        const auto liste = musique == 1 ? ListeMusique() : ListeComplete();
        const int taille = int(liste.size());
        for (int n = 1; n <= taille; ++n)
            EXPECT_EQ(Tirer("montrer", musique, Tirages::Valeur(n - 1, taille)), Cle(liste, n)) << "music " << musique << " n " << n;
    }
}

TEST_F(DrawTest, TheComposerOnShowIsDrawnAgainAndOnlyItIsExcluded) {
    struct Cas {
        const char* montre;
        int musique;
        int premier;  // the number drawn first
        int second;   // the number drawn next, when the first is the one on show
        const char* attendu;
        int tirages;
    };
    const Cas cas[] = {
        {"bach", 1, 2, 5, "bizet", 2},            // bach excluded from the music list
        {"adam", 1, 1, 0, "albeniz", 1},          // adam is not in the music list: nothing excluded
        {"beethoven", 0, 7, 1, "adam", 2},        // excluded from the full list too
        {"montrer", 0, 1, 0, "adam", 1},          // no composer shown yet
        {"Bach", 1, 2, 0, "bach", 1},             // exact comparison
        {"offenbach", 0, 104, 103, "weber", 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.montre);
        auto& f = *Form_portraits;
        f.Label_montrer.setCaption(QString::fromUtf8(c.montre));
        f.Check_musique.setValue(c.musique);
        const int taille = c.musique == 1 ? 40 : 104;
        std::vector<double> v{Tirages::Valeur(c.premier - 1, taille)};
        if (c.tirages == 2) v.push_back(Tirages::Valeur(c.second - 1, taille));
        Tirages tirages(v, 0.0);
        Module_calcul_compositeur_tirage();
        EXPECT_EQ(f.Label_montrer.Caption(), QString::fromUtf8(c.attendu));
        // The draws of the composer come before any reseed: the draw itself never reseeds.
        int avantReseed = 0;
        while (avantReseed < tirages.appels() && tirages.reseeds()[size_t(avantReseed)] == 0) ++avantReseed;
        EXPECT_GE(avantReseed, c.tirages);
    }
}

TEST_F(DrawTest, TheMusicBoxIsReadAgainAtEveryRedraw) {
    auto& f = *Form_portraits;
    f.Label_montrer.setCaption("bach");
    f.Check_musique.setValue(1);
    int appels = 0;
    // The first number draws bach from the music list; by the redraw the box is unticked, so
    // the second number is read in the full list.
    SetRndSource([&] {
        if (++appels == 1) {
            f.Check_musique.setValue(0);
            return Tirages::Valeur(1, 40);
        }
        return appels == 2 ? Tirages::Valeur(0, 104) : 0.0;
    });
    Module_calcul_compositeur_tirage();
    EXPECT_EQ(f.Label_montrer.Caption(), "adam");
    EXPECT_EQ(appels, 2);
}

TEST_F(DrawTest, ASourceStuckOnTheComposerOnShowTakesTheNextEntryInsteadOfHanging) {
    struct Cas {
        const char* montre;
        int musique;
        int n;
        const char* suivant;
    };
    for (const Cas& c : {Cas{"bach", 1, 2, "beethoven"}, Cas{"offenbach", 1, 40, "albeniz"}, Cas{"offenbach", 0, 104, "adam"}}) {
        SCOPED_TRACE(c.montre);
        auto& f = *Form_portraits;
        f.Label_montrer.setCaption(c.montre);
        f.Check_musique.setValue(c.musique);
        const double valeur = Tirages::Valeur(c.n - 1, c.musique == 1 ? 40 : 104);
        int tiragesDuCompositeur = 0;
        const int reseedsAvant = RandomizeCount();
        SetRndSource([&] {
            if (RandomizeCount() == reseedsAvant) ++tiragesDuCompositeur;
            return valeur;
        });
        Module_calcul_compositeur_tirage();
        EXPECT_EQ(f.Label_montrer.Caption(), c.suivant);
        EXPECT_EQ(tiragesDuCompositeur, 1001);  // the draw and 1000 redraws
    }
}

}  // namespace
