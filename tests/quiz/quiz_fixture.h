// The quiz window with its neighbours prepared: display settings, set-up pages, and the
// presses of the music, page-turn and question buttons counted in one log.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "shell/form_images.h"
#include "shell/form_parametre.h"
#include "sound/form_bruitage.h"
#include "sound/form_music.h"
#include "testing.h"

class QuizTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every neighbour loaded before the quiz window and before any draw is fed.
        Reglages({{"page", "non"}});
        Form_jeu1.Load();
        Form_jeu2.Load();
        Form_jeu2->Text_joueur1.setText("Alice");
        Form_jeu2->Text_joueur2.setText("Bob");
        Form_images.Load();
        Form_music->Command_stop.Click = [this] { log.push_back("stop"); };
        Form_bruitage->Command_page.Click = [this] { log.push_back("page"); };
        Form_portraits.Load();
        Espionner();
    }

    // The display settings: every one "oui" but those given.
    static void Reglages(std::vector<std::pair<std::string, std::string>> autres = {}) {
        auto& p = *Form_parametre;
        Label* labels[] = {&p.Label_page, &p.Label_question, &p.Label_erreur, &p.Label_points, &p.Label_temps, &p.Label_tambrel};
        const char* noms[] = {"page", "question", "erreur", "points", "temps", "tambrel"};
        for (int i = 0; i < 6; ++i) {
            QString v = "oui";
            for (auto& [nom, valeur] : autres)
                if (nom == noms[i]) v = QString::fromStdString(valeur);
            labels[i]->setCaption(v);
        }
    }

    // Command1 records its press and the state the game start left for the first question.
    void Espionner() {
        Form_portraits->Command1.Click = [this] {
            auto& f = *Form_portraits;
            log.push_back("Command1");
            boutonsVisibles = 0;
            for (int k = 0; k < 26; ++k) boutonsVisibles += f.Bontons[k].Visible();
            chronoEnMarche = f.Timer1.Enabled();
            erreurTexte = f.Text_erreur.Caption();
        };
    }

    void Demarrer(const QString& mode) {
        Form_portraits->Label_jeu.setCaption(mode);
        Form_portraits->Command_début.setValue(true);
    }

    // Starts a game as the player does: a click on the start image of the mode's set-up page.
    static void DemarrerDepuisLaPage(int mode) {
        Image& demarrer = mode == 1 ? Form_jeu1->Image_jeu1 : mode == 2 ? Form_jeu2->Image_jeu1 : Form_jeu_score->Image_jeu1;
        demarrer.form()->Show();
        testing_support::UserClick(demarrer);
    }

    std::vector<std::string> log;
    int boutonsVisibles = -1;
    bool chronoEnMarche = false;
    QString erreurTexte;
};
