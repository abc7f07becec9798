// The answer table: its rows, the odd texts it keeps, and the exact-key lookup that writes
// the four captions.
#include <QSet>
#include <algorithm>
#include <cstring>

#include "quiz/answer_table.h"
#include "quiz_fixture.h"

namespace {

// Scans the whole table with a byte comparison, so a key matches only in the exact case and UTF-8
// encoding stored; returns null when no row matches.
const ReponseCompositeur* Ligne(const char* cle) {
    for (const ReponseCompositeur& r : TableDesReponses())
        if (std::strcmp(r.cle, cle) == 0) return &r;
    return nullptr;
}

// True only for exactly four ASCII digits: "1845" passes, while "1567 " with its trailing blank
// and "vers 1440" fail.
bool AnneeSeule(const char* s) { return std::strlen(s) == 4 && std::all_of(s, s + 4, [](char c) { return c >= '0' && c <= '9'; }); }

TEST(AnswerTable, HoldsOneRowPerKeyInKeyOrderWithBareYearsButTheNamedOnes) {
    const auto table = TableDesReponses();
    ASSERT_EQ(table.size(), 104u);
    int anneesSeules = 0;
    QSet<QChar> horsAscii;
    for (size_t i = 0; i < table.size(); ++i) {
        const ReponseCompositeur& r = table[i];
        SCOPED_TRACE(r.cle);
        // A strictly increasing strcmp both checks byte order and rules out two rows with the same
        // key.
        if (i > 0) {
            EXPECT_LT(std::strcmp(table[i - 1].cle, r.cle), 0);
        }
        // Every death is a bare year, whereas births are only counted.
        EXPECT_TRUE(AnneeSeule(r.deces));
        anneesSeules += AnneeSeule(r.naissance);
        // Each of the five texts is decoded as UTF-8 so that an accented letter is collected as
        // one character rather than as its bytes.
        for (const char* t : {r.cle, r.nom, r.nationalite, r.naissance, r.deces})
            for (QChar c : QString::fromUtf8(t))
                if (c.unicode() > 127) horsAscii.insert(c);
    }
    // 99 bare years plus 2 years with a trailing blank plus 3 "vers" births gives the 104 rows.
    EXPECT_EQ(anneesSeules, 99);  // plus "1567 ", "1710 " and the three "vers" births
    EXPECT_EQ(horsAscii, (QSet<QChar>{QChar(u'ç'), QChar(u'é'), QChar(u'è'), QChar(u'ë'), QChar(u'ï')}));

    // A null field means that field is not checked for the row; each non-null text must match byte
    // for byte, trailing blanks and case included.
    struct Cas {
        const char* cle;
        const char* nom;
        const char* nationalite;
        const char* naissance;
    };
    const Cas cas[] = {
        {"despres", "Josquin Després", "Compositeur flamand", "vers 1440"},
        {"lassus", "Roland de Lassus", "Compositeur flamand", "Né vers 1532"},
        {"palestrina", nullptr, nullptr, "Né vers 1525"},
        {"monteverdi", nullptr, nullptr, "1567 "},
        {"pergolesi", nullptr, nullptr, "1710 "},
        {"satie", "Erik Satie", "compositeur français", "1866"},
        {"lully", nullptr, "Compositeurs français d'origine italienne", nullptr},
        {"bach_jc", "Johann Christian Bach ", "Compositeur allemand", "1735"},
        {"bellini", nullptr, "Compositeur italien ", nullptr},
        {"indy", "Vincent d'Indy", "Compositeur français ", nullptr},
        {"bartok", "Béla Bartok", "Compositeur hongrois", nullptr},
        {"straussjf", "Johann Strauss (fils)", nullptr, nullptr},
        {"straussjp", "Johann Strauss (père)", nullptr, nullptr},
        {"straussr", "Richard Strauss", nullptr, nullptr},
        {"fauré", "Gabriel Fauré", "Compositeur français", "1845"},
        {"duparc", "Henri Duparc", nullptr, "1848"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle);
        const ReponseCompositeur* r = Ligne(c.cle);
        // Inside the loop, ASSERT ends the whole test at the first missing key, so later cases are
        // not reported.
        ASSERT_NE(r, nullptr);
        if (c.nom) {
            EXPECT_STREQ(r->nom, c.nom);
        }
        if (c.nationalite) {
            EXPECT_STREQ(r->nationalite, c.nationalite);
        }
        if (c.naissance) {
            EXPECT_STREQ(r->naissance, c.naissance);
        }
    }
}

// One call writes name, nationality, birth and death into their labels.
TEST_F(QuizTest, TheAnswerOfAKeyIsWrittenIntoTheFourLabels) {
    auto& f = *Form_portraits;
    AppliquerReponse(QString::fromUtf8("fauré"));
    EXPECT_EQ(f.Label_description.Caption(), "Gabriel Fauré");
    EXPECT_EQ(f.Label_nationalite.Caption(), "Compositeur français");
    EXPECT_EQ(f.Label_naissance.Caption(), "1845");
    EXPECT_EQ(f.Label_deces.Caption(), "1924");
    // The trailing blank of the stored birth reaches the caption unchanged.
    AppliquerReponse("monteverdi");
    EXPECT_EQ(f.Label_naissance.Caption(), "1567 ");
}

TEST_F(QuizTest, AKeyThatMatchesNoRowExactlyWritesNothing) {
    auto& f = *Form_portraits;
    // NFD splits "é" into "e" plus a combining accent, so these bytes differ from the stored
    // precomposed key.
    const QString decompose = QString::fromUtf8("fauré").normalized(QString::NormalizationForm_D);
    for (const QString& cle : {QString::fromUtf8("Fauré"), QString("faure"), QString::fromUtf8("fauré "), decompose, QString("montrer"), QString()}) {
        SCOPED_TRACE(cle.toStdString());
        // Each label gets a known caption before every call, so any write by a non-matching key
        // would show up.
        f.Label_description.setCaption("d");
        f.Label_nationalite.setCaption("n");
        f.Label_naissance.setCaption("Né en 1");
        f.Label_deces.setCaption("Décédé en 2");
        AppliquerReponse(cle);
        EXPECT_EQ(f.Label_description.Caption(), "d");
        EXPECT_EQ(f.Label_nationalite.Caption(), "n");
        EXPECT_EQ(f.Label_naissance.Caption(), "Né en 1");
        EXPECT_EQ(f.Label_deces.Caption(), "Décédé en 2");
    }
}

}  // namespace
