// Writing a laid-out piece into parts: the tune, bass lines, accompaniment figures, inner
// lines, timpani and percussion, each over a span of time [t0, t1).
#pragma once

#include "compose.h"

namespace mg {

enum class BassStyle { Sustain, Beats, RootFifth, Octaves, Walking, Downbeat, Pedal, Halves, March };
enum class ChordStyle {
    Sustain,      // held chords
    Offbeat,      // after the beat (oom-pah)
    Waltz,        // beats two and three
    Repeat8,      // repeated eighths
    Triplet8,     // repeated triplet eighths
    Alberti8,     // low-high-middle-high in eighths
    Alberti16,    // the same in sixteenths
    Arp8,         // broken chord, wide, in eighths
    ArpTriplet,   // broken chord in triplets
    Arp16,        // broken chord up and down in sixteenths
    Harp,         // one sweep up per chord
    Strum,        // rolled chord on each beat
    Habanera,     // dotted figure of the habanera
    Polonaise,    // eighth and two sixteenths, then eighths
    Mazurka,      // accents on the second beat
    Afterbeat,    // beats two and four
    Tarantella,   // compound time, second and third eighths
    Block         // one struck chord per beat
};

std::vector<int> VoiceChord(const Chord& c, int n, int lo, int hi, const std::vector<int>& prev);

void Melody(Song& s, int part, const Layout& L, int t0, int t1, int shift, double vOff, double legato, Rng& rng);
// A second voice a third or sixth under the tune (chord tones where they fit).
void Harmonize(Song& s, int part, const Layout& L, int t0, int t1, int shift, double vOff, Rng& rng, bool above = false);
void Bass(Song& s, int part, const Layout& L, int t0, int t1, BassStyle st, int lo, int hi, double vOff, Rng& rng,
          double legato = 0.95);
void Chords(Song& s, int part, const Layout& L, int t0, int t1, ChordStyle st, int voices, int lo, int hi, double vOff,
            Rng& rng, double legato = 0.9);
// An inner line of held chord tones (thirds and sevenths first), one note per chord.
void Inner(Song& s, int part, const Layout& L, int t0, int t1, int lo, int hi, double vOff, Rng& rng);
void Timpani(Song& s, int part, const Layout& L, int t0, int t1, bool everyBar, double vOff, Rng& rng);

enum class Perc { Cymbal, March, Triangle, Tambourine, Castanets, Galop, Sleigh, BassDrum, Bells };
void Drums(Song& s, int part, const Layout& L, int t0, int t1, Perc p, double vOff, Rng& rng);
void Pedal(Song& s, int part, const Layout& L, int t0, int t1);
// Loudness ramps (controller 11) over a span, for swells of held notes.
void Swell(Song& s, int part, int t0, int t1, int from, int to);

}  // namespace mg
