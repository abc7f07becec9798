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
    // Pictures at an Exhibition, Bydlo: the heavy tune of the ox cart over the plodding chords of the left hand.
    {.piece = "moussorgski_te4", .work = "Moussorgski : Tableaux d'une exposition, « Bydlo »",
     .key = "g#", .metre = "2/4", .tempo = 60, .lead = "piano",
     .melody = R"(
    r:4 D#3:4~ | D#3:8 F#3:16 E3 D#3:8 E3 | D#3:8 G#3 A#3 B3 | A#3:4 G#3:8 r |
    C#4:4 G#4:8 r | C#4:4 G#4:8 G#4 | D#4:4 C#4 | B3:8 D#4 A#3 r)",
     .bass = R"(
    G#1+D#2+G#2:8 B1+D#2+B2 G#1+D#2+G#2 B1+D#2+B2 | % | % | % |
    A1+C#2+A2:8 C#2+E2+C#3 E1+G#1+E2 G#1+B1+G#2 | % |
    F##1+A#1+F##2:8 A#1+D#2+A#2 F##1+A#1+F##2 A#1+D#2+A#2 |
    G#1+D#2+G#2:8 B1+D#2+B2 F##1+A#1+F##2 A#1+C#2+A#2)"},
    // Eine kleine Nachtmusik, first movement: the rising call in unison.
    {.piece = "mozart_525_1", .work = "Mozart : Une petite musique de nuit, 1. Allegro",
     .key = "G", .metre = "4/4", .tempo = 132, .lead = "violons I",
     .melody = R"(
    G4:4 r:8 D4 G4:4 r:8 D4 | G4:8 D4 G4 B4 D5:4 r |
    C5:4 r:8 A4 C5:4 r:8 A4 | C5:8 A4 F#4 A4 D4:4 r)",
     .bass = R"(
    G3:4 r:8 D3 G3:4 r:8 D3 | G3:8 D3 G3 B3 D4:4 r |
    C4:4 r:8 A3 C4:4 r:8 A3 | C4:8 A3 F#3 A3 D3:4 r)"},
    // Eine kleine Nachtmusik, Romanze: the first violins' tune over the cellos' steady quarters.
    {.piece = "mozart_525_2", .work = "Mozart : Une petite musique de nuit, 2. Romance",
     .key = "C", .metre = "2/2", .tempo = 88, .lead = "violons I",
     .melody = R"(
    r:2 E5:8 r E5 r | E5:4. G5:8 F5 D5 F5 A5 | G5:8. E5:16 G5:8 r C6 C6:4 B5:8 |
    A5:8 A5:4 G5:8 G5 F5:16 r F5:8 E5:16 r | G5:8. E5:16 D5:8 r E5 r E5 r |
    E5:4. G5:8 F5 D5 F5 A5 | G5:8. E5:16 G5:8 r C6 G5:16 r G5:8 E5:16 r |
    D5:8 A5 F5 E5:16 D5 C5:4 E5:16 D5 C5 D5 | C5:4 r r:2)",
     .bass = R"(
    r:1 | C3:4 C3 C3 C3 | C3:4 C3 r C3 | r:4 C3 B2 C3 | G3:4 G2 r:2 |
    C3:4 C3 C3 C3 | C3:4 C3 E3 E3 | F3:4 F3 G3 G2 | C3:4 r r:2)"},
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
    // Ave verum corpus: the four voices' first phrase, sotto voce, the sopranos' line on top.
    {.piece = "mozart_aveverum", .work = "Mozart : Ave verum corpus (K. 618)",
     .key = "D", .metre = "4/4", .tempo = 56, .lead = "chœur",
     .melody = R"(
    A4:2 D5:4 F#4 | A4:4 G#4 G4:2 | G4:4 B4 A4 G4 | G4:4 F#4 F#4:2 |
    E4:2. E4:4 | F#4:4 F#4 G4 G4 | G4:2 F#4:4 F#4 | E4:1)",
     .bass = R"(
    D3:2 D3 | D3:2 D3 | C#3:2 C#3 | D3:2 D3 | A2:2. A2:4 | D3:4 D3 C#3 C#3 | D3:2. D3:4 | A2:1)",
     .inner = R"(
    A3+F#4:2 A3+F#4 | B3+E4:2 B3+E4 | A3+E4:4 A3+G4 A3+F#4 A3+E4 | A3+E4:4 A3+D4 A3+D4:2 |
    A3+C#4:2. A3+C#4:4 | A3+D4:4 A3+D4 A3+E4 A3+E4 | A3+E4:2 A3+D4:4 A3+D4 | A3+C#4:1)"},
    // William Tell, overture: the galop.
    {.piece = "rossini_tell", .work = "Rossini : Guillaume Tell, ouverture (le galop)",
     .key = "E", .metre = "2/4", .tempo = 152, .lead = "trompette", .figure = "offbeat",
     .melody = R"(B4:16 B4 B4:8 B4:16 B4 B4:8 | B4:16 B4 E5:8 F#5 G#5)",
     .bass = R"(E3:4 B2 | E3:4 B2)",
     .harmony = "I | I"},
    // Moment musical no. 3: the staccato chords of the left hand alone, then the tune with its grace-free turns.
    {.piece = "schubert_mm3", .work = "Schubert : Moment musical n°3 en fa mineur",
     .key = "f", .metre = "2/4", .tempo = 84, .lead = "piano",
     .melody = R"(
    r:2 | r:2 | Ab4:8 Ab4:16 Bb4 Ab4:8 G4 | Ab4+C5:4 Ab4+C5 | Ab4:8 Ab4:16 Bb4 Ab4:8 G4+C5 |
    Ab4+F5:4 Ab4+F5 | F5:8 F5:16 Gb5 F5:8 F5 | F5:8 Bb5:16 r Ab4+F5:4 |
    Ab4+C5:16 G4+Bb4 F4+Ab4 G4+Bb4 C5 Db5 C5 E5 | Ab4+C5+F5:4 Ab4+C5+F5)",
     .bass = R"(
    F3:8 C4+F4 F3 C4+F4 | % | F3:8 C4+F4 F3 C4+E4 | F3:8 C4+F4 F3 C4+F4 | F3:8 C4+F4 F3 C4+E4 |
    F3:8 C4+F4 F3 C4+F4 | Db3:8 Db4+F4 C3 C4+Eb4+F4 | Bb2:8 Bb3+Db4+F4 F2 C3+F3 |
    C2:8 C3+F3 C2 C3+E3 | F2:8 C3+F3 F2 C3+F3)",
     .inner = R"(
    r:2 | r:2 | r:2 | r:2 | r:2 | r:2 | Ab4:8 Ab4 A4 A4 | Bb4:8. r:16 r:4 | r:4 Ab4:8 G4+Bb4 | r:2)"},
    // Kinderszenen, Of Foreign Lands and Peoples: the tune over the triplets of the inner voice.
    {.piece = "schumann_se01", .work = "Schumann : Scènes d'enfants, « Gens et pays étrangers »",
     .key = "G", .metre = "2/4", .tempo = 72, .lead = "piano",
     .melody = R"(
    B4:4 G5 | F#5:8. E5:16 D5:4 | B4:4 G5 | F#5:8. E5:16 D5:4 | B4:4 G5 | E5:8. D5:16 C5:4 | A4:4 D5 | B4:2)",
     .bass = R"(
    G3:8 r C#3 r | D3:8 r F#3 r | G3:8 r C#3 r | D3:8 r F#3 r | G3:8 r B2 r | C3:8 r E3 r | D3:8 r D3 r | G2:8 r G3 r)",
     .inner = R"(
    B3:8t D4 G4 Bb3 E4 G4 | A3:8t D4 F#4 C4 D4 A4 | B3:8t D4 G4 Bb3 E4 G4 | A3:8t D4 F#4 C4 D4 A4 |
    B3:8t D4 G4 G3 D4 G4 | G3:8t E4 G4 G3 C4 G4 | G3:8t C4 G4 F#3 C4 F#4 | D3:8t B3 G4 G3 B3 G4)"},
    // Kinderszenen, Träumerei, at the composer's own metronome mark: the rising phrase over the held F, its
    // answer imitated in the tenor.
    {.piece = "schumann_se07", .work = "Schumann : Scènes d'enfants, « Rêverie » (Träumerei)",
     .key = "F", .metre = "4/4", .tempo = 100, .lead = "piano",
     .melody = R"(
    r:2. C4:4 | F4:2~ F4:8 E4 F4 A4 | C5:8 F5 F5:2 E5:8 D5 | C5:8 F5 G4 A4 Bb4 D5 F4 E4+G4 |
    F4+A4:8 C5 E4+G4:2 C4:4 | F4:2~ F4:8 E4 F4 A4 | C5:8 A5 A5:4. G5:8 F5 E5 |
    F5:8 A5 D5 F5 E5:4. Eb5:8 | D5:4 E5 C5 r:8 C4)",
     .bass = R"(
    r:1 | F2:1 | F2:4 D4:2 C4:8 Bb3 | A3:4 Bb3:8 A3 G3:4 F3:8 G3 | A3:4 G3:2 r:4 |
    F2:1 | F2:4 E4:2. | D4:4. r:8 r:4. C4:8 | B3:8 G4 A3 B3 C4 r:4.)"},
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
