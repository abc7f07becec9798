// The music and sound effects inside the built program: every piece of the piece table is a
// Standard MIDI File of 30 to 90 seconds found by the program's own resource lookup, a sample of
// them sounds through FluidSynth with the General MIDI bank, and the three effects are PCM WAV.
#include <fluidsynth.h>

#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

#include "music_smf.h"
#include "platform/forms/vb.h"
#include "platform/resources/resources.h"
#include "sound/piece_table.h"
#include "testing.h"

using music_check::ReadSmf;

namespace {

// Both Render and the sound test load this fixed General MIDI bank path.
const char* kBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string Lower(std::string s) {
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Looks a resource up the way the program does, with a type and name in another letter case.
std::optional<std::vector<uint8_t>> Dmseg(const std::string& name) {
    // Gives nullopt when no such resource exists. Every test here asserts on that before reading
    // bytes.
    return res::ReadResource(App::ExePath().toStdString(), res::ResId::Text("dmseg"), res::ResId::Text(Lower(name)));
}

struct Level {
    // peak is the largest absolute sample of either channel. rms is taken over the samples of both
    // channels together.
    double peak = 0, rms = 0;
};

// Plays the first seconds of a MIDI file into memory, without an audio driver, at the given
// synthesizer gain (FluidSynth's own by default).
Level Render(const std::vector<uint8_t>& midi, double seconds, double gain = 0.2) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.gain", gain);
    // With sample timing the player's clock follows the frames written, not wall time. Rendering
    // then runs as fast as the loop and gives the same samples each run.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setnum(settings, "synth.sample-rate", 22050);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    Level level;
    // If the bank fails to load, nothing plays and the returned Level stays zero. The level checks
    // then fail rather than crash.
    if (fluid_synth_sfload(synth, kBank, 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add_mem(player, midi.data(), midi.size());
        fluid_player_play(player);
        const int block = 512;
        std::vector<float> left(block), right(block);
        double sum = 0;
        long frames = 0;
        // Stops at seconds*22050 frames or when the file ends, in whole blocks. For 4 s the limit
        // is 88200; after 172 blocks frames = 88064, so a 173rd block runs to 88576.
        while (frames < long(seconds * 22050) && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
            // Offset 0 and stride 1 fill the separate left and right buffers one block at a time.
            fluid_synth_write_float(synth, block, left.data(), 0, 1, right.data(), 0, 1);
            for (int k = 0; k < block; ++k) {
                level.peak = std::max({level.peak, double(std::abs(left[size_t(k)])), double(std::abs(right[size_t(k)]))});
                sum += double(left[size_t(k)]) * left[size_t(k)] + double(right[size_t(k)]) * right[size_t(k)];
            }
            frames += block;
        }
        // Averaged over 2*frames samples, both channels. If the player never played, frames is 0
        // and rms is 0.
        level.rms = frames ? std::sqrt(sum / (2.0 * double(frames))) : 0;
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return level;
}

// Little-endian, as RIFF stores its numbers. No bounds check, so callers test the size first.
uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& d, size_t at) { return uint16_t(d[at] | d[at + 1] << 8); }

}  // namespace

TEST(Music, EveryPieceIsAWellFormedMidiFileOfThirtyToNinetySeconds) {
    int checked = 0;
    for (const brevan::PieceRow& row : brevan::kPieceTable) {
        // Rows without a resource have no music stored and are neither checked nor counted.
        if (!row.resource) continue;
        SCOPED_TRACE(row.piece);
        const auto bytes = Dmseg(row.resource);
        ASSERT_TRUE(bytes.has_value()) << "no resource " << row.resource;
        const auto info = ReadSmf(*bytes);
        ASSERT_EQ(info.error, "");
        EXPECT_EQ(info.format, 1);
        EXPECT_GE(info.tracks, 2);
        EXPECT_GE(info.tempoEvents, 1);
        EXPECT_GE(info.timeSignatures, 1);
        EXPECT_GE(info.programChanges, 1);
        EXPECT_GE(info.volumeSettings, 1);
        EXPECT_GE(info.notes, 50);
        EXPECT_GE(info.seconds, 30.0);
        EXPECT_LE(info.seconds, 90.0);
        ++checked;
    }
    // Only reached if no ASSERT stopped the loop, so 298 means every row with a resource passed.
    EXPECT_EQ(checked, 298);
}

TEST(Music, TheDmsegTypeHoldsExactlyThePiecesAndTheThreeEffects) {
    // A set, so a resource named by two rows counts once. found is compared name for name, so the
    // listed names must be spelled exactly as in the table.
    std::set<std::string> expected = {"BRUITAGE_PAGE", "BRUITAGE_FAUX", "BRUITAGE_DING"};
    for (const brevan::PieceRow& row : brevan::kPieceTable)
        if (row.resource) expected.insert(row.resource);
    const auto listed = res::ListResources(App::ExePath().toStdString());
    ASSERT_TRUE(listed.has_value());
    std::set<std::string> found;
    for (const res::Listed& l : *listed)
        if (l.type == "DMSEG") found.insert(l.name);
    EXPECT_EQ(found, expected);
    // The Aida finale is stored under its own name; the three rows of the symphony n°14 have none.
    EXPECT_TRUE(Dmseg("VERDI_AIDA2FIN").has_value());
    EXPECT_FALSE(Dmseg("VERDI_AIDA2").has_value());
    for (const char* piece : {"mozart_sy14_1", "mozart_sy14_2", "mozart_sy14_3"}) {
        // Each of the three rows must exist by piece name and carry no resource, and no resource
        // may be stored under the piece name either.
        const auto row = std::find_if(std::begin(brevan::kPieceTable), std::end(brevan::kPieceTable),
                                      [&](const brevan::PieceRow& r) { return std::strcmp(r.piece, piece) == 0; });
        ASSERT_NE(row, std::end(brevan::kPieceTable));
        EXPECT_EQ(row->resource, nullptr);
        EXPECT_FALSE(Dmseg(piece).has_value()) << piece;
    }
}

TEST(Music, PianoPiecesPlayOnOnePianoChannelAndEnsemblesOnSeveral) {
    struct Case {
        const char* name;
        size_t minChannels, maxChannels;
    };
    for (const Case& c : {Case{"CHOPIN_OP18", 1, 1}, Case{"BACH_BWV846", 1, 1}, Case{"JOPLIN_ENT", 1, 1},
                          Case{"BEETHOVEN_SY51", 6, 16}, Case{"OFFENBACH_CANCAN", 6, 16}, Case{"GRIEG_HOL1", 3, 16}}) {
        SCOPED_TRACE(c.name);
        const auto bytes = Dmseg(c.name);
        ASSERT_TRUE(bytes.has_value());
        const auto info = ReadSmf(*bytes);
        ASSERT_EQ(info.error, "");
        EXPECT_GE(info.channels.size(), c.minChannels);
        EXPECT_LE(info.channels.size(), c.maxChannels);
        if (c.maxChannels == 1) {
            // channels is ascending, so {0} means the piano piece sounds on channel 0 alone.
            EXPECT_EQ(info.channels, std::vector<int>{0});
        }
    }
}

TEST(Music, ASampleOfPiecesSoundsThroughTheGeneralMidiBank) {
    // Checked up front because Render gives silent zero levels when the bank is absent, which
    // would hide the cause.
    ASSERT_TRUE(QFileInfo::exists(kBank)) << "the General MIDI bank is missing";
    // Piano, orchestra, ragtime, choir and strings, a fugue, a waltz.
    for (const char* name : {"MOZART_SO330_1", "BEETHOVEN_SY51", "JOPLIN_ENT", "MOZART_AVEVERUM", "GRIEG_HOL1", "BACH_BWV847",
                             "STRAUSSJF_BDB"}) {
        SCOPED_TRACE(name);
        const auto bytes = Dmseg(name);
        ASSERT_TRUE(bytes.has_value());
        // Four seconds at the default gain of 0.2.
        const Level l = Render(*bytes, 4);
        EXPECT_GT(l.peak, 0.02);
        EXPECT_GT(l.rms, 0.002);
        // Float output at 1.0 is full scale, so the peak must stay below it.
        EXPECT_LT(l.peak, 1.0);
    }
}

TEST(Music, PiecesFollowOneAnotherAtAboutOneLevel) {
    // Played as the program plays them: the player's synthesizer gain (0.4) and the master
    // volume of the piece's row. Loud and soft piano works with and without a master volume,
    // an orchestra, a celesta dance, a choir, a soft funeral march.
    std::vector<std::pair<std::string, double>> levels;
    for (const char* name : {"CHOPIN_OP25_11", "BACH_BWV846", "JOPLIN_ENT", "BEETHOVEN_SY51", "TCHAIKOVSKI_CN_DFD", "MOZART_AVEVERUM",
                             "MAHLER_SY13"}) {
        SCOPED_TRACE(name);
        const auto row = std::find_if(std::begin(brevan::kPieceTable), std::end(brevan::kPieceTable),
                                      [&](const brevan::PieceRow& r) { return r.resource && std::strcmp(r.resource, name) == 0; });
        ASSERT_NE(row, std::end(brevan::kPieceTable));
        // The row's volume is read as hundredths of a decibel, e.g. "-600" gives -6 dB. It is
        // counted only when both volume and applied are set; otherwise it is 0 dB.
        const double masterDb = row->volume && row->applied ? std::atof(row->volume) / 100.0 : 0.0;
        const auto bytes = Dmseg(name);
        ASSERT_TRUE(bytes.has_value());
        const Level l = Render(*bytes, 40, 0.4);
        ASSERT_GT(l.rms, 0.0);
        // Level in dB of full scale plus the master volume. An rms of 0.05 gives about -26 dB;
        // with a -3 dB master, -29 dB.
        levels.push_back({name, 20 * std::log10(l.rms) + masterDb});
        // Peaks, with master volume, keep at least 3 dB of headroom: without a master, a peak
        // under about 0.708.
        EXPECT_LT(20 * std::log10(l.peak) + masterDb, -3.0);
    }
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // The loudest and softest piece may differ by at most 9 dB. The message names both.
    EXPECT_LE(hi->second - lo->second, 9.0) << hi->first << " at " << hi->second << " dB, " << lo->first << " at " << lo->second << " dB";
    for (const auto& [name, db] : levels) {
        EXPECT_GT(db, -38.0) << name;
        EXPECT_LT(db, -22.0) << name;
    }
}

TEST(SoundEffects, TheThreeEffectsArePcmWaveFilesThatSound) {
    for (const char* name : {"BRUITAGE_PAGE", "BRUITAGE_FAUX", "BRUITAGE_DING"}) {
        SCOPED_TRACE(name);
        const auto bytes = Dmseg(name);
        ASSERT_TRUE(bytes.has_value());
        const std::vector<uint8_t>& d = *bytes;
        // 44 bytes is the smallest canonical file: a 12-byte RIFF header, a 24-byte fmt chunk and
        // an 8-byte data header.
        ASSERT_GE(d.size(), 44u);
        EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
        // The RIFF size counts everything after its own 8 bytes.
        EXPECT_EQ(Le32(d, 4), d.size() - 8);
        EXPECT_EQ(std::string(d.begin() + 8, d.begin() + 12), "WAVE");
        // Chunks: fmt with PCM, then data.
        size_t at = 12;
        int channels = 0, bits = 0;
        uint32_t rate = 0;
        const uint8_t* samples = nullptr;
        size_t sampleBytes = 0;
        while (at + 8 <= d.size()) {
            const std::string id(d.begin() + long(at), d.begin() + long(at) + 4);
            const uint32_t len = Le32(d, at + 4);
            // A chunk body must fit in the file, which also keeps Le16 and Le32 in bounds for the
            // fmt fields.
            ASSERT_LE(at + 8 + len, d.size()) << "chunk " << id << " runs past the end";
            if (id == "fmt ") {
                // The fmt body holds format tag (+8), channels (+10), rate (+12), byte rate (+16),
                // block align (+20) and bits (+22).
                ASSERT_GE(len, 16u);
                EXPECT_EQ(Le16(d, at + 8), 1) << "not PCM";
                channels = Le16(d, at + 10);
                rate = Le32(d, at + 12);
                bits = Le16(d, at + 22);
                // Byte rate must equal rate × channels × bytes per sample, e.g. 22050 × 1 × 2 =
                // 44100.
                EXPECT_EQ(Le32(d, at + 16), rate * uint32_t(channels * bits / 8));
            } else if (id == "data") {
                samples = d.data() + at + 8;
                sampleBytes = len;
            }
            // An odd-length chunk is followed by one pad byte, so the next header starts on an
            // even offset.
            at += 8 + len + (len & 1);
        }
        ASSERT_NE(samples, nullptr);
        // The decoding below reads 16-bit samples only.
        ASSERT_EQ(bits, 16);
        ASSERT_GE(channels, 1);
        const size_t n = sampleBytes / 2;
        // n counts samples of all channels, so dividing by channels gives frames. 44100 bytes,
        // mono at 22050 Hz: 22050 samples, 1.0 s.
        const double secs = double(n) / channels / rate;
        EXPECT_GT(secs, 0.2);
        EXPECT_LT(secs, 2.0);
        int peak = 0;
        // Each sample is rebuilt little-endian and sign-extended through int16_t. abs is taken as
        // int, so -32768 gives 32768.
        for (size_t k = 0; k < n; ++k) peak = std::max(peak, std::abs(int(int16_t(samples[2 * k] | samples[2 * k + 1] << 8))));
        EXPECT_GT(peak, 3000);
        // Below 32767, so no sample reaches full scale.
        EXPECT_LT(peak, 32767);
    }
}
