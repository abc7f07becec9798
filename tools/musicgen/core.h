// Building blocks of the music generator: a deterministic random source, keys, scales and
// chords, and the score (parts of notes and controller events) with its MIDI file writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/splitmix.h"

namespace mg {

inline constexpr int kPpq = 480;

// ---- random source: every piece seeds its own ----
class Rng : public media_gen::SplitMix64 {
public:
    using SplitMix64::SplitMix64;
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }  // inclusive
    int weighted(const std::vector<double>& w);
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[next() % v.size()]; }
};

uint64_t HashName(std::string_view s);

// ---- metre: time signature and its rhythmic beats ----
struct Meter {
    int num = 4, den = 4;
    int barTicks() const { return num * 4 * kPpq / den; }
    bool compound() const { return den == 8 && num % 3 == 0 && num > 3; }
    // The rhythmic beats of a bar: (offset, length) pairs.
    std::vector<std::pair<int, int>> beats() const;
    bool operator==(const Meter&) const = default;
};

// ---- keys, scales and chords ----
struct Key {
    int tonic = 0;  // pitch class
    bool minor = false;
    Key relative(int semis, bool m) const { return {((tonic + semis) % 12 + 12) % 12, m}; }
};

Key ParseKey(std::string_view s);  // "C", "c#", "Eb", "f" (lower case: minor)
std::array<int, 7> KeyScale(Key k);  // absolute pitch classes, degree order

struct Chord {
    int root = 0;
    std::vector<int> iv{0, 4, 7};  // intervals above the root
    int inv = 0;                   // 0 root position, 1 third, 2 fifth, 3 seventh in the bass
    int pc(int i) const { return (root + iv[size_t(i)]) % 12; }
    int bass() const { return pc(inv < int(iv.size()) ? inv : 0); }
    bool has(int pitch) const;
    std::vector<int> pcs() const;
};

// A chord named by a roman numeral in a key: "I", "ii6", "V7", "viio7", "V65/V", "bVI", "N6",
// "iih7", "IVM7", "cad" (the cadential six-four).
Chord Roman(std::string_view s, Key k);

// The scale a melody uses over a chord: the key's scale with the chord's tones put in and no
// augmented second left.
std::array<int, 7> MelodicScale(Key k, const Chord& c);
bool InScale(int pitch, const std::array<int, 7>& sc);
int ScaleStep(int pitch, int steps, const std::array<int, 7>& sc);  // moves along the scale
int Nearest(int pc, int around);                                    // the pitch of class pc nearest to around
int Fit(int pitch, int lo, int hi);                                 // moved by octaves into [lo, hi]

// ---- score ----
struct Note {
    int t = 0, d = 0, p = 60, v = 80;
};
struct Ctl {
    int t = 0, cc = 0, v = 0;
};
struct Part {
    std::string name;
    int ch = -1, prog = 0;  // the channel is given when the song is finished (AssignChannels)
    int group = 0;          // parts of one group share a channel
    int vol = 100, pan = 64, rev = 40, cho = 0;
    std::vector<Note> notes;
    std::vector<Ctl> ctl;
    void add(int t, int d, int p, int v) { notes.push_back({t, d, p, v}); }
};

struct Song {
    std::string title;
    Key key;
    std::vector<std::pair<int, double>> tempo;  // tick, quarter notes per minute
    std::vector<std::pair<int, Meter>> meters;  // tick, time signature
    std::vector<Part> parts;
    int end = 0;  // tick of the end of the music (the last note's release)
    std::vector<int> marks;  // ticks where a phrase starts: where the music may be joined

    // A new part; shareWith puts it on that part's channel.
    int add(const std::string& name, int prog, int vol = 100, int pan = 64, int rev = 45, int shareWith = -1);
    int addDrums(const std::string& name, int vol = 90, int pan = 64, int rev = 40);
    double seconds(int tick) const;
    void setTempo(int tick, double qbpm);
    void setMeter(int tick, Meter m);
    // Drops the parts without notes and gives the others channels 1-16 (10 for percussion).
    void assignChannels();
};

// Writes a format 1 Standard MIDI File: a conductor track, then one track per part.
std::vector<uint8_t> WriteSmf(Song song);

// The loudness the song reaches through the General MIDI bank at the player's synthesizer
// gain, as the RMS level in dB of full scale, estimated from its notes, their velocities and
// the channel volumes.
double EstimatedLevel(const Song& song);

// Scales the channel volumes so that the song, played at the master volume masterDb that its
// row of the piece table sets, comes most of the way to the common listening level: pieces
// follow one another without jumps in loudness, and a soft piece stays a little softer.
void BalanceLevel(Song& song, double masterDb);

}  // namespace mg
