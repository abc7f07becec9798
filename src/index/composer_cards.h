// The composer card's data: one row per card entry of the index, the texts that the card
// shows exactly as written (trailing blanks included).
#pragma once

#include <span>

struct ComposerCard {
    const char* portrait;     // portrait resource name, lower case; also what a card entry names
    const char* name;         // full name
    const char* nationality;  // nationality sentence
    const char* birth;        // a year, or "Né vers " and a year
    const char* death;        // a year
    bool movesDates;          // an approximate birth: the date line stands further right
};

std::span<const ComposerCard> ComposerCards();
// The row of a portrait name (exact comparison); nullptr when there is none.
const ComposerCard* FindComposerCard(const char* portrait);
