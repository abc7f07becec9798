// The click of a letter button: the letter played against the hidden name, an allowed error
// lost when it is absent, the answer effects, a found name counted and credited, a lost
// question ended and the turn passed.
#include "keyboard/letters.h"
#include "setup_scores/form_jeu.h"
#include "shell/form_parametre.h"
#include "sound/form_bruitage.h"

namespace {

bool Oui(const Label& reglage) { return reglage.Caption() == QLatin1String("oui"); }

// A wrong letter hides the highest error icon still shown; the last one takes the hint away
// with it. With no icon left, the label that stands for the last allowed error goes.
void CacherUneIcone(Form_portraits_t& f) {
    for (int n = 5; n >= 1; --n) {
        if (!f.Image_erreur[n].Visible()) continue;
        f.Image_erreur[n].setVisible(false);
        if (n == 1) f.Metronome_stop.setEnabled(false);
        return;
    }
    if (f.Image_erreur0.Visible()) f.Image_erreur0.setVisible(false);
}

}  // namespace

void Form_portraits_t::Bonton_Click(int k) {
    Lettre l = LettreDe(*this, k);
    // Only a button in play takes a click: once played, uncovered or the question over, the
    // button is hidden, and a click delivered to it late changes nothing.
    if (!l.bouton.Visible()) return;
    l.drapeau.setVisible(false);
    l.bouton.setVisible(false);

    const bool presente = LettreDansLeNom(*this, l.texte);
    if (!presente) {
        --erreurs_restantes;
        if (Oui(Form_parametre->Label_faux)) Form_bruitage->Command_faux.setValue(true);
        CacherUneIcone(*this);
    } else if (Oui(Form_parametre->Label_reponse)) {
        Form_bruitage->Command_reponse.setValue(true);
    }
    DecouvrirLettre(*this, l.texte);

    // Only a letter of the name can complete it: a wrong letter in a question whose name left
    // no blank finds nothing.
    if (presente && NomComplet(*this)) {
        CompterNomTrouve(*this, 0);
        Command3.setValue(true);
    }
    Text_erreur.setCaption(TexteNombre(erreurs_restantes));

    if (erreurs_restantes < 0) {
        // The end of the question reads Label_perdu, so it is shown first.
        Label_perdu.setVisible(true);
        Command3.setValue(true);
        const QString joueur = Label_joueur.Caption();
        if (joueur == QLatin1String("1")) {
            Label_joueur.setCaption(QStringLiteral("2"));
            Label_nom_joueur.setCaption(Form_jeu2->Text_joueur2.Text());
        } else if (joueur == QLatin1String("2")) {
            Label_joueur.setCaption(QStringLiteral("1"));
            Label_nom_joueur.setCaption(Form_jeu2->Text_joueur1.Text());
        }
    }
}
