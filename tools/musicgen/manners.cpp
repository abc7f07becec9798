// Pieces with a manner of their own: prelude and fugue, two-part invention, chorale prelude,
// motet, ostinato growing to a climax, funeral round, and pieces in two tempi.
#include <algorithm>
#include <cmath>

#include "styles_common.h"

namespace mg {

namespace {

// Fills only the key, metre and phrase strings; every other field of the ThemeSpec keeps its
// default, and callers set the rest afterwards.
ThemeSpec Spec(Key k, Meter m, std::vector<std::string> phrases) {
    ThemeSpec s;
    s.key = k;
    s.meter = m;
    s.phrases = std::move(phrases);
    return s;
}

// A running line of even notes over the harmony: chord tones on the beats, steps between,
// rising and falling in long waves.
std::vector<Note> RunningLine(const Layout& L, int t0, int t1, int step, int lo, int hi, int start, Rng& rng, double wave = 1) {
    std::vector<Note> out;
    // The line starts at the pitch given by start and heads upward until the range or a random
    // turn sends it back.
    int prev = start, dir = 1;
    int k = 0;
    // One note every step ticks from t0 up to but not including t1, so the final partial step is
    // left empty.
    for (int t = t0; t < t1; t += step, ++k) {
        const ChordAt& ca = L.chordAt(t);
        const Bar& b = L.bars[size_t(L.barAt(t))];
        bool onBeat = false;
        // A note counts as on the beat only when its tick equals a beat start of its bar exactly;
        // every other note is handled as a passing note.
        for (const auto& [o, l] : b.m.beats()) onBeat |= b.t + o == t;
        const double x = double(t - t0) / std::max(1, t1 - t0);
        // x runs from 0 to 1 over the span, so with wave 1 the sine makes two full cycles and with
        // 1.5 three. Example: lo 67, hi 86 gives a centre of 76 and a swing of 0.35 * 19 = 6.65,
        // so the target wanders between about 69 and 82.
        const int target = int((lo + hi) / 2 + (hi - lo) * 0.35 * std::sin(x * 6.283 * 2 * wave + 0.5));
        // Within two semitones of either end the direction is forced back inward; after that, 15%
        // of the time it is reset toward the wave's target.
        if (prev > hi - 2) dir = -1;
        if (prev < lo + 2) dir = 1;
        if (rng.chance(0.15)) dir = target > prev ? 1 : -1;
        int p;
        // On a beat, the chord tone in range nearest to two semitones beyond the last pitch wins,
        // with up to 1.5 of random jitter and a penalty of 3 for repeating. If the range holds no
        // chord tone, the pitch repeats.
        if (onBeat) {
            int best = prev;
            double bs = 1e9;
            for (int q = lo; q <= hi; ++q) {
                if (!ca.c.has(q)) continue;
                double s = std::abs(q - (prev + dir * 2)) + rng.uniform() * 1.5;
                if (q == prev) s += 3;
                if (s < bs) {
                    bs = s;
                    best = q;
                }
            }
            p = best;
        } else {
            // Off the beat the line moves along the melodic scale: one step 70% of the time,
            // otherwise two. A landing that is not a chord tone falls back to a single step 30% of
            // the time.
            const auto sc = MelodicScale(ca.key, ca.c);
            p = rng.chance(0.7) ? ScaleStep(prev, dir, sc) : ScaleStep(prev, dir * 2, sc);
            if (!ca.c.has(p) && rng.chance(0.3)) p = ScaleStep(prev, dir, sc);
        }
        // The clamp keeps every pitch inside [lo, hi], even where a scale step went past the edge,
        // so a clamped pitch may lie outside the scale.
        p = std::clamp(p, lo, hi);
        // The velocity is left at 0 because Put computes the real one from the layout; the
        // duration is one full step, and Put shortens it.
        out.push_back({t, step, p, 0});
        prev = p;
    }
    return out;
}

// Writes notes into a part with a velocity from the layout's dynamics at each note's tick plus
// vOff, ignoring the notes' own v. Durations are scaled by legato with a floor of 20 ticks, so a
// 240-tick note at legato 0.9 sounds for 216.
void Put(Song& S, int part, const Layout& L, const std::vector<Note>& notes, double vOff, double legato, Rng& rng) {
    for (const Note& n : notes) S.parts[size_t(part)].add(n.t, std::max(20, int(n.d * legato)), n.p, L.vel(n.t, vOff, rng));
}

// A melody moved onto another chord: its first note onto a tone of the new chord, the rest by
// the same steps of the scale, notes on the beats onto chord tones.
std::vector<Note> Transplant(const std::vector<Note>& motif, int dt, const Layout& L, int anchorNear, int lo, int hi) {
    std::vector<Note> out;
    // An empty motif yields an empty result, which also keeps motif[0] below from being read.
    if (motif.empty()) return out;
    const int t0 = motif[0].t + dt;
    const ChordAt& ca = L.chordAt(t0);
    // The anchor is the root nearest anchorNear, replaced by any chord tone within four semitones
    // that is strictly closer. Example: anchorNear 64 over a C major chord lets E (64) win at
    // distance 0.
    int first = Nearest(ca.c.root, anchorNear);
    for (int q = anchorNear - 4; q <= anchorNear + 4; ++q)
        if (ca.c.has(q) && std::abs(q - anchorNear) < std::abs(first - anchorNear)) first = q;
    // The scale is sorted into ascending pitch classes so that index and pitch can treat it as a
    // monotonic ladder of seven degrees per octave.
    auto sorted = [](std::array<int, 7> sc) {
        std::sort(sc.begin(), sc.end());
        return sc;
    };
    // Maps a pitch to a scale-degree index, using floor division for negative pitches. A pitch
    // between degrees maps to the degree below it. Example: with C major sorted as
    // {0,2,4,5,7,9,11}, pitch 64 gives octave 5 and degree 2, so index 37.
    auto index = [&](int p, const std::array<int, 7>& s) {
        const int oct = p >= 0 ? p / 12 : (p - 11) / 12;
        const int pc = p - oct * 12;
        int i = 6;
        while (i > 0 && s[size_t(i)] > pc) --i;
        return oct * 7 + i;
    };
    // The inverse of index, again with floor division: index 37 gives octave 5 and degree 2, which
    // is pitch 5 * 12 + 4 = 64.
    auto pitch = [&](int idx, const std::array<int, 7>& s) {
        const int oct = idx >= 0 ? idx / 7 : (idx - 6) / 7;
        return oct * 12 + s[size_t(idx - oct * 7)];
    };
    const ChordAt& src = L.chordAt(motif[0].t);
    const auto srcSc = sorted(MelodicScale(src.key, src.c));
    // base is the motif's first note as a degree in its own source scale; each note's distance
    // from it in degrees is what is carried over.
    const int base = index(motif[0].p, srcSc);
    for (const Note& n : motif) {
        const int t = n.t + dt;
        const ChordAt& c = L.chordAt(t);
        const auto sc = sorted(MelodicScale(c.key, c.c));
        // The note keeps its degree distance from the motif's start but is measured in the scale
        // that holds at its new tick. The contour is preserved in scale steps, not in semitones.
        int p = pitch(index(first, sc) + index(n.p, srcSc) - base, sc);
        const Bar& b = L.bars[size_t(L.barAt(t))];
        bool onBeat = false;
        for (const auto& [o, l] : b.m.beats()) onBeat |= b.t + o == t;
        // An on-beat note that misses the new chord is nudged to a chord tone one semitone up, one
        // down or two up; failing those it goes two down without a further check.
        if (onBeat && !c.c.has(p)) p = c.c.has(p + 1) ? p + 1 : c.c.has(p - 1) ? p - 1 : c.c.has(p + 2) ? p + 2 : p - 2;
        // Fit moves the note by whole octaves into [lo, hi], so a motif that crosses an edge can
        // fold back on itself. Durations are kept, and the velocity is left for Put.
        out.push_back({t, n.d, Fit(p, lo, hi), 0});
    }
    return out;
}

// Voices the chord that holds at the start of the layout's last bar without reference to an
// earlier voicing, and holds it for the whole bar.
void FinalChord(Song& S, int part, const Layout& L, int voices, int lo, int hi, double vOff, Rng& rng) {
    const Bar& b = L.bars.back();
    const ChordAt& ca = L.chordAt(b.t);
    for (int p : VoiceChord(ca.c, voices, lo, hi, {})) S.parts[size_t(part)].add(b.t, b.len, p, L.vel(b.t, vOff, rng));
}

}  // namespace

void ComposePreludeFugue(Ctx& cx, const std::string& keyName) {
    Rng& r = cx.rng;
    const Key key = ParseKey(keyName);
    cx.key = key;
    cx.song.key = key;
    const bool m = key.minor;
    // Each mode has three single-phrase progressions for the prelude, and one is picked at random.
    static const std::vector<std::string> preMaj = {
        "I | IV64 | V7 | I | vi | ii6 | V/V | V | V7/IV | IV | ii7 | V7 | cad | V7 | I",
        "I | ii42 | V65 | I | IV | viio7/V | V | V7/vi | vi | ii65 | V7 | I",
        "I | V7/IV | IV | viio7 | I | vi | V/V | V | I64 | ii7 | V7 | I"};
    static const std::vector<std::string> preMin = {
        "i | iv64 | V7 | i | VI | iio6 | V | V7/iv | iv | VII7 | III | iio6 | V7 | i",
        "i | iio42 | V65 | i | iv | viio7/V | V | VI | iv | cad | V7 | i",
        "i | V7/iv | iv | viio7 | i | VI | N6 | V | i64 | iv | V7 | i"};
    std::string pre = r.pick(m ? preMin : preMaj);
    // Slightly fewer bars where the pattern is long.
    ThemeSpec ps = Spec(key, {4, 4}, {pre});
    Theme prelude = MakeHarmony(ps);
    // The fugue plan has six two-bar phrases and a one-bar close, thirteen bars in all. That count
    // matches the thirteen slots per voice in busy below and the entries up to bar 11.
    const std::vector<std::string> fug = m ? std::vector<std::string>{"i iv | V i", "@v: i iv | V i", "i iv | V i", "VI iv | iio6 V", "@iv: i iv | V i", "i iv | V7 i", "i"}
                                           : std::vector<std::string>{"I IV | V I", "@V: I IV | V I", "I IV | V I", "vi ii | V/V V", "@IV: I IV | V I", "I IV | V7 I", "I"};
    Theme fugue = MakeHarmony(Spec(key, {4, 4}, fug));
    Layout L;
    Section s1;
    s1.th = &prelude;
    // The prelude is drawn at 66 to 80 quarter notes per minute and the fugue at 72 to 88, both
    // before FitTempo runs.
    s1.qbpm = 66 + r.range(0, 14);
    s1.dyn = 0.64;
    s1.level = 1;
    Section s2;
    s2.th = &fugue;
    s2.qbpm = 72 + r.range(0, 16);
    s2.dyn = 0.7;
    s2.level = 1;
    L.secs = {s1, s2};
    FitTempo(L, 40, 72);
    L.build(cx.song);
    Song& S = cx.song;
    // Both hands use program 0 at volume 127, and the left hand shares the right hand's channel.
    const int rh = S.add("Piano (main droite)", 0, 127, 70, 38);
    const int lh = S.add("Piano (main gauche)", 0, 127, 58, 38, rh);
    // Prelude: one broken-chord figure through every bar.
    static const std::vector<std::vector<int>> figures = {
        {0, 1, 2, 3, 4, 3, 2, 1}, {0, 2, 1, 3, 2, 4, 3, 2}, {1, 4, 2, 4, 3, 4, 2, 4}, {0, 3, 2, 4, 1, 3, 2, 4}, {0, 1, 2, 4, 3, 4, 2, 1}};
    // Indices into wide below: 0 is the bass and 1 to 4 are the upper voices from the bottom up.
    const auto& fig = r.pick(figures);
    std::vector<int> prev;
    int prevBass = 43;
    for (int bi = L.secs[0].bar0; bi < L.secs[0].bar1; ++bi) {
        const Bar& b = L.bars[size_t(bi)];
        const ChordAt& ca = L.chordAt(b.t);
        // prev is saved before the padding, so the octave copies added here never steer the next
        // bar's voicing. If VoiceChord returns fewer than four pitches, the top is doubled upward,
        // starting from 60 when it returns none.
        auto up = VoiceChord(ca.c, 4, 55, 77, prev);
        prev = up;
        while (up.size() < 4) up.push_back(up.empty() ? 60 : up.back() + 12);
        // The bass is the chord's bass pitch class placed nearest the previous bass, then fitted
        // into 36 to 52. This keeps it below every upper voice, which starts at 55.
        int bass = Fit(Nearest(ca.c.bass(), prevBass), 36, 52);
        prevBass = bass;
        const std::vector<int> wide = {bass, up[0], up[1], up[2], up[3]};
        // In the last bar the five pitches are struck together, split between the hands at 55, and
        // the bass is doubled an octave lower. The pedal changes below are skipped for this bar.
        if (b.last) {
            for (int p : wide) S.parts[size_t(p < 55 ? lh : rh)].add(b.t, b.len, p, L.vel(b.t, -0.05, r));
            S.parts[size_t(lh)].add(b.t, b.len, bass - 12, L.vel(b.t, -0.1, r));
            continue;
        }
        // Sixteen sixteenths of 120 ticks fill a 4/4 bar, so the eight-note figure is played
        // twice. A bass note (index 0) is held to the middle or the end of the bar: at k 0 and 8
        // it lasts 960 ticks, and at k 4 it lasts 480. Upper notes last 140 ticks, overlapping
        // slightly, and each beat's first note is accented.
        for (int k = 0; k < 16; ++k) {
            const int idx = fig[size_t(k % 8)];
            const int t = b.t + k * kPpq / 4;
            const int p = wide[size_t(idx)];
            S.parts[size_t(idx == 0 ? lh : rh)].add(t, idx == 0 ? b.len / 2 - k % 8 * kPpq / 4 : kPpq / 4 + 20, p,
                                                  L.vel(t, (k % 4 == 0 ? 0.0 : -0.08), r));
        }
        // A figure that does not start on the bass, such as the one with no index 0 at all, gets
        // the bass held through the whole bar instead.
        if (fig[0] != 0) S.parts[size_t(lh)].add(b.t, b.len, bass, L.vel(b.t, -0.06, r));
        // The pedal (controller 64) is lifted at the bar line and pressed again 30 ticks later, so
        // the new harmony is caught without the old one ringing into it.
        S.parts[size_t(lh)].ctl.push_back({b.t, 64, 0});
        S.parts[size_t(lh)].ctl.push_back({b.t + 30, 64, 100});
    }
    // The pedal is released five ticks before the fugue begins, so the prelude's last chord does
    // not blur into the fugue.
    S.parts[size_t(lh)].ctl.push_back({L.secs[1].t0 - 5, 64, 0});
    // Fugue: three voices; the subject enters in the middle, above, below, above and below.
    const int b0 = L.secs[1].bar0;
    const int f0 = L.secs[1].t0;
    // Bars are taken as 4/4, which matches the metre given to both themes.
    const int barLen = kPpq * 4;
    Theme& fth = fugue;
    const int tonicMid = Fit(key.tonic + 60, 60, 71);
    // The subject spans the fugue's first two bars, starting near the tonic in the middle octave.
    // Its ticks are relative to the section, hence the shift by f0.
    std::vector<Note> subject = MelodyOver(fth, 0, 2, 57, 74, 0.62, r, tonicMid);
    for (Note& n : subject) n.t += f0;
    // Ends on a tone that leads well into the answer.
    struct Entry {
        int bar, voice, transpose;
    };
    // Each entry gives a bar, a voice (0 low, 1 middle, 2 high) and a transposition in semitones:
    // the answers come a fifth (7) and later a fourth (5) above.
    const std::vector<Entry> entries = {{0, 1, 0}, {2, 2, 7}, {4, 0, 0}, {8, 2, 5}, {10, 0, 0}};
    struct VoiceRange {
        int lo, hi;
    };
    // Voice 0 is played by the left hand and both upper voices by the right.
    const VoiceRange ranges[3] = {{38, 57}, {55, 74}, {64, 84}};
    const int parts[3] = {lh, rh, rh};
    std::vector<std::vector<Note>> lines(3);
    std::vector<bool> busy(3 * 13, false);
    for (const Entry& e : entries) {
        int shift = e.transpose;
        int lo = 999, hi = -999;
        // The entry is lowered by octaves until its top fits, then raised until its bottom fits.
        // Example: a subject spanning 62 to 70 for voice 0 (38 to 57) goes down to 50–58, then to
        // 38–46, ending with shift -24.
        for (const Note& n : subject) lo = std::min(lo, n.p + shift), hi = std::max(hi, n.p + shift);
        while (hi > ranges[e.voice].hi) shift -= 12, hi -= 12, lo -= 12;
        while (lo < ranges[e.voice].lo) shift += 12, lo += 12;
        for (const Note& n : subject) lines[size_t(e.voice)].push_back({n.t + e.bar * barLen, n.d, n.p + shift, 0});
        // The subject lasts two bars, so the entry bar and the following bar are marked as taken
        // for that voice.
        busy[size_t(e.voice * 13 + e.bar)] = busy[size_t(e.voice * 13 + e.bar + 1)] = true;
    }
    // Free counterpoint wherever a voice has entered and carries no subject.
    const int firstBar[3] = {4, 0, 2};
    const int nbars = int(fth.bars.size());
    for (int v = 0; v < 3; ++v) {
        // The last fugue bar is skipped because it holds the final chord written below.
        for (int bar = firstBar[v]; bar < nbars - 1; ++bar) {
            if (busy[size_t(v * 13 + bar)]) continue;
            int len = 1;
            while (bar + len < nbars - 1 && !busy[size_t(v * 13 + bar + len)]) ++len;
            int startP = (ranges[v].lo + ranges[v].hi) / 2;
            // The run starts from the last note appended so far to that voice. Because every entry
            // is placed before any free part, this may be a note from a later entry.
            if (!lines[size_t(v)].empty()) startP = lines[size_t(v)].back().p;
            auto free = MelodyOver(fth, bar, len, ranges[v].lo, ranges[v].hi, v == 0 ? 0.35 : 0.45, r, startP);
            for (Note& n : free) lines[size_t(v)].push_back({n.t + f0, n.d, n.p, 0});
            // Moves bar to the end of the run; the loop's increment then lands on the busy bar or
            // the end that stopped it.
            bar += len - 1;
        }
    }
    // Each line is written with legato 0.9, and the middle voice sits slightly louder than the
    // outer two.
    for (int v = 0; v < 3; ++v) Put(S, parts[v], L, lines[size_t(v)], v == 1 ? 0.0 : -0.04, 0.9, r);
    // The last chord, with the bass an octave down.
    const Bar& lb = L.bars[size_t(b0 + nbars - 1)];
    const ChordAt& lc = L.chordAt(lb.t);
    for (int p : VoiceChord(lc.c, 3, 55, 74, {})) S.parts[size_t(rh)].add(lb.t, lb.len, p, L.vel(lb.t, 0, r));
    // The final bass uses the chord's root regardless of inversion, fitted to 36 to 47 and doubled
    // an octave lower.
    const int bb = Fit(lc.c.root, 36, 47);
    S.parts[size_t(lh)].add(lb.t, lb.len, bb, L.vel(lb.t, 0, r));
    S.parts[size_t(lh)].add(lb.t, lb.len, bb - 12, L.vel(lb.t, -0.05, r));
}

void ComposeInvention(Ctx& cx, const std::string& keyName) {
    Rng& r = cx.rng;
    const Key key = ParseKey(keyName);
    cx.key = key;
    cx.song.key = key;
    // The harmony sits in the given key for the outer phrases and moves through the relative major
    // in the middle one.
    Theme th = MakeHarmony(Spec(key, {4, 4},
                                {"i V | i iv | VII III | VI iio | V i", "@III: I V | I IV | ii V | I I", "iv VII | III VI | iio6 V | i iv | V7 i | i"}));
    Layout L;
    Section s;
    s.th = &th;
    s.qbpm = 76 + r.range(0, 12);
    s.dyn = 0.7;
    L.secs = {s};
    FitTempo(L, 40, 80);
    L.build(cx.song);
    Song& S = cx.song;
    const int rh = S.add("Piano (main droite)", 0, 127, 70, 35);
    const int lh = S.add("Piano (main gauche)", 0, 127, 58, 35, rh);
    // The motif: half a bar of sixteenths and an eighth or two.
    const int half = kPpq * 2;
    std::vector<Note> motif;
    {
        // Durations in ticks: 120 is a sixteenth and 240 an eighth. The loop stops at half a bar.
        // The first pattern keeps six sixteenths and one eighth (720 + 240 = 960), the second one
        // eighth and six sixteenths, and the third four sixteenths and two eighths.
        static const std::vector<std::vector<int>> rhythms = {{120, 120, 120, 120, 120, 120, 240, 240, 240},
                                                              {240, 120, 120, 120, 120, 120, 120, 240, 240},
                                                              {120, 120, 120, 120, 240, 240, 120, 120, 120, 120}};
        const auto& rh0 = r.pick(rhythms);
        const ChordAt& ca = L.chordAt(0);
        const auto sc = MelodicScale(ca.key, ca.c);
        int p = Fit(key.tonic + 60, 62, 73);
        int t = 0, dir = r.chance(0.5) ? 1 : -1;
        for (size_t i = 0; i < rh0.size() && t < half; ++i) {
            motif.push_back({t, rh0[i], p, 0});
            t += rh0[i];
            // The motif turns after its fourth and seventh notes, giving it a rise and fall.
            if (i == 3 || i == 6) dir = -dir;
            // After an eighth or longer note, half the time the next pitch skips two scale steps
            // instead of one.
            p = rh0[i] >= 240 && r.chance(0.5) ? ScaleStep(p, dir * 2, sc) : ScaleStep(p, dir, sc);
        }
    }
    std::vector<Note> upper, lower;
    const int bars = int(L.bars.size());
    int upPrev = motif[0].p, loPrev = Fit(key.tonic + 48, 45, 57);
    // Four eighths across half a bar. On the quarters (even k) only chord tones are allowed; in
    // between, scale tones may be used at a cost of 0.8. Small moves are favoured (0.6 per
    // semitone), repeats cost 2, and up to 1 of jitter is added. prev is updated through the
    // reference so each hand continues from its own last pitch.
    auto counter = [&](int t0, int lo, int hi, int& prev) {
        std::vector<Note> out;
        for (int k = 0; k < 4; ++k) {
            const int t = t0 + k * kPpq / 2;
            const ChordAt& ca = L.chordAt(t);
            int best = prev;
            double bs = 1e9;
            for (int q = lo; q <= hi; ++q) {
                const bool ct = ca.c.has(q);
                if (!ct && k % 2 == 0) continue;
                if (!ct && !InScale(q, MelodicScale(ca.key, ca.c))) continue;
                double sc = std::abs(q - prev) * 0.6 + (q == prev ? 2 : 0) + r.uniform() + (ct ? 0 : 0.8);
                if (sc < bs) {
                    bs = sc;
                    best = q;
                }
            }
            out.push_back({t, kPpq / 2, best, 0});
            prev = best;
        }
        return out;
    };
    for (int bi = 0; bi < bars - 1; ++bi) {
        const int bt = L.bars[size_t(bi)].t;
        // The leading hand alternates every two bars: in bars 0–1 the upper hand leads the first
        // half and the lower the second, and in bars 2–3 this is reversed.
        const bool swap = (bi / 2) % 2 == 1;
        for (int h = 0; h < 2; ++h) {
            const int t = bt + h * half;
            const bool upperLeads = (h == 0) != swap;
            // The very first half bar is the motif alone in the upper hand, with no counter line
            // beneath it.
            if (bi == 0 && h == 0) {
                auto m = Transplant(motif, t, L, upPrev, 60, 81);
                upper.insert(upper.end(), m.begin(), m.end());
                upPrev = m.back().p;
                continue;
            }
            if (upperLeads) {
                auto m = Transplant(motif, t, L, upPrev, 60, 81);
                upper.insert(upper.end(), m.begin(), m.end());
                upPrev = m.back().p;
                auto c = counter(t, 43, 60, loPrev);
                lower.insert(lower.end(), c.begin(), c.end());
            } else {
                // When the lower hand leads it carries the motif from its own last pitch, while
                // the upper hand plays the counter line in 62 to 79.
                auto m = Transplant(motif, t, L, loPrev, 43, 62);
                lower.insert(lower.end(), m.begin(), m.end());
                loPrev = m.back().p;
                auto c = counter(t, 62, 79, upPrev);
                upper.insert(upper.end(), c.begin(), c.end());
            }
        }
    }
    Put(S, rh, L, upper, 0.02, 0.9, r);
    Put(S, lh, L, lower, -0.02, 0.9, r);
    const Bar& lb = L.bars.back();
    const ChordAt& lc = L.chordAt(lb.t);
    for (int p : VoiceChord(lc.c, 2, 62, 74, {})) S.parts[size_t(rh)].add(lb.t, lb.len, p, L.vel(lb.t, 0, r));
    // The final bar is a two-voice chord in the right hand over the tonic fitted to 38 to 49.
    S.parts[size_t(lh)].add(lb.t, lb.len, Fit(key.tonic, 38, 49), L.vel(lb.t, 0, r));
}

void ComposeChoralePrelude(Ctx& cx) {
    Rng& r = cx.rng;
    const Key key = ParseKey("G");
    cx.key = key;
    cx.song.key = key;
    const Meter m{9, 8};
    // rit carries the harmony of the sections tagged R; the two chorale themes get generated
    // melodies that stay in 62 to 76.
    Theme rit = MakeHarmony(Spec(key, m, {"I | IV V I | vi ii V | I"}));
    ThemeSpec cs = Spec(key, m, {"I | IV I | ii V | I", "vi | IV V | ii V | I"});
    cs.activity = 0.0;
    cs.lo = 62;
    cs.hi = 76;
    cs.leap = 0.1;
    Theme chorale1 = MakeTheme(cs, r);
    ThemeSpec cs2 = Spec(key, m, {"@V: I | IV V | I", "vi | ii V7 | I | I"});
    cs2.activity = 0.0;
    cs2.lo = 62;
    cs2.hi = 76;
    Theme chorale2 = MakeTheme(cs2, r);
    Layout L;
    // Every section is built at 96 before FitTempo runs; the tag is what later decides how each
    // section is arranged.
    auto sec = [&](const Theme* t, double dyn, const char* tag) {
        Section s;
        s.th = t;
        s.qbpm = 96;
        s.dyn = dyn;
        s.tag = tag;
        return s;
    };
    // The sections alternate R, C, R, C, R, so the piece both starts and ends with rit.
    L.secs = {sec(&rit, 0.5, "R"), sec(&chorale1, 0.58, "C"), sec(&rit, 0.5, "R"), sec(&chorale2, 0.6, "C"), sec(&rit, 0.52, "R")};
    FitTempo(L, 40, 86);
    L.build(cx.song);
    Song& S = cx.song;
    const int obb = S.add("Violons", 48, 100, 52, 60);
    const int ob = S.add("Hautbois", 68, 84, 70, 60);
    const int choir = S.add("Chœur (soprano)", 52, 100, 64, 70);
    const int choir2 = S.add("Chœur", 52, 88, 64, 70);
    const int vc = S.add("Violoncelles", 42, 92, 84, 50);
    const int org = S.add("Orgue", 19, 64, 60, 60);
    // The flowing line goes on throughout, in triplet eighths.
    auto line = RunningLine(L, 0, L.end - L.bars.back().len, kPpq / 2, 67, 86, 74, r, 1.5);
    Put(S, obb, L, line, -0.02, 0.98, r);
    for (const Section& s : L.secs) {
        // In the R sections the oboe doubles the violins' line more softly. In the C sections the
        // choir sings the chorale melody with sustained chords beneath it.
        if (s.tag == "R") {
            std::vector<Note> part;
            for (const Note& n : line)
                if (n.t >= s.t0 && n.t < s.t1) part.push_back(n);
            Put(S, ob, L, part, -0.12, 0.95, r);
        } else {
            Melody(S, choir, L, s.t0, s.t1, 0, 0.04, 0.98, r);
            Chords(S, choir2, L, s.t0, s.t1, ChordStyle::Sustain, 3, 50, 64, -0.06, r);
        }
        // Cello bass and organ accompany every section; the organ part receives both chords and a
        // sustained bass.
        Bass(S, vc, L, s.t0, s.t1, BassStyle::Beats, 38, 55, -0.06, r, 0.9);
        Chords(S, org, L, s.t0, s.t1, ChordStyle::Sustain, 3, 52, 66, -0.22, r);
        Bass(S, org, L, s.t0, s.t1, BassStyle::Sustain, 36, 50, -0.18, r);
    }
    FinalChord(S, obb, L, 3, 62, 79, -0.05, r);
}

void ComposeMotet(Ctx& cx) {
    Rng& r = cx.rng;
    Cfg c;
    c.key = "D";
    c.meter = {4, 4};
    c.qbpm = 56;
    c.activity = 0.18;
    c.two = true;
    c.melLo = 64;
    c.melHi = 78;
    c.loud = 0.52;
    c.contrast = 0.08;
    c.maxLevel = 1;
    c.forms = "ABA,AB,AA";
    c.target = 70;
    cx.key = ParseKey(c.key);
    cx.song.key = cx.key;
    Themes th = MakeThemes(cx, c);
    Layout L = ChooseForm(cx, c, th);
    Song& S = cx.song;
    const int sop = S.add("Chœur (sopranos)", 52, 104, 64, 70);
    const int low = S.add("Chœur (altos, ténors, basses)", 52, 92, 64, 70);
    const int str = S.add("Cordes", 49, 78, 50, 60);
    const int bass = S.add("Violoncelles et contrebasses", 42, 84, 84, 55);
    const int org = S.add("Orgue", 19, 60, 70, 60);
    Melody(S, sop, L, 0, L.end, 0, 0.02, 0.98, r);
    Melody(S, str, L, 0, L.end, 0, -0.1, 0.98, r);
    // Alto and tenor under the soprano, chord by chord.
    std::vector<int> prev;
    // For each chord, top is set two semitones below the melody note sounding at its start, or 72
    // when none sounds. Example: a melody on 70 limits the two inner voices to 52–68, and the
    // floor of 58 keeps the range from collapsing under a low melody.
    for (const ChordAt& ca : L.chords) {
        int top = 72;
        for (const Note& n : L.mel)
            if (n.t <= ca.t && n.t + n.d > ca.t) top = n.p - 2;
        auto v = VoiceChord(ca.c, 2, 52, std::max(58, top), prev);
        prev = v;
        for (int p : v) {
            // The same inner voicing is sung by the lower choir and doubled more softly by the
            // strings, each note lasting 97% of its chord.
            S.parts[size_t(low)].add(ca.t, int(ca.len * 0.97), p, L.vel(ca.t, -0.06, r));
            S.parts[size_t(str)].add(ca.t, int(ca.len * 0.97), p, L.vel(ca.t, -0.14, r));
        }
    }
    Bass(S, low, L, 0, L.end, BassStyle::Sustain, 43, 57, -0.06, r);
    Bass(S, bass, L, 0, L.end, BassStyle::Beats, 36, 52, -0.14, r, 0.6);
    Bass(S, org, L, 0, L.end, BassStyle::Sustain, 36, 50, -0.2, r);
    Chords(S, org, L, 0, L.end, ChordStyle::Sustain, 3, 55, 67, -0.24, r);
}

void ComposeOstinato(Ctx& cx) {
    Rng& r = cx.rng;
    const Key key = ParseKey("b");
    cx.key = key;
    cx.song.key = key;
    ThemeSpec ts = Spec(key, {4, 4}, {"i | V | i | V7", "i | V | iv V | i"});
    ts.activity = 0.55;
    ts.lo = 47;
    ts.hi = 62;
    ts.parallel = true;
    ts.cadenceRest = false;
    Theme th = MakeTheme(ts, r);
    ThemeSpec es = Spec(key, {4, 4}, {"i | i | V7 | i"});
    es.activity = 0.1;
    es.lo = 47;
    es.hi = 62;
    es.cadenceRest = false;
    Theme end = MakeTheme(es, r);
    Layout L;
    // Five passes through the theme, each 20 quarter notes per minute faster and louder: from 104
    // to 184, with dyn from 0.3 to 0.82. The pass number is stored as the section's level.
    const int reps = 5;
    for (int k = 0; k < reps; ++k) {
        Section s;
        s.th = &th;
        s.qbpm = 104 + k * 20;
        s.dyn = 0.3 + k * 0.13;
        s.level = k;
        L.secs.push_back(s);
    }
    // The closing section is marked with level 9 so the arranging loop can treat it apart from the
    // passes, which use levels 0 to 4.
    Section e;
    e.th = &end;
    e.qbpm = 190;
    e.dyn = 0.92;
    e.level = 9;
    L.secs.push_back(e);
    L.ritard = false;
    FitTempo(L, 40, 86);
    L.build(cx.song);
    Song& S = cx.song;
    const int bsn = S.add("Bassons", 70, 96, 70, 40);
    const int vcp = S.add("Violoncelles pizz.", 45, 100, 84, 40);
    const int vnp = S.add("Violons pizz.", 45, 96, 50, 40);
    const int vn = S.add("Violons", 48, 100, 52, 45);
    const int hn = S.add("Cors", 60, 86, 40, 50);
    const int tp = S.add("Trompettes", 56, 80, 66, 50);
    const int tb = S.add("Trombones", 57, 80, 88, 50);
    const int cb = S.add("Contrebasses", 43, 96, 90, 45);
    const int tim = S.add("Timbales", 47, 96, 64, 40);
    const int dr = S.addDrums("Percussions", 96);
    for (const Section& s : L.secs) {
        const int k = s.level;
        // The close drops the tune entirely: block chords in the violins and trombones, bass,
        // timpani and cymbals.
        if (k == 9) {
            Chords(S, vn, L, s.t0, s.t1, ChordStyle::Block, 4, 59, 83, 0.04, r, 0.5);
            Chords(S, tb, L, s.t0, s.t1, ChordStyle::Block, 3, 47, 62, 0, r, 0.5);
            Bass(S, cb, L, s.t0, s.t1, BassStyle::Beats, 28, 43, 0, r, 0.5);
            Timpani(S, tim, L, s.t0, s.t1, true, 0.05, r);
            Drums(S, dr, L, s.t0, s.t1, Perc::Cymbal, 0.05, r);
            continue;
        }
        // The tune climbs an octave every other time round and gathers players.
        const int shift = k < 2 ? 0 : k < 4 ? 12 : 24;
        // The bassoons state the tune alone in pass 0; from pass 1 the pizzicato cellos take the
        // lead and the bassoons double it.
        Melody(S, k == 0 ? bsn : vcp, L, s.t0, s.t1, k == 0 ? 0 : 0, 0.04, k == 0 ? 0.5 : 0.4, r);
        if (k >= 1) Melody(S, bsn, L, s.t0, s.t1, 0, -0.06, 0.5, r);
        if (k >= 2) Melody(S, vnp, L, s.t0, s.t1, shift, 0.02, 0.4, r);
        if (k >= 3) Melody(S, vn, L, s.t0, s.t1, shift, 0.02, 0.6, r);
        if (k >= 4) {
            Melody(S, tp, L, s.t0, s.t1, 12, -0.08, 0.6, r);
            Chords(S, tb, L, s.t0, s.t1, ChordStyle::Block, 3, 47, 62, -0.14, r, 0.45);
        }
        if (k >= 2) Inner(S, hn, L, s.t0, s.t1, 53, 65, -0.12, r);
        // The bass moves from the pizzicato cellos to the double basses in pass 3, when the
        // timpani also join.
        Bass(S, k >= 3 ? cb : vcp, L, s.t0, s.t1, BassStyle::Beats, 28, 45, -0.08, r, 0.4);
        if (k >= 3) Timpani(S, tim, L, s.t0, s.t1, true, -0.04, r);
        if (k >= 4) Drums(S, dr, L, s.t0, s.t1, Perc::BassDrum, -0.02, r);
    }
}

void ComposeRound(Ctx& cx) {
    Rng& r = cx.rng;
    const Key key = ParseKey("d");
    cx.key = key;
    cx.song.key = key;
    ThemeSpec ts = Spec(key, {4, 4}, {"i | i | i | i"});
    // The layout has seventeen bars of tonic harmony, while four holds the four bars the round
    // tune is written over.
    Theme harmony = MakeHarmony(Spec(key, {4, 4}, {"i | i | i | i | i | i | i | i | i | i | i | i | i | i | i | i | i"}));
    Theme four = MakeHarmony(ts);
    Layout L;
    Section s;
    s.th = &harmony;
    s.qbpm = 58;
    s.dyn = 0.56;
    L.secs = {s};
    FitTempo(L, 40, 86);
    L.build(cx.song);
    Song& S = cx.song;
    // The round: four bars over the tonic, sung in turn by voice after voice, two bars apart.
    std::vector<Note> round = MelodyOver(four, 0, 4, 50, 64, 0.4, r, Fit(key.tonic, 50, 61), true);
    const int tim = S.add("Timbales", 47, 90, 64, 40);
    struct V {
        const char* name;
        int prog, shift, pan;
    };
    const std::vector<V> voices = {{"Contrebasse solo", 43, -12, 84}, {"Basson", 70, 0, 70}, {"Violoncelles", 42, 0, 90},
                                   {"Clarinette", 71, 12, 60}, {"Cor", 60, 0, 40}, {"Hautbois", 68, 12, 52}};
    const int barLen = 4 * kPpq;
    for (size_t i = 0; i < voices.size(); ++i) {
        const int p = S.add(voices[i].name, voices[i].prog, 96, voices[i].pan, 55);
        // Voice i enters at bar 2i, so the six voices begin at bars 0, 2, 4, 6, 8 and 10.
        const int start = int(i) * 2 * barLen;
        for (int rep = 0; rep < 2; ++rep) {
            const int at = start + rep * 4 * barLen;
            // A pass is written only if it ends at least a bar before the end. With 17 bars of
            // 1920 ticks, the voice starting at bar 10 plays bars 10–14 and drops its second pass,
            // which would end at 18. The voice at bar 8 keeps both passes, ending at bar 16.
            if (at + 4 * barLen > L.end - barLen) break;
            // Later entries are slightly louder (0.02 per voice) so each new voice stands out, and
            // notes are shortened to 92%.
            for (const Note& n : round) S.parts[size_t(p)].add(n.t + at, int(n.d * 0.92), n.p + voices[i].shift, L.vel(n.t + at, 0.02 + 0.02 * double(i), r));
        }
    }
    // The drum figure: tonic and fifth on every beat.
    const int d = Fit(key.tonic, 38, 49), a = Fit((key.tonic + 7) % 12, 38, 49);
    // One timpani stroke on each quarter up to the last bar, tonic on even beats and fifth on odd
    // ones. Both pitches sit in 38 to 49.
    for (int t = 0; t < L.end - barLen; t += kPpq) S.parts[size_t(tim)].add(t, kPpq / 2, (t / kPpq) % 2 ? a : d, L.vel(t, -0.12, r));
    const Bar& lb = L.bars.back();
    S.parts[size_t(tim)].add(lb.t, kPpq, d, L.vel(lb.t, -0.1, r));
    // The strings are added only for the closing chord, after all the round voices.
    const int str = S.add("Cordes", 49, 80, 64, 60);
    FinalChord(S, str, L, 4, 50, 69, -0.1, r);
}

void ComposeTwoTempi(Ctx& cx, const Cfg& slow, const Cfg& fast) {
    // The song takes the slow part's key. cx.key is then switched to the fast key before its
    // themes are made, so the fast themes follow that key and cx.key ends on it.
    cx.key = ParseKey(slow.key);
    cx.song.key = cx.key;
    Themes ts = MakeThemes(cx, slow);
    cx.key = ParseKey(fast.key);
    Themes tf = MakeThemes(cx, fast);
    Layout L;
    L.secs = ChooseSections(slow, ts, 20);
    // ns marks where the slow sections end; the fast ones are appended after them, and that index
    // splits the arrangement below.
    const int ns = int(L.secs.size());
    for (Section& s : ChooseSections(fast, tf, 42)) L.secs.push_back(s);
    FitTempo(L, 31, 88);
    L.build(cx.song);
    // Each half is arranged for piano or orchestra according to its own configuration's ensemble,
    // over its own range of sections.
    auto arrange = [&](const Cfg& c, int from, int to) {
        if (c.ens == Ens::Piano) ArrangePiano(cx, c, L, from, to);
        else ArrangeOrchestra(cx, c, L, from, to);
    };
    arrange(slow, 0, ns);
    arrange(fast, ns, int(L.secs.size()));
}

}  // namespace mg
