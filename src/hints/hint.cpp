// The metronome's hint: one allowed error paid, one letter drawn among the visible flags and
// uncovered through its hint routine.
#include "hints/module_lettres.h"
#include "keyboard/letters.h"

void Form_portraits_t::Metronome_stop_Click() {
    --erreurs_restantes;
    bool cachee = false;
    for (int n = 5; n >= 1 && !cachee; --n) {
        if (!Image_erreur[n].Visible()) continue;
        Image_erreur[n].setVisible(false);
        cachee = true;
    }
    // The draw runs only when the hint's cost took an icon.
    if (cachee) Command_aide.setValue(true);
    Metronome_stop.setEnabled(false);
}

void Form_portraits_t::Command_aide_Click() {
    // Drawn again until a visible flag comes up, which keeps the letter given uniform over
    // the visible flags. With no flag visible there is no letter to give: no hint.
    bool uneVisible = false;
    for (int k = 0; k < 26 && !uneVisible; ++k) uneVisible = Label_lettres[k].Visible();
    if (!uneVisible) return;
    for (;;) {
        Randomize();
        tirage = int16_t(RndFrom1(26));
        if (Label_lettres[tirage - 1].Visible()) break;
    }
    Module_lettres_x(tirage - 1);
}

void Module_lettres_x(int k) {
    Form_portraits_t& f = *Form_portraits;
    Lettre l = LettreDe(f, k);
    // Hidden first, so that no later draw of this hint gives the letter again.
    l.drapeau.setVisible(false);
    if (!LettreDansLeNom(f, l.texte)) {
        // A flag left over from an earlier question: the new draw gives the hint, and this
        // routine has nothing more to do.
        f.Command_aide.setValue(true);
        return;
    }
    DecouvrirLettre(f, l.texte);
    l.bouton.setVisible(false);
    if (!NomComplet(f)) return;
    CompterNomTrouve(f, 1);
    f.Command3.setValue(true);
}
