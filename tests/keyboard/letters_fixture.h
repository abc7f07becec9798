// The quiz window ready for letters: a game started in a given mode, a hidden name laid into
// the slots as a composer record lays it, and the effects and the end of the question
// recorded in the log (the end of the question also hides the letter buttons, as it does in
// the program).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "../quiz/quiz_fixture.h"

class LettresTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        Form_parametre->Label_faux.setCaption("oui");
        Form_parametre->Label_reponse.setCaption("oui");
        Form_bruitage->Command_faux.Click = [this] { log.push_back("faux"); };
        Form_bruitage->Command_reponse.Click = [this] { log.push_back("reponse"); };
        Form_portraits->Command3.Click = [this] {
            auto& f = *Form_portraits;
            log.push_back(Fin());
            for (int k = 0; k < 26; ++k) f.Bontons[k].setVisible(false);
        };
        Form_portraits->Show();
    }

    // What the end of the question sees when it is pressed.
    static std::string Fin() {
        auto& f = *Form_portraits;
        return "Command3 perdu=" + std::to_string(f.Label_perdu.Visible()) + " trouves=" + f.Text_reponse.Caption().toStdString() +
               " erreur=" + f.Text_erreur.Caption().toStdString() + " scores=" + f.Label_score1.Caption().toStdString() + "/" +
               f.Label_score2.Caption().toStdString() + "/" + f.Label_score_joueur3.Caption().toStdString() + " joueur=" + f.Label_joueur.Caption().toStdString();
    }

    // The log with runs of equal entries written "x*n".
    static std::string Journal(const std::vector<std::string>& entrees) {
        std::string s;
        for (size_t i = 0; i < entrees.size();) {
            size_t j = i;
            while (j < entrees.size() && entrees[j] == entrees[i]) ++j;
            if (!s.empty()) s += ", ";
            s += entrees[i];
            if (j - i > 1) s += "*" + std::to_string(j - i);
            i = j;
        }
        return s;
    }

    // A new game of mode `jeu` (its question-start resets), then `texte` laid from slot
    // `debut`. The clock is stopped: these tests play without it.
    void Question(const QString& jeu, int debut, const QString& texte) {
        Demarrer(jeu);
        Form_portraits->Timer1.setEnabled(false);
        Poser(debut, texte);
        log.clear();
    }

    // Lays a name as the composer records do: a blank for each letter (its slot stays hidden),
    // "-" and "'" shown at once without a blank, blanks between words left alone, then the
    // flag of every letter shown.
    static void Poser(int debut, const QString& texte) {
        auto& f = *Form_portraits;
        for (int i = 0; i < texte.size(); ++i) {
            const QChar c = texte[i];
            Label& slot = f.CR[debut + i];
            if (c == ' ') continue;
            slot.setCaption(QString(c));
            if (c == '-' || c == '\'')
                slot.setVisible(true);
            else
                f.CV[debut + i].setVisible(true);
        }
        for (QChar c : texte)
            if (F::IndexLettre(c) >= 0) f.Label_lettre(c).setVisible(true);
    }

    // The slots as the player sees them: the letter where it is uncovered, "_" for a blank,
    // "." for a slot that shows nothing.
    static std::string Slots() {
        auto& f = *Form_portraits;
        std::string s;
        for (int i = 0; i < 26; ++i) {
            if (f.CR[i].Visible())
                s += f.CR[i].Caption().toStdString();
            else
                s += f.CV[i].Visible() ? "_" : ".";
        }
        return s;
    }

    using F = Form_portraits_t;
};
