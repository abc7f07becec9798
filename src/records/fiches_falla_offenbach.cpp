// Quiz records of the composers falla to offenbach.
#include "records/fiche.h"

std::span<const FicheCompositeur> FichesFallaOffenbach() { return {}; }
