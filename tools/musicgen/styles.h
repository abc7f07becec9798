// The pieces: each piece name gets a composition in the character of its work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

// The Standard MIDI File of a piece, composed afresh from its name (same name, same bytes),
// its loudness balanced for the master volume masterDb (in dB) that the player sets for it.
std::vector<uint8_t> ComposePiece(const std::string& piece, double masterDb, double* seconds = nullptr);

// The key ("C", "c#") and metre ("3/4") a piece starts in, as the generator composes it.
struct PieceStart {
    std::string key, metre;
};
PieceStart StartOf(const std::string& piece);

}  // namespace mg
