// The answer of each quiz composer: full name, nationality, birth and death as the end of a
// question shows them, keyed by the composer key.
#pragma once

#include <QString>
#include <span>

struct ReponseCompositeur {
    const char* cle;
    const char* nom;          // Label_description
    const char* nationalite;  // Label_nationalite
    const char* naissance;    // Label_naissance
    const char* deces;        // Label_deces
};

// The 104 rows, in key order.
std::span<const ReponseCompositeur> TableDesReponses();

// Writes the answer of the composer `cle` into Label_description, Label_nationalite,
// Label_naissance and Label_deces of the quiz window, in that order; a key that matches no row
// exactly writes nothing.
void AppliquerReponse(const QString& cle);
