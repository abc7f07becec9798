// Quiz records of the composers palestrina to weber.
#include "records/fiche.h"

std::span<const FicheCompositeur> FichesPalestrinaWeber() { return {}; }
