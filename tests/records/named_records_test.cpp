// The records falla..weber through the record routine on their named cases: music questions
// (composers of the music list without pieces, draws and their reseeds, pieces sent twice),
// and the name layouts with "-" and "'".
#include <QStringList>

#include "platform/picture/respicture.h"
#include "records_fixture.h"

using namespace testing_support;

namespace {

double V(int k, int n) { return Tirages::Valeur(k, n); }

TEST_F(RecordTest, LaterRecordsInAMusicQuestion) {
    struct Cas {
        const char* cle;
        std::vector<double> tirages;  // portrait, sentence, piece: those the record draws
        std::vector<int> reseeds;     // reseeds before each draw
        const char* portrait;
        const char* piece;  // nullptr: nothing pressed
        const char* oeuvre;
    };
    const Cas cas[] = {
        // In the music list, without pieces: the player is not touched, the sentence stays.
        {"fauré", {V(2, 3), V(1, 2)}, {1, 2}, "faure03", nullptr,
         "Il a composé une musique de scène pour le drame Pelléas et Mélisande de Maeterlinck (1898)."},
        {"janacek", {}, {}, "janacek", nullptr, "Il a composé l'opéra La Petite Renarde rusée (1921-23)."},
        {"puccini", {V(1, 4)}, {1}, "puccini", nullptr,
         "Il a composé l'opéra Tosca. La première représentation a eu lieu à Rome le 14  janvier 1900."},
        {"saintsaens", {V(8, 9), V(1, 2)}, {1, 2}, "saintsaens09", nullptr,
         "Il a composé le Carnaval des Animaux (1886), pour deux pianos et orchestre de chambre."},
        {"satie", {V(0, 2)}, {1}, "satie", nullptr, "Il a composé ses Trois Gymnopédies en 1888."},
        // One portrait: the sentence and the piece are drawn, each after its own reseed.
        {"joplin", {V(1, 2), V(2, 3)}, {1, 2}, "joplin", "joplin_mlr", "Maple Leaf Rag"},
        // Values 15 and 18 of mozart send the same piece with the same title.
        {"mozart", {V(5, 6), V(0, 6), V(15, 28)}, {1, 2, 3}, "mozart06", "mozart_cp14_1",
         "Premier mouvement du concerto pour piano et orchestre n°14 en mi bémol majeur (K 449)"},
        {"mozart", {V(0, 6), V(5, 6), V(18, 28)}, {1, 2, 3}, "mozart01", "mozart_cp14_1",
         "Premier mouvement du concerto pour piano et orchestre n°14 en mi bémol majeur (K 449)"},
        {"mozart", {0.0, 0.0, V(20, 28)}, {1, 2, 3}, "mozart01", "mozart_cp14_3",
         "Troisième mouvement du concerto pour piano et orchestre n°14 en mi bémol majeur (K 449)"},
        // Three reseeds, one per draw; a title that four pieces share, and the last value.
        {"tchaikovski", {V(2, 3), V(1, 2), V(35, 50)}, {1, 2, 3}, "tchaikovski03", "tchaikovski_cn_dm",
         "Danse des Militons, extrait du ballet Casse-Noisette"},
        {"tchaikovski", {0.0, 0.0, V(12, 50)}, {1, 2, 3}, "tchaikovski01", "tchaikovski_lac14",
         "Scène de l'Acte II du ballet Le Lac des Cygnes"},
        {"tchaikovski", {0.0, 0.0, 0.9999999}, {1, 2, 3}, "tchaikovski01", "tchaikovski_decembre",
         "Décembre: Noël, extrait de Les Saisons (op. 37bis)"},
        // One piece: sent without a draw; the player maps the name to its own resource.
        {"verdi", {V(6, 7), V(3, 6)}, {1, 2}, "verdi07", "verdi_aida2", "Finale du deuxième acte d'Aïda"},
        {"straussjp", {}, {}, "straussjpere", "straussjp_mr", "La Marche de Radetzky"},
        {"straussjf", {V(1, 3), V(0, 3), V(1, 2)}, {1, 2, 3}, "straussjfils02", "straussjf_cs",
         "Ouverture de l'opérette La Chauve-Souris"},
    };
    auto& f = *Form_portraits;
    f.Check_musique.setValue(1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle);
        presses.clear();
        NouvelleQuestion();
        Form_music->Label_titre.setCaption("avant");
        f.Label_oeuvre.setCaption("");
        Tirages tirages(c.tirages);
        Module_compositeurs_appeler(QString::fromUtf8(c.cle));
        EXPECT_EQ(f.Label_montrer.Caption(), QString::fromUtf8(c.cle));
        EXPECT_EQ(tirages.reseeds(), c.reseeds);
        EXPECT_EQ(tirages.reseedsDepuis(), int(c.reseeds.size()));
        EXPECT_EQ(f.portrait.picture().image(), LoadPictureResource("portraits", c.portrait).image()) << c.portrait;
        if (c.piece) {
            ASSERT_EQ(presses.size(), 1u);
            EXPECT_EQ(presses[0].titre, c.piece);
            EXPECT_NE(presses[0].oeuvreAvant, "");  // the sentence was written before the press
        } else {
            EXPECT_TRUE(presses.empty());
            EXPECT_EQ(Form_music->Label_titre.Caption(), "avant");
        }
        EXPECT_EQ(f.Label_oeuvre.Caption(), QString::fromUtf8(c.oeuvre));
    }
    EXPECT_TRUE(MsgBoxes().empty());
}

// Gounod's fourteen values, each after its own reseed, across the whole range of the draw.
TEST_F(RecordTest, GounodDrawsEachOfItsFourteenPieces) {
    auto& f = *Form_portraits;
    f.Check_musique.setValue(1);
    const FicheCompositeur& gounod = Fiche("gounod");
    ASSERT_EQ(gounod.tirage_morceaux, 14);
    for (int p = 0; p < 14; ++p) {
        SCOPED_TRACE(p);
        presses.clear();
        Tirages tirages({0.0, 0.0, V(p, 14)});
        Module_compositeurs_appliquer_fiche(gounod);
        EXPECT_EQ(tirages.reseeds(), (std::vector<int>{1, 2, 3}));
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].titre, gounod.morceaux[size_t(p)].piece);
        EXPECT_EQ(presses[0].oeuvreAvant, QString::fromUtf8(gounod.oeuvres[0]));
        EXPECT_EQ(f.Label_oeuvre.Caption(), QString::fromUtf8(gounod.morceaux[size_t(p)].titre));
    }
    EXPECT_EQ(presses[0].titre, "gounod_valse");
    EXPECT_EQ(f.Label_oeuvre.Caption(), QString::fromUtf8("Valse et Chœur, extraits de l'opéra Faust"));
    // Outside a music question the sentence stays and nothing plays.
    presses.clear();
    f.Check_musique.setValue(0);
    Tirages tirages({0.0, V(2, 3)});
    Module_compositeurs_appliquer_fiche(gounod);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(f.Label_oeuvre.Caption(),
              QString::fromUtf8("Il a composé l'opéra Mireille. La première représentation a eu lieu à Paris le 19 mars 1864."));
}

// Johann Strauss father and son lay the same names: only the key tells them apart.
TEST_F(RecordTest, TheTwoJohannStraussLayTheSameNames) {
    auto& f = *Form_portraits;
    struct Etat {
        QStringList captions;
        std::vector<bool> visibles;
        std::string drapeaux;
        bool operator==(const Etat&) const = default;
    };
    auto lire = [&f] {
        Etat e;
        for (int i = 0; i < 26; ++i) {
            e.captions << f.CR[i].Caption();
            e.visibles.push_back(f.CR[i].Visible());
            e.visibles.push_back(f.CV[i].Visible());
        }
        e.drapeaux = DrapeauxVisibles();
        return e;
    };
    for (const char* forme : {"0", "1"}) {
        SCOPED_TRACE(forme);
        f.Label_check_nom.setCaption(forme);
        Tirages tirages({}, 0.0);
        NouvelleQuestion();
        Module_compositeurs_appeler("straussjf");
        const Etat fils = lire();
        EXPECT_EQ(f.Label_montrer.Caption(), "straussjf");
        NouvelleQuestion();
        Module_compositeurs_appeler("straussjp");
        EXPECT_EQ(f.Label_montrer.Caption(), "straussjp");
        EXPECT_TRUE(lire() == fils);
        if (forme[0] == '0') {
            AttendreNom(6, "JOHANN STRAUSS");
        } else {
            AttendreNom(9, "STRAUSS");
        }
    }
}

}  // namespace
