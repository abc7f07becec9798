// The three sound effects, synthesised as 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mg {

// BRUITAGE_PAGE (a page turning), BRUITAGE_FAUX (a buzzer), BRUITAGE_DING (a bell).
std::vector<std::pair<std::string, std::vector<uint8_t>>> MakeEffects();

}  // namespace mg
