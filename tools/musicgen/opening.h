// The works' own openings, written as data in a compact text that a musician can check
// against the score, and how a piece plays its opening before the generator's continuation.
//
// A voice is a line of bars separated by '|'. Each bar is a list of tokens:
//   C4 F#5 Bb3     a note: letter, accidental (# b ## bb), octave (C4 is middle C)
//   C4+E4+G4       notes struck together
//   :8             a duration after the note: 1 2 4 8 16 32, dots '.', 't' for a triplet
//                  (8t is a third of a quarter); a note without one keeps the last duration
//   r r:2          a rest
//   ~              at the end of a note: tied to the next one, which adds its duration
//   %              a bar that repeats the bar before
//   *2             at the end of a bar: what the bar holds so far, played twice (or *3, *4)
// Every bar fills its metre exactly. The harmony, where the accompaniment plays a figure, is a
// line of roman numerals of the key, one or more a bar, as the generator's themes write them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core.h"

namespace mg {

struct Opening {
    const char* piece;          // the piece name of the piece table
    const char* work;           // the composer and the work, as the list of openings names them
    const char* key;            // "C", "c#", "Eb" (lower case: minor)
    const char* metre;          // "3/4"
    int tempo;                  // quarter notes a minute
    const char* lead = "";      // the instrument of the tune; empty: the piece's own
    const char* bassBy = "";    // the bass's instrument in an ensemble; empty: cellos and basses
    const char* figure = "";    // the accompaniment's figure over the harmony; empty: none
    const char* melody = "";
    const char* bass = "";
    const char* harmony = "";
    const char* inner = "";     // a middle voice, where the texture has one of its own
};

// Every opening, in the order of the piece table's composers: the data files hold the
// composers from A to L and from M to W.
std::span<const Opening> Openings();
std::span<const Opening> OpeningsAToL();
std::span<const Opening> OpeningsMToW();
const Opening* FindOpening(std::string_view piece);

// The list of the works that open with their own music, written beside the program.
std::string OpeningsList();

Meter ParseMeter(std::string_view text);  // "6/8"

// One voice as notes (ticks from the start); throws std::runtime_error naming the bar that
// is malformed or does not fill its metre. bars receives the count of bars.
std::vector<Note> ParseVoice(std::string_view text, const Meter& m, int* bars = nullptr);

struct ParsedOpening {
    Key key;
    Meter meter;
    int bars = 0;
    std::vector<Note> melody, bass, inner;
    std::vector<std::string> harmony;  // one text a bar; empty when the opening has none
};
// Checks the whole opening (every voice the same number of bars); throws on a fault.
ParsedOpening ParseOpening(const Opening& o);

}  // namespace mg
