// The works' own openings, composers A to L (the notation is described in opening.h).
#include "opening.h"

namespace mg {

namespace {

constexpr Opening kOpenings[] = {
    // Prelude in C major: the broken chords, a chord a bar, each half bar alike.
    {.piece = "bach_BWV846", .work = "Bach : Prélude en do majeur du Clavier bien tempéré (BWV 846)",
     .key = "C", .metre = "4/4", .tempo = 66, .lead = "piano",
     .melody = R"(
    r:8 G4:16 C5 E5 G4 C5 E5 *2 | r:8 A4:16 D5 F5 A4 D5 F5 *2 |
    r:8 G4:16 D5 F5 G4 D5 F5 *2 | r:8 G4:16 C5 E5 G4 C5 E5 *2 |
    r:8 A4:16 E5 A5 A4 E5 A5 *2 | r:8 F#4:16 A4 D5 F#4 A4 D5 *2 |
    r:8 G4:16 D5 G5 G4 D5 G5 *2 | r:8 E4:16 G4 C5 E4 G4 C5 *2 |
    r:8 E4:16 G4 C5 E4 G4 C5 *2 | r:8 D4:16 F#4 C5 D4 F#4 C5 *2 |
    r:8 D4:16 G4 B4 D4 G4 B4 *2 | r:8 E4:16 G4 C#5 E4 G4 C#5 *2 |
    r:8 D4:16 A4 D5 D4 A4 D5 *2 | r:8 D4:16 F4 B4 D4 F4 B4 *2 |
    r:8 C4:16 G4 C5 C4 G4 C5 *2 | r:8 A3:16 C4 F4 A3 C4 F4 *2)",
     .bass = R"(
    C4:2 *2 | C4:2 *2 | B3:2 *2 | C4:2 *2 | C4:2 *2 | C4:2 *2 | B3:2 *2 | B3:2 *2 |
    A3:2 *2 | D3:2 *2 | G3:2 *2 | G3:2 *2 | F3:2 *2 | F3:2 *2 | E3:2 *2 | E3:2 *2)",
     .inner = R"(
    r:16 E4:8.~ E4:4 *2 | r:16 D4:8.~ D4:4 *2 | r:16 D4:8.~ D4:4 *2 | r:16 E4:8.~ E4:4 *2 |
    r:16 E4:8.~ E4:4 *2 | r:16 D4:8.~ D4:4 *2 | r:16 D4:8.~ D4:4 *2 | r:16 C4:8.~ C4:4 *2 |
    r:16 C4:8.~ C4:4 *2 | r:16 A3:8.~ A3:4 *2 | r:16 B3:8.~ B3:4 *2 | r:16 Bb3:8.~ Bb3:4 *2 |
    r:16 A3:8.~ A3:4 *2 | r:16 Ab3:8.~ Ab3:4 *2 | r:16 G3:8.~ G3:4 *2 | r:16 F3:8.~ F3:4 *2)"},
    // Prelude in C minor: the same running figure in both hands, each half bar alike.
    {.piece = "bach_BWV847", .work = "Bach : Prélude en do mineur du Clavier bien tempéré (BWV 847)",
     .key = "c", .metre = "4/4", .tempo = 100, .lead = "piano",
     .melody = R"(
    C5:16 Eb4 D4 Eb4 C4 Eb4 D4 Eb4 *2 | Ab4:16 F4 E4 F4 C4 F4 E4 F4 *2 | B4:16 F4 Eb4 F4 D4 F4 Eb4 F4 *2 |
    C5:16 G4 F4 G4 Eb4 G4 F4 G4 *2 | Eb5:16 Ab4 G4 Ab4 Eb4 Ab4 G4 Ab4 *2 | D5:16 F#4 E4 F#4 D4 F#4 E4 F#4 *2 |
    D5:16 G4 F#4 G4 D4 G4 F#4 G4 *2 | C5:16 E4 D4 E4 C4 E4 D4 E4 *2)",
     .bass = R"(
    C3:16 G3 F3 G3 Eb3 G3 F3 G3 *2 | C3:16 Ab3 G3 Ab3 F3 Ab3 G3 Ab3 *2 | % |
    C3:16 Eb3 D3 Eb3 G3 Eb3 D3 Eb3 *2 | C3:16 C4 Bb3 C4 Ab3 C4 Bb3 C4 *2 | C3:16 A3 G3 A3 F#3 A3 G3 A3 *2 |
    Bb2:16 Bb3 A3 Bb3 G3 Bb3 A3 Bb3 *2 | Bb2:16 G3 F3 G3 E3 G3 F3 G3 *2)"},
    // Invention in A minor: the subject in the right hand, then in the left.
    {.piece = "bach_BWV784", .work = "Bach : Invention à deux voix en la mineur (BWV 784)",
     .key = "a", .metre = "4/4", .tempo = 72, .lead = "piano",
     .melody = R"(
    r:16 E4 A4 C5 B4 E4 B4 D5 C5:8 E5 G#4 E5 |
    A4:16 E4 A4 C5 B4 E4 B4 D5 C5:8 A4 r:4)",
     .bass = R"(
    A2:8 A3:4 G#3:8 A3:16 E3 A3 C4 B3 E3 B3 D4 |
    C4:8 A3 G#3 E3 A3:16 E3 A3 C4 B3 E3 B3 D4)"},
    // The chorale prelude: the flowing triplets of the strings.
    {.piece = "bach_jesus", .work = "Bach : « Jésus que ma joie demeure », choral de la cantate BWV 147",
     .key = "G", .metre = "9/8", .tempo = 100, .lead = "violons",
     .melody = R"(
    G4:8 A4 B4 D5 C5 C5 E5 D5 D5 | G5 F#5 G5 D5 B4 G4 A4 B4 C5 |
    D5 E5 D5 C5 B4 A4 B4 G4 F#4 | E4 F#4 G4 D4 F#4 A4 C5 B4 A4)",
     .bass = R"(
    G2:4. C3 B2 | G2:4. B2 A2 | B2:4. D3 D3 | C3:4. D3 D2)"},
    // Sonata op. 27 no. 2, first movement: the triplets over the octaves of the bass, then the tune.
    {.piece = "beethoven_so14_1", .work = "Beethoven : Sonate « Clair de lune » (op. 27 n°2), 1er mouvement",
     .key = "c#", .metre = "4/4", .tempo = 54, .lead = "piano",
     .melody = R"(r:1 | r:1 | r:1 | r:1 | r:2. r:8. G#4:16)",
     .bass = R"(C#2+C#3:1 | B1+B2:1 | A1+A2:2 F#1+F#2:2 | G#1+G#2:1 | C#2+C#3:1)",
     .inner = R"(
    G#3:8t C#4 E4 *4 | % |
    A3:8t C#4 E4 A3 C#4 E4 A3 D4 F#4 A3 D4 F#4 |
    G#3:8t B#3 F#4 G#3 C#4 E4 G#3 C#4 D#4 F#3 B#3 D#4 |
    G#3:8t C#4 E4 *4)"},
    // Sonata op. 27 no. 2, Allegretto: the phrase in thirds and sixths, its answer staccato, over the falling tenor.
    {.piece = "beethoven_so14_2", .work = "Beethoven : Sonate « Clair de lune » (op. 27 n°2), 2e mouvement",
     .key = "Db", .metre = "3/4", .tempo = 150, .lead = "piano",
     .melody = R"(
    r:2 Ab4+Db5:4 | Ab4+C5:2 G4+Bb4:4 | Ab4+Eb5:4 r F4+Db5 | Ab4+C5:4 r G4+Bb4 | Ab4:4 r Db5+Gb5 |
    Db5+F5:2 C5+Eb5:4 | Db5+Ab5:4 r Bb4+Gb5 | Db5+F5:4 r C5+Eb5 | Db5:4 r Db4+Db5)",
     .bass = R"(
    r:2 F4:4 | Eb4:2 Db4:4 | C4:4 r Db3+Bb3 | Eb3+Eb4:4 r Eb3+Db4 | Ab3+C4:4 r Bb4 |
    Ab4:2 Gb4:4 | F4:4 r Gb3+Eb4 | Ab3+Ab4:4 r Ab3+Gb4 | Db4+F4:4 r F3+Ab3)"},
    // Sonata op. 27 no. 2, finale: the broken chords rushing up to the two struck chords, over the pulsing bass.
    {.piece = "beethoven_so14_3", .work = "Beethoven : Sonate « Clair de lune » (op. 27 n°2), 3e mouvement",
     .key = "c#", .metre = "4/4", .tempo = 160, .lead = "piano",
     .melody = R"(
    r:16 G#2 C#3 E3 G#3 C#3 E3 G#3 C#4 E3 G#3 C#4 E4 G#3 C#4 E4 |
    G#4:16 C#4 E4 G#4 C#5 E4 G#4 C#5 E5 G#4 C#5 E5 G#4+C#5+E5+G#5:8 G#4+C#5+E5+G#5 |
    r:16 G#2 B#2 D#3 G#3 B#2 D#3 G#3 B#3 D#3 G#3 B#3 D#4 G#3 B#3 D#4 |
    G#4:16 B#3 D#4 G#4 B#4 D#4 G#4 B#4 D#5 G#4 B#4 D#5 G#4+B#4+D#5+G#5:8 G#4+B#4+D#5+G#5 |
    r:16 C#3 E#3 G#3 C#4 E#3 G#3 C#4 E#4 G#3 C#4 E#4 G#4 C#4 E#4 G#4 |
    C#5:16 E#4 G#4 C#5 E#5 G#4 C#5 E#5 G#5 C#5 E#5 G#5 C#5+E#5+G#5+C#6:8 C#5+E#5+G#5+C#6 |
    r:16 C#3 F#3 A3 C#4 C#4 F#4 A4 C#5 C#5 F#5 A5 C#5+F#5+C#6:8 C#5+F#5+C#6 |
    r:16 C#3 E3 F##3 C#4 C#4 E4 F##4 C#5 C#5 E5 F##5 C#5+F##5+C#6:8 C#5+F##5+C#6)",
     .bass = R"(
    C#2:8 G#2 C#2 G#2 C#2 G#2 C#2 G#2 | C#2:8 G#2 C#2 G#2 C#2 G#2 C#2+C#3 G#2 |
    B#1:8 G#2 B#1 G#2 B#1 G#2 B#1 G#2 | B#1:8 G#2 B#1 G#2 B#1 G#2 B#1+B#2 G#2 |
    B1:8 G#2 B1 G#2 B1 G#2 B1 G#2 | B1:8 G#2 B1 G#2 B1 G#2 B1+B2 G#2 |
    A1:8 A2 A1 A2 A1 A2 A1 A2 | %)"},
    // Sonata op. 57, Andante con moto: the theme's low chords in the close hymn-like setting, the bass below.
    {.piece = "beethoven_so23_2", .work = "Beethoven : Sonate « Appassionata » (op. 57), 2e mouvement",
     .key = "Db", .metre = "2/4", .tempo = 60, .lead = "piano",
     .melody = R"(
    Db3+F3+Ab3:4 Db3+Gb3+Bb3 | Db3+F3+Ab3:4. Db3+Eb3+Bb3:8 | Db3+Eb3+Ab3:4 C3+Eb3+Ab3 | Db3+F3+Ab3:2 |
    F3+Ab3+Db4:4 Gb3+Bb3+Db4 | F3+Ab3+Db4:4. E3+G3+Db4:8 | Eb3+Gb3+Db4:4 Eb3+Gb3+C4 | Db3+F3+Db4:4. r:8)",
     .bass = R"(
    Db2:4 Gb1 | Db2:4. Gb1:8 | Ab1:4 Ab2:8.. Gb2:32 | F2:8. Gb2:16 Ab2:16. Gb2:32 F2:16. Eb2:32 |
    Db2+Db3:4 Gb1+Gb2 | Db2+Db3:4. Bbb1+Bbb2:8 | Ab1+Ab2:4 Ab2 | Ab2:16. Gb2:32 F2:16. Eb2:32 Db2:8 r)"},
    // Fifth Symphony, first movement: the motto, twice, held.
    {.piece = "beethoven_sy51", .work = "Beethoven : Symphonie n°5, 1. Allegro con brio",
     .key = "c", .metre = "2/4", .tempo = 200, .lead = "violons",
     .melody = R"(r:8 G4 G4 G4 | Eb4:2~ | Eb4:2 | r:8 F4 F4 F4 | D4:2~ | D4:2~ | D4:2)",
     .bass = R"(r:8 G3 G3 G3 | Eb3:2~ | Eb3:2 | r:8 F3 F3 F3 | D3:2~ | D3:2~ | D3:2)"},
    // Seventh Symphony, Allegretto: the wind chord, then the long-short-short, long-long rhythm low in the strings.
    {.piece = "beethoven_sy72", .work = "Beethoven : Symphonie n°7, 2. Allegretto",
     .key = "a", .metre = "2/4", .tempo = 76, .lead = "violons",
     .melody = R"(A4+C5+E5:2~ | A4+C5+E5:2 | E4:4 E4:8 E4 | E4:4 E4)",
     .bass = R"(E3:2~ | E3:2 | A2:4 A2:8 A2 | A2:4 A2)"},
    // Ninth Symphony, finale: the theme of the ode.
    {.piece = "beethoven_sy94", .work = "Beethoven : Symphonie n°9, finale (l'Ode à la joie)",
     .key = "D", .metre = "4/4", .tempo = 120, .lead = "violons", .figure = "sustain",
     .melody = R"(
    F#4 F#4 G4 A4 | A4 G4 F#4 E4 | D4 D4 E4 F#4 | F#4:4. E4:8 E4:2 |
    F#4:4 F#4 G4 A4 | A4 G4 F#4 E4 | D4 D4 E4 F#4 | E4:4. D4:8 D4:2 |
    E4:4 E4 F#4 D4 | E4 F#4:8 G4 F#4:4 D4 | E4 F#4:8 G4 F#4:4 E4 | D4 E4 A3:2 |
    F#4:4 F#4 G4 A4 | A4 G4 F#4 E4 | D4 D4 E4 F#4 | E4:4. D4:8 D4:2)",
     .bass = R"(
    D3:2 D3 | A2:2 A2 | D3:2 D3 | A2:2 A2 | D3:2 D3 | A2:2 A2 | D3:2 D3 | A2:2 D3 |
    A2:2 D3 | A2:2 D3 | A2:2 A2 | D3:2 A2 | D3:2 D3 | A2:2 A2 | D3:2 D3 | A2:2 D3)",
     .harmony = "I | V | I | V | I | V | I | V I | V I | V I | V | I V | I | V | I | V I"},
    // Carmen, prelude: the bullfight march of the whole orchestra over the bass and its off-beat chords.
    {.piece = "bizet_carmen", .work = "Bizet : Carmen, prélude",
     .key = "A", .metre = "2/4", .tempo = 116, .lead = "violons",
     .melody = R"(
    A4+C#5+E5+A5:8 A5:16 A5 A5 E5 D5 E5 | A5:8 A5:16 A5 A5 B5 C#6 B5 | A5:8 A5:16 A5 B5 A5 G#5 A5 | B5:2 |
    D5+F#5+A5+D6:8 D6:16 D6 D6 A5 G5 A5 | D6:8 D6:16 D6 D6 E6 F#6 E6 | D6:8 D6:16 C#6 B5:8 B5:16 A5 | G#5:2)",
     .bass = R"(
    A2:8 r E3 r | A2:8 r E3 r | A2:8 r G#2 r | F#2:8 r E2 r | D3:8 r A2 r | D3:8 r A2 r | D3:8 r G#2 r | C#3:8 r E3 r)",
     .inner = R"(
    r:8 C#4+E4 r B3+D4+E4 | r:8 C#4+E4 r B3+D4+E4 | r:8 C#4+E4 r A3+C#4+E4 | r:8 A3+B3+D#4 r G#3+B3+E4 |
    r:8 F#3+A3+D4 r E3+G3+A3+D4 | r:8 F#3+A3+D4 r E3+G3+A3+D4 | r:8 F#3+A3+D4 r F#3+B3+D4 |
    r:8 E#3+G#3+C#4 r G#3+B3+D4)"},
    // Study op. 10 no. 3: the song in the upper voice over the inner sixteenths and the syncopated bass.
    {.piece = "chopin_op10_03", .work = "Chopin : Étude en mi majeur (op. 10 n°3, « Tristesse »)",
     .key = "E", .metre = "2/4", .tempo = 54, .lead = "piano",
     .melody = R"(
    r:4. B3:8 | E4:8 D#4:16 E4 D#4+F#4:4~ | F#4:16 G#4 G#4 F#4 G#4:4~ | G#4:16 A4 A4 G#4 C#5:8. B4:16 |
    A4:16 G#4 D#4 E4 F#4:4~ | F#4:16 G#4 G#4 F#4 E4:4 | B4:16 C#5 C#5 B4 A4 B4 G#4 A4 |
    D#5:16 E5 E5 D#5 C#5 D#5 B#4 C#5)",
     .bass = R"(
    r:2 | E2:16 B2:8 B2:16 B1 B2:8 B2:16 | B1:16 B2:8 B2:16 E2 B2:8 B2:16 | E2:16 B2:8 B2:16 B1 B2:8 B2:16 |
    E2:16 B2:8 B2:16 B1 B2:8 B2:16 | B1:16 B2:8 B2:16 E2 B2:8 B2:16 | E2:16 E3:8 E3:16 A2 E3:8 E3:16 |
    A2:16 F#3:8 F#3:16 B2 F#3:8 F#3:16)",
     .inner = R"(
    r:2 | G#3:16 B3 G#3 B3 A3 B3 A3 B3 | A3:16 B3 A3 B3 G#3 B3 G#3 B3 | G#3:16 E4 B3 E4 D#4 A4 B3 D#4 |
    B3:16 E4 G#3 B3 A3+C#4 B3+D#4 A3+C#4 B3+D#4 | A3+C#4:16 B3+D#4 A3+C#4 B3+D#4 G#3 B3 G#3 B3 |
    D4:16 E4 D4 E4 C#4 E4 C#4 E4 | C#4:16 E4 C#4 E4 B3 E4 B3 E4)"},
    // Study op. 10 no. 12: the chords of the right hand over the falling runs of the left, then both hands in octaves.
    {.piece = "chopin_op10_12", .work = "Chopin : Étude en do mineur (op. 10 n°12, « Révolutionnaire »)",
     .key = "c", .metre = "4/4", .tempo = 152, .lead = "piano",
     .melody = R"(
    B4+D5+F5+G5+B5:2 r:2 | r:2 r:4 Ab4+Eb5+F5+Ab5:8. G4+G5:16 | D5+F5+G5+D6:2 r:2 |
    r:2 r:4 Ab4+Eb5+F5+Ab5:8. G4+G5:16 |
    F5+G5+D6+F6:8 Ab6:16 G6 F6 D6 Eb6 D6 B5 G5 Ab5 G5 F5 D5 Eb5 D5 |
    B4:16 G4 Ab4 G4 F4 D4 Eb4 D4 B3 G3 Ab3 G3 F3 D3 Eb3 D3 |
    C3:16 B2 G3 F3 Eb3 D3 Eb3 D3 C3 B2 Bb3 Ab3 G3 F3 G3 F3 |
    Eb3:16 D3 Eb4 D4 C4 B3 C4 B3 Ab3 G3 Ab3 G3 F3 Eb3 F3 Eb3)",
     .bass = R"(
    r:8 Ab4:16 G4 F4 D4 Eb4 D4 B3 G3 Ab3 G3 F3 D3 Eb3 D3 |
    B2:16 G2 Ab2 G2 F2 D2 Eb2 D2 C2 G1 C2 G1 C2 G1 C2 G1 |
    B1:8 Ab4:16 G4 F4 D4 Eb4 D4 B3 G3 Ab3 G3 F3 D3 Eb3 D3 |
    B2:16 G2 Ab2 G2 F2 D2 Eb2 D2 C2 G1 C2 G1 C2 G1 C2 G1 |
    B1:8 Ab5:16 G5 F5 D5 Eb5 D5 B4 G4 Ab4 G4 F4 D4 Eb4 D4 |
    B3:16 G3 Ab3 G3 F3 D3 Eb3 D3 B2 G2 Ab2 G2 F2 D2 Eb2 D2 |
    C2:16 B1 G2 F2 Eb2 D2 Eb2 D2 C2 B1 Bb2 Ab2 G2 F2 G2 F2 |
    Eb2:16 D2 Eb3 D3 C3 B2 C3 B2 Ab2 G2 Ab2 G2 F2 Eb2 F2 Eb2)"},
    // Prelude op. 28 no. 7: the mazurka phrase in sixths and thirds, the bass on the first beat.
    {.piece = "chopin_op28_07", .work = "Chopin : Prélude en la majeur (op. 28 n°7)",
     .key = "A", .metre = "3/4", .tempo = 72, .lead = "piano",
     .melody = R"(
    r:2 E4:4 | C#5:8. D5:16 D4+G#4+B4:4 D4+G#4+B4 | D4+G#4+B4:2 D5+F#5:4 |
    B#4+D#5:8. C#5+E5:16 C#5+A5:4 C#5+A5 | C#5+A5:2 E4+C#5:4 |
    C#5+A#5:8. D5+B5:16 F#4+D5:4 F#4+D5 | F#4+D5:2 D4+G#4:4 |
    D4+G#4:8. C#4+A4:16 C#4+C#5:4 C#4+C#5 | C#4+C#5:2 E4:4)",
     .bass = R"(
    r:2. | E2:4 E3+E4 E3+E4 | E3+E4:2 r:4 | A2:4 A3+E4 A3+E4 | A3+E4:2 r:4 |
    E2:4 E3+B3 E3+B3 | E3+B3:2 r:4 | A1:4 E3+A3+E4 E3+A3+E4 | E3+A3+E4:2 r:4)"},
    // Prelude op. 28 no. 9: the dotted song over triplet chords and the octaves of the bass.
    {.piece = "chopin_op28_09", .work = "Chopin : Prélude en mi majeur (op. 28 n°9)",
     .key = "E", .metre = "4/4", .tempo = 40, .lead = "piano",
     .melody = R"(
    B3:4 B3:4t~ B3:16t B3 B3:4 C#4 | C#4:4 D#4:4t~ D#4:16t D#4 D#4:4 D#4 |
    E4:4 E4:4t~ E4:16t E4 E4:4 D#4:4t~ D#4:16t D#4 | D#4:4 D#4:4t~ D#4:16t C#4 C#4:4 C#4:4t~ C#4:16t B3 |
    B3:4 B3:4t~ B3:16t B3 B3:4 B3:4t~ B3:16t B3 | C4:4 D4 E4 E4:4t~ E4:16t E4 |
    E4:4 E4:4t~ E4:16t E4 F4:4 G4 | Ab4:4t Eb4:8t Eb4:4t~ Eb4:16t Db4 C4:4t~ C4:16t Cb4 B3:4t~ B3:16t B3)",
     .bass = R"(
    E2:4 B1 E2 A2:8.. G#2:32 | F#2:2 B1:4 B2:8.. B2:32 | C#2:4 A2:8.. A2:32 B1:4 B1 |
    C#2:4 F#2:8.. F#2:32 D#2:4 D#2 | E2:4 B1 G1 G2:8.. F2:32 | E2:4 D2 C2 C2+C3:8.. Bb1+Bb2:32 |
    A1+A2:4 G1+G2:8.. G1+G2:32 F1+F2:4 Fb1+Fb2 | Eb1+Eb2:2 Ab1:4 B1)",
     .inner = R"(
    E3+G#3:8t B2 E3+G#3 D#3+F#3 B2 D#3+F#3 E3+G#3 B2 E3+G#3 E3+A3 C#3 E3+A3 |
    F#3+A3:8t C#3 F#3+A3 F#3+A3 C#3 F#3+A3 F#3+B3 D#3 F#3+B3 G#3+B3 D#3 G#3+B3 |
    G#3+B3:8t E3 G#3+B3 F#3+C#4 E3 F#3+C#4 F#3+B3 E3 F#3+B3 F#3+B3 D#3 F#3+B3 |
    G#3+B3:8t E3 G#3+B3 F#3+A#3 E3 F#3+A#3 F#3+A3 C#3 F#3+A3 F#3+A3 B2 F#3+A3 |
    E3+G#3:8t B2 E3+G#3 D#3+F#3 B2 D#3+F#3 D3+G3 B2 D3+G3 D3+G3 B2 D3+G3 |
    G3:8t C3 G3 G3+Bb3 D3 G3+Bb3 G3+Bb3 E3 G3+Bb3 G3+C4 E3 G3+C4 |
    A3+C#4:8t E3 A3+C#4 Bb3+C#4 E3 Bb3+C#4 Bb3+Db4 F3 Bb3+Db4 Bb3+Db4 G3 Bb3+Db4 |
    Ab3+C4:8t Eb3 Ab3+C4 G3+C4 Eb3 G3+Bb3 Ab3 Eb3 Ab3 D#3+G#3 B2 D#3+A3)"},
    // Suite bergamasque, Clair de lune: the thirds falling from the high F over the held inner voices.
    {.piece = "debussy_sb3", .work = "Debussy : Suite bergamasque, « Clair de lune »",
     .key = "Db", .metre = "9/8", .tempo = 52, .lead = "piano",
     .melody = R"(
    r:4 F5+Ab5:8~ F5+Ab5:4. Db5+F5:4.~ | Db5+F5:8 C5+Eb5 Db5+F5 C5+Eb5:2.~ |
    C5+Eb5:8 Bb4+Db5 C5+Eb5 Db5:8. F5:8.~ F5:8. Db5:8.~ | Db5:8 Ab4+C5 Bb4+Db5 Ab4+C5:2.~ |
    C5:8 Bb4 C5 Bb4 Eb5 Bb4 Ab4 Bb4 Ab4~ | Ab4:8 Gb4 Ab4 Gb4:4. F4:4.~ |
    F4:8 F4 Gb4 F4 Bb4 F4 Eb4 F4 Eb4~ | Eb4:8 Db4 Eb4 Db4:4. C4:4.)",
     .bass = R"(
    r:2. r:4. | r:2. r:4. | r:2. r:4. | r:2. r:4. |
    Db4:2. C4:4. | Bb3:2. A3:4. | Ab3:2. Gb3:4. | F3:2. Eb3:8. Ab2:8.)",
     .inner = R"(
    r:8 F4+Ab4:4~ F4+Ab4:2. | Gb4+Bbb4:2.~ Gb4+Bbb4:4. | F4+Ab4:4.~ F4+Ab4+Bb4:2.~ |
    Eb4+Gb4+Bb4:8~ Eb4+Gb4:1 | Eb4+Gb4:2. Eb4+Gb4:4. | Db4+Eb4:2. C4+Eb4:4. |
    Bb3+Db4:2.~ Bb3+Db4:4. | Ab3+Bb3:2. Gb3+Ab3:4.)"},
    // Symphony "From the New World", Largo: the tune of the cor anglais.
    {.piece = "dvorak_sy92", .work = "Dvořák : Symphonie « du Nouveau Monde », 2. Largo",
     .key = "Db", .metre = "4/4", .tempo = 48, .lead = "cor anglais", .figure = "sustain",
     .melody = R"(
    F4:4. Ab4:8 Ab4:2 | F4:4. Eb4:8 Db4:2 | Eb4:4 F4 Ab4 F4 | Eb4:1 |
    F4:4. Ab4:8 Ab4:2 | F4:4. Eb4:8 Db4:2 | Eb4:4 F4 Eb4 Db4 | Db4:1)",
     .bass = R"(Db3:1 | Db3:1 | Ab2:1 | Ab2:1 | Db3:1 | Db3:1 | Ab2:1 | Db3:1)",
     .harmony = "I | I | V | V | I | I | V7 | I"},
    // Peer Gynt, Morning: the pastoral tune over the held tonic.
    {.piece = "grieg_pg11", .work = "Grieg : Peer Gynt, « Au matin »",
     .key = "E", .metre = "6/8", .tempo = 90, .lead = "flûte", .figure = "sustain",
     .melody = R"(
    B5:8 G#5 F#5 E5 F#5 G#5 | B5 G#5 F#5 E5 F#5 G#5 | B5 G#5 B5 C#6 G#5 C#6 | B5 G#5 F#5 E5:4. |
    B5:8 G#5 F#5 E5 F#5 G#5 | B5 G#5 F#5 E5 F#5 G#5 | B5 G#5 B5 C#6 G#5 C#6 | B5 G#5 F#5 E5:4.)",
     .bass = R"(E3:2. | % | % | % | % | % | % | %)",
     .harmony = "I | I | I | I | I | I | I | I"},
    // Peer Gynt, The Death of Åse: the strings' lament in slow chords, the tune on top.
    {.piece = "grieg_pg12", .work = "Grieg : Peer Gynt, « La mort d'Aase »",
     .key = "b", .metre = "4/4", .tempo = 50, .lead = "violons",
     .melody = R"(
    F#4:4 B4 A#4+C#5:2 | % | D5:4 C#5 B4 C#5:8 D5 | E5:4 D5 C#5:4. r:8 |
    F#4:4 B4 B4+C#5:2 | % | B4+E5:4 B4+D5 A#4+C#5 B4+D5:8 C#5+E5 | A#4:4 B4:2 r:4)",
     .bass = R"(
    B2:4 D3 F#3:2 | % | B2:4 C#3:8 D3 E3:4 D3 | C#3:4 D3:8 E3 F#3:4. r:8 |
    B2:4 D3 G3:2 | % | C#3:4 D3:8 E3 F#3:4 E3 | D3:8 C#3 B2:2 r:4)",
     .inner = R"(
    D4:4 F#4 F#4:2 | % | D4:4 E4:8 F#4 G4:4 F#4 | E4:4 F#4:8 G#4 C#4+A#4:4. r:8 |
    D4:4 F#4 E#4:2 | % | E4:4 F#4:8 G#4 C#4:4 G#4:8 G4 | F#4:8 E4 D4+F#4:2 r:4)"},
    // Peer Gynt, Anitra's Dance: the cellos' pizzicato, then the muted violins' mazurka with its turns.
    {.piece = "grieg_pg13", .work = "Grieg : Peer Gynt, « La danse d'Anitra »",
     .key = "a", .metre = "3/4", .tempo = 126, .lead = "violons", .bassBy = "violoncelles pizz",
     .melody = R"(
    r:2. | r:2. | r:2. | r:2 E4:4 | A4:8 G#4 A4 B4 C5 D5 | E5:8 A5 E5:4 D5:16 E5 D5 E5 |
    C5:8 A5 C5:4 B4:16 C5 B4 C5 | A4:2 r:4 | A4:8 C5 A4:4 G4:16 A4 G4 A4 | F#4:8 C5 F#4:2 |
    F4:8 C5 F4:4 E4:16 F4 E4 F4 | D#4:8 B4 D#4:2)",
     .bass = R"(
    A2:4 r E3:8 E3 | % | % | % | % | % | % | % | % | % | % | B2:4 r r)"},
    // Peer Gynt, In the Hall of the Mountain King: the creeping tune of the bassoons.
    {.piece = "grieg_pg14", .work = "Grieg : Peer Gynt, « Dans le hall du roi des montagnes »",
     .key = "b", .metre = "4/4", .tempo = 120, .lead = "basson", .bassBy = "violoncelles pizz",
     .melody = R"(
    B2:8 C#3 D3 E3 F#3 D3 F#3:4 | F3:8 C#3 F3:4 E3:8 C3 E3:4 |
    B2:8 C#3 D3 E3 F#3 D3 F#3 B3 | A3 F#3 D3 F#3 A3:2 |
    B2:8 C#3 D3 E3 F#3 D3 F#3:4 | F3:8 C#3 F3:4 E3:8 C3 E3:4 |
    B2:8 C#3 D3 E3 F#3 D3 F#3 B3 | A3 F#3 D3 F#3 A3:2)",
     .bass = R"(B1:4 r B1 r | % | % | % | % | % | % | %)"},
    // The Entertainer: the first strain over the stride bass.
    {.piece = "joplin_ent", .work = "Joplin : The Entertainer",
     .key = "C", .metre = "2/4", .tempo = 84, .lead = "piano", .figure = "offbeat",
     .melody = R"(
    E4:16 C5:8 E4:16 C5:8 E4:16 C5:16~ | C5:4. C5:16 D5 | D#5 E5 C5 D5 E5:8 B4:16 D5:16~ | D5:4. D4:16 D#4 |
    E4:16 C5:8 E4:16 C5:8 E4:16 C5:16~ | C5:4. A4:16 G4 | F#4 A4 C5 E5:8 D5:16 C5 A4 | D5:4. D4:16 D#4)",
     .bass = R"(
    C3:4 G2 | C3:4 G2 | C3:4 G2 | G2:4 D3 | C3:4 G2 | C3:4 G2 | D3:4 A2 | G2:4 D3)",
     .harmony = "I | I | I V7 | V7 | I | I | V7/V | V7"},
    // Maple Leaf Rag: the first strain, its syncopated octaves over the stride bass, then the climbing arpeggio.
    {.piece = "joplin_mlr", .work = "Joplin : Maple Leaf Rag",
     .key = "Ab", .metre = "2/4", .tempo = 88, .lead = "piano",
     .melody = R"(
    r:16 Ab4 Eb4+Eb5 Ab4 C5 Eb4+Eb5:8 G4:16 | Eb4+Eb5:16 G4 Bb4 Eb4+Eb5~ Eb4+Eb5:4 |
    r:16 Ab4 Eb4+Eb5 Ab4 C5 Eb4+Eb5:8 G4:16 | Eb4+Eb5:16 G4 Bb4 Eb4+Eb5~ Eb4+Eb5:8 r:16 Eb4+Eb5 |
    r:16 Ab4 Cb5 Fb4+Fb5 r Eb4+Eb5 r Eb4+Eb5 | r:16 Ab4 Cb5 Fb4+Fb5 r Eb4+Eb5 r:8 |
    r:16 Ab2 Cb3 Ab3 r Ab3 Cb4 Ab4 | r:16 Ab4 Cb5 Ab5 r Ab5 Cb6 Ab6)",
     .bass = R"(
    Ab2+Ab3:8 Eb3+Ab3+C4 Eb3+Ab3+C4 A2+A3 | Bb2+Bb3:8 Eb3+G3+Db4 Eb3+G3+Db4 Eb2+Eb3 |
    Ab2+Ab3:8 Eb3+Ab3+C4 Eb3+Ab3+C4 A2+A3 | Bb2+Bb3:8 Eb3+G3+Db4 Eb3+G3+Db4 Eb2+Eb3 |
    Fb2+Fb3:4 Eb2+Eb3:8 Eb2+Eb3 | Fb2+Fb3:4 Eb2+Eb3:8 r | Ab1:8 r Ab2 r | Ab3:8 r Ab4 r)"},
};

}  // namespace

std::span<const Opening> OpeningsAToL() { return kOpenings; }

}  // namespace mg
