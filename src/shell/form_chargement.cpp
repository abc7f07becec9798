#include "shell/form_chargement.h"

#include "quiz/form_portraits.h"
#include "shell/form_fond.h"
#include "shell/form_images.h"
#include "shell/form_parametre.h"
#include "shell/form_sommaire.h"
#include "shell/program.h"
#include "shell/settings_file.h"
#include "sound/startup_piece.h"

namespace {
std::function<void()> g_startupMusic;
}

void SetStartupMusic(std::function<void()> play) { g_startupMusic = std::move(play); }

Form_chargement_t::Form_chargement_t() : Form("Form_chargement") {
    Move(0, 0, 3270, 1110);
    setPicture(DesignPicture("CHARGEMENT"));
}

void Form_chargement_t::Form_Load() {
    Centre();
    // The settings page's load reads the settings file and chooses every option; the
    // background pair shows the background window, the shaped menu and the page itself.
    Form_parametre.Hide();
    Form_sommaire.Hide();
    DoEvents();
    // The start-up's own reading of the file. When it cannot be read, the settings page has
    // already said so and taken every first value.
    const QStringList values = ReadSettingsFile().value_or(DefaultSettings());
    DoEvents();
    if (values[0] == QStringLiteral("play")) {
        if (g_startupMusic)
            g_startupMusic();
        else
            Module_calcul_musiques_musique_au_hasard();
    }
    DoEvents();
    Form_images.Load();
    Form_sommaire.Load();
    Form_parametre.Load();
    if (values[1] == QStringLiteral("non")) Form_fond->setVisible(false);
    Show();
    Form_portraits.Load();
    Form_fond->setEnabled(false);
    DoEvents();
    Form_sommaire.Show();
    Hide();
}
