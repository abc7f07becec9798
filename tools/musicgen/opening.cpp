/*
 * Parses the text notation of a work's opening (metre, melody, bass, inner voice, harmony, figure)
 * into timed notes, then plays them into a Song as one laid-out section and splices a separately
 * generated continuation after it. ParseOpening checks every voice and the harmony against one
 * another before anything is played, so PlayOpening works only on consistent, equal-length voices.
 * Openings() joins two static tables once; FindOpening and OpeningsList read that single copy.
 * JoinContinuation runs last: it appends a second Song's tempo, metre, marks, parts, notes and
 * controllers after the first Song's end, trimming the continuation to fit a time limit.
 */
#include "opening.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include "styles_common.h"

namespace mg {

namespace {

// Starts with one empty bar, so text without '|' is a single bar and empty text gives one empty
// bar, which ParseVoice then rejects.
std::vector<std::string> SplitBars(std::string_view text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '|') out.emplace_back();
        else out.back() += c;
    }
    // A line that ends with '|' has no empty bar after it.
    if (out.size() > 1 && out.back().find_first_not_of(" \t\n") == std::string::npos) out.pop_back();
    return out;
}

std::vector<std::string> Tokens(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    std::string x;
    while (in >> x) w.push_back(x);
    return w;
}

// Every parse error names its 1-based bar and, if given, the offending token, e.g. "bar 3 (X4):
// unknown note".
[[noreturn]] void Fail(int bar, const std::string& token, const std::string& why) {
    throw std::runtime_error("bar " + std::to_string(bar) + (token.empty() ? "" : " (" + token + ")") + ": " + why);
}

// "8.", "4t", "16" -> ticks; 0 when the text is not a duration.
int Duration(std::string_view s) {
    // Reads the leading number, which must be a power of two from 1 to 32; each dot adds half of
    // the previous addition. "8." gives kPpq/2 + kPpq/4, "4.." gives kPpq + kPpq/2 + kPpq/4.
    size_t i = 0;
    int v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    if (v != 1 && v != 2 && v != 4 && v != 8 && v != 16 && v != 32) return 0;
    int d = 4 * kPpq / v, add = d;
    while (i < s.size() && s[i] == '.') {
        add /= 2;
        d += add;
        ++i;
    }
    // A trailing 't' takes two thirds of the (possibly dotted) length: "4t" gives 2*kPpq/3,
    // rounded down by integer division.
    if (i < s.size() && s[i] == 't') {
        d = d * 2 / 3;
        ++i;
    }
    // Any leftover character, such as "4x" or "t" before a dot, makes the whole text invalid.
    return i == s.size() ? d : 0;
}

// "F#5" -> 78; -1 when the text is not a pitch.
int Pitch(std::string_view s) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') return -1;
    // Letter offsets from C, so any number of '#' or 'b' may follow: "Cb4" gives 0 - 1 + 60 = 59.
    int p = base[s[0] - 'A'];
    size_t i = 1;
    while (i < s.size() && (s[i] == '#' || s[i] == 'b')) p += s[i++] == '#' ? 1 : -1;
    // Exactly one octave digit must close the text, so octaves run 0 to 9 and "C10" is rejected.
    if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
    // Octave n starts at 12*(n+1): "F#5" is 5 + 1 + 72 = 78, and C0 is 12.
    return p + 12 * (s[i] - '0' + 1);
}

}  // namespace

Meter ParseMeter(std::string_view text) {
    Meter m;
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) throw std::runtime_error("metre without '/': " + std::string(text));
    // atoi yields 0 for non-numeric text, which the range check below then rejects.
    m.num = std::atoi(std::string(text.substr(0, slash)).c_str());
    m.den = std::atoi(std::string(text.substr(slash + 1)).c_str());
    if (m.num < 1 || m.num > 16 || (m.den != 2 && m.den != 4 && m.den != 8))
        throw std::runtime_error("unknown metre " + std::string(text));
    return m;
}

// Time t and the current duration carry over from token to token and from bar to bar, so "C4:8 D4
// E4" gives three eighths; the first note defaults to a quarter (kPpq). When bars is non-null, it
// receives the bar count.
std::vector<Note> ParseVoice(std::string_view text, const Meter& m, int* bars) {
    const auto barTexts = SplitBars(text);
    std::vector<Note> out;
    std::vector<Note> prevBar;
    int t = 0, dur = kPpq;
    bool tie = false;
    for (size_t bi = 0; bi < barTexts.size(); ++bi) {
        const int bar = int(bi) + 1;
        const int t0 = t;
        auto toks = Tokens(barTexts[bi]);
        // A bar holding only "%" copies the previous bar one bar later; prevBar is shifted too, so
        // a run of "%" keeps repeating the same bar.
        if (toks.size() == 1 && toks[0] == "%") {
            if (bi == 0) Fail(bar, "%", "nothing to repeat");
            for (Note n : prevBar) {
                n.t += m.barTicks();
                out.push_back(n);
            }
            for (Note& n : prevBar) n.t += m.barTicks();
            t += m.barTicks();
            continue;
        }
        if (toks.empty()) Fail(bar, "", "empty bar");
        // A final token "*n" (n 2 to 8, one digit) repeats the bar's other tokens n times; the
        // sticky duration means an explicit ":8" in the first token applies to every copy.
        if (toks.size() > 1 && toks.back().size() == 2 && toks.back()[0] == '*') {
            const int times = toks.back()[1] - '0';
            if (times < 2 || times > 8) Fail(bar, toks.back(), "unknown repeat");
            const std::vector<std::string> once(toks.begin(), toks.end() - 1);
            toks.clear();
            for (int k = 0; k < times; ++k) toks.insert(toks.end(), once.begin(), once.end());
        }
        for (std::string tok : toks) {
            const std::string whole = tok;
            // A '~' marks this token as tied into the next one; the flag takes effect only when
            // the next token is read.
            const bool tieNext = !tok.empty() && tok.back() == '~';
            if (tieNext) tok.pop_back();
            const size_t colon = tok.find(':');
            if (colon != std::string::npos) {
                // "E4:8." sets the duration for this token and every later token until another
                // colon appears.
                dur = Duration(std::string_view(tok).substr(colon + 1));
                if (dur == 0) Fail(bar, whole, "unknown duration");
                tok.resize(colon);
            }
            std::vector<int> pitches;
            // "r" is a rest with no pitches but still advances time; "C4+E4+G4" is a chord, and
            // each pitch becomes its own note.
            if (tok != "r") {
                std::string_view rest = tok;
                while (true) {
                    const size_t plus = rest.find('+');
                    const int p = Pitch(rest.substr(0, plus));
                    if (p < 0) Fail(bar, whole, "unknown note");
                    pitches.push_back(p);
                    if (plus == std::string_view::npos) break;
                    rest = rest.substr(plus + 1);
                }
            }
            for (int p : pitches) {
                // A tied note lengthens the one before (which may lie in the bar before).
                bool held = false;
                // Under a tie, only an earlier note of the same pitch ending exactly at t is
                // lengthened; a chord pitch with no such note starts fresh.
                if (tie)
                    for (auto it = out.rbegin(); it != out.rend() && !held; ++it)
                        if (it->t + it->d == t && it->p == p) {
                            it->d += dur;
                            held = true;
                        }
                if (!held) out.push_back({t, dur, p, 0});
            }
            tie = tieNext;
            t += dur;
        }
        // Each bar must fill the metre exactly; a repeated "%" bar is exempt because it copies an
        // already checked bar.
        if (t - t0 != m.barTicks())
            Fail(bar, "", "lasts " + std::to_string(t - t0) + " ticks, the metre " + std::to_string(m.barTicks()));
        // Only notes starting in this bar are kept for "%", so a note tied in from the bar before
        // is not copied.
        std::vector<Note> here;
        for (const Note& n : out)
            if (n.t >= t0) here.push_back(n);
        prevBar = here;
    }
    if (bars) *bars = int(barTexts.size());
    return out;
}

// Optional fields (inner, harmony, figure) are C strings that count as absent when empty. Voice
// errors are prefixed with the voice name so the message reads e.g. "bass bar 2: empty bar".
ParsedOpening ParseOpening(const Opening& o) {
    ParsedOpening po;
    po.key = ParseKey(o.key);
    po.meter = ParseMeter(o.metre);
    // The tempo is checked before any voice is parsed, so a bad tempo is reported even when the
    // voices are also wrong.
    if (o.tempo < 20 || o.tempo > 300) throw std::runtime_error("tempo out of range");
    int nm = 0, nb = 0;
    try {
        po.melody = ParseVoice(o.melody, po.meter, &nm);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("melody ") + e.what());
    }
    try {
        po.bass = ParseVoice(o.bass, po.meter, &nb);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("bass ") + e.what());
    }
    if (nm != nb) throw std::runtime_error("the melody has " + std::to_string(nm) + " bars, the bass " + std::to_string(nb));
    po.bars = nm;
    if (*o.inner) {
        int ni = 0;
        try {
            po.inner = ParseVoice(o.inner, po.meter, &ni);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("inner voice ") + e.what());
        }
        if (ni != nm) throw std::runtime_error("the inner voice has " + std::to_string(ni) + " bars, the melody " + std::to_string(nm));
    }
    if (*o.harmony) {
        // Harmony bars are stored as raw text but each numeral is first checked against the key;
        // "-" tokens are skipped by that check.
        for (const std::string& b : SplitBars(o.harmony)) {
            if (Tokens(b).empty()) throw std::runtime_error("harmony: empty bar");
            for (const std::string& w : Tokens(b))
                if (w != "-") Roman(w, po.key);  // throws on an unknown numeral
            po.harmony.push_back(b);
        }
        if (int(po.harmony.size()) != po.bars)
            throw std::runtime_error("the harmony has " + std::to_string(po.harmony.size()) + " bars, the melody " + std::to_string(po.bars));
    }
    // A figure is played from the harmony chords, so it cannot stand alone.
    if (*o.figure && po.harmony.empty()) throw std::runtime_error("a figure without harmony");
    return po;
}

std::span<const Opening> Openings() {
    // Built on first call only, and the span stays valid afterwards because it points into this
    // static vector.
    static const std::vector<Opening> all = [] {
        std::vector<Opening> v(OpeningsAToL().begin(), OpeningsAToL().end());
        v.insert(v.end(), OpeningsMToW().begin(), OpeningsMToW().end());
        return v;
    }();
    return all;
}

std::string OpeningsList() {
    std::string out =
        "Brevandor : les musiques qui commencent par leur œuvre\n\n"
        "Les musiques du programme sont des arrangements synthétisés. Celles-ci jouent d'abord le début\n"
        "de leur œuvre (sa mélodie, sa basse et son accompagnement, sur ses instruments), puis continuent\n"
        "dans le même style :\n\n";
    for (const Opening& o : Openings()) out += std::string("- ") + o.work + "\n";
    return out;
}

// Linear match on the piece name; the pointer refers into the static table, or is null when
// nothing matches.
const Opening* FindOpening(std::string_view piece) {
    for (const Opening& o : Openings())
        if (piece == o.piece) return &o;
    return nullptr;
}

namespace {

// Unknown figure names throw instead of falling back to a default style.
ChordStyle FigureStyle(std::string_view f) {
    static const std::map<std::string_view, ChordStyle> styles = {
        {"sustain", ChordStyle::Sustain},   {"offbeat", ChordStyle::Offbeat},       {"waltz", ChordStyle::Waltz},
        {"repeat8", ChordStyle::Repeat8},   {"triplet8", ChordStyle::Triplet8},     {"alberti8", ChordStyle::Alberti8},
        {"alberti16", ChordStyle::Alberti16}, {"arp8", ChordStyle::Arp8},           {"arptriplet", ChordStyle::ArpTriplet},
        {"arp16", ChordStyle::Arp16},       {"harp", ChordStyle::Harp},             {"strum", ChordStyle::Strum},
        {"habanera", ChordStyle::Habanera}, {"polonaise", ChordStyle::Polonaise},   {"mazurka", ChordStyle::Mazurka},
        {"afterbeat", ChordStyle::Afterbeat}, {"tarantella", ChordStyle::Tarantella}, {"block", ChordStyle::Block}};
    const auto it = styles.find(f);
    if (it == styles.end()) throw std::runtime_error("unknown figure " + std::string(f));
    return it->second;
}

struct Instrument {
    const char* name;
    int prog;
};

// The tune's instrument, named as the arrangers name their parts so that the continuation
// goes on in the same parts.
Instrument LeadOf(std::string_view lead, Ens ens) {
    static const std::map<std::string_view, Instrument> by = {
        {"piano", {"Piano (main droite)", 0}},   {"violons", {"Violons", 48}},         {"violons I", {"Violons I", 48}},
        {"hautbois", {"Hautbois", 68}},          {"flûte", {"Flûtes", 73}},            {"clarinette", {"Clarinettes", 71}},
        {"basson", {"Bassons", 70}},             {"cor", {"Cors", 60}},                {"trompette", {"Trompettes", 56}},
        {"trombone", {"Trombones", 57}},         {"violoncelle", {"Violoncelles", 42}}, {"cor anglais", {"Cor anglais", 69}},
        {"célesta", {"Célesta", 8}},             {"chœur", {"Chœur (mélodie)", 52}},   {"violon solo", {"Violon solo", 40}},
        {"pizz", {"Violons pizz.", 45}},         {"contrebasse", {"Contrebasse solo", 43}}, {"orgue", {"Orgue", 19}},
        {"clavecin", {"Clavecin", 6}},           {"harpe", {"Harpe", 46}},             {"soprano", {"Chœur (sopranos)", 52}},
        {"timbales", {"Timbales", 47}},          {"violoncelles pizz", {"Violoncelles pizz.", 45}}};
    // With no lead given, piano openings use the right hand, string ensembles "Violons I", and all
    // other ensembles "Violons".
    if (lead.empty()) {
        switch (ens) {
        case Ens::Piano: return by.at("piano");
        case Ens::Strings: return by.at("violons I");
        default: return by.at("violons");
        }
    }
    const auto it = by.find(lead);
    if (it == by.end()) throw std::runtime_error("unknown instrument " + std::string(lead));
    return it->second;
}

// Reuses any part already carrying this name, so calls with the same instrument share one part and
// later vol/pan/rev values are ignored.
int PartNamed(Song& S, const Instrument& in, int vol, int pan, int rev, int share = -1) {
    for (size_t i = 0; i < S.parts.size(); ++i)
        if (S.parts[i].name == in.name) return int(i);
    return S.add(in.name, in.prog, vol, pan, rev, share);
}

}  // namespace

void PlayOpening(Ctx& cx, const Opening& o, Ens ens, const Cfg* cfg) {
    const ParsedOpening po = ParseOpening(o);
    Song& S = cx.song;
    Rng& r = cx.rng;
    ThemeSpec wanted;
    wanted.key = po.key;
    wanted.meter = po.meter;
    std::string harmony;
    // Without harmony every bar holds the tonic, "i" in minor and "I" otherwise, so three bars
    // give "I | I | I".
    for (int i = 0; i < po.bars; ++i)
        harmony += (i ? " | " : "") + (po.harmony.empty() ? std::string(po.key.minor ? "i" : "I") : po.harmony[size_t(i)]);
    wanted.phrases = {harmony};
    // The generated theme supplies the chords and layout; its melody is then replaced by the
    // parsed one.
    Theme th = MakeHarmony(wanted);
    th.mel = po.melody;
    Layout L;
    Section s;
    s.th = &th;
    s.qbpm = o.tempo;
    s.dyn = cfg ? cfg->loud : 0.55;
    s.level = 1;
    L.secs = {s};
    L.ritard = false;
    // The section is built with no ritard, so the opening keeps its tempo into the continuation.
    L.build(S);
    // The music goes on after the opening: its last bar is no final bar.
    L.bars.back().last = false;
    const int end = L.end;
    const bool hasFigure = *o.figure != 0;
    const double legato = cfg ? cfg->melLegato : 0.92;
    if (ens == Ens::Piano) {
        const double lift = 0.14;
        // Piano parts are added at volume 127 and shaped only by velocity; lift raises every
        // velocity offset below by 0.14.
        const int rh = PartNamed(S, LeadOf("piano", ens), 127, 70, 40);
        const int lh = PartNamed(S, {"Piano (main gauche)", 0}, 127, 58, 40, rh);
        const Instrument lead = LeadOf(o.lead, ens);
        // Only a lead whose program differs from the piano's (e.g. "célesta") gets its own part;
        // otherwise the tune is in the right hand.
        const int tune = lead.prog == 0 ? rh : PartNamed(S, lead, 100, 60, 50);
        Melody(S, tune, L, 0, end, 0, 0.04 + lift, legato, r);
        // Bass and inner notes are held 95% of their length, never less than 30 ticks.
        for (const Note& n : po.bass) S.parts[size_t(lh)].add(n.t, std::max(30, int(n.d * 0.95)), n.p, L.vel(n.t, -0.06 + lift, r));
        for (const Note& n : po.inner) S.parts[size_t(lh)].add(n.t, std::max(30, int(n.d * 0.95)), n.p, L.vel(n.t, -0.1 + lift, r));
        if (hasFigure) {
            const int lo = cfg ? cfg->figLo : 48, hi = cfg ? cfg->figHi : 67;
            Chords(S, lh, L, 0, end, FigureStyle(o.figure), cfg ? cfg->figVoices : 3, lo, hi, -0.12 + lift, r, cfg ? cfg->figLegato : 0.9);
        }
        // Pedal is on by default and is skipped only when a config turns it off.
        if (!cfg || cfg->pedal) Pedal(S, lh, L, 0, end);
        return;
    }
    // An ensemble: the tune on its instrument, the bass on cellos with the double basses an
    // octave below, the figure on the inner strings.
    const Instrument lead = LeadOf(o.lead, ens);
    const int tune = PartNamed(S, lead, 100, 52, 50);
    Melody(S, tune, L, 0, end, 0, 0.04, legato, r);
    // An explicit bassBy instrument replaces the cello and double-bass pair.
    if (*o.bassBy) {
        const Instrument by = LeadOf(o.bassBy, ens);
        const int bp = PartNamed(S, by, 92, 70, 45);
        // Parts with program 45 or 47 (the pizz. and timbales entries above) are played
        // half-length; all others at 92%.
        const double l = by.prog == 45 || by.prog == 47 ? 0.5 : 0.92;
        for (const Note& n : po.bass) S.parts[size_t(bp)].add(n.t, std::max(30, int(n.d * l)), n.p, L.vel(n.t, -0.04, r));
    } else {
        const bool pizz = cfg && cfg->pizzBass;
        const int vc = PartNamed(S, pizz ? Instrument{"Violoncelles pizz.", 45} : Instrument{"Violoncelles", 42}, 96, 84, 45);
        const int cb = PartNamed(S, {"Contrebasses", 43}, 92, 90, 45);
        const double bassLegato = pizz ? 0.5 : 0.92;
        for (const Note& n : po.bass) {
            S.parts[size_t(vc)].add(n.t, std::max(30, int(n.d * bassLegato)), n.p, L.vel(n.t, -0.04, r));
            // The doubling is dropped where it would fall below 28: E2 (40) gives 28 and is kept,
            // D2 (38) would give 26 and is skipped.
            if (n.p - 12 >= 28) S.parts[size_t(cb)].add(n.t, std::max(30, int(n.d * 0.85)), n.p - 12, L.vel(n.t, -0.08, r));
        }
    }
    if (!po.inner.empty()) {
        // Shares its name with the default figure part below, so the inner voice and a program-48
        // figure end up in one part.
        const int va = PartNamed(S, {"Violons II et altos", 48}, 88, 76, 50);
        for (const Note& n : po.inner) S.parts[size_t(va)].add(n.t, std::max(30, int(n.d * 0.92)), n.p, L.vel(n.t, -0.1, r));
    }
    if (hasFigure) {
        const ChordStyle st = FigureStyle(o.figure);
        const int prog = cfg ? cfg->ofigProg : 48;
        // A harp figure always goes to "Harpe" on program 46; otherwise the part name follows the
        // configured program.
        const char* name = st == ChordStyle::Harp ? "Harpe"
                           : prog == 45             ? "Cordes pizz."
                           : prog == 44             ? "Cordes tremolo"
                           : prog == 49             ? "Cordes tenues"
                                                    : "Violons II et altos";
        const int fig = PartNamed(S, {name, st == ChordStyle::Harp ? 46 : prog}, 88, 76, 50);
        Chords(S, fig, L, 0, end, st, cfg ? cfg->ofigVoices : 3, cfg ? cfg->ofigLo : 55, cfg ? cfg->ofigHi : 74, -0.1, r);
    }
}

// The continuation is passed by value, so its parts can be moved from. Notes of cont starting
// before the cut are dropped, and the rest are shifted so the cut lands on S.end.
void JoinContinuation(Song& S, Song cont, double maxSeconds) {
    const double open = S.seconds(S.end);
    const double total = cont.seconds(cont.end);
    // The continuation starts at the earliest phrase whose remainder still fits.
    int cut = 0;
    // If the whole doesn't fit and no mark does, cut stays at cont.end and no continuation notes
    // are kept. Example: opening 30 s, continuation 100 s, limit 90 s: the first mark at 40 s or
    // later is chosen.
    if (open + total > maxSeconds) {
        cut = cont.end;
        for (int m : cont.marks)
            if (m > 0 && open + total - cont.seconds(m) <= maxSeconds) {
                cut = m;
                break;
            }
    }
    // Adding shift maps cont time cut to S.end.
    const int shift = S.end - cut;
    // Returns the value in effect at the cut: the last entry at or before it, or else the first
    // one. The list must not be empty.
    auto before = [&](const auto& list) {
        auto v = list.front().second;
        for (const auto& [t, x] : list)
            if (t <= cut) v = x;
        return v;
    };
    // The tempo and metre at the cut are restated at the join, so the continuation doesn't inherit
    // the opening's last values.
    S.setTempo(S.end, before(cont.tempo));
    for (const auto& [t, q] : cont.tempo)
        if (t > cut) S.setTempo(t + shift, q);
    S.setMeter(S.end, before(cont.meters));
    for (const auto& [t, m] : cont.meters)
        if (t > cut) S.setMeter(t + shift, m);
    // The mark at the cut itself is kept, so the join point is marked.
    for (int m : cont.marks)
        if (m >= cut) S.marks.push_back(m + shift);
    // Parts of the same name are one part; the others keep their own groups.
    std::map<int, int> groupOf;
    std::vector<int> target(cont.parts.size(), -1);
    // Every channel-9 part matches any channel-9 part; other parts need the same name and program.
    // If several match, the last one wins.
    for (size_t i = 0; i < cont.parts.size(); ++i) {
        const Part& p = cont.parts[i];
        for (size_t j = 0; j < S.parts.size(); ++j)
            if ((p.ch == 9 && S.parts[j].ch == 9) || (p.ch != 9 && S.parts[j].ch != 9 && S.parts[j].name == p.name && S.parts[j].prog == p.prog)) {
                target[i] = int(j);
                if (p.ch != 9) groupOf[p.group] = S.parts[j].group;
            }
    }
    for (size_t i = 0; i < cont.parts.size(); ++i) {
        Part& p = cont.parts[i];
        // An unmatched part is copied without its notes or controllers and takes the group of a
        // matched part from its old group, or else a new number above every existing group (at
        // least 1).
        if (target[i] < 0) {
            Part q = p;
            q.notes.clear();
            q.ctl.clear();
            if (p.ch != 9) {
                auto it = groupOf.find(p.group);
                if (it == groupOf.end()) {
                    int g = 1;
                    for (const Part& x : S.parts) g = std::max(g, x.group + 1);
                    it = groupOf.emplace(p.group, g).first;
                }
                q.group = it->second;
            }
            S.parts.push_back(std::move(q));
            target[i] = int(S.parts.size()) - 1;
        }
        Part& dst = S.parts[size_t(target[i])];
        // Notes keep their own length, so one starting just before the end of cont is not
        // shortened.
        for (const Note& n : p.notes)
            if (n.t >= cut) dst.add(n.t + shift, n.d, n.p, n.v);
        // Controllers set before the cut hold on where the continuation starts.
        std::map<int, int> held;
        for (const Ctl& c : p.ctl) {
            if (c.t < cut) held[c.cc] = c.v;
            else dst.ctl.push_back({c.t + shift, c.cc, c.v});
        }
        // These are written at S.end before it is moved below, i.e. exactly at the join.
        for (const auto& [cc, v] : held) dst.ctl.push_back({S.end, cc, v});
    }
    // Updated last because the controller restatements above rely on the old end.
    S.end = cont.end + shift;
}

}  // namespace mg
