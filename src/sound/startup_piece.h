#pragma once

// Plays one piece drawn at random among the 301 start-up pieces.
void Module_calcul_musiques_musique_au_hasard();
