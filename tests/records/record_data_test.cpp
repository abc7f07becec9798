// The quiz records falla..offenbach and palestrina..weber as data: the counts of each group,
// keys, texts, the names they send to the picture loader and the music player, and the shape
// of the hidden-name layouts.
#include <QRegularExpression>
#include <QString>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "records/fiche.h"
#include "setup_scores/portrait_table.h"
#include "sound/piece_table.h"
#include "testing.h"

namespace {

struct Groupe {
    const char* nom;
    std::span<const FicheCompositeur> fiches;
    int fiches_attendues, portraits, oeuvres, morceaux;
};

std::vector<Groupe> Groupes() {
    return {{"falla..offenbach", FichesFallaOffenbach(), 33, 60, 62, 85},
            {"palestrina..weber", FichesPalestrinaWeber(), 37, 68, 75, 84}};
}

std::vector<const FicheCompositeur*> Toutes() {
    std::vector<const FicheCompositeur*> out;
    for (const Groupe& g : Groupes())
        for (const FicheCompositeur& f : g.fiches) out.push_back(&f);
    return out;
}

int NombrePortraits(const FicheCompositeur& f) {
    int n = 0;
    while (n < int(f.portraits.size()) && f.portraits[n]) ++n;
    return n;
}

const brevan::PieceRow* LignePiece(std::string_view piece) {
    for (const brevan::PieceRow& r : brevan::kPieceTable)
        if (piece == r.piece) return &r;
    return nullptr;
}

bool EstNfc(const char* s) {
    const QString t = QString::fromUtf8(s);
    return t.normalized(QString::NormalizationForm_C) == t && t.toUtf8() == QByteArray(s);
}

}  // namespace

TEST(RecordData, GroupCounts) {
    for (const Groupe& g : Groupes()) {
        SCOPED_TRACE(g.nom);
        int portraits = 0, oeuvres = 0, morceaux = 0;
        for (const FicheCompositeur& f : g.fiches) {
            portraits += NombrePortraits(f);
            oeuvres += f.tirage_oeuvres;
            morceaux += f.tirage_morceaux;
        }
        EXPECT_EQ(int(g.fiches.size()), g.fiches_attendues);
        EXPECT_EQ(portraits, g.portraits);
        EXPECT_EQ(oeuvres, g.oeuvres);
        EXPECT_EQ(morceaux, g.morceaux);
    }
}

TEST(RecordData, KeysAreUniqueInKeyOrderAndPrecomposed) {
    const auto fiches = Toutes();
    ASSERT_FALSE(fiches.empty());
    EXPECT_STREQ(fiches.front()->cle, "falla");
    EXPECT_STREQ(fiches.back()->cle, "weber");
    for (size_t i = 1; i < fiches.size(); ++i)
        EXPECT_LT(std::strcmp(fiches[i - 1]->cle, fiches[i]->cle), 0) << fiches[i - 1]->cle << " before " << fiches[i]->cle;
    // The one accented key: five characters, the last an e with acute accent (U+00E9).
    int accentuees = 0;
    for (const FicheCompositeur* f : fiches) {
        const QString cle = QString::fromUtf8(f->cle);
        EXPECT_EQ(cle, cle.toLower()) << f->cle;
        if (QByteArray(f->cle) != cle.toLatin1()) {
            ++accentuees;
            EXPECT_EQ(cle, QString::fromUtf16(u"faur\u00e9"));
            EXPECT_EQ(cle.size(), 5);
        }
    }
    EXPECT_EQ(accentuees, 1);
}

// Every text present, in precomposed UTF-8; the clue texts have the shape of their field, so
// that a text shifted into the wrong field shows.
TEST(RecordData, TextsAreCompleteAndInTheirFields) {
    const QRegularExpression naissance(QStringLiteral("^Né (en|vers) \\d{4} ?$"));
    const QRegularExpression deces(QStringLiteral("^Décédé en \\d{4}$"));
    const QRegularExpression nationalite(QStringLiteral("^[Cc]ompositeurs? \\S"));
    for (const FicheCompositeur* f : Toutes()) {
        SCOPED_TRACE(f->cle);
        ASSERT_TRUE(f->nationalite && f->naissance && f->deces);
        EXPECT_TRUE(nationalite.match(QString::fromUtf8(f->nationalite)).hasMatch()) << f->nationalite;
        EXPECT_TRUE(naissance.match(QString::fromUtf8(f->naissance)).hasMatch()) << f->naissance;
        EXPECT_TRUE(deces.match(QString::fromUtf8(f->deces)).hasMatch()) << f->deces;
        std::vector<const char*> textes = {f->cle, f->nationalite, f->naissance, f->deces};
        for (int w = 0; w < f->tirage_oeuvres; ++w) textes.push_back(f->oeuvres[w]);
        for (int k = 0; k < f->tirage_morceaux; ++k) textes.push_back(f->morceaux[k].titre);
        for (const char* t : textes) {
            ASSERT_TRUE(t);
            EXPECT_GT(std::strlen(t), 0u);
            EXPECT_TRUE(EstNfc(t)) << t;
        }
    }
}

// W values each with a sentence, K values each with a piece, and nothing beyond them.
TEST(RecordData, DrawSizesCoverExactlyTheFilledValues) {
    for (const FicheCompositeur* f : Toutes()) {
        SCOPED_TRACE(f->cle);
        const int n = NombrePortraits(*f);
        EXPECT_GE(n, 1);
        for (size_t i = n; i < f->portraits.size(); ++i) EXPECT_EQ(f->portraits[i], nullptr) << i;
        ASSERT_GE(f->tirage_oeuvres, 1);
        ASSERT_LE(f->tirage_oeuvres, int(f->oeuvres.size()));
        for (int w = 0; w < int(f->oeuvres.size()); ++w)
            EXPECT_EQ(f->oeuvres[w] != nullptr, w < f->tirage_oeuvres) << "sentence " << w;
        ASSERT_GE(f->tirage_morceaux, 0);
        ASSERT_LE(f->tirage_morceaux, int(f->morceaux.size()));
        for (int k = 0; k < int(f->morceaux.size()); ++k) {
            EXPECT_EQ(f->morceaux[k].piece != nullptr, k < f->tirage_morceaux) << "piece " << k;
            EXPECT_EQ(f->morceaux[k].titre != nullptr, k < f->tirage_morceaux) << "title " << k;
        }
    }
}

// Each portrait name is a portrait resource of the program, used by one record only.
TEST(RecordData, PortraitNamesArePortraitResourcesEachUsedOnce) {
    std::set<QString> ressources;
    for (const char* n : brevan::kPortraitNames) ressources.insert(QString(n).toLower());
    std::map<QString, std::string> vus;
    for (const FicheCompositeur* f : Toutes())
        for (int i = 0; i < NombrePortraits(*f); ++i) {
            const QString nom = QString::fromUtf8(f->portraits[i]);
            EXPECT_EQ(nom, nom.toLower()) << f->cle << ": portraits are asked for in lower case";
            EXPECT_TRUE(ressources.count(nom)) << f->cle << ": no portrait " << f->portraits[i];
            const auto [it, neuf] = vus.emplace(nom, f->cle);
            EXPECT_TRUE(neuf) << f->portraits[i] << " in " << it->second << " and " << f->cle;
        }
    EXPECT_EQ(vus.size(), 60u + 68u);
}

// Each quiz piece is a row of the music player's table that plays a resource, in the lookup
// group of its own composer; and every playable row of such a group is one of its record's
// pieces. So "mozart_sy14_*", which has no resource, is never sent.
TEST(RecordData, QuizPiecesAreExactlyThePlayableRowsOfTheirComposersGroup) {
    int distincts = 0;
    for (const FicheCompositeur* f : Toutes()) {
        if (f->tirage_morceaux == 0) continue;
        SCOPED_TRACE(f->cle);
        std::set<std::string> envoyes;
        for (int k = 0; k < f->tirage_morceaux; ++k) {
            const brevan::PieceRow* r = LignePiece(f->morceaux[k].piece);
            ASSERT_TRUE(r) << f->morceaux[k].piece << " is no row of the piece table";
            EXPECT_NE(r->resource, nullptr) << f->morceaux[k].piece << " plays nothing";
            EXPECT_STREQ(r->group, f->cle) << f->morceaux[k].piece;
            envoyes.insert(r->piece);
        }
        std::set<std::string> jouables;
        for (const brevan::PieceRow& r : brevan::kPieceTable)
            if (r.resource && std::string_view(r.group) == f->cle) jouables.insert(r.piece);
        EXPECT_EQ(envoyes, jouables);
        distincts += int(envoyes.size());
    }
    EXPECT_EQ(distincts, 85 - 3 + 84);  // mozart sends three pieces at two values each
}

// The hidden-name layouts fit the 26 slots and hold only what a slot can show; the surname
// is the end of the full name.
TEST(RecordData, NameLayoutsFitTheSlots) {
    const QRegularExpression forme(QStringLiteral("^[A-Z'-]+( [A-Z'-]+)*$"));
    for (const FicheCompositeur* f : Toutes()) {
        SCOPED_TRACE(f->cle);
        for (const DispositionNom* d : {&f->nom_complet, &f->nom}) {
            ASSERT_TRUE(d->texte);
            const QString texte = QString::fromUtf8(d->texte);
            EXPECT_TRUE(forme.match(texte).hasMatch()) << "\"" << d->texte << "\"";
            EXPECT_GE(d->debut, 0);
            EXPECT_LE(d->debut + texte.size(), 26) << d->texte;
            EXPECT_TRUE(texte.contains(QRegularExpression("[A-Z]"))) << d->texte;
        }
        const std::string complet = f->nom_complet.texte, nom = f->nom.texte;
        ASSERT_GT(complet.size(), nom.size());
        EXPECT_EQ(complet.substr(complet.size() - nom.size()), nom);
        const char avant = complet[complet.size() - nom.size() - 1];
        EXPECT_TRUE(avant == ' ' || avant == '\'') << complet << " / " << nom;
    }
}
