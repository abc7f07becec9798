// Quiz records of the composers adam to dvorak.
#include "records/fiche.h"

std::span<const FicheCompositeur> FichesAdamDvorak() { return {}; }
