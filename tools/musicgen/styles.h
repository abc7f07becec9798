// The pieces: each piece name gets a composition in the character of its work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

// The Standard MIDI File of a piece, composed afresh from its name (same name, same bytes).
std::vector<uint8_t> ComposePiece(const std::string& piece, double* seconds = nullptr);

}  // namespace mg
