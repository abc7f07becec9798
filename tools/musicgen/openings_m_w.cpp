// The works' own openings, composers M to W (the notation is described in opening.h).
#include "opening.h"

namespace mg {

namespace {

constexpr Opening kOpenings[] = {
    // First Symphony, third movement: the timpani's fourths, then the round in minor on the solo double bass.
    {.piece = "mahler_sy13", .work = "Mahler : Symphonie n°1, 3e mouvement",
     .key = "d", .metre = "4/4", .tempo = 56, .lead = "contrebasse", .bassBy = "timbales",
     .melody = R"(
    r:1 | r:1 | D3:4 E3 F3 D3 | % | F3:4 G3 A3:2 | % | A3:8 Bb3 A3 G3 F3:4 D3 | % | D3:4 A2 D3:2 | %)",
     .bass = R"(D3:4 A2 D3 A2 | % | % | % | % | % | % | % | % | %)"},
    // Eine kleine Nachtmusik, first movement: the rising call in unison.
    {.piece = "mozart_525_1", .work = "Mozart : Une petite musique de nuit, 1. Allegro",
     .key = "G", .metre = "4/4", .tempo = 132, .lead = "violons I",
     .melody = R"(
    G4:4 r:8 D4 G4:4 r:8 D4 | G4:8 D4 G4 B4 D5:4 r |
    C5:4 r:8 A4 C5:4 r:8 A4 | C5:8 A4 F#4 A4 D4:4 r)",
     .bass = R"(
    G3:4 r:8 D3 G3:4 r:8 D3 | G3:8 D3 G3 B3 D4:4 r |
    C4:4 r:8 A3 C4:4 r:8 A3 | C4:8 A3 F#3 A3 D3:4 r)"},
    // Symphony "Jupiter", first movement: the call of the whole orchestra, each C reached by a quick run.
    {.piece = "mozart_sy41_1", .work = "Mozart : Symphonie n°41 « Jupiter », 1. Allegro vivace",
     .key = "C", .metre = "4/4", .tempo = 150, .lead = "violons",
     .melody = R"(C5:4 r:8 G4:16t A4 B4 C5:4 r:8 G4:16t A4 B4 | C5:4 r:4 r:2)",
     .bass = R"(C3:4 r:8 G2:16t A2 B2 C3:4 r:8 G2:16t A2 B2 | C3:4 r:4 r:2)"},
    // Symphony "Jupiter", finale: the four long notes of its motto over the running violins.
    {.piece = "mozart_sy41_4", .work = "Mozart : Symphonie n°41 « Jupiter », 4. Molto allegro",
     .key = "C", .metre = "2/2", .tempo = 180, .lead = "violons", .figure = "repeat8",
     .melody = R"(C5:1 | D5:1 | F5:1 | E5:1)",
     .bass = R"(C3:1 | G2:1 | G2:1 | C3:1)",
     .harmony = "I | V7 | V7 | I"},
    // William Tell, overture: the galop.
    {.piece = "rossini_tell", .work = "Rossini : Guillaume Tell, ouverture (le galop)",
     .key = "E", .metre = "2/4", .tempo = 152, .lead = "trompette", .figure = "offbeat",
     .melody = R"(B4:16 B4 B4:8 B4:16 B4 B4:8 | B4:16 B4 E5:8 F#5 G#5)",
     .bass = R"(E3:4 B2 | E3:4 B2)",
     .harmony = "I | I"},
    // Má vlast, Vltava: the river's tune over its flowing figures.
    {.piece = "smetana_moldau", .work = "Smetana : La Moldau",
     .key = "e", .metre = "6/8", .tempo = 100, .lead = "violons", .figure = "arp8",
     .melody = R"(
    r:4. r:4 B4:8 | E5:4 F#5:8 G5:4 A5:8 | B5:4. B5:4. | C6:4. C6:4. | B5:2. |
    A5:4. A5:4. | G5:4. G5:4. | F#5:4. F#5:4. | E5:2.)",
     .bass = R"(E2:2. | E2:2. | E2:2. | C3:2. | E2:2. | A2:2. | E2:2. | B2:2. | E2:2.)",
     .harmony = "i | i | i | VI | i | iv | i | V7 | i"},
    // The Blue Danube, first waltz: the rising triad on the horns and cellos, the violins' answers.
    {.piece = "straussjf_bdb", .work = "Johann Strauss fils : Le Beau Danube bleu",
     .key = "D", .metre = "3/4", .tempo = 165, .lead = "violons", .figure = "waltz",
     .melody = R"(
    r:2 D4:4 | D4:4 F#4 A4 | A4:2. | r:4 A5 A5 | r:4 F#5 F#5+D4 | D4:4 F#4 A4 | A4:2. | r:4 A5 A5 |
    r:4 G5 G5+C#4 | C#4:4 E4 B4 | B4:2. | r:4 B5 B5 | r:4 G5 G5+C#4 | C#4:4 E4 B4 | B4:2. | r:4 B5 B5 |
    r:4 F#5 F#5)",
     .bass = R"(
    r:2. | D3:4 r:2 | % | % | % | % | % | % | A2:4 r:2 | % | % | % | % | % | % | % | D3:4 r:2)",
     .harmony = "I | I | I | I | I | I | I | I | V7 | V7 | V7 | V7 | V7 | V7 | V7 | V7 | I"},
    // Swan Lake, scene: the swans' theme on the oboe over the trembling strings.
    {.piece = "tchaikovski_lac10", .work = "Tchaïkovski : Le Lac des cygnes, 10. Scène",
     .key = "b", .metre = "4/4", .tempo = 66, .lead = "hautbois", .figure = "sustain",
     .melody = R"(
    F#5:2 B4:8 C#5 D5 E5 | F#5:4. D5:8 F#5:4. D5:8 | F#5:4. B4:8 D5 B4 G4 D5 | B4:1 |
    F#5:2 B4:8 C#5 D5 E5 | F#5:4. D5:8 F#5:4. D5:8 | F#5:4. B4:8 D5 B4 G4 D5 | B4:1)",
     .bass = R"(B2:1 | B2:1 | G2:1 | B2:1 | B2:1 | B2:1 | G2:1 | B2:1)",
     .harmony = "i | i | VI | i | i | i | VI | i"},
};

}  // namespace

std::span<const Opening> OpeningsMToW() { return kOpenings; }

}  // namespace mg
