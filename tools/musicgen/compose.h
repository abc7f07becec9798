// Themes (harmony and melody of a few phrases) and the layout of a piece: themes placed one
// after another as sections, with their tempo, loudness and orchestral weight.
#pragma once

#include <string>
#include <vector>

#include "core.h"

namespace mg {

enum class Cad { None, Half, Full };

struct ChordAt {
    int t = 0, len = 0;
    Chord c;
    Key key;
};

struct ThemeSpec {
    Key key;
    Meter meter;
    // One text per phrase: bars separated by '|', chords of a bar by blanks ('-' holds the
    // previous chord); an optional "@V:" (a numeral) in front sets the phrase's key.
    std::vector<std::string> phrases;
    double activity = 0.5;  // rhythmic density of the tune, 0..1
    bool dotted = false, triplets = false, syncop = false;
    int lo = 64, hi = 84;  // range of the tune
    double leap = 0.3;      // liking for arpeggio leaps
    bool parallel = true;   // a later phrase that starts with the first one's harmony restates its tune
    bool cadenceRest = true;
    double height = 0.5;  // where the tune sits in its range
    std::vector<Meter> meters;  // when set, the bars take these metres in turn
};

struct ThemeBar {
    Meter m;
    Key key;
    std::vector<std::pair<int, Chord>> chords;  // offset in the bar, chord
    int inPhrase = 0, phraseLen = 4;
    Cad cad = Cad::None;
};

struct Theme {
    std::vector<ThemeBar> bars;
    std::vector<Note> mel;  // ticks from the theme's start
    int length() const;
    int barStart(int i) const;
};

Theme MakeTheme(const ThemeSpec& plan, Rng& rng);
// Only the harmony (for pieces whose tune is written by a style of its own).
Theme MakeHarmony(const ThemeSpec& plan);

// Progression texts for the usual phrase shapes.
std::string ProgOpen(bool minor, Rng& rng, bool twoPerBar = false);    // 4 bars ending on V
std::string ProgClose(bool minor, Rng& rng, bool twoPerBar = false);   // 4 bars ending on I
std::string ProgAnswer(const std::string& open, bool minor, Rng& rng);  // same start, closing end
std::string ProgContrast(bool minor, Rng& rng);                         // 4 bars in a neighbour key
std::string ProgRetransition(bool minor, Rng& rng);                     // 4 bars back to V
std::string ProgSequence(bool minor);                                   // 8 bars round the circle of fifths

// A melody over existing harmony, from startBar for bars bars (used for counter-subjects and
// second tunes): chord tones on the beats, steps between.
std::vector<Note> MelodyOver(const Theme& th, int fromBar, int bars, int lo, int hi, double activity, Rng& rng,
                             int startPitch = -1, bool dotted = false);

struct Section {
    const Theme* th = nullptr;
    double qbpm = 100;  // quarter notes per minute
    int level = 1;      // orchestral weight: 0 light, 1 middle, 2 full
    double dyn = 0.6;   // loudness 0..1
    int transpose = 0;  // semitones
    std::string tag;
    // Filled by the layout.
    int t0 = 0, t1 = 0, bar0 = 0, bar1 = 0;
};

struct Bar {
    int t = 0, len = 0;
    Meter m;
    Key key;
    int sec = 0, inPhrase = 0, phraseLen = 4;
    Cad cad = Cad::None;
    bool last = false;
};

struct Layout {
    std::vector<Section> secs;
    std::vector<Bar> bars;
    std::vector<ChordAt> chords;
    std::vector<Note> mel;
    int end = 0;
    bool ritard = true;

    // Places the sections one after another and writes tempo and metre into the song.
    void build(Song& song);
    const ChordAt& chordAt(int t) const;
    std::vector<ChordAt> chordsIn(int t0, int t1) const;  // clipped to [t0, t1)
    int barAt(int t) const;
    // Velocity for a note at t in a part, from the section's loudness, the phrase arc and the metre.
    int vel(int t, double offset, Rng& rng) const;
    double seconds(const Song& song) const;
};

// Scales every section's tempo so that the piece lasts between lo and hi seconds.
void FitTempo(Layout& lay, double lo, double hi);
double Duration(const Layout& lay);  // seconds, with the final ritardando

}  // namespace mg
