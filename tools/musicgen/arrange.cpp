/*
 * Turns a Layout, which holds bars with meter, key, cadence and phrase place, a melody and the
 * chords over time, into notes and controller events in one part of a Song per call. Each arranger
 * takes only material starting inside [t0, t1), picks pitches from the melody or the chord
 * sounding there, takes its rhythm from the bar's beats, and asks L.vel for each velocity with an
 * offset. Melody, Harmonize, Bass and Chords give the last bar notes held to its end instead of
 * their usual pattern. VoiceChord chooses voicings by scoring every combination of chord tones in
 * a range, and Chords uses it to lead each chord from the one before.
 */
#include "arrange.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace mg {

namespace {

// The pitch class in 0–11 also for negative pitches: Pc(-1) = ((-1 % 12) + 12) % 12 = 11.
int Pc(int p) { return ((p % 12) + 12) % 12; }

bool InLastBar(const Layout& L, int t) { return L.bars[size_t(L.barAt(t))].last; }

// The beats of the bars that start inside [a, b).
std::vector<std::pair<int, int>> BeatsIn(const Layout& L, int a, int b) {
    std::vector<std::pair<int, int>> out;
    // Starting from the bar that holds a picks up that bar's later beats; each pair is (absolute
    // tick, beat length). If a bar starts at 0 with beats at 0, 480, 960 and 1440 and [a, b) is
    // [500, 1000), only 960 comes back.
    for (int bi = L.barAt(a); bi < int(L.bars.size()) && L.bars[size_t(bi)].t < b; ++bi) {
        const Bar& bar = L.bars[size_t(bi)];
        for (const auto& [o, l] : bar.m.beats()) {
            const int t = bar.t + o;
            if (t >= a && t < b) out.push_back({t, l});
        }
    }
    return out;
}

// The index of the beat starting exactly at t in its bar, or -1 if t falls between beats; callers
// pass ticks taken from BeatsIn, which are beat starts.
int BeatIndex(const Layout& L, int t) {
    const Bar& bar = L.bars[size_t(L.barAt(t))];
    const auto beats = bar.m.beats();
    for (size_t i = 0; i < beats.size(); ++i)
        if (bar.t + beats[i].first == t) return int(i);
    return -1;
}

}  // namespace

std::vector<int> VoiceChord(const Chord& c, int n, int lo, int hi, const std::vector<int>& prev) {
    // Candidates are all chord tones in [lo, hi] in ascending order; with n or fewer, all are
    // returned, which may be fewer than n or none.
    std::vector<int> cand;
    for (int p = lo; p <= hi; ++p)
        if (c.has(p)) cand.push_back(p);
    if (int(cand.size()) <= n) return cand;
    // Otherwise every ascending n-tone subset is scored and the lowest wins; the search grows
    // combinatorially with the candidates, and a tie keeps the subset found first.
    std::vector<int> best, cur;
    double bestScore = 1e18;
    const int third = c.pc(1);
    // With three or fewer intervals there is no seventh, and -1 never equals a pitch class, so
    // hasSeventh stays false and no seventh penalty applies.
    const int seventh = c.iv.size() > 3 ? c.pc(3) : -1;
    std::function<void(size_t)> rec = [&](size_t from) {
        if (int(cur.size()) == n) {
            double s = 0;
            bool hasRoot = false, hasThird = false, hasSeventh = false, hasFifth = false;
            int thirds = 0;
            for (int p : cur) {
                hasRoot |= Pc(p) == c.root;
                hasThird |= Pc(p) == third;
                hasSeventh |= Pc(p) == seventh;
                hasFifth |= Pc(p) == c.pc(2);
                thirds += Pc(p) == third;
            }
            // A missing third costs most (9), then a missing root (8, only with three or more
            // voices), a missing seventh (4), a doubled third (2.5) and a missing fifth (0.5, only
            // with four or more voices and no seventh).
            if (!hasRoot && n >= 3) s += 8;
            if (!hasThird) s += 9;
            if (seventh >= 0 && !hasSeventh) s += 4;
            if (!hasFifth && n >= 4 && seventh < 0) s += 0.5;
            if (thirds > 1) s += 2.5;
            // cur is ascending because indices only grow in the recursion, so each gap is
            // positive: more than an octave costs 4, under 3 semitones 0.8.
            for (size_t i = 1; i < cur.size(); ++i) {
                const int gap = cur[i] - cur[i - 1];
                if (gap > 12) s += 4;
                if (gap < 3) s += 0.8;
            }
            if (!prev.empty()) {
                for (size_t i = 0; i < cur.size(); ++i) {
                    // Each voice is measured against the previous voice of the same index, or the
                    // top previous voice when there were fewer: prev {48, 52, 55} against cur {47,
                    // 52, 55, 60} costs (1 + 0 + 0 + 5) × 0.35 = 2.1.
                    const int q = prev[std::min(i, prev.size() - 1)];
                    s += std::abs(cur[i] - q) * 0.35;
                }
            } else {
                // With no previous voicing the voices are pulled towards the middle of the range
                // at 0.1 per semitone.
                const int mid = (lo + hi) / 2;
                for (int p : cur) s += std::abs(p - mid) * 0.1;
            }
            if (s < bestScore) {
                bestScore = s;
                best = cur;
            }
            return;
        }
        for (size_t i = from; i < cand.size(); ++i) {
            cur.push_back(cand[i]);
            rec(i + 1);
            cur.pop_back();
        }
    };
    rec(0);
    return best;
}

void Melody(Song& s, int part, const Layout& L, int t0, int t1, int shift, double vOff, double legato, Rng& rng) {
    Part& P = s.parts[size_t(part)];
    // Melody notes starting in [t0, t1) are copied, transposed by shift, with duration scaled by
    // legato and never below 30 ticks; notes of at least kPpq get 0.03 more velocity offset.
    for (const Note& n : L.mel) {
        if (n.t < t0 || n.t >= t1) continue;
        int d = int(n.d * legato);
        const Bar& bar = L.bars[size_t(L.barAt(n.t))];
        // In the last bar a note reaching its second half holds to the bar's end: bar at 0 of
        // length 1920, note at 1200 lasting 400 ends at 1600 ≥ 960, so d becomes 720.
        if (bar.last && n.t + n.d >= bar.t + bar.len / 2) d = bar.t + bar.len - n.t;
        const int v = L.vel(n.t, vOff + (n.d >= kPpq ? 0.03 : 0), rng);
        P.add(n.t, std::max(30, d), n.p + shift, v);
    }
}

void Harmonize(Song& s, int part, const Layout& L, int t0, int t1, int shift, double vOff, Rng& rng, bool above) {
    Part& P = s.parts[size_t(part)];
    for (const Note& n : L.mel) {
        if (n.t < t0 || n.t >= t1) continue;
        const ChordAt& ca = L.chordAt(n.t);
        const auto sc = MelodicScale(ca.key, ca.c);
        int q = -1;
        // Tries 3, 4, 8, 9 then 5 semitones away in the chosen direction and keeps the first chord
        // tone; if none is, ScaleStep moves two steps on the melodic scale.
        for (int d : {3, 4, 8, 9, 5}) {
            const int cand = above ? n.p + d : n.p - d;
            if (ca.c.has(cand)) {
                q = cand;
                break;
            }
        }
        if (q < 0) q = ScaleStep(n.p, above ? 2 : -2, sc);
        const Bar& bar = L.bars[size_t(L.barAt(n.t))];
        int d = int(n.d * 0.92);
        if (bar.last && n.t + n.d >= bar.t + bar.len / 2) d = bar.t + bar.len - n.t;
        // The second voice is 0.05 softer than the given offset and uses a fixed 0.92 legato.
        P.add(n.t, std::max(30, d), q + shift, L.vel(n.t, vOff - 0.05, rng));
    }
}

void Bass(Song& s, int part, const Layout& L, int t0, int t1, BassStyle st, int lo, int hi, double vOff, Rng& rng,
          double legato) {
    Part& P = s.parts[size_t(part)];
    // prev starts mid-range so the first chord's bass lands near the middle; afterwards it follows
    // the last root used.
    int prev = (lo + hi) / 2;
    for (const ChordAt& ca : L.chordsIn(t0, t1)) {
        int p = Fit(Nearest(ca.c.bass(), prev), lo, hi);
        // A leap over 7 semitones moves by an octave if that stays in range and shortens it: prev
        // 40, range 28–52, p 31 is 9 away while 43 is 3 away and ≤ 52, so p becomes 43.
        if (std::abs(p - prev) > 7 && p + 12 <= hi && std::abs(p + 12 - prev) < std::abs(p - prev)) p += 12;
        if (std::abs(p - prev) > 7 && p - 12 >= lo && std::abs(p - 12 - prev) < std::abs(p - prev)) p -= 12;
        // The chord's fifth is found near p − 5 and alternates with p in the Halves, RootFifth and
        // March patterns.
        const int fifth = Fit(Nearest(ca.c.pc(2), p - 5), lo, hi);
        const int end = ca.t + ca.len;
        // In the last bar the root is held to the chord's end, doubled an octave lower unless the
        // style is Pedal or that note would sit more than 5 below lo.
        if (InLastBar(L, ca.t)) {
            P.add(ca.t, end - ca.t, p, L.vel(ca.t, vOff, rng));
            if (p - 12 >= lo - 5 && st != BassStyle::Pedal) P.add(ca.t, end - ca.t, p - 12, L.vel(ca.t, vOff - 0.1, rng));
            prev = p;
            continue;
        }
        const auto beats = BeatsIn(L, ca.t, end);
        switch (st) {
        case BassStyle::Sustain:
            P.add(ca.t, int(ca.len * legato), p, L.vel(ca.t, vOff, rng));
            break;
        case BassStyle::Pedal: {
            // The tonic held below, or the dominant under chords that have no tonic.
            const int pc = ca.c.has(ca.key.tonic) ? ca.key.tonic : ca.c.has(ca.key.tonic + 7) ? (ca.key.tonic + 7) % 12 : ca.c.bass();
            const int tonic = Fit(Nearest(pc, p), lo, hi);
            const Bar& bar = L.bars[size_t(L.barAt(ca.t))];
            // Only a chord starting on its bar's first tick sounds, holding the pitch for the
            // whole bar; later chords in that bar add nothing.
            if (ca.t == bar.t) P.add(ca.t, bar.len, tonic, L.vel(ca.t, vOff, rng));
            break;
        }
        case BassStyle::Beats:
            for (const auto& [t, l] : beats) P.add(t, int(l * legato), p, L.vel(t, vOff, rng));
            break;
        // In bars of four or more beats only even beats sound, each lasting two beats; k counts
        // sounded notes, so 4-beat bar beats 0 and 2 give p then the fifth.
        case BassStyle::Halves: {
            int k = 0;
            for (const auto& [t, l] : beats) {
                const int bi = BeatIndex(L, t);
                const int nb = int(L.bars[size_t(L.barAt(t))].m.beats().size());
                if (nb >= 4 ? bi % 2 == 0 : true) P.add(t, int(l * (nb >= 4 ? 2 : 1) * legato), k++ % 2 ? fifth : p, L.vel(t, vOff, rng));
            }
            break;
        }
        case BassStyle::RootFifth:
        case BassStyle::March: {
            int k = 0;
            for (const auto& [t, l] : beats) {
                const int bi = BeatIndex(L, t);
                const Bar& bar = L.bars[size_t(L.barAt(t))];
                const int nb = int(bar.m.beats().size());
                // RootFifth sounds only the downbeat of triple bars and the even beats of
                // four-beat bars, every beat otherwise; March sounds every beat.
                bool on = st == BassStyle::March ? true : nb == 3 ? bi == 0 : nb == 4 ? bi % 2 == 0 : true;
                if (!on) continue;
                const bool simple2 = nb == 2 && !bar.m.compound();
                // March and simple duple beats last half a beat, triple bars a whole beat, the
                // rest the beat scaled by legato.
                const int d = st == BassStyle::March || simple2 ? l / 2 : nb == 3 ? l : int(l * legato);
                P.add(t, d, k++ % 2 ? fifth : p, L.vel(t, vOff, rng));
            }
            break;
        }
        case BassStyle::Octaves: {
            int k = 0;
            // Eighths alternate p and p + 12, 20 ticks shorter than the step; k is incremented
            // before the velocity, so p gets offset 0 and p + 12 gets −0.05.
            for (int t = ca.t; t < end; t += kPpq / 2) {
                const int q = (k++ % 2) && p + 12 <= hi + 12 ? p + 12 : p;
                P.add(t, kPpq / 2 - 20, q, L.vel(t, vOff - (k % 2 ? 0 : 0.05), rng));
            }
            break;
        }
        case BassStyle::Downbeat: {
            const Bar& bar = L.bars[size_t(L.barAt(ca.t))];
            // One note per chord, as long as the first beat of the chord's bar.
            const int l = bar.m.beats()[0].second;
            P.add(ca.t, int(l * legato), p, L.vel(ca.t, vOff, rng));
            break;
        }
        case BassStyle::Walking: {
            // The walk aims at the next chord's bass taken nearest p and fitted to the range.
            const ChordAt& next = L.chordAt(end);
            const int target = Fit(Nearest(next.c.bass(), p), lo, hi);
            const auto sc = MelodicScale(ca.key, ca.c);
            int q = p;
            for (size_t i = 0; i < beats.size(); ++i) {
                const auto [t, l] = beats[i];
                if (i > 0) {
                    const int left = int(beats.size() - i);
                    // With more than two semitones per remaining beat to cover it moves two scale
                    // steps, else one towards the target, or a random neighbour once there: 4
                    // beats, i = 1, target 9 away, left 3, 9 > 6, so two steps.
                    if (std::abs(target - q) > left * 2) q = ScaleStep(q, target > q ? 2 : -2, sc);
                    else if (target != q) q = ScaleStep(q, target > q ? 1 : -1, sc);
                    else q = ScaleStep(q, rng.chance(0.5) ? 1 : -1, sc);
                    // A last beat that lands on the target is moved one scale step up.
                    if (i == beats.size() - 1 && std::abs(target - q) == 0) q = ScaleStep(q, 1, sc);
                    // Strong beats keep to the chord; passing notes fall between them.
                    if (i % 2 == 0 && !ca.c.has(q)) q = ca.c.has(q + 1) ? q + 1 : ca.c.has(q - 1) ? q - 1 : ca.c.has(q + 2) ? q + 2 : q - 2;
                    q = std::clamp(q, lo, hi);
                }
                P.add(t, int(l * legato), q, L.vel(t, vOff, rng));
            }
            break;
        }
        }
        prev = p;
    }
}

void Chords(Song& s, int part, const Layout& L, int t0, int t1, ChordStyle st, int voices, int lo, int hi, double vOff,
            Rng& rng, double legato) {
    Part& P = s.parts[size_t(part)];
    std::vector<int> prev;
    auto strike = [&](int t, int d, const std::vector<int>& v, double off) {
        for (int p : v) P.add(t, std::max(20, d), p, L.vel(t, vOff + off, rng));
    };
    for (const ChordAt& ca : L.chordsIn(t0, t1)) {
        const std::vector<int> v = VoiceChord(ca.c, voices, lo, hi, prev);
        // prev takes the voicing even when it is empty, so the next chord is then voiced by
        // distance from mid-range.
        prev = v;
        if (v.empty()) continue;
        const int end = ca.t + ca.len;
        if (InLastBar(L, ca.t)) {
            strike(ca.t, end - ca.t, v, 0);
            continue;
        }
        const auto beats = BeatsIn(L, ca.t, end);
        const Bar& bar = L.bars[size_t(L.barAt(ca.t))];
        const int nb = int(bar.m.beats().size());
        const bool comp = bar.m.compound();
        // Broken-chord figures run over a wide spread of the chord.
        std::vector<int> wide;
        {
            // The spread starts on the chord's bass in [lo, lo + 11] and climbs through chord
            // tones; once it holds two, a tone under 3 semitones above the last is skipped, until
            // it has max(4, voices + 2) tones, e.g. 5 for three voices; hi does not bound it.
            const int bass = Fit(Nearest(ca.c.bass(), lo), lo, lo + 11);
            wide.push_back(bass);
            int p = bass;
            while (int(wide.size()) < std::max(4, voices + 2)) {
                ++p;
                while (!ca.c.has(p)) ++p;
                if (p - wide.back() < 3 && int(wide.size()) > 1) continue;
                wide.push_back(p);
            }
        }
        auto run = [&](int step, const std::vector<int>& order) {
            int k = 0;
            for (int t = ca.t; t < end; t += step, ++k) {
                // The order repeats cyclically at a fixed step; Arp8 and ArpTriplet notes last 1.6
                // steps and overlap, others 0.95, and every other note is 0.06 softer.
                const int p = order[size_t(k) % order.size()];
                P.add(t, int(step * (st == ChordStyle::Arp8 || st == ChordStyle::ArpTriplet ? 1.6 : 0.95)), p,
                      L.vel(t, vOff - (k % 2 ? 0.06 : 0.0), rng));
            }
        };
        switch (st) {
        case ChordStyle::Sustain:
            strike(ca.t, int(ca.len * legato), v, -0.04);
            break;
        case ChordStyle::Block:
            for (const auto& [t, l] : beats) strike(t, int(l * legato), v, 0);
            break;
        case ChordStyle::Offbeat:
        case ChordStyle::Tarantella:
            for (const auto& [t, l] : beats) {
                // Compound beats and beats of 3·kPpq/2 are split in thirds, striking the second
                // and third; simple beats are struck on their half.
                if (comp || l == 3 * kPpq / 2) {
                    strike(t + l / 3, int(l / 3 * 0.8), v, -0.05);
                    strike(t + 2 * l / 3, int(l / 3 * 0.8), v, -0.08);
                } else {
                    strike(t + l / 2, int(l / 2 * 0.8), v, -0.05);
                }
            }
            break;
        case ChordStyle::Waltz:
        case ChordStyle::Mazurka:
            for (const auto& [t, l] : beats) {
                const int bi = BeatIndex(L, t);
                // Triple bars skip the downbeat, other meters skip even beats; Mazurka accents the
                // second beat by +0.05, the rest get −0.06.
                if (nb == 3 && bi == 0) continue;
                if (nb != 3 && bi % 2 == 0) continue;
                strike(t, int(l * (st == ChordStyle::Waltz ? 0.6 : 0.75)), v, st == ChordStyle::Mazurka && bi == 1 ? 0.05 : -0.06);
            }
            break;
        case ChordStyle::Afterbeat:
            for (const auto& [t, l] : beats) {
                const int bi = BeatIndex(L, t);
                if (bi % 2 == 1) strike(t, int(l * 0.7), v, -0.05);
            }
            break;
        case ChordStyle::Repeat8:
            // Eighths from the chord's start; those a whole number of kPpq from it get −0.03, the
            // others −0.08.
            for (int t = ca.t; t < end; t += kPpq / 2) strike(t, int(kPpq / 2 * 0.8), v, (t - ca.t) % kPpq ? -0.08 : -0.03);
            break;
        case ChordStyle::Triplet8:
            for (int t = ca.t; t < end; t += kPpq / 3) strike(t, int(kPpq / 3 * 0.85), v, (t - ca.t) % kPpq ? -0.1 : -0.04);
            break;
        case ChordStyle::Alberti8:
        case ChordStyle::Alberti16: {
            // Alberti uses its own three-tone voicing scored with no previous one, or else the
            // main voicing padded with its top tone, played low, high, middle, high.
            std::vector<int> a = VoiceChord(ca.c, 3, lo, hi, {});
            if (a.size() < 3) a = v;
            while (a.size() < 3) a.push_back(a.back());
            const std::vector<int> order = {a[0], a[2], a[1], a[2]};
            run(st == ChordStyle::Alberti8 ? kPpq / 2 : kPpq / 4, order);
            break;
        }
        case ChordStyle::Arp8:
        case ChordStyle::ArpTriplet:
        case ChordStyle::Arp16: {
            std::vector<int> order = wide;
            if (st != ChordStyle::ArpTriplet || comp)
                for (int i = int(wide.size()) - 2; i >= 1; --i) order.push_back(wide[size_t(i)]);
            const int step = st == ChordStyle::Arp8 ? kPpq / 2 : st == ChordStyle::ArpTriplet ? kPpq / 3 : kPpq / 4;
            // Compound ArpTriplet steps by kPpq / 2 instead of kPpq / 3.
            run(comp && st == ChordStyle::ArpTriplet ? kPpq / 2 : step, order);
            break;
        }
        case ChordStyle::Harp: {
            int k = 0;
            for (int p : wide) {
                // The spread is rolled 50 ticks apart, each note held to the chord's end and 0.05
                // softer every four notes; voicing tones above the spread's top follow at the same
                // spacing.
                const int t = ca.t + k * 50;
                if (t < end) P.add(t, end - t, p, L.vel(ca.t, vOff - 0.05 * k / 4.0, rng));
                ++k;
            }
            for (int p : v)
                if (p > wide.back()) {
                    const int t = ca.t + k++ * 50;
                    if (t < end) P.add(t, end - t, p, L.vel(ca.t, vOff - 0.1, rng));
                }
            break;
        }
        case ChordStyle::Strum:
            for (const auto& [t, l] : beats) {
                int k = 0;
                for (int p : v) P.add(t + 18 * k++, int(l * 0.85), p, L.vel(t, vOff - 0.03, rng));
            }
            break;
        case ChordStyle::Habanera:
            // Patterns run in blocks of 2·kPpq from the chord's bar start; a block beginning
            // before the chord is skipped, so a chord starting mid-block waits for the next one,
            // and offsets past the chord's end are dropped.
            for (int bt = L.bars[size_t(L.barAt(ca.t))].t; bt < end; bt += kPpq * 2) {
                if (bt < ca.t) continue;
                for (auto [o, d] : std::vector<std::pair<int, int>>{{0, 300}, {360, 100}, {480, 200}, {720, 200}})
                    if (bt + o < end) strike(bt + o, d, v, o == 0 ? 0 : -0.06);
            }
            break;
        case ChordStyle::Polonaise:
            for (const auto& [t, l] : beats) {
                const int bi = BeatIndex(L, t);
                // Downbeats take three strikes and other beats two, at fixed tick offsets within
                // the beat.
                if (bi == 0) {
                    strike(t, 200, v, 0.02);
                    strike(t + 240, 100, v, -0.08);
                    strike(t + 360, 100, v, -0.08);
                } else {
                    strike(t, 200, v, -0.04);
                    strike(t + 240, 200, v, -0.08);
                }
            }
            break;
        }
    }
}

void Inner(Song& s, int part, const Layout& L, int t0, int t1, int lo, int hi, double vOff, Rng& rng) {
    Part& P = s.parts[size_t(part)];
    int prev = (lo + hi) / 2;
    for (const ChordAt& ca : L.chordsIn(t0, t1)) {
        // best starts as prev, so a chord with no tone in range repeats the last note.
        int best = prev;
        double bs = 1e9;
        for (int p = lo; p <= hi; ++p) {
            if (!ca.c.has(p)) continue;
            // Half a point per semitone from the last note, 1.5 less for a tone 3, 4, 10 or 11
            // above the root, plus up to 0.3 of random jitter.
            double sc = std::abs(p - prev) * 0.5;
            const int rel = Pc(p - ca.c.root);
            if (rel == 3 || rel == 4 || rel == 10 || rel == 11) sc -= 1.5;
            sc += rng.uniform() * 0.3;
            if (sc < bs) {
                bs = sc;
                best = p;
            }
        }
        P.add(ca.t, int(ca.len * 0.97), best, L.vel(ca.t, vOff, rng));
        prev = best;
    }
}

void Timpani(Song& s, int part, const Layout& L, int t0, int t1, bool everyBar, double vOff, Rng& rng) {
    Part& P = s.parts[size_t(part)];
    for (int bi = L.barAt(t0); bi < int(L.bars.size()) && L.bars[size_t(bi)].t < t1; ++bi) {
        const Bar& b = L.bars[size_t(bi)];
        if (b.t < t0) continue;
        // Tonic and dominant are fitted into fixed ranges, 41–52 and 36–47.
        const int tonic = Fit(b.key.tonic, 41, 52);
        const int dom = Fit((b.key.tonic + 7) % 12, 36, 47);
        const ChordAt& ca = L.chordAt(b.t);
        // A roll ends the last bar, and also a full-cadence bar that closes its phrase when the
        // next bar starts another section.
        if (b.last || (b.cad == Cad::Full && b.inPhrase == b.phraseLen - 1 && bi + 1 < int(L.bars.size()) &&
                       L.bars[size_t(bi + 1)].sec != b.sec)) {
            // A roll that swells into the last stroke.
            const int len = b.last ? b.len : b.len / 2;
            // Strokes every 60 ticks grow by up to 20 velocity across the roll: with len 960 a
            // stroke at 480 gets +10, kept within 1–127.
            for (int t = b.t; t < b.t + len; t += 60) P.add(t, 60, tonic, std::clamp(L.vel(t, vOff - 0.15, rng) + (t - b.t) * 20 / len, 1, 127));
            P.add(b.t + len, b.last ? kPpq : kPpq / 2, tonic, L.vel(b.t, vOff + 0.05, rng));
            continue;
        }
        // Otherwise only cadence bars get strokes unless everyBar, and only when the chord root is
        // the tonic or dominant; a half cadence adds the dominant at mid-bar.
        if (!everyBar && b.cad == Cad::None) continue;
        const int pc = ca.c.root;
        int p = -1;
        if (pc == b.key.tonic) p = tonic;
        else if (pc == (b.key.tonic + 7) % 12) p = dom;
        if (p < 0) continue;
        P.add(b.t, kPpq / 2, p, L.vel(b.t, vOff, rng));
        if (b.cad == Cad::Half) P.add(b.t + b.len / 2, kPpq / 2, dom, L.vel(b.t, vOff, rng));
    }
}

void Drums(Song& s, int part, const Layout& L, int t0, int t1, Perc p, double vOff, Rng& rng) {
    Part& P = s.parts[size_t(part)];
    if (p == Perc::Cymbal) {
        // Cymbal is one note at t0 and another on the last bar when it starts in range, with no
        // per-bar pattern.
        P.add(t0, kPpq * 2, 49, L.vel(t0, vOff, rng));
        const Bar& lb = L.bars.back();
        if (lb.t >= t0 && lb.t < t1) P.add(lb.t, kPpq * 2, 49, L.vel(lb.t, vOff, rng));
        return;
    }
    for (int bi = L.barAt(t0); bi < int(L.bars.size()) && L.bars[size_t(bi)].t < t1; ++bi) {
        const Bar& b = L.bars[size_t(bi)];
        if (b.t < t0) continue;
        const auto beats = b.m.beats();
        // The last bar gets a single stroke for the styles named here and nothing for the others.
        if (b.last) {
            if (p == Perc::March || p == Perc::Galop || p == Perc::BassDrum) P.add(b.t, kPpq, 36, L.vel(b.t, vOff, rng));
            if (p == Perc::Triangle || p == Perc::Sleigh) P.add(b.t, kPpq, 81, L.vel(b.t, vOff, rng));
            continue;
        }
        for (size_t i = 0; i < beats.size(); ++i) {
            const int t = b.t + beats[i].first, l = beats[i].second;
            switch (p) {
            case Perc::March:
                // March: note 36 on the first beat (and the third of four), 38 on every beat, and
                // two softer 38s at a half and three quarters of the last beat.
                if (i == 0 || (beats.size() == 4 && i == 2)) P.add(t, 120, 36, L.vel(t, vOff, rng));
                P.add(t, 100, 38, L.vel(t, vOff - 0.12, rng));
                if (i + 1 == beats.size()) {
                    P.add(t + l / 2, 60, 38, L.vel(t, vOff - 0.2, rng));
                    P.add(t + 3 * l / 4, 60, 38, L.vel(t, vOff - 0.2, rng));
                }
                break;
            case Perc::Galop:
                if (i % 2 == 0 || beats.size() <= 2) P.add(t, 120, 36, L.vel(t, vOff, rng));
                P.add(t + l / 2, 100, 38, L.vel(t, vOff - 0.1, rng));
                break;
            case Perc::Triangle:
                if (i == 0) P.add(t, l, 81, L.vel(t, vOff - 0.05, rng));
                break;
            case Perc::Tambourine:
                P.add(t, 100, 54, L.vel(t, vOff, rng));
                if (l >= kPpq) P.add(t + l / 2, 100, 54, L.vel(t, vOff - 0.15, rng));
                break;
            case Perc::Castanets:
                P.add(t, 80, 85, L.vel(t, vOff, rng));
                if (i == 0) {
                    P.add(t + l / 3, 60, 85, L.vel(t, vOff - 0.15, rng));
                    P.add(t + 2 * l / 3, 60, 85, L.vel(t, vOff - 0.12, rng));
                } else {
                    P.add(t + l / 2, 60, 85, L.vel(t, vOff - 0.12, rng));
                }
                break;
            case Perc::Sleigh:
                // Sleigh fills each beat with four notes, the first louder.
                for (int k = 0; k < 4; ++k) P.add(t + k * l / 4, 60, 83, L.vel(t, vOff - (k ? 0.15 : 0), rng));
                break;
            case Perc::BassDrum:
                if (i == 0) P.add(t, 200, 35, L.vel(t, vOff, rng));
                break;
            case Perc::Bells:
            case Perc::Cymbal:
                break;
            }
        }
    }
}

void Pedal(Song& s, int part, const Layout& L, int t0, int t1) {
    Part& P = s.parts[size_t(part)];
    for (const ChordAt& ca : L.chordsIn(t0, t1)) {
        // Controller 64 drops to 0 one tick before each chord (not before tick 0) and rises to 127
        // forty ticks after; a final 0 comes 10 ticks before t1.
        P.ctl.push_back({std::max(0, ca.t - 1), 64, 0});
        P.ctl.push_back({ca.t + 40, 64, 127});
    }
    P.ctl.push_back({t1 - 10, 64, 0});
}

void Swell(Song& s, int part, int t0, int t1, int from, int to) {
    Part& P = s.parts[size_t(part)];
    // Thirteen events of controller 11 split t0–t1 evenly with integer division: t0 0, t1 1200,
    // from 40 to 100 puts 70 at tick 600 for k = 6.
    const int steps = 12;
    for (int k = 0; k <= steps; ++k) P.ctl.push_back({t0 + (t1 - t0) * k / steps, 11, from + (to - from) * k / steps});
}

}  // namespace mg
