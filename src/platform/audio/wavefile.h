// WAV files (RIFF WAVE): PCM of 8, 16, 24 or 32 bits and 32- or 64-bit float, any rate, one
// or more channels, decoded to float and brought to the output's stereo at its rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace audio {

struct Wave {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, `channels` values per frame, in [-1, 1]
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

// Nothing when the bytes are not a WAV file that can be played.
std::optional<Wave> DecodeWave(const uint8_t* data, size_t size);

// Interleaved stereo at `rate` (linear interpolation); mono is put on both sides, channels
// beyond the first two are left out.
std::vector<float> ToStereo(const Wave& w, int rate);

}  // namespace audio
