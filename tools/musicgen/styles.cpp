/*
 * Turns a style configuration into a finished arrangement in three steps that ComposeGeneric runs
 * in order: MakeThemes builds lettered themes, ChooseForm picks the string of section letters
 * whose duration best fits the target and lays it into the song, then ArrangePiano or
 * ArrangeOrchestra writes the parts section by section. Every step draws from the same cx.rng, and
 * the song in cx collects the parts. Any change to the order of calls or to which random draws
 * happen changes every later choice for the same seed.
 */
#include "styles.h"

#include <algorithm>
#include <cmath>

#include "styles_common.h"

namespace mg {

namespace {

// Added to the offsets of the piano's melody, chords and main bass; the thirds, the lower melody
// octave and the lower bass octave do not get it.
constexpr double kPianoLift = 0.14;

// Copies the Cfg fields that all themes share; phrases stay empty and each caller fills them and
// overrides what it needs.
ThemeSpec BaseSpec(const Cfg& c, Key key) {
    ThemeSpec s;
    s.key = key;
    s.meter = c.meter;
    s.meters = c.meters;
    s.activity = c.activity;
    s.dotted = c.dotted;
    s.triplets = c.triplets;
    s.syncop = c.syncop;
    s.leap = c.leap;
    s.lo = c.melLo;
    s.hi = c.melHi;
    s.height = c.height;
    return s;
}

}  // namespace

Themes MakeThemes(Ctx& cx, const Cfg& c) {
    Themes th;
    const Key key = cx.key;
    const bool minor = key.minor;
    Rng& r = cx.rng;
    {
        ThemeSpec s = BaseSpec(c, key);
        if (!c.progA.empty()) {
            s.phrases = c.progA;
        } else {
            const std::string open = ProgOpen(minor, r, c.two);
            // The answer is derived from the opening, so the two phrases are made as a pair.
            s.phrases = {open, ProgAnswer(open, minor, r)};
        }
        th.t['A'] = MakeTheme(s, r);
    }
    {
        ThemeSpec s = BaseSpec(c, key);
        // One coin flip moves activity up or down by 0.12: 0.5 becomes 0.62 or 0.38, and 0.9 going
        // up is held at 0.95. The flip is drawn even when progB is given.
        s.activity = std::clamp(c.activity + (r.chance(0.5) ? 0.12 : -0.12), 0.05, 0.95);
        // Height 0.75 plus 0.1 is held at 0.8.
        s.height = std::clamp(c.height + 0.1, 0.2, 0.8);
        s.phrases = !c.progB.empty() ? c.progB : std::vector<std::string>{ProgContrast(minor, r), ProgRetransition(minor, r)};
        th.t['B'] = MakeTheme(s, r);
    }
    {
        // The trio: in the subdominant (major) or the relative major (minor).
        const Key k2 = minor ? key.relative(3, false) : key.relative(5, false);
        ThemeSpec s = BaseSpec(c, k2);
        s.activity = std::clamp(c.activity - 0.1, 0.05, 0.9);
        if (!c.progC.empty()) {
            s.phrases = c.progC;
        } else {
            // The trio's progressions are always drawn as major, to match its major key k2.
            const std::string open = ProgOpen(false, r, c.two);
            s.phrases = {open, ProgAnswer(open, false, r)};
        }
        th.t['C'] = MakeTheme(s, r);
    }
    {
        ThemeSpec s = BaseSpec(c, key);
        // Only a floor, no ceiling: activity 0.3 gives 0.1, and 0.8 gives 0.55.
        s.activity = std::max(0.1, c.activity - 0.25);
        s.cadenceRest = false;
        // Exactly one coin flip is drawn in either mode.
        s.phrases = {minor ? (r.chance(0.5) ? "iv | cad V7 | i | i" : "VI | iio6 V7 | i | i")
                           : (r.chance(0.5) ? "IV | cad V7 | I | I" : "I IV | ii6 V7 | I | I")};
        th.t['K'] = MakeTheme(s, r);
    }
    if (c.introQbpm > 0) {
        ThemeSpec s = BaseSpec(c, key);
        s.meter = c.introMeter;
        // The intro keeps the single introMeter; clearing meters drops any metre list copied from
        // the Cfg.
        s.meters.clear();
        s.activity = 0.25;
        s.dotted = true;
        s.phrases = {!c.introProg.empty() ? c.introProg : minor ? "i | iv | V | V" : "I | IV | V7 | V"};
        th.t['I'] = MakeTheme(s, r);
    }
    return th;
}

// c.forms is a comma-separated list of letter strings; "ABA, ABACA" yields "ABA" and "ABACA",
// spaces dropped and empty entries skipped. Letters with no theme are skipped. If the list is
// empty the result is empty.
std::vector<Section> ChooseSections(const Cfg& c, const Themes& th, double target) {
    std::vector<std::string> forms;
    {
        std::string cur;
        // The appended comma flushes the last entry.
        for (char ch : c.forms + ",") {
            if (ch == ',') {
                if (!cur.empty()) forms.push_back(cur);
                cur.clear();
            } else if (ch != ' ') {
                cur += ch;
            }
        }
    }
    std::vector<Section> best;
    double bestScore = 1e9;
    for (size_t fi = 0; fi < forms.size(); ++fi) {
        Layout L;
        // The intro is prepended to every candidate, so it counts toward each duration.
        const std::string form = (c.introQbpm > 0 ? "I" : "") + forms[fi];
        int countA = 0;
        for (char ch : form) countA += ch == 'A';
        int seenA = 0;
        for (size_t i = 0; i < form.size(); ++i) {
            const char ch = form[i];
            auto it = th.t.find(ch);
            if (it == th.t.end()) continue;
            Section s;
            s.th = &it->second;
            s.qbpm = ch == 'I' ? c.introQbpm : c.qbpm;
            s.tag = std::string(1, ch);
            const double lo = c.loud - c.contrast, hi = c.loud + c.contrast;
            switch (ch) {
            case 'A':
                ++seenA;
                // With a single A, the first-A case wins, so it gets loud rather than hi. In
                // "ABACA" the A's get loud, loud plus half the contrast, then hi; the first is
                // capped at level 1.
                s.level = seenA == 1 ? std::min(1, c.maxLevel) : c.maxLevel;
                s.dyn = seenA == 1 ? c.loud : seenA == countA ? hi : c.loud + c.contrast / 2;
                // A middle A that comes before any B stays at level 1 or below when there are more
                // than two A's: in "AABA" the second A sits at index 1 and B at 2. With no B, find
                // returns npos, which is larger than any index.
                if (seenA == 2 && countA > 2 && form.find('B') > i) s.level = std::min(1, c.maxLevel);
                // Tag2 3 makes every A from the second on full level and loudest, and marks it
                // "cresc".
                if (c.tag2 == 3 && seenA >= 2) {
                    s.level = c.maxLevel;
                    s.dyn = hi;
                    s.tag += "cresc";
                }
                break;
            case 'B': s.level = 0; s.dyn = lo; break;
            case 'C': s.level = std::min(1, c.maxLevel); s.dyn = c.loud - c.contrast / 2; break;
            case 'K': s.level = c.maxLevel; s.dyn = hi; break;
            case 'I': s.level = 0; s.dyn = lo; break;
            default: break;
            }
            L.secs.push_back(s);
        }
        const double d = Duration(L);
        // Target 120 with duration 60: 60 off, plus (72 minus 60) times 4 for falling under 60
        // percent, giving 108 before the order penalty. Duration 200: 80 plus (200 minus 180)
        // times 4, giving 160.
        double score = std::abs(d - target);
        if (d < target * 0.6) score += (target * 0.6 - d) * 4;
        if (d > target * 1.5) score += (d - target * 1.5) * 4;
        score += double(fi) * 3;  // earlier forms are preferred
        // Strict less-than keeps the earlier form on a tie.
        if (score < bestScore) {
            bestScore = score;
            best = L.secs;
        }
    }
    return best;
}

Layout ChooseForm(Ctx& cx, const Cfg& c, const Themes& th) {
    Layout L;
    L.secs = ChooseSections(c, th, c.target);
    // The layout is built into the song only after FitTempo has adjusted it.
    FitTempo(L, 31, 88);
    L.build(cx.song);
    return L;
}

namespace {

// The part of that name, made when it is first asked for.
int Get(Song& S, const std::string& name, int prog, int vol, int pan, int rev, int share = -1) {
    // Returns the first part with that name; when one exists, the program, volume, pan, reverb and
    // share arguments are ignored.
    for (size_t i = 0; i < S.parts.size(); ++i)
        if (S.parts[i].name == name) return int(i);
    return S.add(name, prog, vol, pan, rev, share);
}

}  // namespace

// Arranges sections from through to minus one; a negative to means through the last section.
void ArrangePiano(Ctx& cx, const Cfg& c, Layout& L, int from, int to) {
    Song& S = cx.song;
    Rng& r = cx.rng;
    const int rh = Get(S, "Piano (main droite)", 0, 127, 70, 40);
    const int lh = Get(S, "Piano (main gauche)", 0, 127, 58, 40, rh);
    if (to < 0) to = int(L.secs.size());
    for (int si = from; si < to; ++si) {
        const Section& s = L.secs[size_t(si)];
        // The General MIDI piano is a quiet instrument: it plays near the top of its range.
        const double soft = (s.level == 0 ? -0.05 : 0) + kPianoLift;
        Melody(S, rh, L, s.t0, s.t1, 0, 0.04 + soft, c.melLegato, r);
        // The texture thickens with level: thirds from level 1, the melody an octave lower from
        // level 2.
        if (c.thirds && s.level >= 1) Harmonize(S, rh, L, s.t0, s.t1, 0, -0.1, r);
        if (c.octaves && s.level >= 2) Melody(S, rh, L, s.t0, s.t1, -12, -0.1, c.melLegato, r);
        Chords(S, lh, L, s.t0, s.t1, c.fig, c.figVoices, c.figLo, c.figHi, -0.12 + soft, r, c.figLegato);
        if (c.bass) {
            Bass(S, lh, L, s.t0, s.t1, c.bassSt, c.bassLo, c.bassHi, -0.06 + soft, r);
            // The lower bass octave needs both bassOct and level 1 or more, and only when the bass
            // plays at all.
            if (c.bassOct && s.level >= 1) Bass(S, lh, L, s.t0, s.t1, c.bassSt, c.bassLo - 12, c.bassHi - 12, -0.12, r);
        }
        if (c.pedal) Pedal(S, lh, L, s.t0, s.t1);
    }
}

void ArrangeOrchestra(Ctx& cx, const Cfg& c, Layout& L, int from, int to) {
    Song& S = cx.song;
    Rng& r = cx.rng;
    const bool strings = c.ens == Ens::Strings;
    const bool baroque = c.ens == Ens::Baroque;
    // The part that carries the tune: violins unless the work gives it to another instrument.
    const char* leadName = strings ? "Violons I" : "Violons";
    // Maps the lead's program to its part name; any other program keeps the violins' name.
    switch (c.lead) {
    case 8: leadName = "Célesta"; break;
    case 40: leadName = "Violon solo"; break;
    case 45: leadName = "Violons pizz."; break;
    case 56: leadName = "Trompettes"; break;
    case 68: leadName = "Hautbois"; break;
    case 73: leadName = "Flûtes"; break;
    default: break;
    }
    const int vn = Get(S, leadName, c.lead, 100, 52, 50);
    const int fig = Get(S, c.ofigProg == 45 ? "Cordes pizz." : c.ofigProg == 44 ? "Cordes tremolo" : c.ofigProg == 49 ? "Cordes tenues" : "Violons II et altos", c.ofigProg, 88, 76, 50);
    const int vc = Get(S, c.pizzBass ? "Violoncelles pizz." : "Violoncelles", c.pizzBass ? 45 : 42, 96, 84, 45);
    const int cb = Get(S, "Contrebasses", 43, 92, 90, 45);
    int fl = -1, ob = -1, cl = -1, bn = -1, hn = -1, tp = -1, tb = -1, tim = -1, hp = -1, ch = -1, ch2 = -1, org = -1, solo = -1, cel = -1,
        cont = -1, dr = -1;
    // A strings ensemble gets none of these parts; their indices stay -1 and every later use
    // checks for that.
    if (!strings) {
        if (c.winds || baroque) {
            fl = Get(S, "Flûtes", 73, 88, 44, 50);
            ob = Get(S, "Hautbois", 68, 90, 60, 50);
        }
        if (c.winds && !baroque) {
            cl = Get(S, "Clarinettes", 71, 86, 68, 50);
            bn = Get(S, "Bassons", 70, 86, 72, 45);
        }
        if (c.brass) {
            hn = Get(S, "Cors", 60, 84, 40, 55);
            tp = Get(S, "Trompettes", 56, 80, 66, 50);
            if (!baroque) tb = Get(S, "Trombones", 57, 76, 88, 50);
        }
        if (c.timp) tim = Get(S, "Timbales", 47, 92, 64, 45);
        if (c.harp) hp = Get(S, "Harpe", 46, 90, 36, 55);
        if (c.choir) {
            ch = Get(S, "Chœur (mélodie)", c.choirProg, 96, 64, 60);
            ch2 = Get(S, "Chœur", 52, 84, 64, 60);
        }
        if (c.organ) org = Get(S, "Orgue", 19, 72, 64, 60);
        if (c.celesta) cel = Get(S, "Célesta", 8, 100, 60, 50);
        if (baroque) cont = Get(S, "Clavecin", 6, 88, 56, 40);
        if (!c.percs.empty() || c.cymbals) dr = S.addDrums("Percussions", 90);
    }
    // A separate soloist part is made only when the solo program has no wind or horn part of its
    // own and differs from the lead.
    const bool soloOwn = c.solo != 68 && c.solo != 73 && c.solo != 71 && c.solo != 70 && c.solo != 60 && c.solo != c.lead;
    if (soloOwn && !strings) solo = Get(S, "Soliste", c.solo, 100, 60, 55);
    // Falls back to the violins when the matching part was not made; with a celesta, the celesta
    // always takes the solo.
    auto soloPart = [&]() -> int {
        if (strings) return vn;
        if (c.celesta) return cel;
        switch (c.solo) {
        case 68: return ob >= 0 ? ob : vn;
        case 73: return fl >= 0 ? fl : vn;
        case 71: return cl >= 0 ? cl : vn;
        case 70: return bn >= 0 ? bn : vn;
        case 60: return hn >= 0 ? hn : vn;
        default: return solo >= 0 ? solo : vn;
        }
    };
    const int leadShift = c.leadLo;
    if (to < 0) to = int(L.secs.size());
    for (int si = from; si < to; ++si) {
        const Section& s = L.secs[size_t(si)];
        const int lv = s.level;
        // The tune.
        if (lv == 0) {
            const int sp = soloPart();
            // Horn and bassoon play the tune an octave lower.
            Melody(S, sp, L, s.t0, s.t1, sp == hn || sp == bn ? -12 : 0, 0.08, c.melLegato, r);
        } else {
            Melody(S, vn, L, s.t0, s.t1, leadShift, lv >= 2 ? 0.04 : 0.02, c.melLegato, r);
            // The 40 percent draw happens only with a flute part below level 2, and even when
            // fluteOctave is false, so these conditions steer the random stream.
            if (fl >= 0 && (lv >= 2 || r.chance(0.4)) && c.fluteOctave) Melody(S, fl, L, s.t0, s.t1, 12 + leadShift, -0.06, c.melLegato, r);
            if (ob >= 0 && lv >= 2) Melody(S, ob, L, s.t0, s.t1, leadShift, -0.08, c.melLegato, r);
            if (cl >= 0 && lv == 1 && r.chance(0.5)) Harmonize(S, cl, L, s.t0, s.t1, leadShift, -0.12, r);
            if (strings && lv >= 2) Harmonize(S, fig, L, s.t0, s.t1, leadShift, -0.1, r);
        }
        if (ch >= 0 && lv >= 1) Melody(S, ch, L, s.t0, s.t1, 0, -0.02, 0.97, r);
        if (ch2 >= 0 && lv >= 1) Chords(S, ch2, L, s.t0, s.t1, ChordStyle::Sustain, 3, 55, 70, -0.12, r);
        // The accompaniment.
        const double figOff = lv == 0 ? -0.14 : lv == 1 ? -0.1 : -0.05;
        Chords(S, fig, L, s.t0, s.t1, c.ofig, c.ofigVoices, c.ofigLo, c.ofigHi, figOff, r);
        if (hp >= 0 && lv <= 1) Chords(S, hp, L, s.t0, s.t1, ChordStyle::Harp, 4, 43, 72, -0.1, r);
        if (cont >= 0) Chords(S, cont, L, s.t0, s.t1, ChordStyle::Block, 3, 52, 69, -0.16, r, 0.6);
        if (org >= 0) {
            Chords(S, org, L, s.t0, s.t1, ChordStyle::Sustain, 3, 52, 67, -0.2, r);
            Bass(S, org, L, s.t0, s.t1, BassStyle::Sustain, 36, 50, -0.2, r);
        }
        // The bass.
        const BassStyle bs = baroque ? BassStyle::Walking : c.obass;
        Bass(S, vc, L, s.t0, s.t1, bs, 38, 55, lv == 0 ? -0.1 : -0.04, r, c.pizzBass ? 0.5 : 0.92);
        // Double basses join from level 1, or always in a strings ensemble.
        if (lv >= 1 || strings) Bass(S, cb, L, s.t0, s.t1, bs == BassStyle::Walking ? BassStyle::Beats : bs, 28, 43, -0.08, r, 0.85);
        // Winds and brass fill in the harmony.
        if (lv >= 1 && cl >= 0) Inner(S, cl, L, s.t0, s.t1, 57, 72, -0.14, r);
        if (lv >= 2 && bn >= 0) Inner(S, bn, L, s.t0, s.t1, 43, 58, -0.12, r);
        if (lv >= 1 && hn >= 0) Inner(S, hn, L, s.t0, s.t1, 53, 67, lv >= 2 ? -0.1 : -0.16, r);
        if (lv >= 2 && tp >= 0) Inner(S, tp, L, s.t0, s.t1, 62, 74, -0.2, r);
        if (lv >= 2 && tb >= 0) Chords(S, tb, L, s.t0, s.t1, ChordStyle::Sustain, 3, 45, 62, -0.24, r);
        if (tim >= 0 && lv >= 1) Timpani(S, tim, L, s.t0, s.t1, lv >= 2, -0.06, r);
        if (dr >= 0) {
            // Triangle and castanets play even in level 0 sections; other percussion waits for
            // level 1.
            for (Perc p : c.percs)
                if (lv >= 1 || p == Perc::Triangle || p == Perc::Castanets) Drums(S, dr, L, s.t0, s.t1, p, lv >= 2 ? -0.05 : -0.12, r);
            if (c.cymbals && lv >= 2) Drums(S, dr, L, s.t0, s.t1, Perc::Cymbal, -0.05, r);
        }
    }
}

void ComposeGeneric(Ctx& cx, const Cfg& c) {
    // Themes come before the form and the form before the arrangement, since each reads the
    // previous result.
    Themes th = MakeThemes(cx, c);
    Layout L = ChooseForm(cx, c, th);
    if (c.ens == Ens::Piano) ArrangePiano(cx, c, L);
    else ArrangeOrchestra(cx, c, L);
}

}  // namespace mg
