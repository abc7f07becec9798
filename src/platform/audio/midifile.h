// Standard MIDI files: a structural check before a file is handed to the synthesizer's
// player, and the file's length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace audio {

struct MidiFileInfo {
    int format = 0;
    int tracks = 0;
    int notes = 0;         // note-on events with a velocity above 0
    double seconds = 0.0;  // time of the last event, with the file's tempo changes
};

// Reads the whole file: header, every track chunk and every event in it. Nothing when any
// part is damaged (truncated chunk, bad length, unknown status byte, missing end of track,
// a tempo of zero).
std::optional<MidiFileInfo> CheckStandardMidiFile(const uint8_t* data, size_t size);

}  // namespace audio
