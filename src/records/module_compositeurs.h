// The composer records as the quiz uses them: the one routine that lays a record onto the
// quiz window, and the record procedure of each composer key.
#pragma once

#include <QString>
#include <array>

#include "records/fiche.h"

// The row of a composer key among the three groups (exact comparison: capitals, accents and
// blanks count); null when no row has that key.
const FicheCompositeur* Module_compositeurs_trouver(const QString& cle);

// The record procedure of a key (Module_compositeurs_adam .. Module_compositeurs_weber, one
// per key): lays its row onto the quiz window. Every key of the draw lists has its row; any
// other key lays nothing.
void Module_compositeurs_appeler(const QString& cle);

// Lays one record onto the quiz window: key, portrait, nationality and dates, work sentence,
// in a music question the quiz piece (played) and its title, and the hidden name.
void Module_compositeurs_appliquer_fiche(const FicheCompositeur& fiche);

// The letter flags that a layout shows: one per distinct letter A-Z of its text (k = 0 for A).
std::array<bool, 26> LettresDuNom(const DispositionNom& nom);

// A portrait that cannot be loaded is reported once per run; tests start a fresh run here.
void Module_compositeurs_oublier_rapport_portrait();
