/*
 * Builds the about page's link labels and opens each link in the browser found at load: the mail
 * credit, all eleven MIDI lines and the site line. When no browser was found, a click shows a
 * message instead. The back control re-enables the menu and unloads this page.
 */
#include "shell/form_propos.h"

#include "platform/picture/respicture.h"
#include "platform/system/launch.h"
#include "shell/form_sommaire.h"
#include "shell/module1.h"

namespace {
// What the program's music is: no person is credited for sequences whose authors are not known here.
const char* const kMidiCredits[11] = {
    "298 œuvres à écouter,", "en séquences MIDI", "intégrées au programme", "et jouées par son", "synthétiseur General MIDI.", "", "", "", "", "", "",
};
}  // namespace

Form_propos_t::Form_propos_t() : Form("Form_propos") {
    Move(0, 0, 11190, 7500);
    setBackColor(RGB(255, 255, 255));
    Label_email.add(1, this, Design{.r = {960, 1440, 3735, 375}, .caption = "L'équipe Brevandor", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center, .hand = true});
    // Eleven lines, 360 twips apart from top 2640, one for each kMidiCredits entry; every line,
    // whatever its caption, opens the same MIDI address.
    for (int i = 0; i <= 10; ++i)
        Label_midi.add(i, this, Design{.r = {960, 2640.0 + 360 * i, 3735, 375}, .caption = QString::fromUtf8(kMidiCredits[i]), .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center, .hand = true});
    Label_email.Click = [this](int Index) { Label_email_Click(Index); };
    Label_midi.Click = [this](int Index) { Label_midi_Click(Index); };
    Label23.Click = [this] { Label23_Click(); };
    Command_retour.Click = [this] { Command_retour_Click(); };
}

void Form_propos_t::Form_Load() {
    Centre();
    setPicture(LoadPictureResource(QStringLiteral("autre"), QStringLiteral("fond_coupe")));
    // Looked up once per load; every link click uses this stored value.
    navigateur = Module1_chemin_navigateur();
}

// The browser with the address as its one further argument; never through a shell.
void Form_propos_t::StartLink(const QString& address) {
    // Checked on each click, so a missing browser is reported every time a link is used.
    if (navigateur.isEmpty()) {
        MsgBox(QStringLiteral("Le navigateur ne peut pas être trouvé. Veuillez le lancer depuis le menu Démarrer!"), vbExclamation, QStringLiteral("Erreur!"));
        return;
    }
    sys::StartWithArgument(navigateur, address);  // a browser that cannot be started: nothing happens
}

void Form_propos_t::Label_email_Click(int) { StartLink(kAdresseEmail); }
void Form_propos_t::Label_midi_Click(int) { StartLink(kAdresseMidi); }
void Form_propos_t::Label23_Click() { StartLink(kAdresseSite); }

void Form_propos_t::Command_retour_Click() {
    Form_sommaire->setEnabled(true);
    Form_sommaire.Show();
    // The page is unloaded rather than hidden, unlike the settings page.
    Unload(Form_propos);
}
