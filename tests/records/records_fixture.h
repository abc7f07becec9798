// The quiz window ready for a record: name slots cleared as a new question leaves them, every
// letter flag hidden, and the music player's play button recorded instead of played.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "../quiz/quiz_fixture.h"
#include "../quiz/tirages.h"
#include "records/module_compositeurs.h"

class RecordTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        Module_compositeurs_oublier_rapport_portrait();
        Form_music->Command_play.Click = [this] {
            // What the player finds when it is asked, and the clue shown at that moment.
            presses.push_back({Form_music->Label_titre.Caption(), Form_portraits->Label_oeuvre.Caption()});
        };
        Form_music->Label_titre.setCaption("avant");
        NouvelleQuestion();
        auto& f = *Form_portraits;
        f.Label_check_nom.setCaption("0");
        f.Check_musique.setValue(0);
    }

    // The slots as the start of a question leaves them, marked so that a slot the record does
    // not touch can be told apart; every flag hidden.
    static void NouvelleQuestion() {
        auto& f = *Form_portraits;
        for (int i = 0; i < 26; ++i) {
            f.CR[i].setCaption(kIntact);
            f.CR[i].setVisible(false);
            f.CV[i].setVisible(false);
        }
        for (int k = 0; k < 26; ++k) f.Label_lettres[k].setVisible(false);
    }

    static const FicheCompositeur& Fiche(const char* cle) {
        const FicheCompositeur* fiche = Module_compositeurs_trouver(QString::fromUtf8(cle));
        if (!fiche) ADD_FAILURE() << "no row " << cle;
        static const FicheCompositeur vide{};
        return fiche ? *fiche : vide;
    }

    // The visible flags as letters, "ACD...".
    static std::string DrapeauxVisibles() {
        std::string s;
        for (int k = 0; k < 26; ++k)
            if (Form_portraits->Label_lettres[k].Visible()) s += char('A' + k);
        return s;
    }

    // Each slot as the layout `texte` from `debut` leaves it: a letter hidden over its
    // blank, a hyphen or apostrophe shown without a blank, every other slot untouched.
    static void AttendreNom(int debut, const QString& texte) {
        auto& f = *Form_portraits;
        for (int i = 0; i < 26; ++i) {
            const int k = i - debut;
            const QChar c = k >= 0 && k < texte.size() ? texte[k] : QChar(' ');
            SCOPED_TRACE(testing::Message() << "slot " << i << " '" << QString(c).toStdString() << "'");
            if (c.isLetter()) {
                EXPECT_EQ(f.CR[i].Caption(), QString(c));
                EXPECT_FALSE(f.CR[i].Visible());
                EXPECT_TRUE(f.CV[i].Visible());
            } else if (c == '-' || c == '\'') {
                EXPECT_EQ(f.CR[i].Caption(), QString(c));
                EXPECT_TRUE(f.CR[i].Visible());
                EXPECT_FALSE(f.CV[i].Visible());
            } else {
                EXPECT_EQ(f.CR[i].Caption(), kIntact);
                EXPECT_FALSE(f.CR[i].Visible());
                EXPECT_FALSE(f.CV[i].Visible());
            }
        }
    }

    static bool SlotsIntacts() {
        auto& f = *Form_portraits;
        for (int i = 0; i < 26; ++i)
            if (f.CR[i].Caption() != kIntact || f.CR[i].Visible() || f.CV[i].Visible()) return false;
        return DrapeauxVisibles().empty();
    }

    struct Appui {
        QString titre;         // Label_titre during the press
        QString oeuvreAvant;   // Label_oeuvre during the press
    };
    std::vector<Appui> presses;

    static inline const QString kIntact = QStringLiteral("·");
};
