// The works' own openings: their data against the piece table and the generator's settings,
// the notation's faults, and the built program's pieces, whose first notes are the opening's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "music_smf.h"
#include "musicgen/opening.h"
#include "musicgen/styles.h"
#include "platform/forms/vb.h"
#include "platform/resources/resources.h"
#include "sound/piece_table.h"

namespace {

const brevan::PieceRow* Row(const std::string& piece) {
    for (const brevan::PieceRow& r : brevan::kPieceTable)
        if (piece == r.piece) return &r;
    return nullptr;
}

std::string Error(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The works a learner is most likely to know: each of them opens with its own music.
const char* const kBestKnown[] = {
    "bach_BWV846", "bach_BWV784", "bach_jesus", "beethoven_so14_1", "beethoven_so14_3", "beethoven_sy51", "beethoven_sy72",
    "beethoven_sy94", "beethoven_cnpia51", "bizet_carmen", "bizet_arles23", "boccherini_minuetto", "brahms_sy23",
    "chabrier_espana", "chopin_op10_03", "chopin_op10_12", "chopin_op18", "chopin_op28_07", "debussy_sb3", "debussy_cc6",
    "delibes_fduet", "delibes_syl2", "dvorak_sy92", "gounod_valse", "grieg_pg11", "grieg_pg13", "grieg_pg14", "grieg_pg24",
    "haendel_wm_re12", "haendel_wm_fa6", "joplin_ent", "joplin_mlr", "liszt_ra", "liszt_rh2", "liszt_ep3", "mahler_sy13",
    "mendelssohn_mn", "moussorgski_te1", "moussorgski_te4", "mozart_525_1", "mozart_525_2", "mozart_sy41_1",
    "mozart_aveverum", "offenbach_cancan", "rossini_tell", "rossini_barbier", "schubert_mm3", "schumann_se07",
    "smetana_moldau", "straussjf_bdb", "straussjp_mr", "tchaikovski_cn_dfd", "tchaikovski_cn_vf", "tchaikovski_cn_t",
    "tchaikovski_cn_m", "tchaikovski_lac02", "tchaikovski_lac10", "tchaikovski_lac13", "verdi_aida2", "wagner_mn"};

}  // namespace

TEST(Openings, EveryOpeningBelongsToAPieceAndAgreesWithItsSettings) {
    std::set<std::string> seen;
    for (const mg::Opening& o : mg::Openings()) {
        SCOPED_TRACE(o.piece);
        EXPECT_TRUE(seen.insert(o.piece).second) << "two openings";
        const brevan::PieceRow* row = Row(o.piece);
        ASSERT_NE(row, nullptr) << "not a piece of the table";
        EXPECT_NE(row->resource, nullptr) << "a piece without music";
        mg::ParsedOpening po;
        ASSERT_EQ(Error([&] { po = mg::ParseOpening(o); }), "");  // every bar fills its metre
        const mg::PieceStart start = mg::StartOf(o.piece);
        const mg::Key own = mg::ParseKey(start.key);
        EXPECT_EQ(po.key.tonic, own.tonic) << o.key << " against " << start.key;
        EXPECT_EQ(po.key.minor, own.minor) << o.key << " against " << start.key;
        EXPECT_EQ(std::string(o.metre), start.metre);
        EXPECT_GE(po.bars, 2);
        EXPECT_FALSE(po.melody.empty());
        EXPECT_FALSE(po.bass.empty());
    }
}

// Disabled until the remaining openings are transcribed: it names the works that still play
// the generator's stand-in.
TEST(Openings, DISABLED_TheBestKnownWorksAndAHundredInAllHaveTheirOpening) {
    std::set<std::string> seen;
    for (const mg::Opening& o : mg::Openings()) seen.insert(o.piece);
    EXPECT_GE(seen.size(), 100u);
    for (const char* piece : kBestKnown) EXPECT_TRUE(seen.count(piece)) << piece << " has no opening";
}

TEST(Openings, TheListBesideTheProgramNamesEveryWorkWithItsOpening) {
    QFile f(QCoreApplication::applicationDirPath() + "/ouvertures.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString list = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(list.contains(QStringLiteral("arrangements synthétisés")));
    int lines = 0;
    for (const mg::Opening& o : mg::Openings()) {
        EXPECT_TRUE(list.contains(QStringLiteral("\n- ") + QString::fromUtf8(o.work) + QStringLiteral("\n"))) << o.work;
        ++lines;
    }
    EXPECT_EQ(list.count(QStringLiteral("\n- ")), lines);
}

TEST(Openings, TheNotationReadsNotesDurationsTiesAndRepeats) {
    const mg::Meter four{4, 4}, three{3, 4};
    struct Case {
        const char* text;
        std::vector<mg::Note> notes;  // t, d, p (velocity unused)
    };
    const Case cases[] = {
        // Middle C is C4; a note without a duration keeps the last one.
        {"C4 D4:8 E4 F#4:4 Bb3", {{0, 480, 60}, {480, 240, 62}, {720, 240, 64}, {960, 480, 66}, {1440, 480, 58}}},
        // Dots, triplets, rests and a chord.
        {"C4:4. D4:8 r:8t E4:8t F4 G4+B4:4", {{0, 720, 60}, {720, 240, 62}, {1120, 160, 64}, {1280, 160, 65}, {1440, 480, 67}, {1440, 480, 71}}},
        // A tie across the bar line, and a bar repeated by '%'.
        {"C4:2. E4:4~ | E4:4 G4:2. | %", {{0, 1440, 60}, {1440, 960, 64}, {2400, 1440, 67}, {4320, 1440, 67}}},
        // '*2' plays the bar's notes twice; accidentals beyond one and B# / Cb cross the octave.
        {"B#3:8 Cb4 C##4 Dbb4 *2", {{0, 240, 60}, {240, 240, 59}, {480, 240, 62}, {720, 240, 60},
                                     {960, 240, 60}, {1200, 240, 59}, {1440, 240, 62}, {1680, 240, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<mg::Note> got;
        ASSERT_EQ(Error([&] { got = mg::ParseVoice(c.text, four); }), "");
        ASSERT_EQ(got.size(), c.notes.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].t, c.notes[i].t) << i;
            EXPECT_EQ(got[i].d, c.notes[i].d) << i;
            EXPECT_EQ(got[i].p, c.notes[i].p) << i;
        }
    }
    // Faults name their bar.
    struct Fault {
        const char* text;
        const char* says;
    };
    for (const Fault& f : {Fault{"C4 D4 E4 | C4 D4", "bar 2: lasts 960 ticks, the metre 1440"},
                           Fault{"C4:2. D4:4", "bar 1: lasts 1920 ticks"}, Fault{"C4:3 r:2", "bar 1 (C4:3): unknown duration"},
                           Fault{"H4:2.", "bar 1 (H4:2.): unknown note"}, Fault{"C:2.", "unknown note"},
                           Fault{"% | C4:2.", "bar 1 (%): nothing to repeat"}, Fault{"C4:2. | | C4:2.", "bar 2: empty bar"},
                           Fault{"C4:4 *9", "unknown repeat"}}) {
        SCOPED_TRACE(f.text);
        EXPECT_NE(Error([&] { mg::ParseVoice(f.text, three); }).find(f.says), std::string::npos)
            << Error([&] { mg::ParseVoice(f.text, three); });
    }
    // The voices of one opening agree in their count of bars, and a figure needs a harmony.
    mg::Opening o{.piece = "x", .key = "C", .metre = "3/4", .tempo = 100, .melody = "C4:2. | C4:2.", .bass = "C3:2."};
    EXPECT_NE(Error([&] { mg::ParseOpening(o); }).find("the melody has 2 bars, the bass 1"), std::string::npos);
    o.bass = "C3:2. | G2:2.";
    o.harmony = "I | V7 | I";
    EXPECT_NE(Error([&] { mg::ParseOpening(o); }).find("the harmony has 3 bars"), std::string::npos);
    o.harmony = "";
    o.figure = "waltz";
    EXPECT_NE(Error([&] { mg::ParseOpening(o); }).find("a figure without harmony"), std::string::npos);
}

TEST(Openings, TheProgramsPiecesStartWithTheirOpeningsMelody) {
    // Every opening: piano with and without an inner voice, a rag, orchestras, a solo over the
    // timpani, strings.
    for (const mg::Opening& opening : mg::Openings()) {
        const char* piece = opening.piece;
        SCOPED_TRACE(piece);
        const mg::Opening* o = &opening;
        const mg::ParsedOpening po = mg::ParseOpening(*o);
        const brevan::PieceRow* row = Row(piece);
        ASSERT_NE(row, nullptr);
        const auto bytes = res::ReadResource(App::ExePath().toStdString(), res::ResId::Text("DMSEG"), res::ResId::Text(row->resource));
        ASSERT_TRUE(bytes.has_value());
        const music_check::SmfInfo info = music_check::ReadSmf(*bytes);
        ASSERT_EQ(info.error, "");
        ASSERT_EQ(info.division, mg::kPpq);
        // The first twelve notes of the tune, at their ticks, on one channel (a piano's hands
        // share theirs, so a key struck by both hands is written once, in either track).
        std::vector<std::pair<uint64_t, int>> want;
        for (const mg::Note& n : po.melody)
            if (want.size() < 12) want.push_back({uint64_t(n.t), n.p});
        int found = -1;
        for (int ch = 0; ch < 16 && found < 0; ++ch) {
            std::set<std::pair<uint64_t, int>> struck;
            for (const auto& n : info.noteOns)
                if (n.channel == ch) struck.insert({n.tick, n.key});
            if (std::all_of(want.begin(), want.end(), [&](const auto& w) { return struck.count(w) > 0; })) found = ch;
        }
        EXPECT_GE(found, 0) << "no channel plays the opening's tune";
        // The piece starts with the opening: its first note sounds in the first bar, and no
        // later than the opening's first written note (an accompaniment figure may come first).
        uint64_t firstTick = UINT64_MAX;
        for (const auto& n : info.noteOns) firstTick = std::min(firstTick, n.tick);
        int dataFirst = INT32_MAX;
        for (const auto* v : {&po.melody, &po.bass, &po.inner})
            for (const mg::Note& n : *v) dataFirst = std::min(dataFirst, n.t);
        EXPECT_LE(firstTick, uint64_t(dataFirst));
        EXPECT_LT(firstTick, uint64_t(po.meter.barTicks()));
        if (!*o->figure) {
            EXPECT_EQ(firstTick, uint64_t(dataFirst));
        }
    }
}

TEST(Openings, ThePiecesInTheProgramAreTheGeneratorsOwnAndComeOutTheSameEachTime) {
    for (const char* piece : {"bach_BWV846", "grieg_pg14", "straussjf_bdb", "mozart_525_1"}) {
        SCOPED_TRACE(piece);
        const brevan::PieceRow* row = Row(piece);
        ASSERT_NE(row, nullptr);
        const double masterDb = row->volume && row->applied ? std::atof(row->volume) / 100.0 : 0.0;
        const auto once = mg::ComposePiece(piece, masterDb), again = mg::ComposePiece(piece, masterDb);
        EXPECT_EQ(once, again);
        const auto stored = res::ReadResource(App::ExePath().toStdString(), res::ResId::Text("DMSEG"), res::ResId::Text(row->resource));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, once);
    }
}
