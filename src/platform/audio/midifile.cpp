/*
 * Checks a Standard MIDI file by walking its header, every track chunk and every event, and works
 * out its length in seconds. CheckStandardMidiFile reads the header and hands each MTrk chunk to
 * ReadTrack, which reads bytes through a bounds-checked Reader. The tempo list and the end tick
 * are shared across all tracks and are turned into seconds only after the last track is read.
 */
#include "platform/audio/midifile.h"

#include <algorithm>
#include <vector>

namespace audio {
namespace {

// Big-endian reads with no bounds check: the caller makes sure four or two bytes remain.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t Be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

struct Tempo {
    uint64_t tick;
    uint32_t usPerQuarter;
};

class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool more() const { return i_ < n_; }
    bool byte(uint8_t& b) {
        if (i_ >= n_) return false;
        b = p_[i_++];
        return true;
    }
    bool skip(uint32_t k) {
        // Written as k > n_ - i_ so the check cannot overflow; i_ never exceeds n_.
        if (k > n_ - i_) return false;
        i_ += k;
        return true;
    }
    // MIDI variable-length number: seven bits per byte, and a set high bit means another byte
    // follows. For example, 0x81 0x00 gives 128; at most four bytes (28 bits) are read.
    bool varlen(uint32_t& v) {
        v = 0;
        for (int k = 0; k < 4; ++k) {
            uint8_t b;
            if (!byte(b)) return false;
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;  // more than four bytes
    }
    const uint8_t* here() const { return p_ + i_; }
    size_t left() const { return n_ - i_; }

private:
    const uint8_t* p_;
    size_t n_;
    size_t i_ = 0;
};

// Walks one track's events; false when the track is damaged.
bool ReadTrack(const uint8_t* p, size_t n, MidiFileInfo& info, std::vector<Tempo>& tempos, uint64_t& endTick) {
    Reader r(p, n);
    uint64_t tick = 0;
    uint8_t status = 0;
    while (r.more()) {
        uint32_t delta;
        if (!r.varlen(delta)) return false;
        tick += delta;
        uint8_t b;
        if (!r.byte(b)) return false;
        if (b == 0xFF) {  // meta event
            uint8_t type;
            uint32_t len;
            if (!r.byte(type) || !r.varlen(len) || len > r.left()) return false;
            if (type == 0x51) {
                const uint8_t* q = r.here();
                // A tempo event must be exactly three bytes long; any other length yields 0 and
                // rejects the file.
                const uint32_t us = len == 3 ? uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2] : 0;
                if (us == 0) return false;  // a tempo that stops time
                tempos.push_back({tick, us});
            }
            // Cannot fail, because len was checked against left() above.
            r.skip(len);
            if (type == 0x2F) {
                endTick = std::max(endTick, tick);
                return true;
            }
            // Meta and system exclusive events cancel running status, so a bare data byte after
            // them rejects the track.
            status = 0;
            continue;
        }
        if (b == 0xF0 || b == 0xF7) {  // system exclusive
            uint32_t len;
            if (!r.varlen(len) || !r.skip(len)) return false;
            status = 0;
            continue;
        }
        uint8_t first;
        if (b & 0x80) {
            if (b >= 0xF0) return false;  // system common and real-time do not belong in a file
            status = b;
            if (!r.byte(first)) return false;
        } else {
            if (!status) return false;  // running status without a status
            first = b;
        }
        if (first & 0x80) return false;
        const uint8_t kind = status & 0xF0;
        // Program change and channel pressure carry a single data byte.
        if (kind == 0xC0 || kind == 0xD0) continue;  // one data byte
        uint8_t second;
        if (!r.byte(second) || (second & 0x80)) return false;
        if (kind == 0x90 && second > 0) ++info.notes;
        endTick = std::max(endTick, tick);
    }
    // Reached when the bytes run out before an end-of-track event.
    return false;  // no end-of-track event
}

}  // namespace

std::optional<MidiFileInfo> CheckStandardMidiFile(const uint8_t* data, size_t size) {
    if (!data || size < 14 || Be32(data) != 0x4D546864 /* MThd */) return std::nullopt;
    const uint32_t hlen = Be32(data + 4);
    // size is at least 14 here, so size - 8 cannot wrap.
    if (hlen < 6 || hlen > size - 8) return std::nullopt;
    MidiFileInfo info;
    info.format = Be16(data + 8);
    const int declared = Be16(data + 10);
    const uint16_t division = Be16(data + 12);
    if (info.format > 1 || declared < 1 || division == 0) return std::nullopt;
    if (division & 0x8000) return std::nullopt;  // SMPTE time is not played

    std::vector<Tempo> tempos;
    uint64_t endTick = 0;
    size_t pos = 8 + size_t(hlen);
    // Chunks with other ids are skipped without being counted, and bytes after the last declared
    // track are ignored.
    while (pos + 8 <= size && info.tracks < declared) {
        const uint32_t id = Be32(data + pos);
        const uint32_t len = Be32(data + pos + 4);
        if (len > size - pos - 8) return std::nullopt;
        if (id == 0x4D54726B /* MTrk */) {
            if (!ReadTrack(data + pos + 8, len, info, tempos, endTick)) return std::nullopt;
            ++info.tracks;
        }
        pos += 8 + size_t(len);
    }
    if (info.tracks != declared) return std::nullopt;

    // Merges the tempo changes of all tracks by tick; a stable sort keeps ties in file order, so
    // the later one takes effect.
    std::stable_sort(tempos.begin(), tempos.end(), [](const Tempo& a, const Tempo& b) { return a.tick < b.tick; });
    double seconds = 0;
    uint64_t at = 0;
    uint32_t us = 500000;  // 120 beats a minute until the first tempo event
    for (const Tempo& t : tempos) {
        if (t.tick >= endTick) break;
        // For example, with division 480 and the default 500000 µs per quarter, 960 ticks give 960
        // × 500000 / 1e6 / 480 = 1.0 second.
        seconds += double(t.tick - at) * us / 1e6 / division;
        at = t.tick;
        us = t.usPerQuarter;
    }
    seconds += double(endTick - at) * us / 1e6 / division;
    info.seconds = seconds;
    return info;
}

}  // namespace audio
