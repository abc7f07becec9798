/*
 * Each letter test walks indices 0 to 25 of CR and CV together: LettreDansLeNom and
 * DecouvrirLettre match on a CR caption, while NomComplet looks only at CV visibility, so a guess
 * changes NomComplet's answer only through DecouvrirLettre hiding CV entries. Numbers travel as
 * caption text, read by LeadingNumber and written back by TexteNombre.
 */
#include "keyboard/letters.h"

#include <cmath>

// k must lie in 0..25: the text is u'A' + k, and the flag and button come from the same index k.
Lettre LettreDe(Form_portraits_t& f, int k) { return {QString(QChar(char16_t(u'A' + k))), f.Label_lettres[k], f.Bontons[k]}; }

bool LettreDansLeNom(Form_portraits_t& f, const QString& texte) {
    for (int n = 0; n < 26; ++n)
        if (f.CR[n].Caption() == texte) return true;
    return false;
}

int DecouvrirLettre(Form_portraits_t& f, const QString& texte) {
    int trouves = 0;
    for (int n = 0; n < 26; ++n) {
        if (f.CR[n].Caption() != texte) continue;
        f.CR[n].setVisible(true);
        f.CV[n].setVisible(false);
        ++trouves;
    }
    return trouves;
}

bool NomComplet(Form_portraits_t& f) {
    for (int n = 0; n < 26; ++n)
        if (f.CV[n].Visible()) return false;
    return true;
}

double NombreLu(const Label& l) { return LeadingNumber(l.Caption()); }

int32_t ScoreLu(const Label& l) { return RoundToInt32(LeadingNumber(l.Caption())); }

// nearbyint follows the current rounding mode (to even by default, so 2.5 gives "2"). Below 9e15
// in size the value fits qint64 exactly and prints as a whole number; larger values print with 17
// significant digits.
QString TexteNombre(double v) {
    const double r = std::nearbyint(v);
    if (std::fabs(r) < 9e15) return QString::number(qint64(r));
    return QString::number(v, 'g', 17);
}

void CompterNomTrouve(Form_portraits_t& f, double retenue) {
    f.Text_reponse.setCaption(TexteNombre(NombreLu(f.Text_reponse) + 1));
    const int32_t s1 = ScoreLu(f.Label_score1), s2 = ScoreLu(f.Label_score2), s3 = ScoreLu(f.Label_score_joueur3);
    if (NombreLu(f.Label_joueur) == 1) f.Label_score1.setCaption(TexteNombre(NombreLu(f.Text_erreur) + s1 - retenue));
    if (NombreLu(f.Label_joueur) == 2) f.Label_score2.setCaption(TexteNombre(NombreLu(f.Text_erreur) + s2 - retenue));
    if (NombreLu(f.Label_jeu) == 3) f.Label_score_joueur3.setCaption(TexteNombre(NombreLu(f.Text_erreur) + s3 - retenue));
}
