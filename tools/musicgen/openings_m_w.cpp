// The works' own openings, composers M to W (the notation is described in opening.h).
#include "opening.h"

namespace mg {

namespace {

constexpr Opening kOpenings[] = {
    // First Symphony, third movement: the timpani's fourths, then the round in minor on the solo double bass.
    {.piece = "mahler_sy13", .key = "d", .metre = "4/4", .tempo = 56, .lead = "contrebasse", .bassBy = "timbales",
     .melody = R"(
    r:1 | r:1 | D3:4 E3 F3 D3 | % | F3:4 G3 A3:2 | % | A3:8 Bb3 A3 G3 F3:4 D3 | % | D3:4 A2 D3:2 | %)",
     .bass = R"(D3:4 A2 D3 A2 | % | % | % | % | % | % | % | % | %)"},
    // Eine kleine Nachtmusik, first movement: the rising call in unison.
    {.piece = "mozart_525_1", .key = "G", .metre = "4/4", .tempo = 132, .lead = "violons I",
     .melody = R"(
    G4:4 r:8 D4 G4:4 r:8 D4 | G4:8 D4 G4 B4 D5:4 r |
    C5:4 r:8 A4 C5:4 r:8 A4 | C5:8 A4 F#4 A4 D4:4 r)",
     .bass = R"(
    G3:4 r:8 D3 G3:4 r:8 D3 | G3:8 D3 G3 B3 D4:4 r |
    C4:4 r:8 A3 C4:4 r:8 A3 | C4:8 A3 F#3 A3 D3:4 r)"},
    // Swan Lake, scene: the swans' theme on the oboe over the trembling strings.
    {.piece = "tchaikovski_lac10", .key = "b", .metre = "4/4", .tempo = 66, .lead = "hautbois", .figure = "sustain",
     .melody = R"(
    F#5:2 B4:8 C#5 D5 E5 | F#5:4. D5:8 F#5:4. D5:8 | F#5:4. B4:8 D5 B4 G4 D5 | B4:1 |
    F#5:2 B4:8 C#5 D5 E5 | F#5:4. D5:8 F#5:4. D5:8 | F#5:4. B4:8 D5 B4 G4 D5 | B4:1)",
     .bass = R"(B2:1 | B2:1 | G2:1 | B2:1 | B2:1 | B2:1 | G2:1 | B2:1)",
     .harmony = "i | i | VI | i | i | i | VI | i"},
};

}  // namespace

std::span<const Opening> OpeningsMToW() { return kOpenings; }

}  // namespace mg
