// A symphony-like Standard MIDI file for the music benchmarks (14 instruments, strings in
// running eighths, held chords, woodwind tunes, brass and timpani on the strong beats), and a
// program folder whose executable is a bare resource table holding it.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/vb.h"
#include "platform/resources/restable.h"

namespace bench_music {

using Bytes = std::vector<uint8_t>;

inline Bytes SymphonyMidi(int bars) {
    constexpr int kQ = 480;  // ticks a quarter; 120 a minute: a 4/4 bar is two seconds
    struct Ev {
        uint32_t tick;
        int order;
        uint8_t a, b, c;
    };
    std::vector<Ev> ev;
    auto note = [&](int ch, int key, int vel, uint32_t at, uint32_t len) {
        ev.push_back({at, 1, uint8_t(0x90 | ch), uint8_t(key), uint8_t(vel)});
        ev.push_back({at + len, 0, uint8_t(0x80 | ch), uint8_t(key), 0});
    };
    const int programs[] = {48, 48, 49, 48, 43, 73, 68, 71, 70, 0, 60, 56, 57, 47};  // ch 9 left for drums
    for (int ch = 0; ch < 14; ++ch) {
        if (ch == 9) continue;
        ev.push_back({0, 0, uint8_t(0xC0 | ch), uint8_t(programs[ch]), 0xFF});
        ev.push_back({0, 0, uint8_t(0xB0 | ch), 7, 100});
    }
    const int roots[] = {48, 53, 55, 48, 57, 53, 55, 55};  // C F G C Am F G G
    for (int bar = 0; bar < bars; ++bar) {
        const int root = roots[bar % 8];
        const bool minor = root == 57;
        const int third = root + (minor ? 3 : 4), fifth = root + 7;
        const uint32_t t0 = uint32_t(bar) * 4 * kQ;
        for (int e = 0; e < 8; ++e) {  // violins: running eighths over the chord
            const int k[] = {root + 24, third + 24, fifth + 24, third + 24};
            note(0, k[e % 4], 80, t0 + e * kQ / 2, kQ / 2);
            note(1, k[(e + 2) % 4] - 12, 70, t0 + e * kQ / 2, kQ / 2);
        }
        note(2, third + 12, 70, t0, 4 * kQ);  // violas, cellos, basses: held
        note(3, root, 75, t0, 4 * kQ);
        note(4, root - 12, 80, t0, 4 * kQ);
        for (int q = 0; q < 4; ++q) {  // woodwinds: a tune in quarters, in thirds and sixths
            const int scale[] = {0, 2, 4, 5, 7, 9, 11, 12};
            const int k = 72 + scale[(bar * 3 + q) % 8];
            note(5, k, 85, t0 + q * kQ, kQ);
            note(6, k - 4, 75, t0 + q * kQ, kQ);
            note(7, k - 9, 70, t0 + q * kQ, kQ);
            note(8, k - 24, 70, t0 + q * kQ, kQ);
        }
        note(10, fifth, 80, t0, 2 * kQ);  // horns, trumpets, trombones, timpani on the strong beats
        note(10, third + 12, 80, t0, 2 * kQ);
        note(11, root + 24, 90, t0, kQ);
        note(12, root - 12, 85, t0 + 2 * kQ, 2 * kQ);
        note(13, root - 12, 100, t0, kQ / 2);
        note(13, root - 5, 90, t0 + 2 * kQ, kQ / 2);
        if (bar % 4 == 0) note(9, 49, 90, t0, kQ);  // a cymbal every fourth bar
    }
    std::stable_sort(ev.begin(), ev.end(), [](const Ev& x, const Ev& y) { return x.tick != y.tick ? x.tick < y.tick : x.order < y.order; });
    Bytes track;
    auto varlen = [&](uint32_t v) {
        uint8_t tmp[5];
        int n = 0;
        tmp[n++] = v & 0x7F;
        while (v >>= 7) tmp[n++] = 0x80 | (v & 0x7F);
        while (n) track.push_back(tmp[--n]);
    };
    uint32_t at = 0;
    for (const Ev& e : ev) {
        varlen(e.tick - at);
        at = e.tick;
        track.push_back(e.a);
        track.push_back(e.b);
        if (e.c != 0xFF) track.push_back(e.c);
    }
    varlen(0);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    Bytes smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, kQ >> 8, kQ & 0xFF, 'M', 'T', 'r', 'k'};
    for (int i = 3; i >= 0; --i) smf.push_back(uint8_t(track.size() >> (8 * i)));
    smf.insert(smf.end(), track.begin(), track.end());
    return smf;
}

// The program folder of a benchmark: its "brevan" holds the symphony under the name of a
// symphony row of the piece table, and the three effects.
class Folder {
public:
    explicit Folder(const Bytes& symphony, const Bytes& effect) {
        const auto table = res::BuildTable({{"DMSEG", "BEETHOVEN_SY51", symphony}, {"DMSEG", "BRUITAGE_PAGE", effect}});
        write("brevan", table);
        QFile f(dir_.path() + "/parametre.tmb");
        f.open(QIODevice::WriteOnly);
        f.write("\"play\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n");
        App::SetPath(dir_.path());
        QDir::setCurrent(dir_.path());
    }
    QString path() const { return dir_.path(); }
    void write(const QString& name, const Bytes& b) const {
        QFile f(dir_.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
    }

private:
    QTemporaryDir dir_;
};

// A short 16-bit mono beep, as the page-turn effect.
inline Bytes BeepWav() {
    const int rate = 44100, n = rate / 5;
    Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0};
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    put32(rate);
    put32(rate * 2);
    b.insert(b.end(), {2, 0, 16, 0, 'd', 'a', 't', 'a'});
    put32(uint32_t(n * 2));
    for (int i = 0; i < n; ++i) {
        const int16_t s = int16_t(12000 * ((i / 50) % 2 ? 1 : -1));
        b.push_back(uint8_t(s));
        b.push_back(uint8_t(uint16_t(s) >> 8));
    }
    const uint32_t riff = uint32_t(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(riff >> (8 * i));
    return b;
}

}  // namespace bench_music
