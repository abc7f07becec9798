// Small sound files made by the tests (Standard MIDI files, WAV sounds, a DLS bank), a
// program folder whose executable is a bare resource table of them, and measures of what
// the in-memory output played.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing.h"

namespace sound_test {

using Bytes = std::vector<uint8_t>;

// A format-0 Standard MIDI file; times in ticks (480 to the quarter, 120 quarters a minute
// unless tempo() says otherwise: 960 ticks a second).
class Smf {
public:
    static constexpr int kDivision = 480;
    static constexpr int kTicksPerSecond = 960;
    Smf& tempo(uint32_t usPerQuarter, uint32_t tick = 0);
    Smf& program(int ch, int prog, uint32_t tick = 0);
    Smf& cc(int ch, int num, int value, uint32_t tick = 0);
    Smf& note(int ch, int key, int vel, uint32_t start, uint32_t length);
    Smf& end(uint32_t tick);  // end of track no earlier than this
    Bytes bytes() const;

private:
    struct Event {
        uint32_t tick;
        int order;  // note-offs before note-ons at the same tick
        Bytes data;
    };
    std::vector<Event> events_;
    uint32_t end_ = 0;
};

// One held note of one instrument (GM program), starting at once.
Bytes NotePiece(int program, int key, double seconds, int velocity = 100);

// A sine WAV: `amplitude` of full scale, 16-bit PCM unless `bits` says otherwise.
Bytes SineWav(double freq, double amplitude, double seconds, int rate = 44100, int channels = 1, int bits = 16);

// A DLS bank with one melodic instrument (bank 0, program 0) playing a looped square wave.
Bytes SquareDls();

// A program folder for one test: its executable "brevan" is a bare resource table of the
// given DMSEG resources, with the settings file at its first values. App::Path and the
// current folder point at it until the end of the test.
class SoundFolder {
public:
    explicit SoundFolder(const std::map<std::string, Bytes>& dmseg = StandardResources());
    static std::map<std::string, Bytes> StandardResources();
    void pack(const std::map<std::string, Bytes>& dmseg) const;
    void write(const QString& name, const Bytes& bytes) const;
    QString path() const { return folder_.path(); }
    QByteArray read(const QString& name) const { return folder_.read(name); }

private:
    testing_support::TempProgramFolder folder_;
};

// The fixture pieces of StandardResources: a flute A4 (440 Hz), a flute E5 (659 Hz) and a
// piano middle C, each held for two seconds, and a short staccato note.
Bytes FluteA4();
Bytes FluteE5();
Bytes PianoC4();
Bytes ShortNote();

// The in-memory output.
std::vector<float> Render(double seconds);
double RmsDb(const std::vector<float>& stereo);  // -inf dB (as -1000) for silence
double PeakAbs(const std::vector<float>& stereo);
// Power (dB) of the left channel at one frequency (Goertzel).
double ToneDb(const std::vector<float>& stereo, double freq);

}  // namespace sound_test
