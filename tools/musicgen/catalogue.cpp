// Each piece name and the character of its stand-in: ensemble, key, metre, tempo, figures.
#include <algorithm>
#include <stdexcept>

#include <optional>

#include "opening.h"
#include "styles.h"
#include "styles_common.h"

namespace mg {

namespace {

// True when s begins with p. rfind with a start position of 0 can only match at index 0, so the
// search never runs past the start of s: Starts("gounod_valse", "gounod_") is true,
// Starts("xgounod_", "gounod_") is false. An empty p matches every s.
bool Starts(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// ---- piano characters ----
Cfg Piano(const char* key, double qbpm, Meter m = {4, 4}) {
    // Base of every piano character. Only the ensemble, key, tempo and metre are set, so every
    // other field keeps the value Cfg gives it until a character below overrides it.
    Cfg c;
    c.ens = Ens::Piano;
    c.key = key;
    c.qbpm = qbpm;
    c.meter = m;
    return c;
}
Cfg Classical(const char* key, double qbpm, Meter m = {4, 4}) {
    // Starts from Piano and overwrites fields one by one. The same layering runs through every
    // character and every catalogue entry below: a later assignment replaces an earlier one, so
    // the order of the lines decides the result.
    Cfg c = Piano(key, qbpm, m);
    // The figure depends on the metre. A metre that Meter::compound reports as compound gets the
    // wide broken chord, any other gets the Alberti pattern. For example, mozart_so330_1 passes
    // {2, 4} and so gets Alberti8 unless 2/4 counts as compound.
    c.fig = m.compound() ? ChordStyle::Arp8 : ChordStyle::Alberti8;
    // The figure is bounded by figLo and figHi. Every character here keeps figLo below figHi, and
    // the entries below that move one bound usually move the other with it.
    c.figLo = 48;
    c.figHi = 64;
    c.activity = 0.55;
    c.dotted = true;
    c.loud = 0.55;
    c.pedal = false;
    c.melLegato = 0.88;
    // Alternatives are separated by commas and kept as one string; each letter group is a sequence
    // of sections.
    c.forms = "AABA,ABA,AABAK,AB";
    return c;
}
Cfg Andante(const char* key, double qbpm, Meter m = {4, 4}) {
    // Unlike Classical, Andante turns on a separate bass line with held notes. Its figure is
    // repeated eighths in simple metre and the wide broken chord in compound metre.
    Cfg c = Piano(key, qbpm, m);
    c.fig = m.compound() ? ChordStyle::Arp8 : ChordStyle::Repeat8;
    c.figLo = 50;
    c.figHi = 64;
    c.bass = true;
    c.bassSt = BassStyle::Sustain;
    c.activity = 0.35;
    c.dotted = true;
    c.loud = 0.45;
    // A cap of 1 is used by the quiet characters (Andante, Nocturne, Chorale, Lullaby, Slow).
    // Entries wanting a louder climax raise it to 2 afterwards.
    c.maxLevel = 1;
    c.thirds = true;
    c.forms = "ABA,AB,AA,A";
    return c;
}
Cfg Nocturne(const char* key, double qbpm, Meter m = {4, 4}) {
    Cfg c = Piano(key, qbpm, m);
    c.fig = m.compound() ? ChordStyle::Arp8 : ChordStyle::Arp8;
    // Nocturne figures span 38 to 64 with four voices, the widest compass of the piano bases. The
    // tune range starts at 65, just above the figure's top, so the two never share a pitch.
    c.figLo = 38;
    c.figHi = 64;
    c.figVoices = 4;
    c.activity = 0.3;
    c.dotted = true;
    c.loud = 0.42;
    c.maxLevel = 1;
    c.melLo = 65;
    c.melHi = 86;
    c.forms = "ABA,AB,AA,A";
    c.target = 60;
    return c;
}
Cfg Waltz(const char* key, double qbpm) {
    // The metre is fixed at 3/4 by this call. Waltz therefore takes no metre argument, and neither
    // does Mazurka, which is built on it.
    Cfg c = Piano(key, qbpm, {3, 4});
    c.fig = ChordStyle::Waltz;
    c.figLo = 53;
    c.figHi = 67;
    c.bass = true;
    // A downbeat bass in 36 to 52 lies wholly below the figure's 53 to 67, so the left-hand bass
    // and the after-beat chords stay apart by at least one step.
    c.bassSt = BassStyle::Downbeat;
    c.bassLo = 36;
    c.bassHi = 52;
    c.activity = 0.5;
    c.loud = 0.55;
    c.octaves = true;
    c.forms = "AABA,AABBA,ABA,AB";
    return c;
}
Cfg Mazurka(const char* key, double qbpm) {
    // Starts from a complete Waltz, so the bass style, bass range, figure range and form list stay
    // the Waltz ones. Only the figure, dotting, activity and the octave/third choice change.
    Cfg c = Waltz(key, qbpm);
    c.fig = ChordStyle::Mazurka;
    c.dotted = true;
    c.activity = 0.45;
    c.octaves = false;
    c.thirds = true;
    return c;
}
Cfg PianoMarch(const char* key, double qbpm, Meter m = {2, 4}) {
    // Defaults to 2/4. The root-fifth bass is doubled in octaves (bassOct) inside 36 to 50, under
    // offbeat chords in 52 to 66.
    Cfg c = Piano(key, qbpm, m);
    c.fig = ChordStyle::Offbeat;
    c.figLo = 52;
    c.figHi = 66;
    c.bass = true;
    c.bassSt = BassStyle::RootFifth;
    c.bassLo = 36;
    c.bassHi = 50;
    c.bassOct = true;
    c.activity = 0.5;
    c.dotted = true;
    c.loud = 0.6;
    c.pedal = false;
    c.octaves = true;
    // Shorter melody notes than Classical's 0.88 give the march a detached tune.
    c.melLegato = 0.75;
    c.forms = "AABACA,ABACA,AABA,ABA";
    return c;
}
Cfg Etude(const char* key, double qbpm, ChordStyle fig) {
    // Etude passes no metre, so it always gets Piano's default 4/4. The caller chooses only the
    // figure style, and entries such as chopin_op10_01 adjust ranges afterwards.
    Cfg c = Piano(key, qbpm);
    c.fig = fig;
    c.figLo = 48;
    c.figHi = 72;
    c.figVoices = 4;
    c.bass = true;
    c.bassSt = BassStyle::Sustain;
    c.bassLo = 29;
    c.bassHi = 45;
    c.activity = 0.3;
    c.loud = 0.55;
    // The tune sits in 72 to 91, above the four-voice figure in 48 to 72, and the sustained bass
    // takes 29 to 45 below both.
    c.melLo = 72;
    c.melHi = 91;
    c.octaves = true;
    c.forms = "ABA,AABA,AB";
    return c;
}
Cfg Dramatic(const char* key, double qbpm, Meter m = {4, 4}) {
    Cfg c = Piano(key, qbpm, m);
    // Figure and bass style are chosen together from the metre. Compound metre gives Arp8 over a
    // bass on the beats; simple metre gives Arp16 over an octave bass. For example, chopin_op28_08
    // passes no metre, gets 4/4, and takes Arp16 with Octaves.
    c.fig = m.compound() ? ChordStyle::Arp8 : ChordStyle::Arp16;
    c.figLo = 48;
    c.figHi = 70;
    c.figVoices = 4;
    c.bass = true;
    c.bassSt = m.compound() ? BassStyle::Beats : BassStyle::Octaves;
    c.bassLo = 31;
    c.bassHi = 45;
    c.activity = 0.4;
    c.dotted = true;
    c.loud = 0.6;
    c.contrast = 0.18;
    c.octaves = true;
    c.melLo = 67;
    c.melHi = 88;
    c.forms = "AABAK,ABAK,ABA,AB";
    return c;
}
Cfg Rag(const char* key, double qbpm) {
    // Rag fixes the metre at 2/4. It is the only piano base with syncop switched on, and its
    // activity of 0.75 is the highest of the piano bases.
    Cfg c = Piano(key, qbpm, {2, 4});
    c.fig = ChordStyle::Offbeat;
    c.figLo = 53;
    c.figHi = 65;
    c.bass = true;
    c.bassSt = BassStyle::RootFifth;
    c.bassLo = 36;
    c.bassHi = 48;
    c.bassOct = true;
    c.syncop = true;
    c.activity = 0.75;
    c.thirds = true;
    c.pedal = false;
    c.loud = 0.6;
    c.melLegato = 0.85;
    c.melLo = 67;
    c.melHi = 86;
    // Longer form lists come first; the seven-section pattern is the longest in the piano
    // characters.
    c.forms = "AABBACC,AABBA,ABAC,ABA";
    c.target = 62;
    return c;
}
Cfg Chorale(const char* key, double qbpm, Meter m = {4, 4}) {
    Cfg c = Piano(key, qbpm, m);
    // Held chords together with the two flag. Activity of 0.15 keeps the tune nearly in even
    // values.
    c.fig = ChordStyle::Sustain;
    c.figLo = 50;
    c.figHi = 66;
    c.bass = true;
    c.bassSt = BassStyle::Sustain;
    c.bassLo = 33;
    c.bassHi = 50;
    c.two = true;
    c.activity = 0.15;
    c.loud = 0.45;
    c.maxLevel = 1;
    c.melLo = 64;
    c.melHi = 79;
    c.forms = "ABA,AB,AA";
    return c;
}
Cfg Lullaby(const char* key, double qbpm) {
    // Lullaby fixes 6/8 and sets no bass of its own. Its broken chord reaches down to 43, so the
    // figure covers the low register.
    Cfg c = Piano(key, qbpm, {6, 8});
    c.fig = ChordStyle::Arp8;
    c.figLo = 43;
    c.figHi = 62;
    c.activity = 0.3;
    c.loud = 0.38;
    c.maxLevel = 1;
    c.forms = "ABA,AB,AA";
    return c;
}
Cfg Playful(const char* key, double qbpm, Meter m = {2, 4}) {
    // Both tune and figure are shortened (0.6 and 0.5 legato), and the pedal is off, giving a
    // detached, light texture.
    Cfg c = Piano(key, qbpm, m);
    c.fig = ChordStyle::Offbeat;
    c.figLo = 50;
    c.figHi = 64;
    c.bass = true;
    c.bassSt = BassStyle::RootFifth;
    c.bassLo = 36;
    c.bassHi = 50;
    c.activity = 0.65;
    c.loud = 0.55;
    c.pedal = false;
    c.melLegato = 0.6;
    c.figLegato = 0.5;
    c.forms = "AABA,ABA,AABAK,AB";
    return c;
}
Cfg Spanish(const char* key, double qbpm, Meter m, int flavour) {
    // flavour 0 habanera, 1 jota (quick three), 2 Andalusian minor, 3 guitar serenade, 4 repeated-note toccata
    Cfg c = Piano(key, qbpm, m);
    // Only flavour 4 turns the pedal off. Any other value keeps it on, including values past 4
    // that land in the default branch below.
    c.pedal = flavour != 4;
    c.loud = 0.55;
    c.dotted = true;
    c.bass = true;
    c.bassLo = 33;
    c.bassHi = 48;
    // Every flavour shares the bass range 33 to 48 set above. Flavour 3 sets no bassSt, so its
    // bass keeps the style Cfg starts with.
    switch (flavour) {
    case 0:
        c.fig = ChordStyle::Habanera;
        c.figLo = 50;
        c.figHi = 64;
        c.bassSt = BassStyle::Downbeat;
        c.activity = 0.45;
        c.triplets = true;
        c.thirds = true;
        break;
    case 1:
        c.fig = ChordStyle::Strum;
        c.figLo = 50;
        c.figHi = 66;
        c.figLegato = 0.5;
        c.bassSt = BassStyle::Downbeat;
        c.activity = 0.6;
        c.octaves = true;
        // Each progression is a list of strings with bar lines between chords. Here both entries
        // hold the same four-bar tonic–dominant pattern.
        c.progA = {"I | V7 | V7 | I", "I | V7 | V7 | I"};
        break;
    case 2:
        c.fig = ChordStyle::Strum;
        c.figLo = 50;
        c.figHi = 66;
        c.figLegato = 0.55;
        c.bassSt = BassStyle::Downbeat;
        c.activity = 0.5;
        c.triplets = true;
        c.progA = {"i | VII | VI | V", "i | VII | VI | V"};
        // progB replaces the second section's chords; the prefix before the colon is kept as part
        // of the string.
        c.progB = {"@III: I | IV | V7 | I", "iv | i | VI | V"};
        break;
    case 3:
        c.fig = ChordStyle::Arp8;
        c.figLo = 40;
        c.figHi = 64;
        c.activity = 0.4;
        c.thirds = true;
        break;
    default:
        // The default branch serves flavour 4. The tune is placed in 43 to 62, mostly under the
        // two-voice repeated figure in 59 to 72, with an octave bass on the beats below.
        c.fig = ChordStyle::Repeat8;
        c.figVoices = 2;
        c.figLo = 59;
        c.figHi = 72;
        c.figLegato = 0.45;
        c.bassSt = BassStyle::Beats;
        c.bassOct = true;
        c.melLo = 43;
        c.melHi = 62;
        c.activity = 0.35;
        c.progA = {"i | VII | VI | V", "i | iv | V | i"};
        break;
    }
    // Set after the switch, so every flavour ends with the same form list.
    c.forms = "AABA,ABA,AABAK,AB";
    return c;
}

// ---- orchestral characters ----
Cfg Orch(const char* key, double qbpm, Meter m = {4, 4}) {
    // Base of the orchestral characters: it sets the tune range 67 to 86 and a five-way form list.
    // StringsCfg and Baroque later replace the ensemble chosen here.
    Cfg c;
    c.ens = Ens::Orchestra;
    c.key = key;
    c.qbpm = qbpm;
    c.meter = m;
    c.melLo = 67;
    c.melHi = 86;
    c.forms = "AABAK,ABAK,AABA,ABA,AB";
    return c;
}
Cfg Allegro(const char* key, double qbpm, Meter m = {4, 4}) {
    Cfg c = Orch(key, qbpm, m);
    // ofig and obass play for the orchestra the role that fig and bassSt play for the piano. In
    // compound metre the accompaniment is offbeat chords, otherwise repeated eighths.
    c.ofig = m.compound() ? ChordStyle::Offbeat : ChordStyle::Repeat8;
    c.obass = BassStyle::Beats;
    c.activity = 0.55;
    c.dotted = true;
    c.loud = 0.6;
    // Cymbals are switched off here. Entries built on Allegro that want them, such as
    // chabrier_espana, lalo_rn and the rossini_ pieces, set the flag back to true.
    c.cymbals = false;
    return c;
}
Cfg Slow(const char* key, double qbpm, Meter m = {4, 4}, int solo = 68) {
    // The solo argument defaults to 68 and is stored as passed. Concerto entries pass 0, and the
    // Bb and B slow movements use it the same way.
    Cfg c = Orch(key, qbpm, m);
    c.ofig = ChordStyle::Sustain;
    // The held figure gets its own program through ofigProg. Several entries below change ofigProg
    // while keeping the figure style.
    c.ofigProg = 49;
    c.obass = BassStyle::Sustain;
    c.activity = 0.3;
    c.dotted = true;
    c.loud = 0.45;
    c.maxLevel = 1;
    c.solo = solo;
    c.melLo = 64;
    c.melHi = 84;
    c.forms = "ABA,AB,AA,A";
    c.target = 62;
    return c;
}
Cfg Minuet(const char* key, double qbpm) {
    // Minuet fixes 3/4. Its form lists use C rather than B for the middle section.
    Cfg c = Orch(key, qbpm, {3, 4});
    c.ofig = ChordStyle::Waltz;
    c.obass = BassStyle::Downbeat;
    c.activity = 0.45;
    c.dotted = true;
    c.loud = 0.55;
    c.forms = "AACA,ACA,ACAK,AC";
    return c;
}
Cfg Scherzo(const char* key, double qbpm) {
    // Scherzo is a Minuet with struck chords per beat. It keeps the 3/4 metre and downbeat bass
    // and replaces activity, loudness, contrast and forms.
    Cfg c = Minuet(key, qbpm);
    c.ofig = ChordStyle::Block;
    c.activity = 0.3;
    c.loud = 0.6;
    c.contrast = 0.16;
    c.forms = "AACAK,ACAK,AACA,ACA";
    return c;
}
Cfg OWaltz(const char* key, double qbpm) {
    // Adds the harp and the longest orchestral form list, with up to eight sections.
    Cfg c = Orch(key, qbpm, {3, 4});
    c.ofig = ChordStyle::Waltz;
    c.obass = BassStyle::Downbeat;
    c.activity = 0.45;
    c.loud = 0.58;
    c.harp = true;
    c.forms = "AABBACAK,AABACA,ABACA,ABA";
    c.target = 65;
    return c;
}
Cfg OMarch(const char* key, double qbpm, Meter m = {2, 4}) {
    // Defaults to 2/4. The March bass style and March percussion come with cymbals; entries that
    // want a march without drums clear percs but keep the cymbal flag.
    Cfg c = Orch(key, qbpm, m);
    c.ofig = ChordStyle::Offbeat;
    c.obass = BassStyle::March;
    c.activity = 0.5;
    c.dotted = true;
    c.loud = 0.64;
    c.percs = {Perc::March};
    c.cymbals = true;
    c.melLegato = 0.8;
    c.forms = "AABACAK,ABACAK,AABAK,ABA";
    return c;
}
Cfg Galop(const char* key, double qbpm) {
    // Galop fixes 2/4 with a root-fifth bass. Its tune legato of 0.7 is between a march's and a
    // dance's.
    Cfg c = Orch(key, qbpm, {2, 4});
    c.ofig = ChordStyle::Offbeat;
    c.obass = BassStyle::RootFifth;
    c.activity = 0.7;
    c.loud = 0.66;
    c.percs = {Perc::Galop};
    c.cymbals = true;
    c.melLegato = 0.7;
    c.forms = "AABACAK,AABAK,ABACAK,ABAK";
    return c;
}
Cfg Chorus(const char* key, double qbpm, Meter m = {4, 4}) {
    // Built on Allegro, so it inherits the beat bass, dotted rhythm and cymbals off. It then turns
    // on the choir and replaces the figure with held chords.
    Cfg c = Allegro(key, qbpm, m);
    c.choir = true;
    c.ofig = ChordStyle::Sustain;
    c.ofigProg = 49;
    c.activity = 0.35;
    c.melLo = 62;
    c.melHi = 79;
    return c;
}
Cfg StringsCfg(const char* key, double qbpm, Meter m = {4, 4}) {
    // Orch first sets Orchestra; the ensemble is then replaced with Strings, and lead chooses the
    // tune's program.
    Cfg c = Orch(key, qbpm, m);
    c.ens = Ens::Strings;
    c.lead = 48;
    c.ofig = ChordStyle::Repeat8;
    c.obass = BassStyle::Beats;
    c.activity = 0.45;
    c.loud = 0.55;
    c.melLo = 67;
    c.melHi = 86;
    return c;
}
Cfg Baroque(const char* key, double qbpm, Meter m = {4, 4}) {
    // Baroque turns off winds and the flute octave and sets two, over Orch's tune range and
    // repeated-eighth figures.
    Cfg c = Orch(key, qbpm, m);
    c.ens = Ens::Baroque;
    c.ofig = ChordStyle::Repeat8;
    c.winds = false;
    c.activity = 0.55;
    c.loud = 0.6;
    c.two = true;
    c.fluteOctave = false;
    c.forms = "AABB,AABA,ABA,AB";
    return c;
}

// Tests the name against each entry in turn and returns the first match, so order matters. Each
// prefix test (Starts) must follow the exact names that share its prefix; for example, the gounod_
// prefix test comes after gounod_valse. A name that matches nothing throws std::runtime_error with
// the name in the message.
Cfg Lookup(const std::string& n) {
    // ---- Albéniz: Suite espagnole and España ----
    if (n == "albeniz_se1") return Spanish("F", 150, {3, 8}, 3);
    if (n == "albeniz_se2") return Spanish("C", 100, {6, 8}, 1);
    if (n == "albeniz_se3") return Spanish("G", 170, {3, 4}, 1);
    if (n == "albeniz_se4") return Spanish("Db", 150, {3, 4}, 3);
    if (n == "albeniz_se5") return Spanish("g", 160, {3, 4}, 4);
    if (n == "albeniz_se6") return Spanish("F", 190, {3, 4}, 1);
    if (n == "albeniz_se7") return Spanish("F#", 180, {3, 4}, 1);
    if (n == "albeniz_se8") return Spanish("Eb", 100, {6, 8}, 0);
    if (n == "albeniz_esp1") return Spanish("D", 180, {3, 4}, 2);
    if (n == "albeniz_esp2") return Spanish("D", 70, {2, 4}, 0);
    if (n == "albeniz_esp3") return Spanish("e", 170, {3, 4}, 2);
    if (n == "albeniz_esp4") return Spanish("Eb", 160, {3, 4}, 3);
    if (n == "albeniz_esp5") return Spanish("Eb", 100, {6, 8}, 3);
    if (n == "albeniz_esp6") {
        // Starts from flavour 3 and then swaps its broken chord for struck chords at legato 0.6.
        // The 5/8 metre is passed through unchanged.
        Cfg c = Spanish("Eb", 170, {5, 8}, 3);
        c.fig = ChordStyle::Block;
        c.figLegato = 0.6;
        return c;
    }
    // ---- Beethoven ----
    if (n == "beethoven_so14_1") {
        // A Nocturne reshaped: triplet broken chords in 52 to 69, a held octave bass in 30 to 45,
        // the tune narrowed to 66 to 80, activity down to 0.15 and loudness to 0.36.
        Cfg c = Nocturne("c#", 52);
        c.fig = ChordStyle::ArpTriplet;
        c.figLo = 52;
        c.figHi = 69;
        c.bass = true;
        c.bassSt = BassStyle::Sustain;
        c.bassLo = 30;
        c.bassHi = 45;
        c.bassOct = true;
        c.activity = 0.15;
        c.melLo = 66;
        c.melHi = 80;
        c.loud = 0.36;
        return c;
    }
    if (n == "beethoven_so14_2") return Waltz("Db", 150);
    if (n == "beethoven_so14_3") return Dramatic("c#", 160);
    if (n == "beethoven_so23_1") return Dramatic("f", 72, {12, 8});
    if (n == "beethoven_so23_2") {
        // Lowers all three layers together so they keep their order: tune 58 to 72 above figure 44
        // to 58 above bass 28 to 41.
        Cfg c = Chorale("Db", 60);
        c.melLo = 58;
        c.melHi = 72;
        c.figLo = 44;
        c.figHi = 58;
        c.bassLo = 28;
        c.bassHi = 41;
        return c;
    }
    if (n == "beethoven_so23_3") return Dramatic("f", 150, {2, 4});
    if (n == "beethoven_sy32") {
        // Slow already sets dotted. This entry raises activity and the level cap, and adds the
        // bass drum under struck chords.
        Cfg c = Slow("c", 60, {2, 4}, 68);
        c.dotted = true;
        c.activity = 0.4;
        c.maxLevel = 2;
        c.percs = {Perc::BassDrum};
        c.ofig = ChordStyle::Block;
        return c;
    }
    if (n == "beethoven_sy51") {
        Cfg c = Allegro("c", 200, {2, 4});
        c.contrast = 0.18;
        c.loud = 0.64;
        return c;
    }
    if (n == "beethoven_sy52") return Slow("Ab", 84, {3, 8}, 71);
    if (n == "beethoven_sy534") {
        // A piece in two tempi. The returned Cfg is the fast part; it carries a copy of the slow
        // part, which std::make_shared takes at that line, so a later change to slow would not
        // reach it. ComposePiece hands such a Cfg to ComposeTwoTempi with the slow part first, and
        // StartOf reports the slow part's key and metre.
        Cfg fast = Allegro("C", 160, {4, 4});
        fast.loud = 0.7;
        // Empty braces give an empty list, so this part plays without percussion.
        fast.percs = {};
        Cfg slow = Scherzo("c", 250);
        slow.loud = 0.45;
        slow.forms = "AB,A";
        // With introQbpm at zero, StartOf takes the plain metre rather than introMeter.
        fast.introQbpm = 0;
        fast.forms = "AABAK,ABAK";
        fast.tag2 = 1;
        fast.slowPart = std::make_shared<Cfg>(slow);
        return fast;
    }
    if (n == "beethoven_sy61") return Allegro("F", 120, {2, 4});
    if (n == "beethoven_sy62") {
        Cfg c = Slow("Bb", 50, {12, 8}, 71);
        c.ofig = ChordStyle::Arp8;
        c.ofigProg = 48;
        c.ofigLo = 50;
        c.ofigHi = 70;
        return c;
    }
    if (n == "beethoven_sy63") {
        Cfg c = Scherzo("F", 220);
        c.forms = "AACAK,ACAK";
        c.percs = {};
        return c;
    }
    if (n == "beethoven_sy71") {
        Cfg c = Allegro("A", 104, {6, 8});
        c.introQbpm = 69;
        c.introMeter = {4, 4};
        c.dotted = true;
        return c;
    }
    if (n == "beethoven_sy72") {
        Cfg c = Slow("a", 76, {2, 4}, 68);
        c.ofig = ChordStyle::Block;
        c.dotted = true;
        c.activity = 0.35;
        c.maxLevel = 2;
        c.forms = "AABA,ABA,AAB";
        return c;
    }
    if (n == "beethoven_sy73") return Scherzo("F", 270);
    if (n == "beethoven_sy74") {
        Cfg c = Allegro("A", 150, {2, 4});
        c.loud = 0.68;
        return c;
    }
    if (n == "beethoven_sy81") return Allegro("F", 170, {3, 4});
    if (n == "beethoven_sy82") {
        Cfg c = Allegro("Bb", 88, {2, 4});
        c.ofig = ChordStyle::Repeat8;
        c.ofigProg = 45;
        c.activity = 0.6;
        c.loud = 0.5;
        c.maxLevel = 1;
        return c;
    }
    if (n == "beethoven_sy83") return Minuet("F", 126);
    if (n == "beethoven_sy84") return Allegro("F", 180, {2, 4});
    if (n == "beethoven_sy91") {
        Cfg c = Allegro("d", 88, {2, 4});
        c.ofig = ChordStyle::Triplet8;
        c.ofigProg = 44;
        c.contrast = 0.2;
        return c;
    }
    if (n == "beethoven_sy92") return Scherzo("d", 260);
    if (n == "beethoven_sy93") {
        Cfg c = Slow("Bb", 56, {4, 4}, 71);
        c.maxLevel = 1;
        return c;
    }
    if (n == "beethoven_sy94") {
        Cfg c = Chorus("D", 120, {4, 4});
        c.activity = 0.35;
        c.loud = 0.64;
        return c;
    }
    if (n == "beethoven_cnpia51" || n == "beethoven_cnpia523") {
        // One entry serves two names. The ternary chooses the base, then the shared lines apply to
        // both; Slow already stored solo 0, and the assignment repeats it for the Allegro case.
        Cfg c = n == "beethoven_cnpia51" ? Allegro("Eb", 120) : Slow("B", 64, {4, 4}, 0);
        c.solo = 0;  // the piano answers the orchestra
        c.maxLevel = 2;
        // Only the slow movement narrows its forms; the fast one keeps Orch's five-way list.
        if (n == "beethoven_cnpia523") c.forms = "ABA,AB";
        return c;
    }
    if (n == "beethoven_concvi1") {
        Cfg c = Allegro("D", 112);
        c.solo = 40;
        c.ofig = ChordStyle::Sustain;
        c.ofigProg = 49;
        c.activity = 0.45;
        return c;
    }
    if (n == "beethoven_concvi23") {
        Cfg c = Allegro("D", 120, {6, 8});
        c.solo = 40;
        return c;
    }
    // ---- Berlioz, Bizet, Boccherini, Borodine, Brahms, Bruckner, Chabrier ----
    if (n == "berlioz_mh") {
        Cfg c = OMarch("a", 116, {2, 4});
        c.introQbpm = 0;
        return c;
    }
    if (n == "bizet_carmen") {
        Cfg c = OMarch("A", 116, {2, 4});
        c.percs = {Perc::Triangle, Perc::March};
        c.activity = 0.6;
        return c;
    }
    if (n == "bizet_arles12") {
        Cfg c = Minuet("c", 120);
        c.loud = 0.62;
        c.ofig = ChordStyle::Block;
        return c;
    }
    if (n == "bizet_arles23") {
        Cfg c = Minuet("Eb", 92);
        c.solo = 73;
        c.harp = true;
        c.maxLevel = 1;
        c.ofigProg = 49;
        c.ofig = ChordStyle::Sustain;
        c.loud = 0.45;
        c.forms = "AA,AB,A";
        return c;
    }
    if (Starts(n, "bizet_jde")) {
        // "bizet_jde" is nine characters, so substr(9) leaves the number: "bizet_jde10" gives 10
        // and case 10, Playful in D at 6/8. std::stoi throws std::invalid_argument if the rest has
        // no leading digit, and any number outside 1 to 11 falls to the Waltz default.
        const int i = std::stoi(n.substr(9));
        switch (i) {
        case 1: return Lullaby("C", 100);
        case 2: return Etude("a", 140, ChordStyle::Arp16);
        case 3: return Lullaby("F", 66);
        case 4: return Playful("C", 140, {6, 8});
        case 5: return Playful("G", 150, {2, 4});
        case 6: return PianoMarch("C", 120);
        case 7: return Playful("F", 120, {2, 4});
        case 8: return Playful("a", 150, {3, 4});
        case 9: return Nocturne("d", 72, {4, 4});
        case 10: return Playful("D", 150, {6, 8});
        case 11: return Andante("D", 80, {4, 4});
        default: return Waltz("C", 180);
        }
    }
    if (Starts(n, "bizet_sy")) {
        // Only the last character is read, as a digit: "bizet_sy3" gives 3 and a Scherzo. Any
        // other final character, digit or not, reaches the closing Allegro in 2/4.
        const int i = n.back() - '0';
        if (i == 1) return Allegro("C", 150, {4, 4});
        if (i == 2) return Slow("a", 56, {6, 8}, 68);
        if (i == 3) return Scherzo("G", 220);
        return Allegro("C", 180, {2, 4});
    }
    if (n == "boccherini_minuetto") {
        // Strings in 3/4 with a pizzicato downbeat bass and a different lead program than
        // StringsCfg's.
        Cfg c = StringsCfg("A", 112, {3, 4});
        c.ofig = ChordStyle::Waltz;
        c.obass = BassStyle::Downbeat;
        c.lead = 40;
        c.pizzBass = true;
        c.dotted = true;
        c.activity = 0.55;
        c.loud = 0.5;
        c.maxLevel = 1;
        c.forms = "AACA,ACA,AA";
        return c;
    }
    if (n == "borodine_dp") {
        Cfg c = Slow("A", 72, {4, 4}, 68);
        c.harp = true;
        c.ofigProg = 49;
        return c;
    }
    if (Starts(n, "borodine_ps")) {
        // Same last-digit scheme as above. A two-digit suffix would use only its last digit, so
        // "borodine_ps12" would take case 2.
        const int i = n.back() - '0';
        switch (i) {
        case 1: return Chorale("c#", 60);
        case 2: return Waltz("F", 150);
        case 3: return Mazurka("C", 150);
        case 4: return Mazurka("Db", 140);
        case 5: return Nocturne("Db", 76, {3, 4});
        case 6: return Spanish("Db", 100, {4, 4}, 3);
        default: return Nocturne("Gb", 66);
        }
    }
    if (n == "brahms_sy21") {
        Cfg c = Allegro("D", 180, {3, 4});
        c.solo = 60;
        c.ofig = ChordStyle::Sustain;
        c.ofigProg = 49;
        c.activity = 0.35;
        c.loud = 0.5;
        return c;
    }
    if (n == "brahms_sy22") return Slow("B", 60, {4, 4}, 42);
    if (n == "brahms_sy23") {
        Cfg c = Minuet("G", 112);
        c.solo = 68;
        c.ofigProg = 45;
        c.pizzBass = true;
        c.maxLevel = 1;
        return c;
    }
    if (n == "brahms_sy24") return Allegro("D", 150, {2, 2});
    if (n == "bruckner_sy71") {
        // Slow in 2/2 with brass switched on and level cap 2; its forms exclude the single-section
        // choice.
        Cfg c = Slow("E", 72, {2, 2}, 42);
        c.ofigProg = 44;
        c.maxLevel = 2;
        c.brass = true;
        c.forms = "ABA,AAB,AB";
        return c;
    }
    if (n == "chabrier_espana") {
        // A fast 3/8 Allegro with struck chords over a downbeat bass and two percussion layers; it
        // restores the cymbals Allegro turns off.
        Cfg c = Allegro("F", 200, {3, 8});
        c.ofig = ChordStyle::Block;
        c.obass = BassStyle::Downbeat;
        c.percs = {Perc::Tambourine, Perc::Castanets};
        c.cymbals = true;
        c.harp = true;
        c.activity = 0.55;
        c.loud = 0.64;
        return c;
    }
    // ---- Chopin ----
    if (n == "chopin_op10_01") {
        // The tune range 36 to 55 lies below the figure's 55 to 84, and the separate bass is off,
        // so the lowest line is the tune itself.
        Cfg c = Etude("C", 150, ChordStyle::Arp16);
        c.figLo = 55;
        c.figHi = 84;
        c.melLo = 36;
        c.melHi = 55;
        c.bass = false;
        c.octaves = true;
        return c;
    }
    if (n == "chopin_op10_03") {
        // The figure becomes repeated eighths over a beat bass, and the Nocturne tune range moves
        // down to 64 to 81.
        Cfg c = Nocturne("E", 80, {2, 4});
        c.fig = ChordStyle::Repeat8;
        c.figLo = 52;
        c.figHi = 64;
        c.bass = true;
        c.bassSt = BassStyle::Beats;
        c.bassLo = 33;
        c.bassHi = 48;
        c.melLo = 64;
        c.melHi = 81;
        c.activity = 0.35;
        return c;
    }
    if (n == "chopin_op10_05") {
        // Offbeat figures with triplets, the pedal off, and the tune raised to 70 to 94 above a
        // root-fifth bass.
        Cfg c = Etude("Gb", 120, ChordStyle::Offbeat);
        c.figLo = 50;
        c.figHi = 64;
        c.bassSt = BassStyle::RootFifth;
        c.activity = 0.85;
        c.triplets = true;
        c.melLo = 70;
        c.melHi = 94;
        c.pedal = false;
        c.melLegato = 0.7;
        return c;
    }
    if (n == "chopin_op10_12") {
        // Only the figure range changes: 31 to 60 reaches down into the bass register, and the
        // separate bass is switched off to leave it room.
        Cfg c = Dramatic("c", 150);
        c.figLo = 31;
        c.figHi = 60;
        c.bass = false;
        return c;
    }
    if (n == "chopin_op25_11") {
        // The reverse of the Dramatic layout: figure high in 60 to 88, tune low in 45 to 62, with
        // the Octaves bass kept.
        Cfg c = Dramatic("a", 144);
        c.figLo = 60;
        c.figHi = 88;
        c.melLo = 45;
        c.melHi = 62;
        return c;
    }
    if (n == "chopin_op18") {
        Cfg c = Waltz("Eb", 200);
        c.activity = 0.7;
        c.forms = "AABBACCA,AABACA,ABACA";
        return c;
    }
    if (n == "chopin_op28_07") {
        Cfg c = Mazurka("A", 84);
        c.thirds = true;
        c.loud = 0.4;
        c.maxLevel = 1;
        c.forms = "AA,A";
        return c;
    }
    if (n == "chopin_op28_08") return Dramatic("f#", 150);
    if (n == "chopin_op28_09") {
        Cfg c = Chorale("E", 44);
        c.fig = ChordStyle::Triplet8;
        c.figLegato = 0.8;
        c.bassOct = true;
        c.loud = 0.6;
        c.maxLevel = 2;
        c.octaves = true;
        c.forms = "AA,AB,A";
        return c;
    }
    if (n == "chopin_op28_10") return Dramatic("c#", 120, {3, 4});
    if (n == "chopin_op28_11") {
        Cfg c = Nocturne("B", 130, {3, 8});
        c.activity = 0.6;
        c.fig = ChordStyle::Arp8;
        c.loud = 0.5;
        return c;
    }
    // ---- Debussy ----
    if (n == "debussy_cc1") {
        Cfg c = Etude("C", 132, ChordStyle::Arp16);
        c.figLo = 55;
        c.figHi = 79;
        c.melLo = 40;
        c.melHi = 57;
        c.bass = false;
        c.octaves = false;
        c.loud = 0.5;
        return c;
    }
    if (n == "debussy_cc6") {
        // A Rag with fewer sections than its default forms.
        Cfg c = Rag("Eb", 88);
        c.forms = "AABA,ABAC,ABA";
        return c;
    }
    if (n == "debussy_sb3") {
        Cfg c = Nocturne("Db", 72, {9, 8});
        // Both progressions replace the defaults with seventh and ninth chords. The "@vi:" prefix
        // and the final "Ia" are passed on inside the strings as written.
        c.progA = {"I | IVM7 | ii7 V9 | I", "vi | ii7 | V9 | Ia"};
        c.progB = {"@vi: i | iv7 | V7 | i", "IVM7 | iii7 | ii7 | V9"};
        c.loud = 0.36;
        c.activity = 0.25;
        return c;
    }
    // ---- Delibes ----
    if (n == "delibes_fduet") {
        // Solo and choir share program 53 here, over broken-chord figures on program 48.
        Cfg c = Slow("Bb", 60, {4, 4}, 53);
        c.choir = true;
        c.choirProg = 53;
        c.harp = true;
        c.ofig = ChordStyle::Arp8;
        c.ofigProg = 48;
        c.maxLevel = 1;
        c.forms = "ABA,AB";
        return c;
    }
    if (n == "delibes_maz") {
        Cfg c = Minuet("A", 160);
        c.ofig = ChordStyle::Mazurka;
        c.dotted = true;
        c.percs = {Perc::Tambourine};
        c.loud = 0.64;
        c.forms = "AABACA,AABA,ABA";
        return c;
    }
    if (n == "delibes_syl1") {
        Cfg c = Allegro("Eb", 120, {4, 4});
        c.ofig = ChordStyle::Triplet8;
        c.harp = true;
        c.solo = 60;
        return c;
    }
    if (n == "delibes_syl2") {
        Cfg c = Orch("Bb", 108, {2, 4});
        c.ofig = ChordStyle::Offbeat;
        c.ofigProg = 45;
        c.lead = 45;
        c.pizzBass = true;
        c.obass = BassStyle::RootFifth;
        c.solo = 73;
        c.melLegato = 0.5;
        c.brass = false;
        c.timp = false;
        c.loud = 0.55;
        c.maxLevel = 1;
        c.activity = 0.6;
        c.forms = "AABA,ABA,AABAK";
        return c;
    }
    if (n == "delibes_syl3") {
        Cfg c = OWaltz("Gb", 150);
        c.loud = 0.5;
        c.maxLevel = 1;
        return c;
    }
    if (n == "delibes_syl4") {
        Cfg c = OMarch("F", 108, {4, 4});
        return c;
    }
    // ---- Dvořák ----
    if (n == "dvorak_sy92") {
        Cfg c = Slow("Db", 48, {4, 4}, 69);
        // Adds an introduction at 44 with its own four-bar progression; forms allow a single
        // section.
        c.introQbpm = 44;
        c.introProg = "I | bVI | I | V";
        c.forms = "A,AB";
        return c;
    }
    if (Starts(n, "dvorak_op22")) {
        const int i = n.back() - '0';
        // c is default-constructed and then replaced whole by exactly one case. Every branch,
        // default included, assigns it, so the bare default never reaches the return.
        Cfg c;
        switch (i) {
        case 1: c = StringsCfg("E", 80, {4, 4}); c.ofig = ChordStyle::Repeat8; c.activity = 0.3; c.loud = 0.45; c.maxLevel = 1; c.forms = "ABA,AB"; break;
        case 2: c = StringsCfg("c#", 150, {3, 4}); c.ofig = ChordStyle::Waltz; c.obass = BassStyle::Downbeat; c.forms = "AABA,ACA"; break;
        case 3: c = StringsCfg("F", 260, {3, 4}); c.ofig = ChordStyle::Block; c.obass = BassStyle::Downbeat; c.activity = 0.35; c.forms = "AACA,ACA"; break;
        case 4: c = StringsCfg("A", 60, {2, 4}); c.ofig = ChordStyle::Sustain; c.obass = BassStyle::Sustain; c.activity = 0.4; c.loud = 0.42; c.maxLevel = 1; c.forms = "ABA,AB"; break;
        default: c = StringsCfg("E", 160, {2, 4}); c.loud = 0.62; c.activity = 0.6; break;
        }
        return c;
    }
    if (n == "dvorak_op72_2") {
        Cfg c = Minuet("e", 116);
        c.ofig = ChordStyle::Mazurka;
        c.solo = 68;
        c.forms = "AABACA,ABACA,ABA";
        return c;
    }
    // ---- Gounod: Faust ----
    if (n == "gounod_ouverture") {
        Cfg c = Slow("f", 54, {4, 4}, 42);
        c.maxLevel = 2;
        c.forms = "ABA,AB";
        return c;
    }
    if (n == "gounod_vin") {
        Cfg c = Chorus("Bb", 140, {2, 4});
        c.activity = 0.55;
        c.ofig = ChordStyle::Offbeat;
        c.percs = {Perc::Triangle};
        return c;
    }
    if (n == "gounod_veau") {
        Cfg c = Chorus("a", 120, {4, 4});
        c.choirProg = 53;
        c.ofig = ChordStyle::Repeat8;
        c.dotted = true;
        c.cymbals = true;
        return c;
    }
    if (n == "gounod_roi") {
        Cfg c = Slow("d", 70, {4, 4}, 53);
        c.harp = true;
        c.ofig = ChordStyle::Sustain;
        c.forms = "AA,AB,A";
        return c;
    }
    if (n == "gounod_endormie") {
        Cfg c = Slow("G", 100, {6, 8}, 53);
        c.ofig = ChordStyle::Offbeat;
        c.ofigProg = 45;
        c.maxLevel = 1;
        c.melLo = 55;
        c.melHi = 72;
        return c;
    }
    if (n == "gounod_amis") {
        Cfg c = Chorus("C", 112, {4, 4});
        c.ofig = ChordStyle::Repeat8;
        c.percs = {Perc::March};
        c.cymbals = true;
        return c;
    }
    if (n == "gounod_valse") {
        Cfg c = OWaltz("C", 170);
        c.choir = true;
        c.percs = {Perc::Triangle};
        return c;
    }
    if (Starts(n, "gounod_")) {
        // Reached only by gounod_ names not matched by the exact tests above. The last character
        // picks the case, and anything not 1 to 6 gets the Galop.
        const int i = n.back() - '0';
        switch (i) {
        case 1: { Cfg c = Allegro("a", 150, {2, 4}); c.percs = {Perc::Tambourine}; c.ofig = ChordStyle::Offbeat; return c; }
        case 2: { Cfg c = Slow("Eb", 60, {4, 4}, 73); c.harp = true; return c; }
        case 3: { Cfg c = Minuet("C", 100); c.solo = 73; c.harp = true; c.maxLevel = 1; return c; }
        case 4: { Cfg c = Slow("e", 80, {3, 4}, 71); c.ofig = ChordStyle::Waltz; c.harp = true; return c; }
        case 5: { Cfg c = OMarch("D", 112, {4, 4}); c.percs = {}; return c; }
        case 6: { Cfg c = OWaltz("F", 160); c.maxLevel = 1; return c; }
        default: { Cfg c = Galop("a", 150); c.percs = {Perc::Tambourine}; return c; }
        }
    }
    // ---- Grieg ----
    if (n == "grieg_pg11") {
        // Slow in 6/8 with a held figure, level cap 2, and a form list that allows AAB.
        Cfg c = Slow("E", 100, {6, 8}, 73);
        c.ofig = ChordStyle::Sustain;
        c.maxLevel = 2;
        c.forms = "AAB,ABA,AB";
        c.activity = 0.4;
        return c;
    }
    if (n == "grieg_pg12") {
        Cfg c = StringsCfg("b", 50, {4, 4});
        c.ofig = ChordStyle::Sustain;
        c.obass = BassStyle::Sustain;
        c.activity = 0.15;
        c.two = true;
        c.loud = 0.45;
        c.maxLevel = 1;
        c.forms = "ABA,AB,AA";
        return c;
    }
    if (n == "grieg_pg13") {
        Cfg c = Minuet("a", 138);
        c.ofig = ChordStyle::Mazurka;
        c.ofigProg = 45;
        c.pizzBass = true;
        c.percs = {Perc::Triangle};
        c.brass = false;
        c.timp = false;
        c.maxLevel = 1;
        return c;
    }
    if (n == "grieg_pg21") {
        Cfg c = Allegro("g", 72, {4, 4});
        c.ofig = ChordStyle::Triplet8;
        c.ofigProg = 44;
        c.contrast = 0.2;
        return c;
    }
    if (n == "grieg_pg24") {
        Cfg c = Slow("a", 60, {4, 4}, 48);
        c.harp = true;
        c.maxLevel = 1;
        // Empties the third progression that the Cfg starts with. Only this entry and straussjf_cs
        // clear it.
        c.progC = {};
        c.forms = "ABA,AB";
        return c;
    }
    if (Starts(n, "grieg_hol")) {
        // Five strings movements by last digit; any final character besides 1 to 4 takes the fast
        // 2/4 finale with offbeat chords.
        const int i = n.back() - '0';
        switch (i) {
        case 1: { Cfg c = StringsCfg("G", 100, {4, 4}); c.ofig = ChordStyle::Arp16; c.ofigLo = 50; c.ofigHi = 74; c.activity = 0.3; return c; }
        case 2: { Cfg c = StringsCfg("g", 56, {3, 4}); c.ofig = ChordStyle::Sustain; c.obass = BassStyle::Sustain; c.activity = 0.3; c.dotted = true; c.loud = 0.45; c.maxLevel = 1; c.forms = "ABA,AB"; return c; }
        case 3: { Cfg c = StringsCfg("G", 110, {4, 4}); c.ofig = ChordStyle::Block; c.obass = BassStyle::Pedal; c.forms = "AACA,ACA"; return c; }
        case 4: { Cfg c = StringsCfg("g", 52, {3, 4}); c.ofig = ChordStyle::Sustain; c.obass = BassStyle::Beats; c.activity = 0.3; c.loud = 0.42; c.maxLevel = 1; c.forms = "ABA,AB"; return c; }
        default: { Cfg c = StringsCfg("G", 150, {2, 4}); c.ofig = ChordStyle::Offbeat; c.activity = 0.65; c.forms = "AABACA,ABACA"; return c; }
        }
    }
    // ---- Handel: Water Music ----
    if (n == "haendel_wm_fa3") return Baroque("F", 120, {3, 4});
    if (n == "haendel_wm_fa4") {
        // A quieter Baroque movement without brass and timpani.
        Cfg c = Baroque("d", 84, {3, 4});
        c.brass = false;
        c.timp = false;
        c.loud = 0.5;
        return c;
    }
    if (n == "haendel_wm_fa6") {
        Cfg c = Baroque("F", 88, {4, 4});
        c.activity = 0.35;
        c.timp = false;
        c.loud = 0.52;
        return c;
    }
    if (n == "haendel_wm_fa8") return Baroque("F", 160, {2, 2});
    if (n == "haendel_wm_fa9") {
        Cfg c = Baroque("F", 170, {3, 2});
        c.dotted = true;
        return c;
    }
    if (n == "haendel_wm_re12") {
        Cfg c = Baroque("D", 170, {3, 2});
        c.dotted = true;
        c.loud = 0.66;
        return c;
    }
    // ---- Haydn ----
    if (n == "haydn_so54_1") return Classical("G", 80, {6, 8});
    if (n == "haydn_so54_2") return Classical("G", 160, {2, 4});
    // ---- Joplin ----
    if (n == "joplin_ent") return Rag("C", 84);
    if (n == "joplin_or") return Rag("C", 92);
    if (n == "joplin_mlr") return Rag("Ab", 88);
    // ---- Lalo, Liszt, Mahler, Mendelssohn ----
    if (n == "lalo_rn") {
        Cfg c = Allegro("d", 160, {2, 4});
        c.introQbpm = 72;
        c.introMeter = {4, 4};
        c.percs = {Perc::Tambourine};
        c.cymbals = true;
        return c;
    }
    if (n == "liszt_ra") {
        Cfg c = Nocturne("Ab", 66, {6, 4});
        c.meter = {6, 4};
        // Triplet broken chords with the tune range lowered to 60 to 79 and the figure widened to
        // 40 to 72.
        c.fig = ChordStyle::ArpTriplet;
        c.melLo = 60;
        c.melHi = 79;
        c.figLo = 40;
        c.figHi = 72;
        return c;
    }
    if (n == "liszt_cons5") return Nocturne("E", 66, {4, 4});
    if (n == "liszt_rh2") {
        // The slow part is a single A section of struck chords with octaves and level cap 2. The
        // fast Playful part carries it, and tag2 is 2.
        Cfg slow = Andante("c#", 60, {2, 4});
        slow.dotted = true;
        slow.fig = ChordStyle::Block;
        slow.loud = 0.55;
        slow.octaves = true;
        slow.maxLevel = 2;
        slow.forms = "A";
        Cfg fast = Playful("F#", 168, {2, 4});
        fast.loud = 0.64;
        fast.octaves = true;
        fast.thirds = true;
        fast.forms = "AABA,ABA,AB";
        fast.tag2 = 2;
        fast.slowPart = std::make_shared<Cfg>(slow);
        return fast;
    }
    if (n == "liszt_ep2") return Etude("Eb", 132, ChordStyle::Arp16);
    if (n == "liszt_ep3") {
        Cfg c = Playful("g#", 132, {6, 8});
        c.melLo = 76;
        c.melHi = 96;
        c.melLegato = 0.4;
        c.activity = 0.7;
        c.thirds = false;
        c.fig = ChordStyle::Offbeat;
        return c;
    }
    if (n == "liszt_ep5") {
        Cfg c = Playful("E", 120, {2, 4});
        c.thirds = true;
        c.activity = 0.75;
        return c;
    }
    if (n == "mahler_sy11") {
        // A held figure over a pedal bass on program 44, with the level cap raised to 2.
        Cfg c = Slow("D", 88, {4, 4}, 71);
        c.ofig = ChordStyle::Sustain;
        c.obass = BassStyle::Pedal;
        c.ofigProg = 44;
        c.maxLevel = 2;
        c.forms = "ABA,AAB,AB";
        return c;
    }
    if (n == "mahler_sy12") {
        Cfg c = Minuet("A", 150);
        c.ofig = ChordStyle::Waltz;
        c.loud = 0.64;
        c.forms = "AACA,ACA";
        return c;
    }
    if (n == "mahler_sy14") {
        // Fast 2/2 with repeated eighths on program 44, raised contrast, and forms that always end
        // in K.
        Cfg c = Allegro("f", 150, {2, 2});
        c.ofig = ChordStyle::Repeat8;
        c.ofigProg = 44;
        c.contrast = 0.2;
        c.cymbals = true;
        c.forms = "AABAK,ABAK";
        return c;
    }
    if (n == "mendelssohn_mn") {
        // A march in 4/4 with the drum pattern cleared but cymbals kept.
        Cfg c = OMarch("C", 104, {4, 4});
        c.percs = {};
        c.cymbals = true;
        c.activity = 0.45;
        return c;
    }
    // ---- Mussorgsky: Pictures (piano) ----
    if (Starts(n, "moussorgski_te")) {
        // Eight piano pieces chosen by last digit; case 8 and any unmatched character share the
        // final Dramatic branch.
        const int i = n.back() - '0';
        switch (i) {
        case 1: { Cfg c = Dramatic("eb", 140, {3, 4}); c.fig = ChordStyle::Block; c.figLegato = 0.4; c.contrast = 0.25; return c; }
        case 2: { Cfg c = Lullaby("g#", 60); c.bass = true; c.bassSt = BassStyle::Pedal; c.bassLo = 32; c.bassHi = 44; c.fig = ChordStyle::Offbeat; return c; }
        case 3: return Playful("B", 130, {4, 4});
        case 4: {
            // A Chorale pushed into a low register: bass 25 to 40, figure 40 to 55 and tune 52 to
            // 68. The two flag is turned back off and the level cap is raised.
            Cfg c = Chorale("g#", 92, {2, 4});
            c.fig = ChordStyle::Repeat8;
            c.figLo = 40;
            c.figHi = 55;
            c.bassLo = 25;
            c.bassHi = 40;
            c.melLo = 52;
            c.melHi = 68;
            c.two = false;
            c.maxLevel = 2;
            c.octaves = true;
            c.loud = 0.6;
            c.contrast = 0.2;
            return c;
        }
        case 5: { Cfg c = Playful("F", 140, {2, 4}); c.melLo = 76; c.melHi = 96; c.thirds = true; c.figLo = 62; c.figHi = 76; return c; }
        case 6: { Cfg c = Andante("bb", 66, {4, 4}); c.triplets = true; c.melLo = 48; c.melHi = 65; c.octaves = true; c.maxLevel = 2; c.loud = 0.55; return c; }
        case 7: { Cfg c = Playful("Eb", 150, {4, 4}); c.activity = 0.85; c.melLegato = 0.8; return c; }
        default: { Cfg c = Dramatic("c", 160, {2, 4}); c.fig = ChordStyle::Offbeat; c.octaves = true; return c; }
        }
    }
    // ---- Mozart ----
    if (n == "mozart_525_1") {
        // StringsCfg in 4/4 with dotted rhythm and raised activity; everything else is the strings
        // base.
        Cfg c = StringsCfg("G", 132, {4, 4});
        c.dotted = true;
        c.activity = 0.55;
        return c;
    }
    if (n == "mozart_525_2") {
        Cfg c = StringsCfg("C", 72, {2, 2});
        c.ofig = ChordStyle::Repeat8;
        c.activity = 0.3;
        c.loud = 0.45;
        c.maxLevel = 1;
        c.forms = "ABA,AB";
        return c;
    }
    if (n == "mozart_525_3") {
        Cfg c = StringsCfg("G", 120, {3, 4});
        c.ofig = ChordStyle::Waltz;
        c.obass = BassStyle::Downbeat;
        c.forms = "AACA,ACA";
        return c;
    }
    if (n == "mozart_525_4") {
        Cfg c = StringsCfg("G", 150, {2, 2});
        c.activity = 0.6;
        return c;
    }
    if (Starts(n, "mozart_sy")) {
        // Inside the prefix block the exact names are tested in turn. Any other mozart_sy name
        // gets the closing Allegro in C at 180 in 2/2.
        if (n == "mozart_sy35_1") return Allegro("D", 200, {2, 2});
        if (n == "mozart_sy35_2") { Cfg c = Slow("G", 72, {2, 4}, 68); c.ofig = ChordStyle::Repeat8; c.ofigProg = 48; return c; }
        if (n == "mozart_sy35_3") return Minuet("D", 132);
        if (n == "mozart_sy35_4") return Allegro("D", 220, {2, 2});
        if (n == "mozart_sy38_1") { Cfg c = Allegro("D", 150, {4, 4}); c.introQbpm = 56; return c; }
        if (n == "mozart_sy38_2") { Cfg c = Slow("G", 84, {6, 8}, 73); c.ofig = ChordStyle::Offbeat; return c; }
        if (n == "mozart_sy38_3") return Allegro("D", 200, {2, 4});
        if (n == "mozart_sy41_1") return Allegro("C", 150, {4, 4});
        if (n == "mozart_sy41_2") { Cfg c = Slow("F", 72, {3, 4}, 68); c.ofig = ChordStyle::Repeat8; c.ofigProg = 48; return c; }
        if (n == "mozart_sy41_3") return Minuet("C", 132);
        return Allegro("C", 180, {2, 2});
    }
    if (Starts(n, "mozart_cp14")) {
        const int i = n.back() - '0';
        // Nested ternary: 1 gives the 3/4 Allegro, 2 the Slow movement, and any other digit the
        // 2/2 Allegro. All three then share solo 0, winds off and level cap 2.
        Cfg c = i == 1 ? Allegro("Eb", 150, {3, 4}) : i == 2 ? Slow("Bb", 80, {4, 4}, 0) : Allegro("Eb", 160, {2, 2});
        c.solo = 0;
        c.winds = false;
        c.maxLevel = 2;
        return c;
    }
    if (n == "mozart_so330_1") return Classical("C", 132, {2, 4});
    if (n == "mozart_so330_2") { Cfg c = Andante("F", 72, {3, 4}); c.fig = ChordStyle::Alberti8; c.thirds = false; return c; }
    if (n == "mozart_so330_3") return Classical("C", 132, {2, 4});
    if (n == "mozart_so333_1") return Classical("Bb", 144, {4, 4});
    if (n == "mozart_so333_2") { Cfg c = Andante("Eb", 66, {3, 4}); c.fig = ChordStyle::Alberti8; return c; }
    if (n == "mozart_so333_3") return Classical("Bb", 88, {2, 2});
    // ---- Offenbach, Rossini ----
    if (n == "offenbach_cancan") {
        Cfg c = Galop("G", 168);
        c.activity = 0.75;
        return c;
    }
    if (Starts(n, "rossini_")) {
        // The key comes from the name, and any rossini_ name other than the three listed gets "G".
        Cfg fast = Allegro(n == "rossini_tell" ? "E" : n == "rossini_alger" ? "C" : n == "rossini_barbier" ? "e" : "G", 150, {4, 4});
        fast.forms = "AAK,ABAK,AK";
        fast.activity = 0.6;
        fast.cymbals = true;
        // Both branches name std::vector<Perc> explicitly, because a braced list cannot be an
        // operand of ?: on its own.
        fast.percs = n == "rossini_alger" ? std::vector<Perc>{Perc::BassDrum, Perc::Triangle} : std::vector<Perc>{};
        fast.introQbpm = 60;
        fast.introMeter = {4, 4};
        fast.tag2 = 3;  // the long crescendo
        if (n == "rossini_tell") {
            // The rossini_tell overrides come after the shared defaults. They undo the 60
            // introduction tempo and replace metre, tempo, percussion and forms.
            fast.introQbpm = 0;  // the piece starts with the galop
            fast.meter = {2, 4};
            fast.qbpm = 152;
            fast.percs = {Perc::Galop};
            fast.solo = 42;
            fast.forms = "AABAK,ABAK";
        }
        return fast;
    }
    // ---- Schubert ----
    if (n == "schubert_sy91") { Cfg c = Allegro("C", 150, {2, 2}); c.introQbpm = 66; c.introMeter = {4, 4}; c.solo = 60; return c; }
    if (n == "schubert_sy92") { Cfg c = Slow("a", 88, {2, 4}, 68); c.ofig = ChordStyle::Block; c.ofigProg = 48; c.maxLevel = 2; c.forms = "AABA,ABA"; return c; }
    if (n == "schubert_sy93") return Scherzo("C", 240);
    if (n == "schubert_sy94") { Cfg c = Allegro("C", 180, {2, 4}); c.ofig = ChordStyle::Triplet8; return c; }
    if (Starts(n, "schubert_mm")) {
        const int i = n.back() - '0';
        switch (i) {
        case 1: return Chorale("C", 84, {3, 4});
        case 2: return Nocturne("Ab", 66, {9, 8});
        case 3: { Cfg c = Playful("f", 112, {2, 4}); c.fig = ChordStyle::Repeat8; c.figLegato = 0.45; return c; }
        case 4: { Cfg c = Etude("c#", 100, ChordStyle::Arp16); c.melLo = 40; c.melHi = 55; c.figLo = 56; c.figHi = 76; c.bass = false; return c; }
        case 5: { Cfg c = Dramatic("f", 140, {2, 4}); c.fig = ChordStyle::Block; c.figLegato = 0.5; return c; }
        default: return Chorale("Ab", 66, {3, 4});
        }
    }
    // ---- Schumann ----
    if (Starts(n, "schumann_se")) {
        // "schumann_se" is eleven characters, so substr(11) leaves the number. std::stoi accepts a
        // leading zero, so "schumann_se07" gives 7, and any number outside 1 to 12 gets the
        // Chorale default.
        const int i = std::stoi(n.substr(11));
        switch (i) {
        case 1: { Cfg c = Andante("G", 84, {2, 4}); c.fig = ChordStyle::Triplet8; c.thirds = false; return c; }
        case 2: return Playful("D", 120, {3, 4});
        case 3: { Cfg c = Playful("b", 150, {2, 4}); c.activity = 0.85; c.melLegato = 0.8; return c; }
        case 4: { Cfg c = Andante("D", 76, {2, 4}); c.loud = 0.38; return c; }
        case 5: return Andante("D", 84, {2, 4});
        case 6: { Cfg c = PianoMarch("A", 96, {4, 4}); c.octaves = true; c.fig = ChordStyle::Block; return c; }
        case 7: { Cfg c = Nocturne("F", 60, {4, 4}); c.fig = ChordStyle::Sustain; c.bass = true; c.bassSt = BassStyle::Sustain; c.two = true; c.figLo = 50; c.figHi = 65; return c; }
        case 8: return Andante("F", 80, {2, 4});
        case 9: { Cfg c = Playful("C", 150, {3, 4}); c.syncop = true; c.fig = ChordStyle::Block; return c; }
        case 10: { Cfg c = Andante("g#", 60, {3, 4}); c.syncop = true; return c; }
        case 11: { Cfg c = Playful("G", 100, {2, 4}); c.contrast = 0.22; return c; }
        case 12: return Lullaby("e", 56);
        default: return Chorale("G", 56, {4, 4});
        }
    }
    if (n == "schumann_sy23") return Slow("c", 56, {2, 4}, 68);
    // ---- Smetana, Strauss ----
    if (n == "smetana_moldau") {
        // A 6/8 Allegro with wide broken chords in 52 to 76 and harp; forms drop the K endings.
        Cfg c = Allegro("e", 100, {6, 8});
        c.ofig = ChordStyle::Arp8;
        c.ofigLo = 52;
        c.ofigHi = 76;
        c.activity = 0.35;
        c.harp = true;
        c.forms = "AABA,ABA";
        return c;
    }
    if (n == "straussjf_bdb") {
        // The piece starts with the waltz itself (its opening), without the introduction.
        return OWaltz("D", 165);
    }
    if (n == "straussjf_cs") {
        // Clears the third progression and uses forms in which C follows B.
        Cfg c = Allegro("A", 150, {2, 4});
        c.progC = {};
        c.forms = "ABACK,AABCK,ABAK";
        c.percs = {Perc::Triangle};
        c.cymbals = true;
        return c;
    }
    if (n == "straussjp_mr") {
        Cfg c = OMarch("D", 116, {2, 4});
        c.forms = "AABACAK,AABAK,ABACA";
        return c;
    }
    // ---- Tchaikovsky: ballets ----
    if (n == "tchaikovski_romeo") {
        // Slow with level cap 2, cymbals and harp, and forms that end on B.
        Cfg c = Slow("f#", 66, {4, 4}, 69);
        c.maxLevel = 2;
        c.cymbals = true;
        c.harp = true;
        c.forms = "ABA,AAB,AB";
        return c;
    }
    if (n == "tchaikovski_belle") return OWaltz("Bb", 170);
    if (n == "tchaikovski_cn_da") {
        Cfg c = Slow("g", 72, {3, 8}, 71);
        c.obass = BassStyle::Pedal;
        c.percs = {Perc::Tambourine};
        c.maxLevel = 1;
        return c;
    }
    if (n == "tchaikovski_cn_dc") {
        // Built on the plain Orch base rather than a character: offbeat chords on 45, pizzicato
        // bass, no brass or timpani, and lead and solo set separately, with leadLo set as well.
        Cfg c = Orch("Bb", 120, {4, 4});
        c.ofig = ChordStyle::Offbeat;
        c.ofigProg = 45;
        c.obass = BassStyle::Beats;
        c.solo = 72;
        c.lead = 73;
        c.leadLo = 12;
        c.pizzBass = true;
        c.melLegato = 0.5;
        c.brass = false;
        c.timp = false;
        c.activity = 0.7;
        c.percs = {Perc::Triangle};
        c.forms = "AABA,AAB,ABA";
        return c;
    }
    if (n == "tchaikovski_cn_vf") {
        Cfg c = OWaltz("D", 170);
        c.solo = 60;
        c.introQbpm = 100;
        c.introMeter = {3, 4};
        return c;
    }
    if (n == "tchaikovski_cn_m") {
        Cfg c = OMarch("G", 132, {4, 4});
        c.percs = {Perc::Triangle};
        c.melLegato = 0.7;
        return c;
    }
    if (n == "tchaikovski_cn_dm") {
        Cfg c = Orch("D", 92, {4, 4});
        c.lead = 73;
        c.solo = 73;
        c.ofig = ChordStyle::Offbeat;
        c.ofigProg = 45;
        c.pizzBass = true;
        c.brass = false;
        c.timp = false;
        c.activity = 0.55;
        c.maxLevel = 1;
        c.loud = 0.5;
        c.forms = "AABA,ABA";
        return c;
    }
    if (n == "tchaikovski_cn_t") {
        Cfg c = Galop("G", 150);
        c.percs = {Perc::Tambourine};
        c.forms = "AABAK,ABAK";
        return c;
    }
    if (n == "tchaikovski_cn_dfd") {
        Cfg c = Orch("e", 80, {2, 4});
        c.celesta = true;
        c.lead = 8;
        c.ofig = ChordStyle::Offbeat;
        c.ofigProg = 45;
        c.pizzBass = true;
        c.brass = false;
        c.timp = false;
        c.maxLevel = 1;
        c.loud = 0.5;
        c.melLegato = 0.6;
        c.activity = 0.55;
        c.forms = "AABA,ABA";
        return c;
    }
    if (Starts(n, "tchaikovski_lac")) {
        // "tchaikovski_lac" is fifteen characters, so s is the suffix. It is compared as a string,
        // so "01" matches and "1" would not.
        const std::string s = n.substr(15);
        if (s == "01") { Cfg c = Slow("b", 66, {4, 4}, 68); c.ofigProg = 44; c.harp = true; c.maxLevel = 2; return c; }
        if (s == "02") return OWaltz("A", 170);
        if (s == "03") { Cfg c = Allegro("D", 130, {4, 4}); c.ofig = ChordStyle::Triplet8; return c; }
        if (s == "04") { Cfg c = Allegro("Bb", 120, {2, 4}); c.solo = 73; c.maxLevel = 1; c.ofig = ChordStyle::Offbeat; return c; }
        if (s == "05") { Cfg c = OWaltz("Eb", 150); c.solo = 40; return c; }
        if (s == "06") { Cfg c = Slow("Ab", 66, {4, 4}, 68); c.harp = true; c.maxLevel = 2; return c; }
        // One entry covers the suffix "0708". A Polonaise figure over the Minuet's 3/4, with
        // cymbal percussion.
        if (s == "0708") { Cfg c = Minuet("Bb", 100); c.ofig = ChordStyle::Polonaise; c.percs = {Perc::Cymbal}; c.cymbals = true; c.loud = 0.64; return c; }
        if (s == "09") { Cfg c = Slow("b", 72, {4, 4}, 68); c.ofigProg = 44; c.harp = true; c.maxLevel = 2; return c; }
        if (s == "10" || s == "14") { Cfg c = Slow("b", 66, {4, 4}, 68); c.ofigProg = 44; c.harp = true; c.maxLevel = 2; c.forms = "AB,ABA"; return c; }
        if (s == "11") { Cfg c = Allegro("e", 140, {4, 4}); c.ofig = ChordStyle::Triplet8; c.ofigProg = 44; return c; }
        if (s == "12") { Cfg c = Allegro("C", 120, {2, 4}); c.solo = 73; return c; }
        if (s == "13") { Cfg c = OWaltz("F", 160); c.maxLevel = 1; return c; }
        if (s == "15") return Allegro("C", 150, {2, 4});
        if (s == "16") { Cfg c = OWaltz("A", 160); c.percs = {Perc::Triangle}; return c; }
        if (s == "17") { Cfg c = OMarch("C", 120, {4, 4}); c.percs = {}; return c; }
        if (s == "18") { Cfg c = Allegro("g", 140, {4, 4}); c.ofigProg = 44; c.contrast = 0.18; return c; }
        if (s == "19") { Cfg c = Allegro("F", 120, {2, 4}); c.solo = 68; c.maxLevel = 1; return c; }
        if (s == "19b") { Cfg c = Slow("Eb", 72, {4, 4}, 40); c.harp = true; return c; }
        // Two tempi again: a single slow A section in 2/4 carried by a Galop with tambourine.
        if (s == "20") {
            Cfg slow = Slow("g", 60, {2, 4}, 40);
            slow.forms = "A";
            Cfg fast = Galop("g", 150);
            fast.percs = {Perc::Tambourine};
            fast.forms = "AABA,ABA";
            fast.tag2 = 2;
            fast.slowPart = std::make_shared<Cfg>(slow);
            return fast;
        }
        if (s == "20b") { Cfg c = Slow("g", 66, {4, 4}, 40); c.harp = true; c.forms = "AB,ABA"; return c; }
        if (s == "21") { Cfg c = Minuet("d", 140); c.ofig = ChordStyle::Strum; c.percs = {Perc::Castanets}; c.loud = 0.62; return c; }
        // The meter and tempo lines come after Galop, so this piece is in 6/8 at 180 with the
        // Tarantella figure and solo 56.
        if (s == "22") { Cfg c = Galop("d", 150); c.meter = {6, 8}; c.qbpm = 180; c.ofig = ChordStyle::Tarantella; c.solo = 56; c.percs = {Perc::Tambourine}; return c; }
        if (s == "23") { Cfg c = Minuet("D", 150); c.ofig = ChordStyle::Mazurka; c.dotted = true; c.loud = 0.64; return c; }
        if (s == "24") { Cfg c = Allegro("a", 140, {4, 4}); c.ofigProg = 44; return c; }
        if (s == "25") { Cfg c = Slow("a", 66, {4, 4}, 68); c.harp = true; return c; }
        if (s == "26") { Cfg c = Allegro("d", 132, {4, 4}); c.ofigProg = 44; c.ofig = ChordStyle::Triplet8; return c; }
        if (s == "27") {
            // Orch base with struck chords on 45 and a beat bass in pizzicato. This entry sets
            // figLegato, while the other orchestral entries adjust ofig and ofigProg.
            Cfg c = Orch("f#", 112, {4, 4});
            c.ofig = ChordStyle::Block;
            c.ofigProg = 45;
            c.figLegato = 0.4;
            c.obass = BassStyle::Beats;
            c.pizzBass = true;
            c.lead = 68;
            c.solo = 68;
            c.melLegato = 0.55;
            c.brass = false;
            c.timp = false;
            c.maxLevel = 1;
            c.forms = "AABA,ABA";
            return c;
        }
        { Cfg c = Slow("B", 72, {4, 4}, 68); c.maxLevel = 2; c.cymbals = true; c.harp = true; c.forms = "AAB,ABA"; return c; }
    }
    // ---- Tchaikovsky: the Seasons (piano) ----
    if (n == "tchaikovski_janvier") return Nocturne("A", 72, {3, 4});
    if (n == "tchaikovski_fevrier") return Playful("D", 140, {2, 4});
    if (n == "tchaikovski_mars") { Cfg c = Andante("g", 60, {3, 4}); c.fig = ChordStyle::Sustain; c.melLo = 70; c.melHi = 88; return c; }
    if (n == "tchaikovski_avril") return Waltz("Bb", 120);
    if (n == "tchaikovski_mai") { Cfg c = Andante("G", 60, {4, 4}); c.fig = ChordStyle::Arp8; c.figLo = 43; return c; }
    if (n == "tchaikovski_juin") return Nocturne("g", 60, {4, 4});
    if (n == "tchaikovski_juillet") { Cfg c = PianoMarch("Eb", 104, {4, 4}); c.fig = ChordStyle::Block; return c; }
    if (n == "tchaikovski_aout") { Cfg c = Dramatic("b", 80, {6, 8}); return c; }
    if (n == "tchaikovski_septembre") { Cfg c = Playful("G", 116, {6, 8}); c.octaves = true; c.thirds = true; return c; }
    if (n == "tchaikovski_octobre") { Cfg c = Nocturne("d", 56, {4, 4}); c.thirds = true; return c; }
    if (n == "tchaikovski_novembre") { Cfg c = Andante("E", 76, {4, 4}); c.fig = ChordStyle::Arp8; c.thirds = true; return c; }
    if (n == "tchaikovski_decembre") return Waltz("Ab", 150);
    // ---- Verdi, Wagner ----
    if (n == "verdi_aida2") {
        // A 4/4 march with choir, solo and lead sharing program 56, the bass drum as its only
        // percussion layer, and forms that always end in K.
        Cfg c = OMarch("Ab", 100, {4, 4});
        c.choir = true;
        c.solo = 56;
        c.lead = 56;
        c.percs = {Perc::BassDrum};
        c.loud = 0.66;
        c.forms = "AABAK,ABAK";
        return c;
    }
    if (n == "wagner_mn") {
        // Chorus with held chords, harp, low activity and level cap 2.
        Cfg c = Chorus("Bb", 76, {4, 4});
        c.ofig = ChordStyle::Sustain;
        c.harp = true;
        c.activity = 0.25;
        c.maxLevel = 2;
        c.loud = 0.55;
        c.forms = "ABA,AAB,AB";
        return c;
    }
    // Reached by every name that no test above matched, including names that pass a prefix test
    // but whose suffix has no case.
    throw std::runtime_error("no character for piece " + n);
}

}  // namespace

namespace {

// The pieces composed in a manner of their own, with the key, metre and ensemble they start in.
struct Manner {
    // Key and metre are what StartOf reports for these pieces; the ensemble is handed to
    // PlayOpening in place of a Cfg's.
    std::string key;
    Meter meter;
    Ens ens;
};

// Names with their own composition routine. A value here sends ComposePiece past Lookup;
// std::nullopt leaves the piece to the catalogue.
std::optional<Manner> MannerOf(const std::string& piece) {
    if (Starts(piece, "bach_BWV")) {
        static const char* keys[] = {"C", "c", "C#", "c#", "D", "d", "Eb", "eb", "E", "e", "F", "f",
                                     "F#", "f#", "G", "g", "Ab", "g#", "A", "a", "Bb", "bb", "B", "b"};
        // "bach_BWV" is eight characters, so substr(8) is the catalogue number; std::stoi throws
        // if it does not start with a digit.
        const int bwv = std::stoi(piece.substr(8));
        if (bwv == 775) return Manner{"d", {4, 4}, Ens::Piano};
        if (bwv == 784) return Manner{"a", {4, 4}, Ens::Piano};
        // The table has 24 entries indexed from 846, so it covers 846 to 869: 846 gives "C", 847
        // "c", 857 "f" and 869 "b".
        return Manner{keys[bwv - 846], {4, 4}, Ens::Piano};
    }
    if (piece == "bach_jesus") return Manner{"G", {9, 8}, Ens::Orchestra};
    if (piece == "mozart_aveverum") return Manner{"D", {4, 4}, Ens::Orchestra};
    if (piece == "grieg_pg14") return Manner{"b", {4, 4}, Ens::Orchestra};
    if (piece == "mahler_sy13") return Manner{"d", {4, 4}, Ens::Orchestra};
    return std::nullopt;
}

// The part of a piece in two tempi that it starts with.
const Cfg& FirstPart(const Cfg& c) { return c.slowPart ? *c.slowPart : c; }

}  // namespace

PieceStart StartOf(const std::string& piece) {
    // Manner pieces are answered without Lookup, so they never reach its throw. The metre is
    // formatted as numerator, slash, denominator: {9, 8} gives "9/8".
    if (const auto m = MannerOf(piece)) return {m->key, std::to_string(m->meter.num) + "/" + std::to_string(m->meter.den)};
    // Lookup throws std::runtime_error for an unknown name, and StartOf lets it propagate.
    const Cfg c = Lookup(piece);
    // For a piece in two tempi this is the slow part, which plays first; otherwise it is c itself.
    // The reference lives only as long as the local c.
    const Cfg& f = FirstPart(c);
    // The ?: chain binds to the right. An introduction's metre wins when introQbpm is positive,
    // then the first of meters when that list is non-empty, then meter. beethoven_sy71 therefore
    // reports "4/4" from its introduction, not 6/8.
    const Meter m = f.introQbpm > 0 ? f.introMeter : f.meters.empty() ? f.meter : f.meters.front();
    return {f.key, std::to_string(m.num) + "/" + std::to_string(m.den)};
}

std::vector<uint8_t> ComposePiece(const std::string& piece, double masterDb, double* seconds) {
    // The context is built from the piece name and the song is titled with it, before any
    // composing.
    Ctx cx(piece);
    cx.song.title = piece;
    const std::optional<Manner> manner = MannerOf(piece);
    // cfg is declared at function scope so that FirstPart's reference taken further down stays
    // valid after the else branch ends.
    std::optional<Cfg> cfg;
    if (manner) {
        if (Starts(piece, "bach_BWV")) {
            const int bwv = std::stoi(piece.substr(8));
            // The two catalogue numbers in MannerOf's special cases are composed as inventions in
            // their own key; every other number gets a prelude and fugue in the table's key.
            if (bwv == 775 || bwv == 784) ComposeInvention(cx, manner->key);
            else ComposePreludeFugue(cx, manner->key);
        } else if (piece == "bach_jesus") {
            ComposeChoralePrelude(cx);
        } else if (piece == "mozart_aveverum") {
            ComposeMotet(cx);
        } else if (piece == "grieg_pg14") {
            ComposeOstinato(cx);
        } else {
            // Reached only by mahler_sy13, the one name MannerOf accepts that none of the tests
            // above catches.
            ComposeRound(cx);
        }
    } else {
        cfg = Lookup(piece);
        const Cfg& c = *cfg;
        // The key string is parsed once and stored both in the context and in the song, so later
        // steps and the opening can read it from cx.song.key.
        cx.key = ParseKey(c.key);
        cx.song.key = cx.key;
        // A Cfg carrying slowPart is composed in two tempi, slow part first and fast part after;
        // any other goes to ComposeGeneric.
        if (c.slowPart) ComposeTwoTempi(cx, *c.slowPart, c);
        else ComposeGeneric(cx, c);
    }
    // A work with an opening of its own plays it first; the generator's music follows.
    if (const Opening* o = FindOpening(piece)) {
        // The opening gets its own context under a derived name but keeps the piece title. Its key
        // is copied from the composed song, so this step must follow composition.
        Ctx ox(piece + "/opening");
        ox.song.title = piece;
        ox.song.key = cx.song.key;
        // c is null on the Manner path, where the ensemble comes from the Manner. On the other
        // path cfg always holds a value, so c->ens and FirstPart read a real Cfg.
        const Cfg* c = cfg ? &FirstPart(*cfg) : nullptr;
        PlayOpening(ox, *o, manner ? manner->ens : c->ens, c);
        // The composed song is moved into JoinContinuation after the opening, and the joined
        // result is moved back into cx.song, so the velocity, channel and level steps work on both
        // together.
        JoinContinuation(ox.song, std::move(cx.song), 86);
        cx.song = std::move(ox.song);
    }
    // The General MIDI piano sounds much softer than the orchestra: its touch is kept in the
    // upper part of the velocity range, where its shading still shows.
    for (Part& p : cx.song.parts)
        if (p.prog == 0 && p.ch != 9)
            for (Note& n : p.notes) n.v = std::clamp(int(40 + n.v * 0.7), 1, 127);
    // The loop just above remaps piano velocities as 40 + 0.7·v, truncated and clamped: 100
    // becomes 110, 0 becomes 40, and 127 gives 128, clamped to 127. It reads each part's ch as it
    // stands before channels are assigned here.
    cx.song.assignChannels();
    // Levels are balanced against masterDb after channels are assigned and velocities remapped, so
    // both inform the result.
    BalanceLevel(cx.song, masterDb);
    // seconds is optional; a null pointer skips it. Otherwise it receives the song's length up to
    // its end time.
    if (seconds) *seconds = cx.song.seconds(cx.song.end);
    // The finished song is serialised by WriteSmf, and its bytes are returned to the caller.
    return WriteSmf(cx.song);
}

}  // namespace mg
