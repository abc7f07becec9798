// What the letter keyboard and the hint letters share: one letter of the quiz window's
// alphabet (the text compared with the name slots, its flag and its button), the numbers that
// travel in the quiz's captions, and the count and credit of a name found.
#pragma once

#include <QString>
#include <cstdint>

#include "quiz/form_portraits.h"

// Letter k of the alphabet, k = 0 for A .. 25 for Z. The compared text is always the
// one-character upper-case letter; the flag is Label_A, Label_b .. Label_z and the button
// Bonton_A, Bonton_B, Bonton_c .. Bonton_Z.
struct Lettre {
    QString texte;
    Label& drapeau;
    Image& bouton;
};
Lettre LettreDe(Form_portraits_t& f, int k);

// Whether one of the 26 name slots holds exactly `texte` (whole caption, case-sensitive).
bool LettreDansLeNom(Form_portraits_t& f, const QString& texte);
// Uncovers every slot that holds `texte`: the slot shown, its blank hidden. Returns how many.
int DecouvrirLettre(Form_portraits_t& f, const QString& texte);
// All 26 blanks hidden: no letter of the name is left to find.
bool NomComplet(Form_portraits_t& f);

// A caption read as a number (its leading number; 0 when there is none, never an error),
// a score caption read as a whole 32-bit number, and a whole number written back as text.
double NombreLu(const Label& l);
int32_t ScoreLu(const Label& l);
QString TexteNombre(double v);

// A name found: Text_reponse + 1, then the three scores read before any is written and each
// credited with Text_erreur - `retenue` by its own test (Label_joueur 1, Label_joueur 2,
// Label_jeu 3). The caller then ends the question.
void CompterNomTrouve(Form_portraits_t& f, double retenue);
