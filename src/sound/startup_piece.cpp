#include "sound/startup_piece.h"

void Module_calcul_musiques_musique_au_hasard() {}
