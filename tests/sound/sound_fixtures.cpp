/*
 * Builds the tests' inputs byte by byte (Standard MIDI files, RIFF WAV and DLS files), prepares a
 * per-test program folder whose "brevan" executable is a resource table of MIDI pieces, and
 * reduces rendered output to numbers. Smf only collects events as builder calls come in; bytes()
 * sorts and encodes them, so events may be added in any tick order. Chunk, List and Cat nest to
 * form the RIFF files. The SoundFolder constructor resets the player state and the in-memory audio
 * availability before packing resources. Render then pulls samples from the in-memory output, and
 * RmsDb, PeakAbs and ToneDb measure them.
 */
#include "sound_fixtures.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/output.h"
#include "platform/resources/restable.h"
#include "sound/form_music.h"

namespace sound_test {
namespace {

// Little-endian, lowest byte first: 0x12345678 is written as 78 56 34 12.
void Put32le(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16le(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Big-endian, as the SMF header and track lengths need.
void Put32be(Bytes& b, uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
}
// MIDI variable-length quantity: seven bits a byte, most significant group first, with the high
// bit set on every byte but the last. For 480 (0x1E0), tmp gets 0x60 and then 0x83, and the output
// is 83 60. Five bytes cover any 32-bit value.
void PutVarlen(Bytes& b, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7F;
    while (v >>= 7) tmp[n++] = 0x80 | (v & 0x7F);
    while (n) b.push_back(tmp[--n]);
}
// Copies the characters without the terminating zero.
void PutText(Bytes& b, const char* s) { b.insert(b.end(), s, s + std::strlen(s)); }

// A RIFF chunk, padded to an even size.
Bytes Chunk(const char* id, const Bytes& body) {
    // The size field counts only the body, not the pad byte: a 3-byte body is written with size 3
    // and followed by 4 bytes.
    Bytes b;
    PutText(b, id);
    Put32le(b, uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
    return b;
}
// The list type is part of the LIST chunk's body, so the chunk size counts those four letters.
Bytes List(const char* type, const Bytes& body) {
    Bytes inner;
    PutText(inner, type);
    inner.insert(inner.end(), body.begin(), body.end());
    return Chunk("LIST", inner);
}
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

}  // namespace

// ---- Smf ----

Smf& Smf::tempo(uint32_t us, uint32_t tick) {
    // Set Tempo meta event: FF 51 03, then microseconds per quarter as 24 bits, big-endian. Order
    // 0 puts it ahead of every channel event at the same tick.
    events_.push_back({tick, 0, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}});
    return *this;
}
Smf& Smf::program(int ch, int prog, uint32_t tick) {
    // Program changes and controllers take order 1, after a tempo and before any note-off or
    // note-on at their tick.
    events_.push_back({tick, 1, {uint8_t(0xC0 | ch), uint8_t(prog)}});
    return *this;
}
Smf& Smf::cc(int ch, int num, int value, uint32_t tick) {
    events_.push_back({tick, 1, {uint8_t(0xB0 | ch), uint8_t(num), uint8_t(value)}});
    return *this;
}
Smf& Smf::note(int ch, int key, int vel, uint32_t start, uint32_t length) {
    // The note-on takes order 3 and its note-off (velocity 0, at start + length) takes order 2. At
    // a shared tick, earlier notes end before new ones start.
    events_.push_back({start, 3, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(vel)}});
    events_.push_back({start + length, 2, {uint8_t(0x80 | ch), uint8_t(key), 0}});
    return *this;
}
Smf& Smf::end(uint32_t tick) {
    // Only extends the track: a tick earlier than the current end, or than the last event, changes
    // nothing.
    end_ = std::max(end_, tick);
    return *this;
}

Bytes Smf::bytes() const {
    // Sorts a copy, so bytes() stays const and gives the same result on every call.
    std::vector<Event> ev = events_;
    // stable_sort keeps insertion order among events with equal tick and order.
    std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    Bytes track;
    uint32_t at = 0;
    for (const Event& e : ev) {
        // Delta time from the previous event; after the sort, e.tick is never below at.
        PutVarlen(track, e.tick - at);
        at = e.tick;
        track.insert(track.end(), e.data.begin(), e.data.end());
    }
    // The End of Track event waits until end_ when that is later than the last event, and
    // otherwise follows it with delta 0.
    PutVarlen(track, std::max(end_, at) - at);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    Bytes b;
    PutText(b, "MThd");
    Put32be(b, 6);
    // Header body: format 0, one track, then the division of 480 as two big-endian bytes (01 E0).
    b.insert(b.end(), {0, 0, 0, 1, uint8_t(kDivision >> 8), uint8_t(kDivision & 0xFF)});
    PutText(b, "MTrk");
    Put32be(b, uint32_t(track.size()));
    b.insert(b.end(), track.begin(), track.end());
    return b;
}

Bytes NotePiece(int program, int key, double seconds, int velocity) {
    // Truncates to whole ticks: 2.0 s gives 1920 ticks.
    const uint32_t len = uint32_t(seconds * Smf::kTicksPerSecond);
    return Smf().program(0, program).note(0, key, velocity, 0, len).bytes();
}

Bytes FluteA4() { return NotePiece(73, 69, 2.0); }
Bytes FluteE5() { return NotePiece(73, 76, 2.0); }
Bytes PianoC4() { return NotePiece(0, 60, 2.0); }
// A 0.2 s note (192 ticks) with the track ending at 240 ticks, leaving 48 ticks of silence after
// it.
Bytes ShortNote() { return Smf().program(0, 56).note(0, 72, 120, 0, Smf::kTicksPerSecond / 5).end(Smf::kTicksPerSecond / 4).bytes(); }

// ---- WAV ----

Bytes SineWav(double freq, double amplitude, double seconds, int rate, int channels, int bits) {
    // Truncates to whole frames: 0.3 s at 44100 Hz gives 13230 frames.
    const size_t frames = size_t(seconds * rate);
    Bytes data;
    for (size_t i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * freq * double(i) / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                // 8-bit WAV samples are unsigned around 128; the 16- and 24-bit cases are signed.
                data.push_back(uint8_t(std::lround(128 + v * 127)));
            } else if (bits == 16) {
                Put16le(data, uint16_t(int16_t(std::lround(v * 32767))));
            } else if (bits == 24) {
                // Writes the low three bytes of the 32-bit value, little-endian; the casts to
                // uint8_t take the bytes of the two's-complement value.
                const int32_t s = int32_t(std::lround(v * 8388607));
                data.insert(data.end(), {uint8_t(s), uint8_t(s >> 8), uint8_t(s >> 16)});
            } else {  // 32-bit float
                // The float's bit pattern is stored little-endian, which the format tag 3 below
                // marks as IEEE float.
                float f = float(v);
                uint32_t u;
                std::memcpy(&u, &f, 4);
                Put32le(data, u);
            }
        }
    }
    Bytes fmt;
    // fmt fields in order: format tag, channels, rate, bytes per second, block align and bits.
    // 44100 Hz mono 16-bit gives 88200 bytes a second and a 2-byte block.
    Put16le(fmt, bits == 32 ? 3 : 1);
    Put16le(fmt, uint16_t(channels));
    Put32le(fmt, uint32_t(rate));
    Put32le(fmt, uint32_t(rate * channels * bits / 8));
    Put16le(fmt, uint16_t(channels * bits / 8));
    Put16le(fmt, uint16_t(bits));
    Bytes body;
    PutText(body, "WAVE");
    const Bytes f = Chunk("fmt ", fmt), d = Chunk("data", data);
    body.insert(body.end(), f.begin(), f.end());
    body.insert(body.end(), d.begin(), d.end());
    return Chunk("RIFF", body);
}

// ---- DLS ----

Bytes SquareDls() {
    constexpr int kRate = 22050, kPeriod = 100, kPeriods = 20;  // 220.5 Hz, played as A3
    Bytes pcm;
    // Each 100-sample period is 50 samples at +12000 and 50 at -12000; 20 periods make 2000
    // samples, which the loop below covers exactly.
    for (int i = 0; i < kPeriod * kPeriods; ++i) Put16le(pcm, uint16_t(int16_t((i % kPeriod) < kPeriod / 2 ? 12000 : -12000)));
    Bytes fmt;
    Put16le(fmt, 1);
    Put16le(fmt, 1);
    Put32le(fmt, kRate);
    Put32le(fmt, kRate * 2);
    Put16le(fmt, 2);
    Put16le(fmt, 16);
    // Sample info: unity note 57, no tuning or attenuation, one forward loop over the whole wave.
    Bytes wsmp;
    // Fixed part of 20 bytes, unity note, fine tune, attenuation, options and a loop count of 1;
    // then the one loop record: its size of 16, type 0, start 0 and length in samples.
    Put32le(wsmp, 20);
    Put16le(wsmp, 57);
    Put16le(wsmp, 0);
    Put32le(wsmp, 0);
    Put32le(wsmp, 0);
    Put32le(wsmp, 1);
    Put32le(wsmp, 16);
    Put32le(wsmp, 0);
    Put32le(wsmp, 0);
    Put32le(wsmp, kPeriod * kPeriods);
    // The only entry of the wave pool, which the pool table below places at offset 0.
    const Bytes wave = List("wave", Cat({Chunk("fmt ", fmt), Chunk("wsmp", wsmp), Chunk("data", pcm)}));
    Bytes rgnh;
    for (uint16_t v : {0, 127, 0, 127, 0, 0}) Put16le(rgnh, v);  // keys, velocities, options, key group
    Bytes wlnk;
    Put16le(wlnk, 0);
    Put16le(wlnk, 0);
    Put32le(wlnk, 1);  // channel: left/mono
    Put32le(wlnk, 0);  // pool table index
    // The region carries its own copy of the sample info and links to wave 0 by the pool table
    // index in wlnk.
    const Bytes rgn = List("rgn ", Cat({Chunk("rgnh", rgnh), Chunk("wsmp", wsmp), Chunk("wlnk", wlnk)}));
    Bytes insh;
    Put32le(insh, 1);  // regions
    Put32le(insh, 0);  // bank 0
    Put32le(insh, 0);  // program 0
    Bytes name;
    PutText(name, "Square piano");
    name.push_back(0);
    const Bytes ins = List("ins ", Cat({Chunk("insh", insh), List("lrgn", rgn), List("INFO", Chunk("INAM", name))}));
    Bytes colh;
    // Collection header: one instrument.
    Put32le(colh, 1);
    Bytes ptbl;
    // Pool table: header size 8, one cue, and the one wave at offset 0 of the pool.
    Put32le(ptbl, 8);
    Put32le(ptbl, 1);
    Put32le(ptbl, 0);  // the one wave, at the start of the pool
    Bytes body;
    PutText(body, "DLS ");
    // Chunk order after the form type: colh, lins, ptbl, then the wave pool.
    const Bytes rest = Cat({Chunk("colh", colh), List("lins", ins), Chunk("ptbl", ptbl), List("wvpl", wave)});
    body.insert(body.end(), rest.begin(), rest.end());
    return Chunk("RIFF", body);
}

// ---- program folder ----

std::map<std::string, Bytes> SoundFolder::StandardResources() {
    // One rendered flute piece shared by two entries; the other entries build their own.
    const Bytes flute = FluteA4();
    return {
        {"ALBENIZ_ESP1", FluteA4()},   {"BIZET_JDE01", flute},       {"BIZET_SY1", flute},       {"BIZET_ARLES12", FluteE5()},
        {"BACH_BWV846", PianoC4()},    {"CHOPIN_OP10_01", PianoC4()}, {"DEBUSSY_CC1", FluteE5()}, {"GOUNOD_VALSE", FluteA4()},
        {"MOZART_CP14_1", FluteA4()},  {"VERDI_AIDA2FIN", FluteE5()}, {"WAGNER_MN", FluteA4()},   {"SCHUMANN_SE01", ShortNote()},
        {"BRUITAGE_PAGE", SineWav(1000, 0.5, 0.3)}, {"BRUITAGE_FAUX", SineWav(300, 0.5, 0.3)}, {"BRUITAGE_DING", SineWav(2000, 0.5, 0.3)},
    };
}

SoundFolder::SoundFolder(const std::map<std::string, Bytes>& dmseg) : folder_(true) {
    // A fresh program: the player keeps nothing from an earlier test of this process.
    Form_music_etat() = MusicPlayerState{};
    audio::SetMemorySubsystemAvailable(true);
    audio::SetMemoryDeviceAvailable(true);
    QFile::remove(folder_.file(QStringLiteral("brevan")));  // the link to the built program
    // pack writes "brevan" anew after the link is removed, so it becomes a plain file in this
    // folder.
    pack(dmseg);
    folder_.write(QStringLiteral("parametre.tmb"), QByteArray("\"play\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n"));
}

void SoundFolder::pack(const std::map<std::string, Bytes>& dmseg) const {
    std::vector<res::PackItem> items;
    // Every item is of type DMSEG, named by its map key; the map hands the items over sorted by
    // name.
    for (const auto& [name, bytes] : dmseg) items.push_back({"DMSEG", name, bytes});
    write(QStringLiteral("brevan"), res::BuildTable(items));
}

void SoundFolder::write(const QString& name, const Bytes& bytes) const {
    const QString path = folder_.file(name);
    QFile::remove(path);  // never write through a link
    QFile f(path);
    // On failure, ASSERT_TRUE returns from write() only; the failure is still recorded for the
    // test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// ---- measures ----

std::vector<float> Render(double seconds) { return audio::Render(int(std::lround(seconds * audio::kOutputRate))); }

double RmsDb(const std::vector<float>& s) {
    // Empty input and all-zero input both give -1000, which stands for silence.
    if (s.empty()) return -1000;
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    if (sum == 0) return -1000;
    // Mean square over every interleaved sample in dB. A 0.5-amplitude sine on both channels gives
    // 0.125, about -9 dB.
    return 10 * std::log10(sum / double(s.size()));
}

double PeakAbs(const std::vector<float>& s) {
    double m = 0;
    // Largest absolute sample over both channels; 0 for empty input.
    for (float x : s) m = std::max(m, double(std::fabs(x)));
    return m;
}

double ToneDb(const std::vector<float>& s, double freq) {
    // Counts stereo frames. Only the left samples, at even indices, go into the filter; an odd
    // trailing sample is ignored.
    const size_t n = s.size() / 2;
    if (n == 0) return -1000;
    const double w = 2 * M_PI * freq / audio::kOutputRate;
    const double coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double s0 = s[2 * i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Goertzel power, normalised by n squared. A left-channel sine of amplitude A at freq comes
    // out near A squared over 4, about -6 dB at full scale.
    const double power = (s1 * s1 + s2 * s2 - coeff * s1 * s2) / (double(n) * n);
    return power > 0 ? 10 * std::log10(power) : -1000;
}

}  // namespace sound_test
