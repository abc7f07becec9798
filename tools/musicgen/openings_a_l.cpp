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
};

}  // namespace

std::span<const Opening> OpeningsAToL() { return kOpenings; }

}  // namespace mg
