// What the piece composers share: the description of a piece's character and the two
// arrangers (piano and orchestra) that turn themes into parts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "arrange.h"

namespace mg {

enum class Ens { Piano, Orchestra, Strings, Baroque };

struct Cfg {
    Ens ens = Ens::Piano;
    std::string key = "C";
    Meter meter{4, 4};
    std::vector<Meter> meters;
    double qbpm = 100;
    double activity = 0.5;
    bool dotted = false, triplets = false, syncop = false;
    double leap = 0.3;
    bool two = false;  // two chords a bar
    std::vector<std::string> progA, progB, progC;
    std::string forms = "AABA,ABA,AAB,AB,A";
    double target = 55;
    double loud = 0.6;
    double contrast = 0.12;
    int maxLevel = 2;
    // A slow introduction (letter I) in its own tempo and metre.
    double introQbpm = 0;
    Meter introMeter{4, 4};
    std::string introProg;
    int melLo = 64, melHi = 84;
    double height = 0.5;
    double melLegato = 0.95;
    // Piano.
    ChordStyle fig = ChordStyle::Alberti8;
    int figVoices = 3, figLo = 48, figHi = 67;
    double figLegato = 0.9;
    bool bass = false;
    BassStyle bassSt = BassStyle::Sustain;
    int bassLo = 33, bassHi = 50;
    bool bassOct = false;
    bool pedal = true, thirds = false, octaves = false;
    // Orchestra.
    int lead = 48, solo = 68, leadLo = 0;
    bool winds = true, brass = true, timp = true, harp = false, choir = false, organ = false, celesta = false;
    bool pizzBass = false, cymbals = false, fluteOctave = true;
    int choirProg = 52;
    std::vector<Perc> percs;
    BassStyle obass = BassStyle::Beats;
    ChordStyle ofig = ChordStyle::Repeat8;
    int ofigProg = 48, ofigLo = 55, ofigHi = 74, ofigVoices = 3;
    // 1: a scherzo leading into a finale, 2: a slow part then a fast one, 3: a long crescendo.
    int tag2 = 0;
    std::shared_ptr<Cfg> slowPart;  // the first part of a piece in two tempi
};

struct Ctx {
    std::string name;
    Rng rng;
    Song song;
    Key key;
    explicit Ctx(const std::string& n) : name(n), rng(HashName(n)) {}
};

// Themes for the letters of a form: I intro, A main, B contrast, C trio, K coda.
struct Themes {
    std::map<char, Theme> t;
};
Themes MakeThemes(Ctx& cx, const Cfg& c);
// The sections of a form chosen so that the piece lasts about c.target seconds.
std::vector<Section> ChooseSections(const Cfg& c, const Themes& th, double target);
Layout ChooseForm(Ctx& cx, const Cfg& c, const Themes& th);
// Arrange sections [from, to) of a layout (all when to < 0).
void ArrangePiano(Ctx& cx, const Cfg& c, Layout& L, int from = 0, int to = -1);
void ArrangeOrchestra(Ctx& cx, const Cfg& c, Layout& L, int from = 0, int to = -1);
// The whole generic path: themes, form, arrangement.
void ComposeGeneric(Ctx& cx, const Cfg& c);

// Pieces with a manner of their own.
void ComposePreludeFugue(Ctx& cx, const std::string& key);
void ComposeInvention(Ctx& cx, const std::string& key);
void ComposeChoralePrelude(Ctx& cx);     // flowing triplets around a sung chorale
void ComposeMotet(Ctx& cx);              // quiet choir with strings and organ
void ComposeOstinato(Ctx& cx);           // a figure repeated ever faster and louder
void ComposeRound(Ctx& cx);              // a funeral round over a drum figure
void ComposeTwoTempi(Ctx& cx, const Cfg& slow, const Cfg& fast);

struct Opening;
// The work's own opening at the start of the song, on the instruments of the ensemble (cfg,
// when the piece has one, gives its figures' ranges and loudness).
void PlayOpening(Ctx& cx, const Opening& o, Ens ens, const Cfg* cfg);
// Appends the continuation, starting it at the earliest of its phrases that keeps the whole
// piece within maxSeconds; parts of the same name and program become one part.
void JoinContinuation(Song& s, Song cont, double maxSeconds);

}  // namespace mg
