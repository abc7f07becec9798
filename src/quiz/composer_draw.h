// The composer draw: the next question's composer, drawn among the music list in a music
// question and among all quiz composers otherwise, never the composer on show.
#pragma once

#include <span>

// The 40 composers of the music list and the 104 of the full list, in the order of their draw
// numbers (1..n). Keys are UTF-8 in precomposed form.
std::span<const char* const> ListeMusique();
std::span<const char* const> ListeComplete();

// Draws the next composer and calls its record procedure. The generator is not reseeded: the
// draw continues the sequence that the question's last reseed started.
void Module_calcul_compositeur_tirage();
