/*
 * Turns a textual theme plan into bars of harmony and a generated melody, then lays sections of
 * themes end to end as a timed song. ParsePhrases reads roman-numeral phrase strings into
 * ThemeBars with chords at beat offsets and a cadence type on each phrase's last bar. MakeTheme
 * builds rhythm cells with Cell and CadenceCell, assigns one to each bar, and has FreeBars choose
 * pitches, scoring them with ChooseStrong or ChooseWeak against a shared Voice that Advance
 * updates after each note. Layout::build flattens sections into bars, chords and notes with
 * transposition, tempo and meter marks; chordAt, barAt and vel query that result, and FitTempo
 * rescales tempos by rebuilding copies. The Prog helpers return phrase strings in the format
 * ParsePhrases reads.
 */
#include "compose.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace mg {

// Total ticks of the theme, the sum of every bar's own meter length.
int Theme::length() const {
    int n = 0;
    for (const auto& b : bars) n += b.m.barTicks();
    return n;
}

// Tick offset of bar i, found by summing the bars before it, so the cost is linear in i; with
// 1920-tick bars, barStart(2) is 3840, and i equal to bars.size() gives the theme length.
int Theme::barStart(int i) const {
    int n = 0;
    for (int k = 0; k < i; ++k) n += bars[size_t(k)].m.barTicks();
    return n;
}

namespace {

// Keeps empty fields: "a||b" yields three pieces, a trailing separator yields a trailing empty
// piece, and an empty string yields one empty piece. ProgAnswer depends on this piece count.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Whitespace-separated tokens; blank text gives no words at all.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    std::string x;
    while (in >> x) w.push_back(x);
    return w;
}

// Builds the bars of the phrases (harmony only).
std::vector<ThemeBar> ParsePhrases(const ThemeSpec& plan) {
    std::vector<ThemeBar> bars;
    for (const std::string& phraseText : plan.phrases) {
        std::string text = phraseText;
        Key key = plan.key;
        // A leading "@" tonicizes the phrase. The numeral before the colon is read as a chord in
        // the plan's key, its root becomes the new tonic, and a lowercase first letter (after an
        // optional b or # accidental) makes the new key minor; "@vi: i | iv" becomes a minor key
        // on the root of vi.
        if (!text.empty() && text[0] == '@') {
            const size_t colon = text.find(':');
            const std::string num = text.substr(1, colon - 1);
            const Chord c = Roman(num, plan.key);
            const char first = num[num[0] == 'b' || num[0] == '#' ? 1 : 0];
            key = Key{c.root, std::islower(static_cast<unsigned char>(first)) != 0};
            // Only the text after the colon is parsed as bars; its leading space is dropped later
            // by Words.
            text = text.substr(colon + 1);
        }
        const auto barTexts = Split(text, '|');
        const int n = int(barTexts.size());
        // The running chord starts as the tonic triad, so a phrase opening with "-" or an empty
        // bar still has a chord to hold.
        Chord prev = Roman(key.minor ? "i" : "I", key);
        for (int i = 0; i < n; ++i) {
            ThemeBar b;
            // Meters cycle by the global bar count across all phrases, not by position within a
            // phrase; an empty meters list falls back to plan.meter.
            b.m = plan.meters.empty() ? plan.meter : plan.meters[bars.size() % plan.meters.size()];
            b.key = key;
            b.inPhrase = i;
            b.phraseLen = n;
            const auto words = Words(barTexts[size_t(i)]);
            const auto beats = b.m.beats();
            const int nb = int(beats.size());
            const int nc = std::max(1, int(words.size()));
            for (int k = 0; k < nc; ++k) {
                const int beat = k * nb / nc;
                const int off = beats[size_t(std::min(beat, nb - 1))].first;
                // "-" holds the current chord without adding an entry. When the bar has no words,
                // nc is 1 and the chord carried over from the previous bar is placed at offset 0.
                if (k < int(words.size()) && words[size_t(k)] == "-") continue;
                if (k < int(words.size())) prev = Roman(words[size_t(k)], key);
                if (!b.chords.empty() && b.chords.back().first == off) b.chords.back().second = prev;
                else b.chords.push_back({off, prev});
            }
            // A bar made only of "-" still gets the held chord at its start, so every bar has at
            // least one chord.
            if (b.chords.empty()) b.chords.push_back({0, prev});
            // Only a phrase's last bar gets a cadence: Full when its last chord is the key's tonic
            // in root position, Half when that chord's root is the dominant (tonic + 7 semitones)
            // in any inversion, otherwise None.
            if (i == n - 1) {
                const Chord& last = b.chords.back().second;
                const Key home = key;
                const int tonic = home.tonic;
                const int dom = (home.tonic + 7) % 12;
                b.cad = last.root == tonic && last.inv == 0 ? Cad::Full : last.root == dom ? Cad::Half : Cad::None;
            }
            bars.push_back(b);
        }
    }
    return bars;
}

// Maps pitches to absolute scale-step indices of a 7-tone scale and back, so adding to an index
// moves by scale steps. The entries are treated as pitch classes within one octave and sorted once
// here.
struct Step {
    std::array<int, 7> sorted{};
    explicit Step(const std::array<int, 7>& sc) : sorted(sc) { std::sort(sorted.begin(), sorted.end()); }
    int index(int p) const {  // absolute step number of a pitch (snapped down onto the scale)
        // Floor division, so negative pitches land in the right octave: p = -1 gives oct -1 and pc
        // 11.
        const int oct = (p >= 0 ? p / 12 : (p - 11) / 12);
        const int pc = p - oct * 12;
        // Finds the highest scale tone at or below pc. A pc below the lowest tone counts as degree
        // 6 of the octave below. With the scale {0,2,4,5,7,9,11}, both 60 and 61 map to index 35.
        int i = 6;
        while (i > 0 && sorted[size_t(i)] > pc) --i;
        if (sorted[0] > pc) return (oct - 1) * 7 + 6;
        return oct * 7 + i;
    }
    int pitch(int idx) const {
        // Floor division by 7 for negative indices; with the same scale, pitch(35) is 60 and
        // pitch(36) is 62.
        const int oct = idx >= 0 ? idx / 7 : (idx - 6) / 7;
        return oct * 12 + sorted[size_t(idx - oct * 7)];
    }
};

// Rhythm of one bar: durations; negative values are rests.
std::vector<int> Cell(const Meter& m, double act, bool dotted, bool trip, bool syncop, Rng& rng) {
    // Each beat gets one figure, drawn by weight from a table chosen by the beat's length. The
    // literal durations in each table add up to 480, 720 and 240 ticks. act (0..1) shifts weight
    // toward subdivisions: at act 0, {480} weighs 3.2 against 1 for {240,240}; at act 1 these are
    // 0.2 and 3. Triplets and syncopation have zero weight unless their flags are set.
    std::vector<int> out;
    const auto beats = m.beats();
    std::vector<std::vector<int>> perBeat;
    for (const auto& [off, len] : beats) {
        std::vector<std::vector<int>> opts;
        std::vector<double> w;
        auto opt = [&](std::vector<int> v, double weight) {
            opts.push_back(std::move(v));
            w.push_back(weight);
        };
        if (len == kPpq) {
            opt({480}, (1 - act) * 3 + 0.2);
            opt({240, 240}, 1 + act * 2);
            opt({360, 120}, dotted ? 1.6 : 0.25);
            opt({120, 120, 120, 120}, act * act * 3);
            opt({240, 120, 120}, act * 1.2);
            opt({120, 120, 240}, act * 0.8);
            opt({160, 160, 160}, trip ? 2.5 : 0);
            opt({120, 240, 120}, syncop ? 2.0 : 0);
        } else if (len == 3 * kPpq / 2) {
            opt({720}, (1 - act) * 2 + 0.3);
            opt({480, 240}, 2);
            opt({240, 240, 240}, 1 + act * 2);
            opt({360, 120, 240}, dotted ? 1.5 : 0.3);
            opt({120, 120, 120, 120, 240}, act * act);
            opt({120, 120, 120, 120, 120, 120}, act * act * 1.5);
        } else if (len == kPpq / 2) {
            opt({240}, 2);
            opt({120, 120}, act * 2);
        } else {
            opt({len}, 1);
        }
        // rng.weighted returns an index into w, which lines up with opts.
        perBeat.push_back(opts[size_t(rng.weighted(w))]);
    }
    // Long notes: two plain beats may merge into one.
    for (size_t i = 0; i + 1 < perBeat.size(); i += 2) {
        if (perBeat[i].size() == 1 && perBeat[i + 1].size() == 1 && rng.chance((1 - act) * 0.45)) {
            perBeat[i][0] += perBeat[i + 1][0];
            perBeat[i + 1].clear();
        }
    }
    for (const auto& v : perBeat) out.insert(out.end(), v.begin(), v.end());
    return out;
}

// Rhythm for a cadence bar. In meters of three or more beats it is one bar-long note, or with rest
// a note followed by a rest the length of the last beat. With four or more beats it can instead be
// first beat, middle, rest: for four 480-tick beats, {1440,-480} or {480,960,-480}. The 0.3 chance
// is drawn before the beat-count test, so three-beat meters consume a random number too.
std::vector<int> CadenceCell(const Meter& m, bool rest, Rng& rng) {
    const auto beats = m.beats();
    const int bar = m.barTicks();
    if (beats.size() >= 3) {
        const int lastBeat = beats.back().second;
        if (!rest) return {bar};
        if (rng.chance(0.3) && beats.size() >= 4) return {beats[0].second, bar - beats[0].second - lastBeat, -lastBeat};
        return {bar - lastBeat, -lastBeat};
    }
    if (beats.size() == 2) return rest ? std::vector<int>{bar * 3 / 4, -(bar / 4)} : std::vector<int>{bar};
    return {bar};
}

// Melodic state shared across bars and phrases: the range lo..hi, the last two pitches, whether
// the last note was outside its chord, and the signed last interval. leap lowers the cost of
// chord-tone leaps in ChooseWeak.
struct Voice {
    int lo, hi;
    int prev, prevPrev;
    bool prevNct = false;
    int lastLeap = 0;
    double leap = 0.3;
};

// Picks the lowest-cost chord tone within lo..hi, or keeps prev if none fits. Steps up to 4
// semitones cost 0.35 each and larger moves 0.6 each plus 1.5, so from 60, 64 costs 1.4 and 67
// costs 5.7 before other terms. Other costs pull toward the target, punish repeats (most of all a
// third repeat), require a step after a non-chord tone, favour turning back after a leap of 5 or
// more, and add random jitter below 1.2.
int ChooseStrong(const Chord& c, int target, Voice& v, Rng& rng) {
    int best = v.prev;
    double bestScore = 1e9;
    for (int p = v.lo; p <= v.hi; ++p) {
        if (!c.has(p)) continue;
        const int d = std::abs(p - v.prev);
        double s = d <= 4 ? d * 0.35 : d * 0.6 + 1.5;
        s += std::abs(p - target) * 0.25;
        if (p == v.prev) s += 1.2;
        if (p == v.prev && v.prev == v.prevPrev) s += 5;
        if (v.prevNct && d > 2) s += 6;
        if (std::abs(v.lastLeap) >= 5 && (p - v.prev) * v.lastLeap > 0) s += 3;
        if (d > 9) s += 4;
        s += rng.uniform() * 1.2;
        if (s < bestScore) {
            bestScore = s;
            best = p;
        }
    }
    return best;
}

// Candidates are the scale steps up and down (free toward the target, 0.7 away from it), chord
// tones 3 to 7 semitones off (1.32 for a 4-semitone leap at leap 0.3), and a repeat at 1.6.
// Out-of-range candidates are dropped, and if all are dropped prev is returned.
int ChooseWeak(const Chord& c, const std::array<int, 7>& sc, int target, Voice& v, Rng& rng) {
    struct Opt {
        int p;
        double s;
    };
    std::vector<Opt> opts;
    const int up = ScaleStep(v.prev, 1, sc), down = ScaleStep(v.prev, -1, sc);
    const int toward = target >= v.prev ? 1 : -1;
    opts.push_back({up, toward > 0 ? 0.0 : 0.7});
    opts.push_back({down, toward < 0 ? 0.0 : 0.7});
    for (int p = v.prev - 7; p <= v.prev + 7; ++p)
        if (c.has(p) && std::abs(p - v.prev) >= 3) opts.push_back({p, 1.3 - v.leap + std::abs(p - v.prev) * 0.08});
    opts.push_back({v.prev, 1.6});
    int best = v.prev;
    double bestScore = 1e9;
    for (auto& o : opts) {
        if (o.p < v.lo || o.p > v.hi) continue;
        double s = o.s + rng.uniform() * 1.0;
        if (v.prevNct && std::abs(o.p - v.prev) > 2) s += 8;
        if (std::abs(v.lastLeap) >= 5 && (o.p - v.prev) * v.lastLeap > 0) s += 2.5;
        if (o.p == v.prev && v.prev == v.prevPrev) s += 4;
        if (s < bestScore) {
            bestScore = s;
            best = o.p;
        }
    }
    return best;
}

// Must follow every emitted note so the leap, repeat and resolution penalties in the choosers see
// it; prevNct records whether p lies outside chord c.
void Advance(Voice& v, int p, const Chord& c) {
    v.lastLeap = p - v.prev;
    v.prevPrev = v.prev;
    v.prev = p;
    v.prevNct = !c.has(p);
}

// Returns the last chord whose offset is at or before off, and the first chord for earlier
// offsets. It relies on b.chords being non-empty and in increasing offset order, as ParsePhrases
// builds them.
const Chord& ChordIn(const ThemeBar& b, int off) {
    const Chord* c = &b.chords[0].second;
    for (const auto& [o, ch] : b.chords)
        if (o <= off) c = &ch;
    return *c;
}

// True only when off is exactly the start of a beat.
bool IsBeat(const Meter& m, int off) {
    for (const auto& [o, l] : m.beats())
        if (o == off) return true;
    return false;
}

// A tune for bars [from, from + n) of th, appended to out.
void FreeBars(const Theme& th, int from, int n, const std::vector<int>& cellOf, const std::vector<std::vector<int>>& cells,
              Voice& v, double height, Rng& rng, std::vector<Note>& out, const std::vector<int>* copyFrom) {
    (void)height;
    // Each bar takes its assigned rhythm cell. A cell whose total differs from the bar's length,
    // as when the bar's meter differs from the one the cells were built for, is replaced by a
    // fresh cell at activity 0.4.
    for (int bi = from; bi < from + n; ++bi) {
        const ThemeBar& b = th.bars[size_t(bi)];
        const int t0 = th.barStart(bi);
        std::vector<int> cell = cells[size_t(cellOf[size_t(bi)])];
        int sum = 0;
        for (int d : cell) sum += std::abs(d);
        if (sum != b.m.barTicks()) cell = Cell(b.m, 0.4, false, false, false, rng);
        // The contour target follows a sine arch over the phrase, 42% up the range at its ends and
        // rising by 32% of the range at 40% of the way through. For lo 60 and hi 84, the target is
        // 70 at the phrase start and 77 at its peak, and it is back to 70 from 80% onward because
        // x/0.8 is capped at 1.
        const double x = (b.inPhrase + 0.5) / std::max(1, b.phraseLen);
        const double span = v.hi - v.lo;
        const double base = v.lo + span * 0.42;
        const double peak = span * 0.32;
        const int target = int(base + peak * std::sin(3.14159 * std::min(1.0, x / 0.8)));
        // A bar whose rhythm was heard before in this theme echoes that bar's shape.
        const int src = copyFrom ? (*copyFrom)[size_t(bi)] : -1;
        if (src >= 0) {
            std::vector<Note> srcNotes;
            // Source notes are found by time in out, so the source bar must already have been
            // written to the same vector. The echo is used only when that bar has notes and the
            // same meter.
            const int s0 = th.barStart(src), s1 = s0 + th.bars[size_t(src)].m.barTicks();
            for (const Note& nn : out)
                if (nn.t >= s0 && nn.t < s1) srcNotes.push_back(nn);
            if (!srcNotes.empty() && th.bars[size_t(src)].m == b.m) {
                const Chord& c0 = ChordIn(b, 0);
                const auto sc = MelodicScale(b.key, c0);
                Step st(sc);
                // The first note becomes a chosen chord tone, and every source note is moved by
                // the same number of scale steps, each under the scale of its own chord here.
                const int first = ChooseStrong(c0, target, v, rng);
                const int shift = st.index(first) - st.index(srcNotes[0].p);
                std::vector<Note> made;
                for (const Note& sn : srcNotes) {
                    const int off = sn.t - s0;
                    const Chord& c = ChordIn(b, off);
                    Step s2(MelodicScale(b.key, c));
                    int p = s2.pitch(s2.index(sn.p) + shift);
                    // A beat note that misses the chord is nudged up to 2 semitones, trying up
                    // before down at each distance; if that fails it falls back to Nearest(c.root,
                    // p).
                    if (IsBeat(b.m, off) && !c.has(p)) {
                        int q = p;
                        for (int d = 1; d <= 2 && !c.has(q); ++d) q = c.has(p + d) ? p + d : c.has(p - d) ? p - d : q;
                        p = c.has(q) ? q : Nearest(c.root, p);
                    }
                    made.push_back({t0 + off, sn.d, p, 0});
                }
                // The whole echo moves an octave if it overshoots the range by more than 2
                // semitones; when both ends overshoot, the upward shift wins because it is checked
                // last.
                int lo = 999, hi = -999;
                for (auto& m : made) lo = std::min(lo, m.p), hi = std::max(hi, m.p);
                int oct = 0;
                if (hi > v.hi + 2) oct = -12;
                if (lo < v.lo - 2) oct = 12;
                for (auto& m : made) {
                    m.p += oct;
                    // Voice state tracks the copied notes so the next bar continues smoothly from
                    // them.
                    Advance(v, m.p, ChordIn(b, m.t - t0));
                    out.push_back(m);
                }
                continue;
            }
        }
        // Rests only advance the offset.
        int off = 0;
        for (int d : cell) {
            if (d < 0) {
                off += -d;
                continue;
            }
            const Chord& c = ChordIn(b, off);
            const auto sc = MelodicScale(b.key, c);
            // Same arch as the bar target above, but using the note's fractional position within
            // the bar.
            const int tgt = int(base + peak * std::sin(3.14159 * std::min(1.0, (b.inPhrase + double(off) / b.m.barTicks()) / std::max(1, b.phraseLen) / 0.8)));
            // A note that starts on a beat or lasts at least a beat is strong and takes a chord
            // tone; the others may pass by scale step.
            const bool strong = IsBeat(b.m, off) || d >= kPpq;
            int p = strong ? ChooseStrong(c, tgt, v, rng) : ChooseWeak(c, sc, tgt, v, rng);
            Advance(v, p, c);
            out.push_back({t0 + off, d, p, 0});
            off += d;
        }
    }
}

}  // namespace

// Harmony only; the theme's melody stays empty.
Theme MakeHarmony(const ThemeSpec& plan) {
    Theme th;
    th.bars = ParsePhrases(plan);
    return th;
}

// Builds the harmony and six rhythm cells for plan.meter, assigns a cell to each bar, then writes
// th.mel phrase by phrase: an optional restatement of the first phrase's opening, free bars, then
// a cadence bar.
Theme MakeTheme(const ThemeSpec& plan, Rng& rng) {
    Theme th = MakeHarmony(plan);
    const int nb = int(th.bars.size());
    // Rhythm cells: A opens, B answers, C and D lead on, and the last bar of a phrase cadences.
    std::vector<std::vector<int>> cells;
    const Meter& m = plan.meter;
    cells.push_back(Cell(m, plan.activity, plan.dotted, plan.triplets, plan.syncop, rng));                                   // A
    cells.push_back(Cell(m, std::max(0.0, plan.activity - 0.15), plan.dotted, plan.triplets, plan.syncop, rng));             // B
    cells.push_back(Cell(m, std::min(1.0, plan.activity + 0.15), plan.dotted, plan.triplets, plan.syncop, rng));             // C
    cells.push_back(Cell(m, std::min(1.0, plan.activity + 0.1), plan.dotted, plan.triplets, plan.syncop, rng));              // D
    cells.push_back(CadenceCell(m, plan.cadenceRest, rng));                                                                    // cadence
    cells.push_back(CadenceCell(m, false, rng));                                                                               // closing
    // Cell indices are 0-3 for A-D, 4 for the cadence and 5 for the closing single note. cellOf
    // must be complete before any melody is written because FreeBars reads it bar by bar.
    std::vector<int> cellOf(size_t(nb), 0), copyFrom(size_t(nb), -1);
    static const int pattern[8] = {0, 1, 0, 2, 0, 1, 3, 3};
    int firstA = -1;
    for (int i = 0; i < nb; ++i) {
        const ThemeBar& b = th.bars[size_t(i)];
        if (b.inPhrase == b.phraseLen - 1) {
            // The theme's final bar uses the held closing note unless cadenceRest is set. A
            // one-bar phrase gets cell A instead of a cadence cell.
            cellOf[size_t(i)] = i == nb - 1 && !plan.cadenceRest ? 5 : 4;
            if (b.phraseLen == 1) cellOf[size_t(i)] = 0;
        } else {
            // A four-bar phrase runs A B D cadence, since its second-to-last bar is forced to D.
            // An eight-bar phrase runs A B A C A B D cadence.
            cellOf[size_t(i)] = pattern[b.inPhrase % 8];
            if (b.inPhrase == b.phraseLen - 2 && b.phraseLen >= 4) cellOf[size_t(i)] = 3;
        }
        // Every A bar after the first, except a phrase's opening bar, echoes the first A bar; in
        // an eight-bar first phrase, bars 2 and 4 copy bar 0.
        if (cellOf[size_t(i)] == 0) {
            if (firstA >= 0 && b.inPhrase != 0) copyFrom[size_t(i)] = firstA;
            if (firstA < 0) firstA = i;
        }
    }
    Voice v;
    v.lo = plan.lo;
    v.hi = plan.hi;
    v.leap = plan.leap;
    // Start pitch at the height fraction of the range; a height of 0.5 starts in the middle.
    v.prev = v.prevPrev = int(plan.lo + (plan.hi - plan.lo) * plan.height);
    // Phrase by phrase; a phrase that starts with the first phrase's harmony restates its tune.
    int i = 0;
    int firstPhraseStart = 0;
    while (i < nb) {
        const int len = th.bars[size_t(i)].phraseLen;
        const int end = i + len;
        int restated = 0;
        if (plan.parallel && i > 0) {
            // Up to the first two bars are compared, capped at len - 2, so phrases of two bars or
            // fewer never restate. Bars must match in chord count, meter, tonic, and each chord's
            // root and iv.
            const int cmp = std::min(2, len - 2);
            bool same = cmp > 0;
            for (int k = 0; k < cmp && same; ++k) {
                const auto& a = th.bars[size_t(firstPhraseStart + k)];
                const auto& b = th.bars[size_t(i + k)];
                same = a.chords.size() == b.chords.size() && a.m == b.m && a.key.tonic == b.key.tonic;
                for (size_t c = 0; same && c < a.chords.size(); ++c)
                    same = a.chords[c].second.root == b.chords[c].second.root && a.chords[c].second.iv == b.chords[c].second.iv;
            }
            if (same) {
                // The first phrase's opening notes are copied by time to this phrase's start. The
                // voice takes the last copied pitch but keeps its lastLeap and prevNct.
                const int s0 = th.barStart(firstPhraseStart), s1 = th.barStart(firstPhraseStart + cmp), d0 = th.barStart(i);
                std::vector<Note> copy;
                for (const Note& n : th.mel)
                    if (n.t >= s0 && n.t < s1) copy.push_back({n.t - s0 + d0, n.d, n.p, 0});
                for (const Note& n : copy) {
                    v.prevPrev = v.prev;
                    v.prev = n.p;
                }
                th.mel.insert(th.mel.end(), copy.begin(), copy.end());
                restated = cmp;
            }
        }
        // Free bars up to the cadence bar.
        FreeBars(th, i + restated, len - 1 - restated, cellOf, cells, v, plan.height, rng, th.mel, &copyFrom);
        // The cadence bar: the tonic after a step for a full close, a tone of V for a half close.
        const ThemeBar& cb = th.bars[size_t(end - 1)];
        const int t0 = th.barStart(end - 1);
        // The cadence pitch is chosen against the bar's first chord.
        const Chord& c = cb.chords[0].second;
        int p;
        // Chord tones within the plan's range cost 0.5 per semitone from prev. A full close adds 3
        // to any tone other than the tonic, and a half close slightly favours the supertonic. In C
        // with prev 64, 60 costs 2, 67 costs 4.5 and 72 costs 4, so 60 wins.
        if (cb.cad == Cad::Full || cb.cad == Cad::Half) {
            int best = v.prev;
            double bestS = 1e9;
            for (int q = plan.lo; q <= plan.hi; ++q) {
                if (!c.has(q)) continue;
                const int rel = ((q - cb.key.tonic) % 12 + 12) % 12;
                double s = std::abs(q - v.prev) * 0.5;
                if (cb.cad == Cad::Full && rel != 0) s += 3;
                if (cb.cad == Cad::Half && rel == 2) s -= 0.5;
                if (q == v.prev) s += 1;
                if (s < bestS) {
                    bestS = s;
                    best = q;
                }
            }
            p = best;
            // Approach the tonic by step where the note before can take it.
            if (cb.cad == Cad::Full && !th.mel.empty()) {
                Note& before = th.mel.back();
                if (std::abs(before.p - p) > 2) {
                    const int ids = end - 2 >= 0 ? end - 2 : 0;
                    const ThemeBar& pb = th.bars[size_t(ids)];
                    const Chord& pc = ChordIn(pb, before.t - th.barStart(ids));
                    for (int cand : {p + 2, p - 1, p + 1, p - 2})
                        if (pc.has(cand) || !IsBeat(pb.m, before.t - th.barStart(ids))) {
                            const auto sc = MelodicScale(pb.key, pc);
                            if (InScale(cand, sc) || pc.has(cand)) {
                                before.p = cand;
                                break;
                            }
                        }
                }
            }
        } else {
            // With no cadence, the bar takes a nearby chord tone.
            p = ChooseStrong(c, v.prev, v, rng);
        }
        int off = 0;
        bool firstNote = true;
        std::vector<int> ccell = cells[size_t(cellOf[size_t(end - 1)])];
        int csum = 0;
        for (int d : ccell) csum += std::abs(d);
        // A cadence cell that does not fill this bar's meter is rebuilt for it.
        if (csum != cb.m.barTicks()) ccell = CadenceCell(cb.m, plan.cadenceRest, rng);
        for (int d : ccell) {
            if (d < 0) {
                off -= d;
                continue;
            }
            int q = p;
            // Only the three-part cadence figure gets a leaning note, one scale step above the
            // cadence tone: {480,960,-480} plays the step above and then p, while {1440,-480}
            // plays p alone.
            if (firstNote && ccell.size() > 2) {
                // A leaning note before the cadence tone.
                q = ScaleStep(p, 1, MelodicScale(cb.key, c));
            }
            th.mel.push_back({t0 + off, d, q, 0});
            Advance(v, q, c);
            off += d;
            firstNote = false;
        }
        if (i == 0) firstPhraseStart = 0;
        i = end;
    }
    return th;
}

std::vector<Note> MelodyOver(const Theme& th, int fromBar, int bars, int lo, int hi, double activity, Rng& rng, int startPitch,
                             bool dotted) {
    // Writes a melody over bars [fromBar, fromBar + bars) of an existing theme, clipped at its
    // end. Each bar gets its own cell from its own meter, and nothing is echoed. A negative
    // startPitch starts in the middle of the range.
    Voice v;
    v.lo = lo;
    v.hi = hi;
    v.prev = v.prevPrev = startPitch >= 0 ? startPitch : (lo + hi) / 2;
    std::vector<std::vector<int>> cells;
    std::vector<int> cellOf(th.bars.size(), 0);
    for (int b = fromBar; b < fromBar + bars && b < int(th.bars.size()); ++b) {
        cellOf[size_t(b)] = int(cells.size());
        cells.push_back(Cell(th.bars[size_t(b)].m, activity, dotted, false, false, rng));
    }
    std::vector<Note> out;
    FreeBars(th, fromBar, std::min(bars, int(th.bars.size()) - fromBar), cellOf, cells, v, 0.5, rng, out, nullptr);
    return out;
}

// ---- progression texts ----
std::string ProgOpen(bool minor, Rng& rng, bool two) {
    // "|" separates bars and spaces separate chords that share a bar, spread evenly over its beats
    // as ParsePhrases does. two picks tables with about two chords per bar. Every opening ends on
    // V, which ParsePhrases marks as a half cadence.
    static const std::vector<std::string> maj1 = {"I | IV | I | V", "I | vi | ii | V", "I | I6 | IV | V", "I | V6 | vi | V",
                                                  "I | IV6 | V6/V | V", "I | ii | V7 | V", "I | IV | ii6 | V"};
    static const std::vector<std::string> maj2 = {"I IV | V I | vi ii | V", "I V6 | vi IV | I64 ii6 | V", "I vi | IV V | I IV | V",
                                                  "I V | I IV | ii V/V | V", "I I6 | IV V | vi V/V | V"};
    static const std::vector<std::string> min1 = {"i | iv | i | V", "i | VI | iv | V", "i | iv6 | V65/V | V", "i | V6 | i | V",
                                                  "i | iio6 | V7 | V", "i | VII | VI | V"};
    static const std::vector<std::string> min2 = {"i V | i iv | VI iio6 | V", "i iv | V i | VI iv | V", "i VI | iv V | i iv | V",
                                                  "i V6 | VI III | iv iio6 | V"};
    if (minor) return rng.pick(two ? min2 : min1);
    return rng.pick(two ? maj2 : maj1);
}

std::string ProgClose(bool minor, Rng& rng, bool two) {
    static const std::vector<std::string> maj1 = {"I | IV | V7 | I", "I | vi | ii6 V7 | I", "I | IV | cad V7 | I", "vi | ii | V7 | I",
                                                  "I6 | IV | V7 | I", "IV | I6 | ii6 V7 | I"};
    static const std::vector<std::string> maj2 = {"I V7/IV | IV ii | cad V7 | I", "I vi | ii V | I6 IV | cad V7 | I", "iii vi | ii V | I IV | V7 I"};
    static const std::vector<std::string> min1 = {"i | iv | V7 | i", "i | VI | iio6 V7 | i", "i | iv | cad V7 | i", "VI | iv | V7 | i",
                                                  "i | N6 | V7 | i"};
    static const std::vector<std::string> min2 = {"i iv | VII III | iio6 V7 | i", "i VI | iv V | VI iio6 | V7 i"};
    if (minor) return rng.pick(two ? min2 : min1);
    return rng.pick(two ? maj2 : maj1);
}

std::string ProgAnswer(const std::string& open, bool minor, Rng& rng) {
    // Keeps all bars of the opening except its last two and appends a two-bar cadential tail: "I |
    // IV | I | V" becomes "I | IV | ii6 V7 | I". An opening with fewer than three bars leaves only
    // the tail.
    const auto bars = Split(open, '|');
    static const std::vector<std::string> majTail = {"ii6 V7 | I", "cad V7 | I", "IV V7 | I", "ii V7 | I"};
    static const std::vector<std::string> minTail = {"iio6 V7 | i", "iv V7 | i", "cad V7 | i", "VI V7 | i", "N6 V7 | i"};
    std::string s;
    for (size_t i = 0; i + 2 < bars.size(); ++i) s += bars[i] + "|";
    return s + " " + rng.pick(minor ? minTail : majTail);
}

std::string ProgContrast(bool minor, Rng& rng) {
    // Each string moves the phrase with an "@" prefix into the key named by its numeral, relative
    // to the home key.
    static const std::vector<std::string> maj = {"@V: I | IV | V7 | I", "@V: I | ii | V7 | I", "@vi: i | iv | V7 | i",
                                                 "@IV: I | vi | V7 | I", "@V: I vi | ii V | I IV | V7 I"};
    static const std::vector<std::string> min = {"@III: I | IV | V7 | I", "@III: I | ii | V7 | I", "@VI: I | IV | V7 | I",
                                                 "@v: i | iv | V7 | i", "@III: I vi | ii V | I IV | V7 I"};
    return rng.pick(minor ? min : maj);
}

std::string ProgRetransition(bool minor, Rng& rng) {
    // Every phrase ends on V or V7 of the home key, leading back to the tonic.
    static const std::vector<std::string> maj = {"vi | ii | V/V | V", "IV | V/V | V | V7", "iii | vi | ii | V", "vi | IV | ii6 | V"};
    static const std::vector<std::string> min = {"VI | iv | V | V7", "iv | i6 | iio6 | V", "VI | iio6 | V | V7", "iv | VI | iv6 | V"};
    return rng.pick(minor ? min : maj);
}

std::string ProgSequence(bool minor) {
    // Eight bars whose root falls a fifth (rises a fourth) each bar, returning to the tonic.
    return minor ? "i | iv | VII | III | VI | iio | V | i" : "I | IV | viio | iii | vi | ii | V | I";
}

// ---- layout ----
void Layout::build(Song& song) {
    // Clears all outputs and the song's tempo, meter and marks so build can run again, as Duration
    // does on copies. Sections are placed back to back, and each records its tick span t0..t1 and
    // its bar span bar0..bar1.
    bars.clear();
    chords.clear();
    mel.clear();
    song.tempo.clear();
    song.meters.clear();
    song.marks.clear();
    int t = 0;
    Meter lastMeter{0, 0};
    for (size_t si = 0; si < secs.size(); ++si) {
        Section& s = secs[si];
        s.t0 = t;
        s.bar0 = int(bars.size());
        song.setTempo(t, s.qbpm);
        const Theme& th = *s.th;
        int bt = t;
        for (size_t bi = 0; bi < th.bars.size(); ++bi) {
            const ThemeBar& tb = th.bars[bi];
            Bar b;
            b.t = bt;
            b.len = tb.m.barTicks();
            b.m = tb.m;
            b.key = tb.key.relative(s.transpose, tb.key.minor);
            b.sec = int(si);
            b.inPhrase = tb.inPhrase;
            b.phraseLen = tb.phraseLen;
            b.cad = tb.cad;
            // A mark is set at the start of each phrase.
            if (tb.inPhrase == 0) song.marks.push_back(bt);
            // A meter is written only when it differs from the previous bar's, across section
            // borders; lastMeter starts as {0,0} so the first bar always writes one.
            if (!(tb.m == lastMeter)) {
                song.setMeter(bt, tb.m);
                lastMeter = tb.m;
            }
            for (size_t ci = 0; ci < tb.chords.size(); ++ci) {
                ChordAt ca;
                ca.t = bt + tb.chords[ci].first;
                // Each chord lasts until the next chord's offset or the end of its bar.
                const int next = ci + 1 < tb.chords.size() ? tb.chords[ci + 1].first : b.len;
                ca.len = next - tb.chords[ci].first;
                ca.c = tb.chords[ci].second;
                // Adding 120 keeps the modulo non-negative for transpositions down to -120.
                ca.c.root = (ca.c.root + s.transpose + 120) % 12;
                ca.key = b.key;
                chords.push_back(ca);
            }
            bars.push_back(b);
            bt += b.len;
        }
        for (const Note& n : th.mel) mel.push_back({n.t + t, n.d, n.p + s.transpose, n.v});
        t = bt;
        s.t1 = t;
        s.bar1 = int(bars.size());
    }
    if (!bars.empty()) bars.back().last = true;
    end = t;
    // Slowing down over the last bars, most at the very end.
    if (ritard && !bars.empty()) {
        const Section& ls = secs.back();
        const Bar& lb = bars.back();
        const int n = int(bars.size());
        const int from = n >= 2 ? bars[size_t(n - 2)].t : lb.t;
        const int steps = 8;
        for (int k = 0; k < steps; ++k) {
            const int at = from + (t - from) * k / steps;
            const double f = 1.0 - 0.45 * std::pow(double(k + 1) / steps, 2.0);
            song.setTempo(at, ls.qbpm * f);
        }
    }
    song.end = end;
}

const ChordAt& Layout::chordAt(int t) const {
    // Binary search for the last chord starting at or before t, the first chord for earlier times.
    // It needs chords non-empty and in time order, as build appends them.
    auto it = std::upper_bound(chords.begin(), chords.end(), t, [](int x, const ChordAt& c) { return x < c.t; });
    if (it == chords.begin()) return chords.front();
    return *(it - 1);
}

// Linear scan that clips each chord to [t0, t1); chords only partly inside are trimmed and chords
// outside are dropped.
std::vector<ChordAt> Layout::chordsIn(int t0, int t1) const {
    std::vector<ChordAt> out;
    for (const ChordAt& c : chords) {
        const int a = std::max(t0, c.t), b = std::min(t1, c.t + c.len);
        if (a < b) {
            ChordAt x = c;
            x.t = a;
            x.len = b - a;
            out.push_back(x);
        }
    }
    return out;
}

int Layout::barAt(int t) const {
    // Index of the last bar starting at or before t, or 0 for earlier times.
    auto it = std::upper_bound(bars.begin(), bars.end(), t, [](int x, const Bar& b) { return x < b.t; });
    return it == bars.begin() ? 0 : int(it - bars.begin()) - 1;
}

int Layout::vel(int t, double offset, Rng& rng) const {
    const int bi = barAt(t);
    const Bar& b = bars[size_t(bi)];
    const Section& s = secs[size_t(b.sec)];
    double dyn = s.dyn;
    // A "cresc" tag scales dyn from 0.55 to 1.15 of the section's value across the section, and
    // "dim" from 1.1 down to 0.6. Both are computed from s.dyn, so when both tags are present dim
    // wins.
    if (s.tag.find("cresc") != std::string::npos) {
        const double x = double(t - s.t0) / std::max(1, s.t1 - s.t0);
        dyn = s.dyn * (0.55 + 0.6 * x);
    }
    if (s.tag.find("dim") != std::string::npos) {
        const double x = double(t - s.t0) / std::max(1, s.t1 - s.t0);
        dyn = s.dyn * (1.1 - 0.5 * x);
    }
    // The phrase arch adds up to 0.08 mid-phrase and subtracts 0.05 in the last 15%. Accents add
    // 0.06 on a downbeat and 0.01 on other beats, and subtract 0.03 off the beat. With dyn 0.6 on
    // a phrase's first downbeat and offset 0, the velocity is 28 + 0.66*85, about 84, then
    // jittered by up to 3.
    const double x = (b.inPhrase + double(t - b.t) / b.len) / std::max(1, b.phraseLen);
    double arc = std::sin(3.14159 * x) * 0.08 - (x > 0.85 ? 0.05 : 0);
    const int off = t - b.t;
    double acc = -0.03;
    if (off == 0) acc = 0.06;
    else
        for (const auto& [o, l] : b.m.beats())
            if (o == off) acc = 0.01;
    const double v = 28 + (dyn + arc + acc + offset) * 85 + rng.range(-3, 3);
    return std::clamp(int(v), 8, 127);
}

double Duration(const Layout& lay) {
    // Builds a copy so neither lay nor any song is changed, and returns the song's seconds at the
    // end plus a 0.6-second tail.
    Layout copy = lay;
    Song s;
    copy.build(s);
    return s.seconds(copy.end) + 0.6;
}

void FitTempo(Layout& lay, double lo, double hi) {
    // Up to four rounds scale every section's tempo by the ratio of the duration to the bound it
    // missed, overshooting by 1% so the next duration lands inside. A 130-second result against a
    // 120-second limit scales tempos by about 1.094. The loop returns as soon as the duration is
    // within [lo, hi].
    for (int k = 0; k < 4; ++k) {
        const double d = Duration(lay);
        double f = 1;
        if (d > hi) f = d / hi * 1.01;
        else if (d < lo) f = d / lo * 0.99;
        else return;
        for (Section& s : lay.secs) s.qbpm *= f;
    }
}

}  // namespace mg
