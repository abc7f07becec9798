// The sound layer on its own: Standard MIDI file and WAV checks, performances and their
// master volume, banks stacked over the General MIDI bank, and the sound-card output.
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/dmusic.h"
#include "platform/audio/midifile.h"
#include "platform/audio/output.h"
#include "platform/audio/wavefile.h"
#include "sound_fixtures.h"

using namespace sound_test;
using dmusic::Performance;
using dmusic::Segment;

namespace {

std::shared_ptr<Segment> Seg(const char* name, Bytes bytes) { return Segment::FromBytes(name, std::move(bytes)); }

std::unique_ptr<Performance> Started(uint32_t path = dmusic::DMUS_APATH_DYNAMIC_STEREO, int channels = 64) {
    auto p = std::make_unique<Performance>();
    EXPECT_TRUE(p->InitAudio(nullptr, path, channels));
    return p;
}

// The fixture DLS bank written into `dir`; its path.
QString BankFile(const QTemporaryDir& dir) {
    const QString path = dir.path() + "/bank.dls";
    QFile f(path);
    const Bytes dls = SquareDls();
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(dls.data()), qint64(dls.size())) == qint64(dls.size()));
    return path;
}

}  // namespace

TEST(MidiFile, ReadsTheWholeFileAndItsLength) {
    const Bytes two = Smf().tempo(250000).program(0, 0).note(0, 60, 100, 0, 960).note(0, 64, 100, 960, 960).bytes();  // 240 a minute
    const auto info = audio::CheckStandardMidiFile(two.data(), two.size());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, 0);
    EXPECT_EQ(info->tracks, 1);
    EXPECT_EQ(info->notes, 2);
    EXPECT_NEAR(info->seconds, 1.0, 1e-9);  // 1920 ticks at 960 a second... at double speed
    const Bytes plain = FluteA4();
    EXPECT_NEAR(audio::CheckStandardMidiFile(plain.data(), plain.size())->seconds, 2.0, 1e-9);
}

TEST(MidiFile, DamagedFilesAreRefused) {
    const Bytes good = PianoC4();
    auto with = [&](size_t at, uint8_t v) {
        Bytes b = good;
        b[at] = v;
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a MIDI file", SineWav(440, 0.5, 0.01)},
        {"cut in the header", Bytes(good.begin(), good.begin() + 10)},
        {"cut in the track", Bytes(good.begin(), good.end() - 5)},
        {"track longer than the file", with(21, 0xFF)},
        {"no tracks", with(11, 0)},
        {"SMPTE division", with(12, 0xE7)},
        {"format 2", with(9, 2)},
        {"data byte where a status is due", with(23, 0x40)},
        {"status byte where data is due", with(24, 0x90)},
        {"system real-time in a track", with(23, 0xF8)},
        {"tempo of zero", Smf().tempo(0).note(0, 60, 100, 0, 480).bytes()},
    };
    for (const Case& c : cases) EXPECT_FALSE(audio::CheckStandardMidiFile(c.bytes.data(), c.bytes.size())) << c.what;
    EXPECT_FALSE(Seg("x", Bytes(good.begin(), good.end() - 5)));
}

TEST(WaveFile, DecodesTheCommonFormats) {
    struct Case {
        int rate, channels, bits;
        double tolerance;
    };
    const Case cases[] = {{44100, 1, 16, 1e-4}, {22050, 1, 8, 1e-2}, {48000, 2, 16, 1e-4}, {44100, 2, 24, 1e-6}, {11025, 1, 32, 1e-7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bits");
        const Bytes b = SineWav(441, 0.5, 0.1, c.rate, c.channels, c.bits);
        const auto w = audio::DecodeWave(b.data(), b.size());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->rate, c.rate);
        EXPECT_EQ(w->channels, c.channels);
        ASSERT_EQ(w->frames(), size_t(0.1 * c.rate));
        const size_t quarter = size_t(c.rate / 441 / 4);  // the first crest
        EXPECT_NEAR(w->samples[quarter * c.channels], 0.5 * std::sin(2 * M_PI * 441 * quarter / c.rate), c.tolerance);
        const auto stereo = audio::ToStereo(*w, audio::kOutputRate);
        EXPECT_NEAR(double(stereo.size()) / 2, 0.1 * audio::kOutputRate, 2);
        EXPECT_NEAR(RmsDb(stereo), 20 * std::log10(0.5 / std::sqrt(2.0)), 0.2);
    }
}

TEST(WaveFile, DamagedFilesAreRefused) {
    const Bytes good = SineWav(440, 0.5, 0.05);
    auto with = [&](size_t at, uint8_t v) {
        Bytes b = good;
        b[at] = v;
        return b;
    };
    EXPECT_FALSE(audio::DecodeWave(nullptr, 0));
    EXPECT_FALSE(audio::DecodeWave(good.data(), 30));                    // no data chunk
    EXPECT_FALSE(audio::DecodeWave(with(20, 2).data(), good.size()));   // compressed (ADPCM)
    EXPECT_FALSE(audio::DecodeWave(with(22, 0).data(), good.size()));   // no channels
    EXPECT_FALSE(audio::DecodeWave(with(34, 12).data(), good.size()));  // 12 bits
    EXPECT_FALSE(audio::DecodeWave(with(16, 0xF0).data(), good.size()));  // fmt chunk longer than the file
    // A data chunk cut short plays what is there.
    const auto cut = audio::DecodeWave(good.data(), good.size() - 100);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames(), size_t(0.05 * 44100) - 50);
}

TEST(Performance, CallsOutOfTurnFail) {
    audio::UseMemoryOutput();
    auto wav = Seg("w", SineWav(440, 0.5, 0.1));
    Performance p;
    EXPECT_FALSE(p.PlaySegmentEx(wav));
    EXPECT_FALSE(p.StopEx(wav));
    EXPECT_FALSE(p.SetMasterVolume(-100));
    EXPECT_FALSE(p.SetMasterAutoDownload(true));
    EXPECT_FALSE(p.InitAudio(nullptr, 3, 64));  // no such audio path
    dmusic::AudioParams params;
    ASSERT_TRUE(p.InitAudio(&params, dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128));
    EXPECT_EQ(params.sampleRate, uint32_t(audio::kOutputRate));
    EXPECT_FALSE(p.InitAudio(nullptr, dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128));  // twice
    EXPECT_FALSE(p.PlaySegmentEx(nullptr));
    EXPECT_TRUE(p.PlaySegmentEx(wav));
    p.CloseDown();
    EXPECT_FALSE(p.PlaySegmentEx(wav));
    EXPECT_FALSE(p.StopEx(wav));
    EXPECT_FALSE(p.InitAudio(nullptr, dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128));
    EXPECT_LT(PeakAbs(Render(0.1)), 1e-9);
}

TEST(Performance, MasterVolumeActsOnItsOwnPerformanceOnly) {
    audio::UseMemoryOutput();
    auto a = Started(), b = Started();
    auto tone = Seg("t", SineWav(1000, 0.5, 0.5, 44100, 1, 32));
    const double full = 20 * std::log10(0.5 / std::sqrt(2.0));
    ASSERT_TRUE(a->PlaySegmentEx(tone));
    const std::pair<int, double> volumes[] = {{0, 0}, {-600, -6}, {-1000, -10}, {-2000, -20}, {500, 5}, {-20000, -96}};
    for (auto [v, db] : volumes) {
        ASSERT_TRUE(a->SetMasterVolume(v));
        EXPECT_NEAR(RmsDb(Render(0.01)), full + db, 0.01) << v;
    }
    EXPECT_EQ(a->masterVolume(), dmusic::kVolumeMin);
    // Two performances sound together, each at its own volume: -96 dB + -20 dB.
    ASSERT_TRUE(b->SetMasterVolume(-2000));
    ASSERT_TRUE(b->PlaySegmentEx(tone));
    EXPECT_NEAR(RmsDb(Render(0.01)), full + 20 * std::log10(0.1 + std::pow(10.0, -96 / 20.0)), 0.01);
    ASSERT_TRUE(a->StopEx(tone));
    EXPECT_NEAR(RmsDb(Render(0.01)), full - 20, 0.01);
    b.reset();  // let go without CloseDown: it leaves the output
    EXPECT_LT(PeakAbs(Render(0.01)), 1e-9);
}

TEST(Performance, ANewSegmentReplacesThePlayingOne) {
    audio::UseMemoryOutput();
    auto p = Started();
    auto low = Seg("low", SineWav(300, 0.5, 1.0)), high = Seg("high", SineWav(2000, 0.5, 1.0));
    ASSERT_TRUE(p->PlaySegmentEx(low));
    Render(0.1);
    ASSERT_TRUE(p->PlaySegmentEx(high));
    const auto heard = Render(0.2);
    EXPECT_LT(ToneDb(heard, 300), ToneDb(heard, 2000) - 60);
    EXPECT_TRUE(p->StopEx(low));  // not playing: nothing happens
    EXPECT_GT(RmsDb(Render(0.1)), -20);
    ASSERT_TRUE(p->PlaySegmentEx(Seg("piece", FluteA4())));  // MIDI after WAV on one performance
    const auto flute = Render(0.3);
    EXPECT_GT(ToneDb(flute, 440), ToneDb(flute, 2000) + 30);
}

TEST(Performance, ChannelCountSetsTheSynthesizersChannels) {
    audio::UseMemoryOutput();
    for (int channels : {64, 128}) {
        auto p = Started(dmusic::DMUS_APATH_DYNAMIC_STEREO, channels);
        EXPECT_EQ(p->channels(), channels);
        EXPECT_EQ(p->synthChannels(), 0);  // made by the first MIDI segment
        ASSERT_TRUE(p->PlaySegmentEx(Seg("p", PianoC4())));
        EXPECT_EQ(p->synthChannels(), channels);
        EXPECT_GT(RmsDb(Render(0.2)), -50);
    }
}

TEST(Collections, ABankStackedOverTheStandardSetOnlyReplacesItsOwnInstruments) {
    audio::UseMemoryOutput();
    QTemporaryDir dir;
    const QString path = BankFile(dir);
    dmusic::Loader loader;
    auto bank = loader.LoadCollection(path);
    ASSERT_TRUE(bank);
    EXPECT_FALSE(loader.LoadCollection(dir.path() + "/none.dls"));
    auto play = [&](const Bytes& piece, bool connect) {
        auto p = Started();
        auto s = Seg("s", piece);
        if (connect) {
            EXPECT_TRUE(s->ConnectToCollection(bank));
        }
        EXPECT_TRUE(p->PlaySegmentEx(s));
        return Render(0.5);
    };
    // Program 0 comes from the bank: a square wave of A3 (about 220 Hz) whatever key.
    const auto squarePiano = play(PianoC4(), true);
    const auto gmPiano = play(PianoC4(), false);
    // The bank's square wave, rooted on 220.5 Hz for A3, plays C4 at 262.19 Hz with odd
    // harmonics only; the standard piano's C4 (261.63 Hz) has a strong second harmonic.
    const double square = 220.5 * std::pow(2.0, 3 / 12.0);
    EXPECT_GT(ToneDb(squarePiano, square), -50);
    EXPECT_LT(ToneDb(squarePiano, 2 * square), ToneDb(squarePiano, square) - 30);
    EXPECT_GT(ToneDb(squarePiano, 3 * square), ToneDb(squarePiano, square) - 15);
    EXPECT_GT(ToneDb(gmPiano, 2 * 261.63), ToneDb(gmPiano, 261.63) - 20);
    EXPECT_EQ(play(FluteA4(), true), play(FluteA4(), false));
    Segment s = *Seg("s", PianoC4());
    EXPECT_FALSE(s.ConnectToCollection(nullptr));
}

TEST(Performance, WhatAPieceLeavesDiesAwayAndThePerformanceRests) {
    audio::UseMemoryOutput();
    auto p = Started(dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128);
    ASSERT_TRUE(p->PlaySegmentEx(Seg("short", ShortNote())));
    EXPECT_TRUE(p->playing());
    Render(0.3);
    EXPECT_FALSE(p->playing());
    EXPECT_GT(RmsDb(Render(0.5)), -100);  // the reverberation rings on
    Render(10);
    EXPECT_LT(PeakAbs(Render(0.1)), 1e-6);
}

// ---- the sound card, through SDL ----

TEST(DeviceOutput, PlaysThroughTheCardAndTheProbeSeesTheFirstSound) {
    qputenv("SDL_AUDIODRIVER", "dummy");  // a card that plays to nobody, in time
    audio::UseDeviceOutput();
    audio::AcceptSilentDrivers(true);
    auto root = dmusic::Root::Create();
    ASSERT_TRUE(root);
    auto p = root->DirectMusicPerformanceCreate();
    ASSERT_TRUE(p->InitAudio(nullptr, dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128));
    EXPECT_TRUE(audio::Render(100).empty());  // nothing to render by hand with a card
    audio::ArmAudibleProbe();
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(p->PlaySegmentEx(Seg("piece", FluteA4())));
    // How soon it sounds is the benchmark's business; a loaded machine may take its time here.
    const auto giveUp = pressed + std::chrono::seconds(20);
    while (!audio::AudibleAt() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(audio::AudibleAt());
    EXPECT_GE(*audio::AudibleAt(), pressed);
    p->CloseDown();
    audio::AcceptSilentDrivers(false);
    audio::UseMemoryOutput();
}

TEST(DeviceOutput, ADriverThatPlaysToNobodyIsNoSoundCard) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    audio::UseDeviceOutput();
    auto root = dmusic::Root::Create();
    ASSERT_TRUE(root);  // the subsystem is there
    auto p = root->DirectMusicPerformanceCreate();
    EXPECT_FALSE(p->InitAudio(nullptr, dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128));
    audio::UseMemoryOutput();
}

TEST(DeviceOutput, WithoutAnyAudioDriverThereIsNoRootObject) {
    qputenv("SDL_AUDIODRIVER", "no_such_driver");
    audio::UseDeviceOutput();
    EXPECT_FALSE(dmusic::Root::Create());
    audio::UseMemoryOutput();
    EXPECT_TRUE(dmusic::Root::Create());  // the memory output has one
}

// A performance may hold the last reference to a bank (through the segment it played) when
// it moves on to another segment; letting the bank go then neither waits on the output nor
// frees what the synthesizer's silenced voices still hold.
TEST(Collections, ABankLetGoByThePerformanceThatHeldItLast) {
    audio::UseMemoryOutput();
    QTemporaryDir dir;
    const QString path = BankFile(dir);
    auto p = Started();
    for (bool pieceFirst : {true, false}) {
        for (bool pieceNext : {true, false}) {
            SCOPED_TRACE(testing::Message() << (pieceFirst ? "piece" : "sound") << " then " << (pieceNext ? "piece" : "sound"));
            {
                auto first = pieceFirst ? Seg("piano", PianoC4()) : Seg("low", SineWav(262, 0.5, 0.5));
                ASSERT_TRUE(first->ConnectToCollection(dmusic::Loader().LoadCollection(path)));
                ASSERT_TRUE(p->PlaySegmentEx(first));
                Render(0.1);
            }  // the performance now holds the segment, and with it the bank, alone
            ASSERT_TRUE(p->PlaySegmentEx(pieceNext ? Seg("flute", FluteA4()) : Seg("beep", SineWav(440, 0.5, 0.2))));
            const auto heard = Render(0.2);
            EXPECT_GT(ToneDb(heard, 440), ToneDb(heard, 262) + 20);
        }
    }
    p->CloseDown();
}
