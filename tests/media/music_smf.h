// A strict reader of Standard MIDI Files for the music checks: it walks every chunk and event,
// reports the first fault it meets, and measures the playing time through the tempo map.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace music_check {

// ReadSmf's result. A fault does not clear it: fail returns it as counted up to the fault, with
// error set. format stays -1 until the header is read, and tracks counts only tracks read to their
// end.
struct SmfInfo {
    std::string error;  // empty when the file is well formed
    // division is ticks per quarter note. Every tick-to-seconds step in ReadSmf divides by it.
    int format = -1, tracks = 0, division = 0;
    double seconds = 0;    // time of the last end-of-track
    int notes = 0;         // note-ons with a velocity
    int tempoEvents = 0, timeSignatures = 0, programChanges = 0, volumeSettings = 0;
    // Filled by scanning channels 0 to 15 in order, so the list is ascending with no duplicates.
    std::vector<int> channels;  // channels that sound notes (0-15)
    struct NoteOn {
        uint64_t tick;
        int track, channel, key;
    };
    // noteOns holds only note-ons with a velocity, each with its absolute tick within its own
    // track.
    std::vector<NoteOn> noteOns;  // in the order of the file, track by track
};

inline SmfInfo ReadSmf(const std::vector<uint8_t>& d) {
    SmfInfo info;
    size_t i = 0;
    // fail stamps the current read position i on the message, e.g. "bad tempo at byte 97", and
    // returns a copy of info with what was counted so far.
    auto fail = [&](const std::string& why) {
        info.error = why + " at byte " + std::to_string(i);
        return info;
    };
    // Reads four big-endian bytes with no bounds check, so each use is preceded by a size test.
    auto u32 = [&](size_t at) { return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3]; };
    // The size test comes first so that neither the tag nor u32(4) reads past a short file. The
    // header body must be exactly 6 bytes long.
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd" || u32(4) != 6) return fail("no MThd header");
    info.format = d[8] << 8 | d[9];
    const int ntracks = d[10] << 8 | d[11];
    info.division = d[12] << 8 | d[13];
    // Bit 15 of the division selects SMPTE timing, and only ticks per quarter note (e.g. 480) are
    // accepted. Being built from two bytes, the value can only fail "<= 0" by being zero.
    if (info.division <= 0 || info.division & 0x8000) return fail("unsupported division");
    i = 14;
    // Absolute ticks of tempo changes, for the timing.
    std::map<uint64_t, uint32_t> tempo;
    std::vector<uint64_t> trackEnds;
    bool channelUsed[16] = {};
    bool programSet[16] = {};
    for (int tr = 0; tr < ntracks; ++tr) {
        if (i + 8 > d.size() || std::string(d.begin() + long(i), d.begin() + long(i) + 4) != "MTrk") return fail("missing MTrk");
        const size_t len = u32(i + 4);
        // end bounds every read inside this track. Events may not run into the next chunk.
        const size_t end = i + 8 + len;
        if (end > d.size()) return fail("track runs past the end");
        i += 8;
        uint64_t t = 0;
        // Running status and note counts start fresh in each track. Only the tempo map is shared
        // across tracks.
        uint8_t running = 0;
        bool ended = false;
        // The key packs channel and note, e.g. channel 2, key 60 gives 2*128+60 = 316.
        std::map<int, int> open;  // channel * 128 + key -> count
        while (i < end) {
            if (ended) return fail("events after end of track");
            uint32_t delta = 0;
            int n = 0;
            // A variable-length quantity: seven bits per byte, high bit meaning more follows.
            // Bytes 0x81 0x40 give (1<<7)|0x40 = 192. A fifth byte fails.
            do {
                if (i >= end || ++n > 4) return fail("bad delta time");
                delta = delta << 7 | (d[i] & 0x7F);
            } while (d[i++] & 0x80);
            t += delta;
            if (i >= end) return fail("truncated event");
            uint8_t st = d[i];
            if (st == 0xFF) {
                // Needs the type byte and at least one length byte before end.
                if (i + 2 >= end) return fail("truncated meta event");
                const uint8_t type = d[i + 1];
                i += 2;
                uint32_t ml = 0;
                int k = 0;
                do {
                    if (i >= end || ++k > 4) return fail("bad meta length");
                    ml = ml << 7 | (d[i] & 0x7F);
                } while (d[i++] & 0x80);
                if (i + ml > end) return fail("meta event runs past the track");
                if (type == 0x2F) {
                    if (ml != 0) return fail("bad end of track");
                    ended = true;
                } else if (type == 0x51) {
                    if (ml != 3) return fail("bad tempo");
                    // Microseconds per quarter note, keyed by absolute tick and merged from all
                    // tracks. A second tempo at the same tick overwrites the first, though both
                    // are counted.
                    tempo[t] = uint32_t(d[i]) << 16 | uint32_t(d[i + 1]) << 8 | d[i + 2];
                    ++info.tempoEvents;
                } else if (type == 0x58) {
                    if (ml != 4) return fail("bad time signature");
                    ++info.timeSignatures;
                }
                i += ml;
                // A meta event cancels running status, so a data byte right after one fails as
                // having no status.
                running = 0;
                continue;
            }
            if (st == 0xF0 || st == 0xF7) return fail("system exclusive event");
            if (st & 0x80) {
                running = st;
                ++i;
            } else if (!running) {
                return fail("data byte without status");
            }
            const int type = running & 0xF0, ch = running & 0x0F;
            // Program change (0xC0) and channel pressure (0xD0) take one data byte; the other
            // channel messages take two.
            const int ndata = type == 0xC0 || type == 0xD0 ? 1 : 2;
            if (i + size_t(ndata) > end) return fail("truncated channel event");
            for (int k = 0; k < ndata; ++k)
                if (d[i + size_t(k)] & 0x80) return fail("data byte out of range");
            const int a = d[i], b = ndata > 1 ? d[i + 1] : 0;
            i += size_t(ndata);
            // A note-on with velocity 0 falls to the next branch and closes a note like a
            // note-off.
            if (type == 0x90 && b > 0) {
                // Channel 9, the General MIDI percussion channel, may sound without a program
                // change. Any other channel must have had one earlier in this same track, since
                // programSet is kept across tracks but read in file order.
                if (ch != 9 && !programSet[ch]) return fail("note on a channel without an instrument");
                ++open[ch * 128 + a];
                ++info.notes;
                info.noteOns.push_back({t, tr, ch, a});
                channelUsed[ch] = true;
            } else if (type == 0x80 || type == 0x90) {
                // Post-decrement: the check sees the count before closing. A count of 0, with no
                // open note, fails.
                if (open[ch * 128 + a]-- <= 0) return fail("note-off without note-on");
            } else if (type == 0xC0) {
                ++info.programChanges;
                programSet[ch] = true;
            } else if (type == 0xB0 && a == 7) {
                ++info.volumeSettings;
            }
        }
        if (!ended) return fail("track without end of track");
        // Any key still held at end of track fails. A note cannot be closed from another track,
        // since open is per track.
        for (const auto& [key, count] : open)
            if (count > 0) return fail("note left sounding");
        // t is the end-of-track tick, because no event may follow it.
        trackEnds.push_back(t);
        ++info.tracks;
    }
    if (i != d.size()) return fail("bytes after the last track");
    uint64_t last = 0;
    for (uint64_t e : trackEnds) last = std::max(last, e);
    double s = 0;
    uint64_t at = 0;
    // 500000 µs per quarter (120 beats per minute) applies until the first tempo event.
    uint32_t us = 500000;
    // Sums each stretch at the tempo in force; changes at or after the last end are ignored. With
    // division 480, a change to 1000000 at tick 960 and a last end at 1920: 960/480*0.5 = 1 s,
    // plus 960/480*1.0 = 2 s, giving 3 s.
    for (const auto& [t, v] : tempo) {
        if (t >= last) break;
        s += double(t - at) / info.division * us / 1e6;
        at = t;
        us = v;
    }
    info.seconds = s + double(last - at) / info.division * us / 1e6;
    for (int c = 0; c < 16; ++c)
        if (channelUsed[c]) info.channels.push_back(c);
    return info;
}

}  // namespace music_check
