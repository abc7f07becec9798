/*
 * Supplies the basics the generator builds on: a weighted random choice and a string hash, beat
 * grids for metres, keys and roman-numeral chords reduced to pitch classes, and scale arithmetic
 * that keeps tunes on a chord-adjusted scale. A Song gathers parts with notes and controllers plus
 * tempo and metre maps kept sorted by tick. Parts are added with add or addDrums, and
 * assignChannels gives each part group a channel. WriteSmf writes each part on that channel,
 * turning a copy of the song into a format-1 Standard MIDI File with one conductor track followed
 * by one track per part. EstimatedLevel and BalanceLevel estimate loudness from per-program
 * energies and move channel volumes and velocities towards a common level.
 */
#include "core.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace mg {

// Negative weights count as zero, and an all-zero list yields index 0. Example: weights {1, 3}
// give a total of 4, and a draw of 0.5 gives r = 2, which is still 1 after the first weight and -2
// after the second, so index 1 is returned.
int Rng::weighted(const std::vector<double>& w) {
    double total = 0;
    for (double x : w) total += std::max(0.0, x);
    if (total <= 0) return 0;
    double r = uniform() * total;
    for (size_t i = 0; i < w.size(); ++i) {
        r -= std::max(0.0, w[i]);
        if (r < 0) return int(i);
    }
    // Reached only when rounding leaves r at zero or above after every weight; it falls back to
    // the last index.
    return int(w.size()) - 1;
}

// Multiply-xor hash over the bytes of the name, so equal names always give equal values.
uint64_t HashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::vector<std::pair<int, int>> Meter::beats() const {
    std::vector<std::pair<int, int>> b;
    // Beat lists hold (offset, length) pairs in ticks. A half-note denominator is counted in
    // quarters, so 2/2 yields four quarter beats.
    if (den == 2) {
        for (int i = 0; i < num * 2; ++i) b.push_back({i * kPpq, kPpq});
    } else if (den == 4) {
        for (int i = 0; i < num; ++i) b.push_back({i * kPpq, kPpq});
    } else if (compound()) {
        for (int i = 0; i < num / 3; ++i) b.push_back({i * 3 * kPpq / 2, 3 * kPpq / 2});
    } else if (num == 5) {  // 5/8 as three and two eighths
        b = {{0, 3 * kPpq / 2}, {3 * kPpq / 2, kPpq}};
    } else {
        for (int i = 0; i < num; ++i) b.push_back({i * kPpq / 2, kPpq / 2});
    }
    return b;
}

Key ParseKey(std::string_view s) {
    static const std::map<char, int> base = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
    Key k;
    // A lower-case letter marks a minor key, and an optional '#' or 'b' after it moves the tonic a
    // semitone.
    k.minor = s[0] >= 'a' && s[0] <= 'z';
    k.tonic = base.at(char(std::tolower(s[0])));
    if (s.size() > 1) k.tonic += s[1] == '#' ? 1 : s[1] == 'b' ? -1 : 0;
    // Adding 12 before the modulo keeps a flat on C, for example "cb", at pitch class 11 instead
    // of going negative.
    k.tonic = (k.tonic + 12) % 12;
    return k;
}

std::array<int, 7> KeyScale(Key k) {
    static const int maj[7] = {0, 2, 4, 5, 7, 9, 11}, min[7] = {0, 2, 3, 5, 7, 8, 10};
    std::array<int, 7> s{};
    for (int i = 0; i < 7; ++i) s[size_t(i)] = (k.tonic + (k.minor ? min[i] : maj[i])) % 12;
    return s;
}

bool Chord::has(int pitch) const {
    // Folding twice makes negative pitches map to 0..11 as well.
    const int p = ((pitch % 12) + 12) % 12;
    for (size_t i = 0; i < iv.size(); ++i)
        if (pc(int(i)) == p) return true;
    return false;
}

std::vector<int> Chord::pcs() const {
    std::vector<int> v;
    for (size_t i = 0; i < iv.size(); ++i) v.push_back(pc(int(i)));
    return v;
}

namespace {

// Reads a roman numeral at the front of s: degree 0..6 and whether it is upper case.
bool ReadNumeral(std::string_view& s, int& degree, bool& upper) {
    // Longer names are listed before their prefixes, so "vii" is tried before "vi" and "v", and
    // "iv" before "i".
    static const char* names[7] = {"vii", "iii", "vi", "iv", "ii", "v", "i"};
    static const int degs[7] = {6, 2, 5, 3, 1, 4, 0};
    for (int i = 0; i < 7; ++i) {
        const std::string_view n(names[i]);
        if (s.size() < n.size()) continue;
        bool match = true;
        for (size_t j = 0; j < n.size() && match; ++j) match = std::tolower(s[j]) == n[j];
        if (!match) continue;
        upper = std::isupper(static_cast<unsigned char>(s[0])) != 0;
        degree = degs[i];
        s.remove_prefix(n.size());
        return true;
    }
    return false;
}

}  // namespace

Chord Roman(std::string_view s, Key k) {
    const size_t slash = s.find('/');
    // A secondary chord such as "V/V" is read in the key of its target. In C major the target V
    // has root G and is upper case, so the front numeral is read in G major and gives D.
    if (slash != std::string_view::npos) {
        std::string_view target = s.substr(slash + 1);
        const Chord t = Roman(target, k);
        // The case test skips a leading accidental, so "V/bVI" takes its key quality from the 'V'.
        const bool upper = std::isupper(static_cast<unsigned char>(target[target[0] == 'b' || target[0] == '#' ? 1 : 0])) != 0;
        return Roman(s.substr(0, slash), Key{t.root, !upper});
    }
    if (s == "cad") return Roman(k.minor ? "i64" : "I64", k);
    if (s == "N6") {
        Chord c;
        c.root = (k.tonic + 1) % 12;
        c.inv = 1;
        return c;
    }
    int acc = 0;
    // Any run of accidentals is summed, and the total shifts the root after the scale lookup.
    while (!s.empty() && (s[0] == 'b' || s[0] == '#')) {
        acc += s[0] == 'b' ? -1 : 1;
        s.remove_prefix(1);
    }
    int degree = 0;
    bool upper = false;
    // Text that starts with no numeral is rejected with an exception; text left over after the
    // figures is ignored.
    if (!ReadNumeral(s, degree, upper)) throw std::runtime_error("bad chord");
    const auto sc = KeyScale(k);
    int root = sc[size_t(degree)];
    // In minor the diminished seventh chord stands on the leading note.
    if (k.minor && degree == 6 && !upper) root = (k.tonic + 11) % 12;
    root = (root + acc + 12) % 12;
    Chord c;
    c.root = root;
    // The case of the numeral picks a major or minor triad, and the quality letters below replace
    // it with a diminished or augmented one.
    c.iv = upper ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
    bool dim = false, half = false;
    if (!s.empty() && s[0] == 'o') { dim = true; s.remove_prefix(1); c.iv = {0, 3, 6}; }
    else if (!s.empty() && s[0] == 'h') { half = true; s.remove_prefix(1); c.iv = {0, 3, 6}; }
    else if (!s.empty() && s[0] == '+') { s.remove_prefix(1); c.iv = {0, 4, 8}; }
    bool seventh = false;
    if (s.size() >= 2 && s[0] == 'M' && s[1] == '7') {
        c.iv.push_back(11);
        s.remove_prefix(2);
        seventh = true;
    } else if (!s.empty() && s[0] == '9') {
        c.iv.push_back(upper ? 10 : 10);
        c.iv.push_back(14);
        s.remove_prefix(1);
        seventh = true;
    } else if (!s.empty() && s[0] == 'a') {  // added sixth
        c.iv.push_back(9);
        s.remove_prefix(1);
    }
    std::string fig(s);
    // A seventh figure adds a seventh only when no "M7" or "9" suffix has already added one; a
    // diminished chord gets a diminished seventh (9 semitones).
    const bool seventhFig = fig == "7" || fig == "65" || fig == "43" || fig == "42";
    if (seventhFig && !seventh) c.iv.push_back(dim ? 9 : half ? 10 : 10);
    if (fig == "6" || fig == "65") c.inv = 1;
    else if (fig == "64" || fig == "43") c.inv = 2;
    else if (fig == "42") c.inv = 3;
    return c;
}

// Takes the key's scale and bends it to fit the chord. Example: A minor under E major (E G# B): G#
// is foreign, and G is the last degree a semitone from it that is not a chord tone, so G becomes
// G#. The gap F to G# is then three semitones and F is not a chord tone, so F becomes F#, which
// gives A B C D E F# G#.
std::array<int, 7> MelodicScale(Key k, const Chord& c) {
    auto sc = KeyScale(k);
    for (int p : c.pcs()) {
        if (std::find(sc.begin(), sc.end(), p) != sc.end()) continue;
        int best = -1;
        for (int i = 0; i < 7; ++i) {
            const int d = ((p - sc[size_t(i)]) % 12 + 12) % 12;
            // Every degree is checked and the last match wins.
            if ((d == 1 || d == 11) && !c.has(sc[size_t(i)])) best = i;
        }
        if (best >= 0) sc[size_t(best)] = p;
    }
    for (int i = 0; i < 7; ++i) {
        const int a = sc[size_t(i)], b = sc[size_t((i + 1) % 7)];
        // Three semitones between neighbours is the awkward augmented second. The degree that is
        // not a chord tone moves, and if both are chord tones the gap stays.
        if (((b - a) % 12 + 12) % 12 == 3) {
            if (!c.has(a)) sc[size_t(i)] = (a + 1) % 12;
            else if (!c.has(b)) sc[size_t((i + 1) % 7)] = (b + 11) % 12;
        }
    }
    return sc;
}

bool InScale(int pitch, const std::array<int, 7>& sc) {
    const int p = ((pitch % 12) + 12) % 12;
    return std::find(sc.begin(), sc.end(), p) != sc.end();
}

// Moves by scale degrees. An off-scale start is first snapped in the direction of travel, and the
// snap counts as one step. Example: in C major, 61 with +2 snaps to 62 and steps once more to 64.
int ScaleStep(int pitch, int steps, const std::array<int, 7>& sc) {
    int p = pitch;
    if (!InScale(p, sc)) {
        // Snap towards the direction of travel first.
        const int dir = steps >= 0 ? 1 : -1;
        while (!InScale(p, sc)) p += dir;
        if (steps != 0) steps -= dir;
    }
    const int dir = steps >= 0 ? 1 : -1;
    for (int n = 0; n < std::abs(steps); ++n) {
        p += dir;
        while (!InScale(p, sc)) p += dir;
    }
    return p;
}

// Searches a window of an octave around the reference, upwards, with a strict comparison, so a
// tritone tie goes to the lower pitch: pitch class 6 around 60 gives 54, not 66.
int Nearest(int pc, int around) {
    int best = around, bestd = 99;
    for (int p = around - 6; p <= around + 6; ++p)
        if (((p % 12) + 12) % 12 == ((pc % 12) + 12) % 12 && std::abs(p - around) < bestd) {
            best = p;
            bestd = std::abs(p - around);
        }
    return best;
}

int Fit(int pitch, int lo, int hi) {
    while (pitch < lo) pitch += 12;
    while (pitch > hi && pitch - 12 >= lo) pitch -= 12;
    return pitch;
}

int Song::add(const std::string& name, int prog, int vol, int pan, int rev, int shareWith) {
    Part p;
    p.name = name;
    p.prog = prog;
    p.vol = vol;
    p.pan = pan;
    p.rev = rev;
    // A new group number exceeds every existing one. shareWith instead joins an existing part's
    // group, so both parts share one channel.
    int group = 1;
    for (const Part& q : parts) group = std::max(group, q.group + 1);
    p.group = shareWith >= 0 ? parts[size_t(shareWith)].group : group;
    parts.push_back(std::move(p));
    return int(parts.size()) - 1;
}

void Song::assignChannels() {
    // Parts without notes are removed first, so they use no channel.
    std::erase_if(parts, [](const Part& p) { return p.notes.empty(); });
    std::map<int, int> chOf;
    int next = 0;
    for (Part& p : parts) {
        if (p.ch == 9) continue;
        auto it = chOf.find(p.group);
        if (it == chOf.end()) {
            // Channel 9 is skipped because it carries drums; group numbers take channels in order
            // of first appearance.
            if (next == 9) ++next;
            if (next > 15) throw std::runtime_error("more than 15 instruments");
            it = chOf.emplace(p.group, next++).first;
        }
        p.ch = it->second;
    }
}

// Returns the existing channel-9 part when one is present, so a song has at most one drum track,
// and the arguments are then ignored.
int Song::addDrums(const std::string& name, int vol, int pan, int rev) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].ch == 9) return int(i);
    Part p;
    p.name = name;
    p.ch = 9;
    p.group = -1;
    p.vol = vol;
    p.pan = pan;
    p.rev = rev;
    parts.push_back(std::move(p));
    return int(parts.size()) - 1;
}

void Song::setTempo(int tick, double qbpm) {
    // An existing entry at the same tick is replaced, and the stable sort keeps the list ordered
    // by tick.
    std::erase_if(tempo, [&](const auto& e) { return e.first == tick; });
    tempo.push_back({tick, qbpm});
    std::stable_sort(tempo.begin(), tempo.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Song::setMeter(int tick, Meter m) {
    std::erase_if(meters, [&](const auto& e) { return e.first == tick; });
    meters.push_back({tick, m});
    std::stable_sort(meters.begin(), meters.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

double Song::seconds(int tick) const {
    // Before the first tempo entry the time runs at 120 quarters per minute.
    double s = 0, bpm = 120;
    int at = 0;
    for (const auto& [t, q] : tempo) {
        // Entries at or after the requested tick cannot affect it, so the walk stops there.
        if (t >= tick) break;
        s += double(t - at) / kPpq * 60.0 / bpm;
        at = t;
        bpm = q;
    }
    return s + double(tick - at) / kPpq * 60.0 / bpm;
}

namespace {

struct Ev {
    int t;
    // Sorting by this order at equal ticks makes a note that ends where another on the same key
    // begins release before the new strike.
    int order;  // at one tick: meta and controllers, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
};

// Standard MIDI variable-length quantity, seven bits per byte with the high bit on all but the
// last. Example: 200 is written as 0x81 0x48.
void PutVar(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = uint8_t(v & 0x7F);
    while (v >>= 7) buf[n++] = uint8_t(0x80 | (v & 0x7F));
    while (n) out.push_back(buf[--n]);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

std::vector<uint8_t> Track(std::vector<Ev> evs, int endTick) {
    // Delta times below are differences of consecutive ticks, so the events must be sorted first.
    std::stable_sort(evs.begin(), evs.end(), [](const Ev& a, const Ev& b) { return a.t != b.t ? a.t < b.t : a.order < b.order; });
    std::vector<uint8_t> body;
    int at = 0;
    for (const Ev& e : evs) {
        PutVar(body, uint32_t(e.t - at));
        at = e.t;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // End of track is placed at endTick, or at the last event if that is later.
    PutVar(body, uint32_t(std::max(0, endTick - at)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    Put32(chunk, uint32_t(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// A meta event is 0xFF, its type, a variable-length size, then the data.
Ev Meta(int t, uint8_t type, std::vector<uint8_t> data) {
    Ev e{t, 0, {0xFF, type}};
    PutVar(e.bytes, uint32_t(data.size()));
    e.bytes.insert(e.bytes.end(), data.begin(), data.end());
    return e;
}

Ev Text(int t, uint8_t type, const std::string& s) { return Meta(t, type, std::vector<uint8_t>(s.begin(), s.end())); }

uint8_t Clamp7(int v) { return uint8_t(std::clamp(v, 0, 127)); }

}  // namespace

std::vector<uint8_t> WriteSmf(Song song) {
    // Notes of one channel and pitch never overlap: an earlier note ends where the next begins.
    std::map<std::pair<int, int>, std::vector<Note*>> byKey;
    // The song is taken by value, so clamping and shortening here leave the caller's notes
    // untouched.
    for (Part& p : song.parts)
        for (Note& n : p.notes) {
            n.p = std::clamp(n.p, 0, 127);
            // Durations below 10 ticks are lengthened to 10 before overlaps are resolved.
            n.d = std::max(n.d, 10);
            byKey[{p.ch, n.p}].push_back(&n);
        }
    for (auto& [k, v] : byKey) {
        std::stable_sort(v.begin(), v.end(), [](const Note* a, const Note* b) { return a->t < b->t; });
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            if (v[i]->t == v[i + 1]->t) {
                // Two parts strike the same key at once: one louder, longer note.
                v[i + 1]->d = std::max(v[i]->d, v[i + 1]->d);
                v[i + 1]->v = std::max(v[i]->v, v[i + 1]->v);
                // A zero duration marks the note as merged, and every later loop skips it.
                v[i]->d = 0;
            } else if (v[i]->t + v[i]->d >= v[i + 1]->t) {
                // Released a tick early, so that no player meets the release after the new strike.
                v[i]->d = v[i + 1]->t - v[i]->t - 1;
            }
        }
    }
    int last = song.end;
    for (const Part& p : song.parts)
        for (const Note& n : p.notes)
            if (n.d > 0) last = std::max(last, n.t + n.d);
    const int endTick = last + kPpq;  // room for the reverberation to die away

    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    Put32(out, 6);
    // Format 1, and the track count includes the conductor track.
    out.insert(out.end(), {0, 1});
    const uint16_t ntracks = uint16_t(song.parts.size() + 1);
    out.push_back(uint8_t(ntracks >> 8));
    out.push_back(uint8_t(ntracks));
    out.push_back(uint8_t(kPpq >> 8));
    out.push_back(uint8_t(kPpq & 0xFF));

    std::vector<Ev> conductor;
    conductor.push_back(Text(0, 0x03, song.title));
    int sf = 0;
    {
        // Key signature: count of sharps (positive) or flats (negative) of the major key.
        static const int sharps[12] = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
        // A minor key is looked up by its relative major, three semitones above.
        sf = sharps[(song.key.tonic + (song.key.minor ? 3 : 0)) % 12];
    }
    conductor.push_back(Meta(0, 0x59, {uint8_t(int8_t(sf)), uint8_t(song.key.minor ? 1 : 0)}));
    for (const auto& [t, m] : song.meters) {
        uint8_t dd = 0;
        // The time signature stores the denominator as a power of two: 8 gives 3.
        for (int d = m.den; d > 1; d >>= 1) ++dd;
        conductor.push_back(Meta(t, 0x58, {uint8_t(m.num), dd, uint8_t(m.compound() ? 36 : 24), 8}));
    }
    for (const auto& [t, q] : song.tempo) {
        // Tempo is stored as microseconds per quarter note: 100 qbpm gives 600000.
        const uint32_t us = uint32_t(std::lround(60000000.0 / q));
        conductor.push_back(Meta(t, 0x51, {uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}));
    }
    const auto c0 = Track(conductor, endTick);
    out.insert(out.end(), c0.begin(), c0.end());

    for (const Part& p : song.parts) {
        std::vector<Ev> evs;
        const uint8_t ch = uint8_t(p.ch);
        evs.push_back(Text(0, 0x03, p.name));
        auto cc = [&](int t, int c, int v) { evs.push_back({t, 1, {uint8_t(0xB0 | ch), uint8_t(c), Clamp7(v)}}); };
        // Drums receive no program change.
        if (ch != 9) evs.push_back({0, 1, {uint8_t(0xC0 | ch), uint8_t(p.prog)}});
        cc(0, 7, p.vol);
        cc(0, 10, p.pan);
        cc(0, 91, p.rev);
        cc(0, 93, p.cho);
        // Controller 11 at full means the channel volume (7) alone sets each part's level.
        cc(0, 11, 127);
        for (const Ctl& c : p.ctl) cc(c.t, c.cc, c.v);
        for (const Note& n : p.notes) {
            if (n.d <= 0) continue;
            // Velocity is kept at least 1, because a note-on with velocity 0 acts as a note-off.
            evs.push_back({n.t, 3, {uint8_t(0x90 | ch), uint8_t(n.p), Clamp7(std::max(1, n.v))}});
            evs.push_back({n.t + n.d, 2, {uint8_t(0x80 | ch), uint8_t(n.p), 64}});
        }
        const auto tr = Track(std::move(evs), endTick);
        out.insert(out.end(), tr.begin(), tr.end());
    }
    return out;
}

namespace {

// The energy one second of a note gives at full velocity and channel volume, in dB relative
// to the RMS level of full scale, for the programs the generator uses, as the General MIDI
// bank plays them at the player's synthesizer gain (drums: one level for the kit). Measured
// by rendering the pieces: it predicts their level within about one decibel.
double ProgramEnergyDb(int prog, bool drums) {
    // Drums use a single figure, whatever the program number.
    if (drums) return -29.9;
    static const std::map<int, double> kEnergy = {
        {0, -29.9},  {6, -27.6},  {8, -26.4},  {19, -24.2}, {40, -19.9}, {42, -17.3}, {43, -21.0}, {44, -23.1},
        {45, -26.8}, {46, -19.7}, {47, -24.4}, {48, -14.2}, {49, -24.2}, {52, -22.7}, {53, -22.3}, {56, -24.0},
        {57, -24.8}, {60, -18.8}, {68, -21.6}, {69, -20.7}, {70, -23.9}, {71, -22.8}, {72, -20.0}, {73, -21.6},
    };
    const auto it = kEnergy.find(prog);
    // Programs without a measured figure get a middle value.
    return it == kEnergy.end() ? -22.0 : it->second;
}

// The level every piece is brought towards, and how far: 1 would make all pieces equally loud.
constexpr double kListeningLevelDb = -30.0;
constexpr double kBalanceShare = 0.8;

}  // namespace

double EstimatedLevel(const Song& song) {
    double energy = 0;
    int last = song.end;
    for (const Part& p : song.parts) {
        // Volume and velocity enter to the fourth power, because each acts as a square on
        // amplitude and energy is the square of amplitude.
        const double weight = std::pow(10.0, ProgramEnergyDb(p.prog, p.ch == 9) / 10) * std::pow(p.vol / 127.0, 4);
        for (const Note& n : p.notes) {
            if (n.d <= 0) continue;
            last = std::max(last, n.t + n.d);
            // A held note fades; its release rings on a little after the key is let go.
            const double held = std::min(2.0, song.seconds(n.t + n.d) - song.seconds(n.t)) + 0.3;
            energy += weight * held * std::pow(std::clamp(n.v, 1, 127) / 127.0, 4);
        }
    }
    const double seconds = song.seconds(last + kPpq) + 1.0;  // the end of the file and the reverberation
    // This is the mean energy per second in dB; a song with no sounding notes reports -120.
    return energy > 0 ? 10 * std::log10(energy / seconds) : -120.0;
}

void BalanceLevel(Song& song, double masterDb) {
    // Only 80% of the distance to the target is closed, with at most 15 dB either way. Example: an
    // estimate of -40 with masterDb 0 gives a change of 8 dB.
    const double change = std::clamp(kBalanceShare * (kListeningLevelDb - (EstimatedLevel(song) + masterDb)), -15.0, 15.0);
    // Channel volume and velocity act as the square of their value on the amplitude: 40 log10
    // in dB. The channel volume takes the change; what it cannot give above its top value
    // (the piano plays at full channel volume already) the touch gives, as far as it can
    // without pressing more than the loudest tenth of the notes against the top velocity,
    // which would flatten the accents.
    for (Part& p : song.parts) {
        // Volume scales by 10^(change/40). With an 8 dB change, a volume of 100 would become 158,
        // so it is clamped to 127, and 8 - 40 log10(1.27), about 3.85 dB, remains.
        const int vol = std::clamp(int(std::lround(p.vol * std::pow(10.0, change / 40))), 1, 127);
        const double rest = change - 40 * std::log10(double(vol) / p.vol);
        p.vol = vol;
        // Only a meaningful remaining boost is passed to velocities; cuts are taken by the volume
        // alone.
        if (rest <= 0.25 || p.notes.empty()) continue;
        std::vector<int> v;
        for (const Note& n : p.notes) v.push_back(n.v);
        std::nth_element(v.begin(), v.begin() + long(v.size() * 9 / 10), v.end());
        // The lift is capped so that the 90th-percentile velocity just reaches 127. A remainder of
        // 3.85 dB would ask for 1.25, but with that velocity at 110 the cap is 1.15.
        const double lift = std::min(std::pow(10.0, rest / 40), 127.0 / std::max(1, v[v.size() * 9 / 10]));
        if (lift > 1)
            for (Note& n : p.notes) n.v = std::clamp(int(std::lround(n.v * lift)), 1, 127);
    }
}

}  // namespace mg
