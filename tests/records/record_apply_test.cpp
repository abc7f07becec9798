// The record routine on named records: what it writes, in which order, which draws it makes
// (each after its own reseed), the name layouts and their flags, and a portrait that cannot
// be read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/picture/respicture.h"
#include "records_fixture.h"

using namespace testing_support;

namespace {

// Loads the named resource from "portraits" and compares pixel data. Both pictures must be
// non-null, so two failed loads never count as the same face.
bool MemeImage(const Picture& a, const char* nom) {
    const Picture b = LoadPictureResource("portraits", nom);
    return !a.isNull() && !b.isNull() && a.image() == b.image();
}

// Adam has one portrait, one sentence and no pieces. The record is applied with no draw values at
// all, and the counters must stay at zero.
TEST_F(RecordTest, AdamDrawsNothingAndLaysItsFullNameWithTheHyphenShownAtOnce) {
    auto& f = *Form_portraits;
    f.Label_lettres[25].setVisible(true);  // a flag left by an earlier question stays
    Tirages tirages({});

    Module_compositeurs_appeler("adam");

    // appels counts draws and reseedsDepuis counts reseeds since this Tirages was built; zero for
    // both shows the routine asked for no random value.
    EXPECT_EQ(tirages.appels(), 0);
    EXPECT_EQ(tirages.reseedsDepuis(), 0);
    EXPECT_EQ(f.Label_montrer.Caption(), "adam");
    EXPECT_TRUE(MemeImage(f.portrait.picture(), "adam"));
    EXPECT_EQ(f.Label_nationalite.Caption(), "Compositeur français");
    EXPECT_EQ(f.Label_naissance.Caption(), "Né en 1803");
    EXPECT_EQ(f.Label_deces.Caption(), "Décédé en 1856");
    EXPECT_EQ(f.Label_oeuvre.Caption(), "Il a composé le ballet Giselle (1841)");
    // Blanks at 3-9, 11-17, 19-22; "-" at 10 shown without a blank; 18 untouched.
    AttendreNom(3, "ADOLPHE-CHARLES ADAM");
    // Traced from slot 3, ADOLPHE fills 3-9, "-" takes 10, CHARLES fills 11-17, the blank falls on
    // 18 and ADAM fills 19-22. So slot 18 keeps kIntact.
    EXPECT_EQ(f.CR[18].Caption(), kIntact);
    // The eleven letters of the name give ACDEHLMOPRS, and "-" has no flag. The Z is the index-25
    // flag set before the call, which the routine leaves on.
    EXPECT_EQ(DrapeauxVisibles(), "ACDEHLMOPRSZ");
    EXPECT_TRUE(presses.empty());
}

// Names with "-" and "'", start slots off the centre, names that reach slot 0 or 25.
TEST_F(RecordTest, EachLayoutStartsAtItsOwnSlotAndShowsTheFlagsOfItsLettersOnly) {
    // debut is the first slot the layout must use; drapeaux is the expected set of visible flags,
    // in alphabetical order.
    struct Cas {
        const char* cle;
        const char* forme;
        int debut;
        const char* texte;
        const char* drapeaux;
    };
    // A layout covers slots debut to debut + length - 1. For example, "CARL PHILIPP EMANUEL BACH"
    // has 25 characters and starts at 1, so it ends at 25. Blanks, "-" and "'" take a slot but
    // raise no flag.
    const Cas cas[] = {
        {"adam", "1", 12, "ADAM", "ADM"},
        {"bach_cpe", "0", 1, "CARL PHILIPP EMANUEL BACH", "ABCEHILMNPRU"},  // ends at slot 25, slot 0 untouched
        {"bach_cpe", "1", 12, "BACH", "ABCH"},
        {"boieldieu", "0", 0, "FRANCOIS ADRIEN BOIELDIEU", "ABCDEFILNORSU"},
        {"charpentier", "1", 10, "CHARPENTIER", "ACEHINPRT"},  // three slots right of centre
        {"bartok", "0", 8, "BELA BARTOK", "ABEKLORT"},
        {"gossec", "0", 2, "FRANCOIS-JOSEPH GOSSEC", "ACEFGHIJNOPRS"},  // "-" at 10, 17 untouched
        {"lully", "0", 3, "JEAN-BAPTISTE LULLY", "ABEIJLNPSTUY"},      // "-" at 7, 16 untouched
        {"mehul", "0", 3, "ETIENNE-NICOLAS MEHUL", "ACEHILMNOSTU"},    // "-" at 10, 18 untouched
        {"indy", "0", 6, "VINCENT D'INDY", "CDEINTVY"},                 // "'" at 15: no blank, no flag
        {"indy", "1", 11, "INDY", "DINY"},
        {"rameau", "0", 2, "JEAN-PHILIPPE RAMEAU", "AEHIJLMNPRU"},
        {"rimski", "0", 1, "NIKOLAI RIMSKI-KORSAKOV", "AIKLMNORSV"},
        {"rimski", "1", 5, "RIMSKI-KORSAKOV", "AIKMORSV"},
        {"rousseau", "0", 2, "JEAN-JACQUES ROUSSEAU", "ACEJNOQRSU"},
        {"saintsaens", "0", 3, "CAMILLE SAINT-SAENS", "ACEILMNST"},
        {"saintsaens", "1", 8, "SAINT-SAENS", "AEINST"},
        {"villalobos", "0", 4, "HEITOR VILLA-LOBOS", "ABEHILORSTV"},
        {"villalobos", "1", 8, "VILLA-LOBOS", "ABILOSV"},
        {"gluck", "0", 0, "CHRISTOPH WILLIBALD GLUCK", "ABCDGHIKLOPRSTUW"},  // slots 0..24
    };
    // NouvelleQuestion runs first in each case because the routine leaves earlier flags on.
    // Without a reset, the letters of one case would show in the next and break the drapeaux
    // check.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.cle) + " " + c.forme);
        NouvelleQuestion();
        Form_portraits->Label_check_nom.setCaption(c.forme);
        Tirages tirages({}, 0.0);
        Module_compositeurs_appeler(c.cle);
        AttendreNom(c.debut, c.texte);
        EXPECT_EQ(DrapeauxVisibles(), c.drapeaux);
    }
}

// Only the exact captions "0" and "1" choose a layout. Empty, "2" and values with a leading or
// trailing blank lay no name, so no trimming or number parsing takes place.
TEST_F(RecordTest, ANameFormOtherThanZeroOrOneLaysNoNameButEverythingElse) {
    auto& f = *Form_portraits;
    for (const char* forme : {"", "2", " 0", "1 "}) {
        SCOPED_TRACE(forme);
        NouvelleQuestion();
        // Both labels are primed with other values, so the checks below prove the routine wrote
        // them even though no name was laid.
        f.Label_montrer.setCaption("montrer");
        f.Label_oeuvre.setCaption("");
        f.Label_check_nom.setCaption(forme);
        Module_compositeurs_appliquer_fiche(Fiche("bruch"));
        EXPECT_TRUE(SlotsIntacts());
        EXPECT_EQ(f.Label_montrer.Caption(), "bruch");
        EXPECT_EQ(f.Label_oeuvre.Caption(), "Il a composé l'opéra Die Loreley (1863).");
    }
}

// Valeur(k, n) is the draw value that picks entry k of n. Here it picks portrait 2 of 5 (named
// bach03), sentence 4 of 6 and piece 26 of 27, the last one.
TEST_F(RecordTest, BachMusicQuestionDrawsPortraitSentenceAndPieceEachAfterItsOwnReseed) {
    auto& f = *Form_portraits;
    f.Check_musique.setValue(1);
    Tirages tirages({Tirages::Valeur(2, 5), Tirages::Valeur(4, 6), Tirages::Valeur(26, 27)});

    Module_compositeurs_appliquer_fiche(Fiche("bach"));

    // Three reseeds, numbered 1 to 3, one before each of the three draws, and in draw order.
    EXPECT_EQ(tirages.reseeds(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(MemeImage(f.portrait.picture(), "bach03"));
    // The piece name is written before the press, the title replaces the sentence after it.
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].titre, "bach_jesus");
    EXPECT_EQ(presses[0].oeuvreAvant, "Il a composé l'Offrande musicale.");
    // The player's title label carries the piece name sent with the press.
    EXPECT_EQ(Form_music->Label_titre.Caption(), "bach_jesus");
    EXPECT_EQ(f.Label_oeuvre.Caption(), "Jésus que ma joie demeure, extrait de la cantate BWV 147");
    AttendreNom(2, "JOHANN SEBASTIAN BACH");
}

// The music branch runs only when Check_musique equals 1, so 2 counts as no music question.
// Portrait and sentence draws still happen in that case.
TEST_F(RecordTest, MusicBranchFollowsTheMusicBoxAndTheRecordsPieces) {
    struct Cas {
        const char* cle;
        int musique;
        std::vector<double> tirages;
        std::vector<int> reseeds;
        const char* piece;  // nullptr: nothing pressed
        const char* oeuvre;
    };
    // Each draws list holds only the values the record consumes. For borodine, 0.0 settles the
    // first draw and Valeur(4, 8) picks piece 4 of 8, one of two pieces with the same title.
    const Cas cas[] = {
        // Pieces, but no music question: the player is not touched, the sentence stays.
        {"bach", 0, {0.0, Tirages::Valeur(1, 6)}, {1, 2}, nullptr, "Il a composé Le clavier bien tempéré."},
        {"bach", 2, {0.0, Tirages::Valeur(1, 6)}, {1, 2}, nullptr, "Il a composé Le clavier bien tempéré."},
        // A music question for a composer without pieces: nothing plays, the sentence stays.
        {"adam", 1, {}, {}, nullptr, "Il a composé le ballet Giselle (1841)"},
        {"despres", 1, {}, {}, nullptr, "Il a composé près de 100 motets."},
        // One piece: played without a draw.
        {"chabrier", 1, {}, {}, "chabrier_espana", "España, rhapsodie pour orchestre"},
        {"berlioz", 1, {Tirages::Valeur(10, 11), Tirages::Valeur(4, 5)}, {1, 2}, "berlioz_mh", "Marche hongroise, extrait de La Damnation de Faust"},
        // One sentence, several pieces: only the piece is drawn.
        {"dvorak", 1, {Tirages::Valeur(6, 7)}, {1}, "dvorak_op72_2", "Danse slave en mi mineur, op. 72 n°2"},
        // Two pieces with one title.
        {"borodine", 1, {0.0, Tirages::Valeur(4, 8)}, {1, 2}, "borodine_ps4", "Mazurka, extrait de Petite Suite"},
    };
    auto& f = *Form_portraits;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.cle) + " musique " + std::to_string(c.musique));
        presses.clear();
        NouvelleQuestion();
        // Set to "avant" so that a case with no press can show the player's label was never
        // written.
        Form_music->Label_titre.setCaption("avant");
        f.Check_musique.setValue(c.musique);
        Tirages tirages(c.tirages);
        Module_compositeurs_appliquer_fiche(Fiche(c.cle));
        EXPECT_EQ(tirages.reseeds(), c.reseeds);
        // The total count must equal the numbered list, so there was no extra reseed beyond those
        // expected.
        EXPECT_EQ(tirages.reseedsDepuis(), int(c.reseeds.size()));
        if (c.piece) {
            ASSERT_EQ(presses.size(), 1u);
            EXPECT_EQ(presses[0].titre, c.piece);
        } else {
            EXPECT_TRUE(presses.empty());
            EXPECT_EQ(Form_music->Label_titre.Caption(), "avant");
        }
        EXPECT_EQ(f.Label_oeuvre.Caption(), QString::fromUtf8(c.oeuvre));
    }
}

// Expected texts are compared as UTF-8 bytes. Their blanks, trailing or doubled, are kept exactly,
// so any trimming or whitespace cleanup in the routine fails here.
TEST_F(RecordTest, TextsAreShownByteForByte) {
    auto& f = *Form_portraits;
    struct Cas {
        const char* cle;
        std::vector<double> tirages;
        const char* label;
        const char* texte;
    };
    const Cas cas[] = {
        {"bellini", {0.0}, "nationalite", "Compositeur italien "},
        {"brahms", {0.0, 0.0}, "nationalite", "Compositeur allemand "},
        {"duparc", {}, "naissance", "1848"},
        {"despres", {}, "naissance", "Né vers 1440"},
        {"boieldieu", {0.0}, "oeuvre", "Il a composé l'opéra  Le Calife de Bagdad (1800)"},
        {"donizetti", {0.0}, "oeuvre", "Il a composé l'opéra L'élixir d'amour (L'elisir d'amore). La première représentation a eu lieu à Milan le12 mai 1832."},
        {"bach_cpe", {}, "oeuvre",
         "Parmi ses 700 compositions, il a écrit des oratorios, des cantates, diverses œuvres instrumentales, et de nombreux recueils de pièces pour clavier."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle);
        Tirages tirages(c.tirages);
        Module_compositeurs_appliquer_fiche(Fiche(c.cle));
        const std::string label = c.label;
        // Any label name other than "nationalite" or "naissance" selects Label_oeuvre.
        const Label& l = label == "nationalite" ? f.Label_nationalite : label == "naissance" ? f.Label_naissance : f.Label_oeuvre;
        EXPECT_EQ(l.Caption().toUtf8().toStdString(), c.texte);
    }
}

// A portrait that cannot be read: the image is emptied (never the previous composer's face),
// the texts, music and name are laid all the same, and the failure is reported once per run.
TEST_F(RecordTest, APortraitThatCannotBeReadLeavesThePortraitEmptyAndIsReportedOnce) {
    // A record whose only portrait name has no resource. Its single piece makes the music branch
    // send a press without a draw, and its name is laid from slot 10.
    static constexpr FicheCompositeur kSansPortrait{
        .cle = "essai",
        .portraits = {"sans_portrait"},
        .nationalite = "Compositeur français",
        .naissance = "Né en 1900",
        .deces = "Décédé en 1950",
        .oeuvres = {"Une oeuvre."},
        .tirage_morceaux = 1,
        .morceaux = {{{"chabrier_espana", "Un titre"}}},
        .nom_complet = {10, "ESSAI"},
        .nom = {10, "ESSAI"},
    };
    auto& f = *Form_portraits;
    // Adam's face is loaded first, so the test can show a failed load empties the picture instead
    // of keeping the previous one.
    f.portrait.setPicture(LoadPictureResource("portraits", "adam"));
    f.Check_musique.setValue(1);

    Module_compositeurs_appliquer_fiche(kSansPortrait);

    EXPECT_TRUE(f.portrait.picture().isNull());
    EXPECT_EQ(f.Label_montrer.Caption(), "essai");
    EXPECT_EQ(f.Label_naissance.Caption(), "Né en 1900");
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(f.Label_oeuvre.Caption(), "Un titre");
    AttendreNom(10, "ESSAI");
    // The first failure in the run raises exactly one exclamation box with a two-line prompt.
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Erreur!");
    EXPECT_EQ(MsgBoxes()[0].style, vbExclamation);
    EXPECT_EQ(MsgBoxes()[0].lines(),
              (QStringList{"Le portrait « sans_portrait » est introuvable ou illisible dans le fichier du programme.", "La partie continue sans ce portrait."}));

    // Later failures in the same run say nothing more; a good portrait shows again.
    Module_compositeurs_appliquer_fiche(kSansPortrait);
    // A second failure in the same run adds no box, so the count stays at 1.
    EXPECT_EQ(MsgBoxes().size(), 1u);
    // A readable portrait after the failures is shown again, so the failure state does not block
    // later loads.
    Module_compositeurs_appliquer_fiche(Fiche("adam"));
    EXPECT_TRUE(MemeImage(f.portrait.picture(), "adam"));
}

TEST_F(RecordTest, AProgramFileThatCannotBeOpenedIsHandledLikeAMissingPortrait) {
    auto& f = *Form_portraits;
    f.portrait.setPicture(LoadPictureResource("portraits", "bach01"));
    QTemporaryDir vide;
    // Pointing the program path at an empty temporary directory makes the program file impossible
    // to open. The directory is removed when vide leaves scope.
    App::SetPath(vide.path());
    Module_compositeurs_appliquer_fiche(Fiche("adam"));
    EXPECT_TRUE(f.portrait.picture().isNull());
    AttendreNom(3, "ADOLPHE-CHARLES ADAM");
    EXPECT_EQ(f.Label_oeuvre.Caption(), "Il a composé le ballet Giselle (1841)");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    // The prompt names the directory that was searched, so the message reflects the path set on
    // App.
    EXPECT_TRUE(MsgBoxes()[0].prompt.startsWith("Impossible de lire les portraits dans le fichier du programme (" + vide.path()));
}

}  // namespace
