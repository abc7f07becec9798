// The composer records as a whole, against the built program: keys, portraits, pieces, name
// layouts and their agreement with the draw lists and the answer table; then every row laid
// through the record routine.
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

#include "platform/resources/resources.h"
#include "quiz/answer_table.h"
#include "quiz/composer_draw.h"
#include "records_fixture.h"
#include "sound/piece_table.h"

using namespace testing_support;

namespace {

// Gathers a pointer to every row of the three groups in group order, so that within each group the
// rows keep the key order checked below.
std::vector<const FicheCompositeur*> ToutesLesFiches() {
    std::vector<const FicheCompositeur*> v;
    for (auto groupe : {FichesAdamDvorak(), FichesFallaOffenbach(), FichesPalestrinaWeber()})
        for (const FicheCompositeur& f : groupe) v.push_back(&f);
    return v;
}

// Totals for one group: filled portrait and sentence slots, filled piece slots, and how many rows
// draw at least one piece.
struct Comptes {
    int portraits = 0, oeuvres = 0, morceaux = 0, avecMorceaux = 0;
};

// Counts non-null slots rather than trusting the draw fields, so a slot filled past its draw still
// counts; ListsAndLayoutsAreWellFormed checks that no such slot exists.
Comptes Compter(std::span<const FicheCompositeur> fiches) {
    Comptes c;
    for (const FicheCompositeur& f : fiches) {
        for (const char* p : f.portraits) c.portraits += p != nullptr;
        for (const char* o : f.oeuvres) c.oeuvres += o != nullptr;
        for (const MorceauQuiz& m : f.morceaux) c.morceaux += m.piece != nullptr;
        c.avecMorceaux += f.tirage_morceaux > 0;
    }
    return c;
}

// Builds the set by string content, so a key that appears twice in a list collapses to one entry;
// comparing the set size with the list size then shows the repeat.
std::set<std::string> Cles(std::span<const char* const> liste) { return {liste.begin(), liste.end()}; }

// Looks the resource up in the running executable's own file, so a portrait or piece is checked
// against what the build actually holds.
bool Ressource(const char* type, const std::string& nom) {
    return res::ReadResource(App::ExePath().toStdString(), res::ResId::Text(type), res::ResId::Text(nom)).has_value();
}

// Casts each byte to unsigned char before std::toupper, which keeps bytes above 127 out of
// negative values; two portrait names differing only in ASCII case then land on one map key and
// fail the once-each check.
std::string Majuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

TEST(RecordTable, EachGroupHoldsItsRowsInKeyOrderWithTheirCounts) {
    struct Groupe {
        std::span<const FicheCompositeur> fiches;
        const char *premiere, *derniere;
        size_t lignes;
        int portraits, oeuvres, morceaux, avecMorceaux;
    };
    // Expected figures for each group; across the three they sum to 104 rows, 192 portraits, 208
    // sentences, 301 pieces and 35 rows with pieces, the totals the next test checks.
    const Groupe groupes[] = {
        {FichesAdamDvorak(), "adam", "dvorak", 34, 64, 71, 132, 14},
        {FichesFallaOffenbach(), "falla", "offenbach", 33, 60, 62, 85, 12},
        {FichesPalestrinaWeber(), "palestrina", "weber", 37, 68, 75, 84, 9},
    };
    for (const Groupe& g : groupes) {
        SCOPED_TRACE(g.premiere);
        // Asserted rather than expected, so front() and back() are never read from a span of the
        // wrong size.
        ASSERT_EQ(g.fiches.size(), g.lignes);
        EXPECT_STREQ(g.fiches.front().cle, g.premiere);
        EXPECT_STREQ(g.fiches.back().cle, g.derniere);
        // A strictly negative strcmp between neighbours makes the keys unique within the group as
        // well as sorted; strcmp compares bytes, so accented keys sort by their UTF-8 bytes.
        for (size_t i = 1; i < g.fiches.size(); ++i)
            EXPECT_LT(std::strcmp(g.fiches[i - 1].cle, g.fiches[i].cle), 0) << g.fiches[i].cle;
        const Comptes c = Compter(g.fiches);
        EXPECT_EQ(c.portraits, g.portraits);
        EXPECT_EQ(c.oeuvres, g.oeuvres);
        EXPECT_EQ(c.morceaux, g.morceaux);
        EXPECT_EQ(c.avecMorceaux, g.avecMorceaux);
    }
}

TEST(RecordTable, KeysAgreeWithTheDrawListsAndTheAnswerTable) {
    const auto fiches = ToutesLesFiches();
    const std::set<std::string> complete = Cles(ListeComplete());
    const std::set<std::string> musique = Cles(ListeMusique());
    std::map<std::string, const ReponseCompositeur*> reponses;
    // Keyed by content; if a key appeared twice in the answer table, the later row would overwrite
    // the earlier one.
    for (const ReponseCompositeur& r : TableDesReponses()) reponses[r.cle] = &r;

    // The set and the list both having 104 entries means the full list holds no repeated key.
    EXPECT_EQ(complete.size(), 104u);
    EXPECT_EQ(ListeComplete().size(), 104u);
    EXPECT_EQ(musique.size(), 40u);
    // std::includes needs sorted ranges, which std::set provides.
    EXPECT_TRUE(std::includes(complete.begin(), complete.end(), musique.begin(), musique.end()));
    std::set<std::string> clesReponses;
    for (auto& [cle, r] : reponses) clesReponses.insert(cle);
    EXPECT_EQ(clesReponses, complete);

    std::set<std::string> vues;
    for (const FicheCompositeur* f : fiches) {
        SCOPED_TRACE(f->cle);
        const QString cle = QString::fromUtf8(f->cle);
        // Catches the same key in two different groups, which the per-group order check cannot
        // see.
        EXPECT_TRUE(vues.insert(f->cle).second) << "key twice";
        // A key with a decomposed accent would differ byte for byte from the precomposed key in
        // the lists.
        EXPECT_EQ(cle, cle.normalized(QString::NormalizationForm_C)) << "key not precomposed";
        EXPECT_TRUE(complete.count(f->cle)) << "key outside the full list";
        // Asserted because reponses[...] on a missing key would insert a null pointer and then
        // dereference it.
        ASSERT_TRUE(reponses.count(f->cle));
        EXPECT_STREQ(f->nationalite, reponses[f->cle]->nationalite);
    }
    // The totals below hold only for the complete set of 104 rows; with fewer rows, the test ends
    // after the per-row checks.
    if (fiches.size() < 104) return;
    EXPECT_EQ(vues, complete);
    std::set<std::string> musiqueSansMorceaux;
    int avecMorceaux = 0;
    for (const FicheCompositeur* f : fiches) {
        avecMorceaux += f->tirage_morceaux > 0;
        if (musique.count(f->cle) && f->tirage_morceaux == 0) musiqueSansMorceaux.insert(f->cle);
        if (f->tirage_morceaux > 0) {
            EXPECT_TRUE(musique.count(f->cle)) << f->cle << " has pieces outside the music list";
        }
    }
    EXPECT_EQ(avecMorceaux, 35);
    // The 40 music keys minus these five leave the 35 rows with pieces that were counted just
    // above.
    EXPECT_EQ(musiqueSansMorceaux, (std::set<std::string>{"fauré", "janacek", "puccini", "saintsaens", "satie"}));
    Comptes total;
    for (auto groupe : {FichesAdamDvorak(), FichesFallaOffenbach(), FichesPalestrinaWeber()}) {
        const Comptes c = Compter(groupe);
        total.portraits += c.portraits;
        total.oeuvres += c.oeuvres;
        total.morceaux += c.morceaux;
    }
    EXPECT_EQ(total.portraits, 192);
    EXPECT_EQ(total.oeuvres, 208);
    EXPECT_EQ(total.morceaux, 301);
    std::set<std::string> distinctes;
    for (const FicheCompositeur* f : fiches)
        for (int k = 0; k < f->tirage_morceaux; ++k) distinctes.insert(f->morceaux[size_t(k)].piece);
    // Counts only the slots within each row's draw; 301 filled slots against 298 distinct names
    // leaves 3 repeats.
    EXPECT_EQ(distinctes.size(), 298u);  // mozart sends three pieces at two values each
}

TEST(RecordTable, EveryPortraitAndPieceNamesAResourceOfTheBuiltProgram) {
    std::map<std::string, int> portraits;
    std::map<std::string, const brevan::PieceRow*> pieces;
    // Maps each piece name to its player row; if a name appeared twice, the last row would win.
    for (const brevan::PieceRow& p : brevan::kPieceTable) pieces[p.piece] = &p;
    for (const FicheCompositeur* f : ToutesLesFiches()) {
        SCOPED_TRACE(f->cle);
        for (const char* p : f->portraits) {
            if (!p) continue;
            EXPECT_TRUE(Ressource("portraits", p)) << p;
            ++portraits[Majuscules(p)];
        }
        for (const MorceauQuiz& m : f->morceaux) {
            // An empty piece slot must carry no title either, or a title would be shown with
            // nothing to play.
            if (!m.piece) {
                EXPECT_EQ(m.titre, nullptr);
                continue;
            }
            EXPECT_NE(m.titre, nullptr) << m.piece;
            const auto it = pieces.find(m.piece);  // exact, as the player compares
            ASSERT_NE(it, pieces.end()) << m.piece << " is no piece of the player";
            // A null resource means the row cannot be played; the assertion stops before that null
            // reaches std::string.
            ASSERT_NE(it->second->resource, nullptr) << m.piece;
            EXPECT_TRUE(Ressource("DMSEG", it->second->resource)) << m.piece;
        }
    }
    if (ToutesLesFiches().size() < 104) return;
    // With all rows present, 192 distinct names matches total.portraits, so no portrait is shared
    // between two rows.
    EXPECT_EQ(portraits.size(), 192u);
    for (auto& [nom, fois] : portraits) EXPECT_EQ(fois, 1) << nom;
}

TEST(RecordTable, ListsAndLayoutsAreWellFormed) {
    for (const FicheCompositeur* f : ToutesLesFiches()) {
        SCOPED_TRACE(f->cle);
        int n = 0;
        while (n < 11 && f->portraits[size_t(n)]) ++n;
        EXPECT_GE(n, 1);
        // Every slot after the first null must be null too, so a reader that stops at the first
        // hole still sees every portrait.
        for (int i = n; i < 11; ++i) EXPECT_EQ(f->portraits[size_t(i)], nullptr) << "a portrait after a hole";
        EXPECT_TRUE(f->nationalite && f->naissance && f->deces);
        EXPECT_GE(f->tirage_oeuvres, 1);
        EXPECT_LE(f->tirage_oeuvres, 7);
        for (int i = f->tirage_oeuvres; i < 7; ++i) EXPECT_EQ(f->oeuvres[size_t(i)], nullptr) << "sentence beyond the draw";
        EXPECT_GE(f->tirage_morceaux, 0);
        EXPECT_LE(f->tirage_morceaux, 50);
        for (int i = f->tirage_morceaux; i < 50; ++i) EXPECT_EQ(f->morceaux[size_t(i)].piece, nullptr) << "piece beyond the draw";

        // Checks both the full-name layout and the surname layout.
        for (const DispositionNom* d : {&f->nom_complet, &f->nom}) {
            ASSERT_NE(d->texte, nullptr);
            const std::string t = d->texte;
            SCOPED_TRACE(t);
            EXPECT_GE(d->debut, 0);
            // The layout must fit the 26 slots; for example, debut 3 with a 23-character text
            // fills slots 3 to 25.
            EXPECT_LE(d->debut + int(t.size()), 26);
            EXPECT_GE(t.size(), 4u);
            // Only the characters AttendreNom distinguishes are allowed: letters go hidden over a
            // blank, hyphens and apostrophes are shown, and spaces leave their slot untouched.
            for (char c : t) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\'') << "character " << int(c);
            EXPECT_NE(t.front(), ' ');
            EXPECT_NE(t.back(), ' ');
            EXPECT_EQ(t.find("  "), std::string::npos);
        }
        const std::string complet = f->nom_complet.texte, nom = f->nom.texte;
        // For example, full "AB CDEF" with surname "CDEF" passes, and the strict size check
        // rejects a surname equal to the whole name.
        EXPECT_TRUE(complet.size() > nom.size() && complet.compare(complet.size() - nom.size(), nom.size(), nom) == 0)
            << "the surname is not the tail of the full name";
        if (complet.size() > nom.size()) {
            // The character just before the surname, e.g. the space in "AB CDEF"; "ABCDEF" with
            // surname "CDEF" fails here.
            const char avant = complet[complet.size() - nom.size() - 1];
            EXPECT_TRUE(avant == ' ' || avant == '\'') << "the surname does not begin a word of the full name";
        }
    }
}

// Every text present and precomposed; the clue texts have the shape of their field, so that
// a text shifted into the wrong field shows (duparc's dates are bare years).
TEST(RecordTable, TextsArePrecomposedAndEachInItsField) {
    // Birth: a bare four-digit year or one with the "Né en" or "Né vers" prefix, with one trailing
    // space allowed; death: a year with or without "Décédé en"; nationality: "Compositeur" or
    // "Compositeurs", either case, followed by a non-space.
    const QRegularExpression naissance(QStringLiteral("^(Né (en|vers) )?\\d{4} ?$"));
    const QRegularExpression deces(QStringLiteral("^(Décédé en )?\\d{4}$"));
    const QRegularExpression nationalite(QStringLiteral("^[Cc]ompositeurs? \\S"));
    for (const FicheCompositeur* f : ToutesLesFiches()) {
        SCOPED_TRACE(f->cle);
        ASSERT_TRUE(f->nationalite && f->naissance && f->deces);
        EXPECT_TRUE(nationalite.match(QString::fromUtf8(f->nationalite)).hasMatch()) << f->nationalite;
        EXPECT_TRUE(naissance.match(QString::fromUtf8(f->naissance)).hasMatch()) << f->naissance;
        EXPECT_TRUE(deces.match(QString::fromUtf8(f->deces)).hasMatch()) << f->deces;
        // Only the sentences and titles within each draw are collected, the ones a question can
        // show.
        std::vector<const char*> textes = {f->nationalite, f->naissance, f->deces};
        for (int w = 0; w < f->tirage_oeuvres; ++w) textes.push_back(f->oeuvres[size_t(w)]);
        for (int k = 0; k < f->tirage_morceaux; ++k) textes.push_back(f->morceaux[size_t(k)].titre);
        for (const char* t : textes) {
            // Asserted so that QString::fromUtf8 never receives a null pointer.
            ASSERT_NE(t, nullptr);
            const QString q = QString::fromUtf8(t);
            EXPECT_FALSE(q.isEmpty());
            EXPECT_EQ(q, q.normalized(QString::NormalizationForm_C)) << t;
        }
    }
}

// A record sends the pieces of its own composer's lookup group, and every row of that group
// that plays a resource is one of its quiz pieces.
TEST(RecordTable, QuizPiecesAreThePlayableRowsOfTheirComposersGroup) {
    for (const FicheCompositeur* f : ToutesLesFiches()) {
        // Rows without pieces send nothing to the player and have no group to compare.
        if (f->tirage_morceaux == 0) continue;
        SCOPED_TRACE(f->cle);
        std::set<std::string> envoyees, jouables;
        for (int k = 0; k < f->tirage_morceaux; ++k) envoyees.insert(f->morceaux[size_t(k)].piece);
        for (const brevan::PieceRow& r : brevan::kPieceTable) {
            // Every piece the row sends must belong to the row's own key group in the player
            // table.
            if (envoyees.count(r.piece)) {
                EXPECT_STREQ(r.group, f->cle) << r.piece;
            }
            if (r.resource && std::string_view(r.group) == f->cle) jouables.insert(r.piece);
        }
        // Set equality also requires every sent piece to have a resource, since only rows with one
        // enter jouables.
        EXPECT_EQ(envoyees, jouables);
    }
}

// Every row through the record routine, in a music question, in both name forms.
TEST_F(RecordTest, EveryRowLaysItsKeyPortraitCluesAndName) {
    auto& f = *Form_portraits;
    // A music question, so the record presses play, and the fixture's Click handler logs each
    // press.
    f.Check_musique.setValue(1);
    for (const FicheCompositeur* fiche : ToutesLesFiches()) {
        // From the choice below, "0" lays the full name and "1" lays the surname.
        for (const char* forme : {"0", "1"}) {
            SCOPED_TRACE(std::string(fiche->cle) + " " + forme);
            // Resets slots and flags before each call, so nothing from the previous row can pass
            // for this row's result.
            NouvelleQuestion();
            presses.clear();
            // Clears the portrait, so a non-null picture afterwards proves that this call loaded
            // one.
            f.portrait.setPicture(Picture());
            f.Label_check_nom.setCaption(forme);
            Tirages tirages({}, 0.0);  // every draw takes its first value
            Module_compositeurs_appeler(QString::fromUtf8(fiche->cle));
            EXPECT_EQ(f.Label_montrer.Caption(), QString::fromUtf8(fiche->cle));
            EXPECT_FALSE(f.portrait.picture().isNull());
            EXPECT_EQ(f.Label_nationalite.Caption(), QString::fromUtf8(fiche->nationalite));
            const DispositionNom& d = forme[0] == '0' ? fiche->nom_complet : fiche->nom;
            AttendreNom(d.debut, QString::fromUtf8(d.texte));
            std::string lettres;
            // The expected flags are the distinct letters of the layout in A-to-Z order, the same
            // order DrapeauxVisibles builds.
            for (char c = 'A'; c <= 'Z'; ++c)
                if (std::strchr(d.texte, c)) lettres += c;
            EXPECT_EQ(DrapeauxVisibles(), lettres);
            const MorceauQuiz& premier = fiche->morceaux[0];
            // With the first draw value, the first piece slot is the one played; Label_titre
            // captured during the press must name that piece.
            if (premier.piece) {
                ASSERT_EQ(presses.size(), 1u);
                EXPECT_EQ(presses[0].titre, premier.piece);
                EXPECT_EQ(f.Label_oeuvre.Caption(), QString::fromUtf8(premier.titre));
            } else {
                // Without pieces, play is never pressed, and the clue is the first sentence when
                // the row has one.
                EXPECT_TRUE(presses.empty());
                if (fiche->oeuvres[0]) {
                    EXPECT_EQ(f.Label_oeuvre.Caption(), QString::fromUtf8(fiche->oeuvres[0]));
                }
            }
        }
    }
    // No message box was raised across all 208 calls, 104 rows in two name forms.
    EXPECT_TRUE(MsgBoxes().empty());
}

}  // namespace
