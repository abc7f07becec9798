// The piece table (301 rows in lookup order), its 35 lookup groups and the start-up list,
// checked against the counts and the named cases of the tables they come from.
#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "sound/form_music.h"
#include "sound/piece_table.h"
#include "testing.h"

using namespace brevan;

namespace {

// Linear search by exact piece name. It returns nullptr when no row matches, so NamedRows asserts
// non-null before using the row.
const PieceRow* Row(std::string_view name) {
    for (const PieceRow& r : kPieceTable)
        if (name == r.piece) return &r;
    return nullptr;
}

// Passes each byte as unsigned char so that bytes above 127 reach std::toupper as non-negative
// values.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// The group key is everything before the first underscore, and the whole name when there is none:
// "mozart_sy14_1" gives "mozart".
std::string Key(std::string_view piece) { return std::string(piece.substr(0, piece.find('_'))); }

}  // namespace

TEST(PieceTable, CountsOfTheThreeParts) {
    ASSERT_EQ(kPieceCount, 301);
    struct Part {
        int first, last;  // 1-based rows
        int at128, at64, minus600, minus1000, none;
    };
    // The channel counts of each part add up to its row count: 72+31=103 for rows 1–103, 60+25=85
    // for 104–188 and 75+38=113 for 189–301. The volume counts add up the same way, as in
    // 26+37+40=103.
    const Part parts[] = {{1, 103, 72, 31, 26, 37, 40}, {104, 188, 60, 25, 0, 56, 29}, {189, 301, 75, 38, 0, 76, 37}};
    for (const Part& p : parts) {
        SCOPED_TRACE(p.first);
        // Reuses Part as a tally, with the range copied and every counter at zero.
        Part got{p.first, p.last, 0, 0, 0, 0, 0};
        // Turns 1-based inclusive rows into 0-based indices: rows 1..103 become indices 0..102.
        for (int i = p.first - 1; i < p.last; ++i) {
            const PieceRow& r = kPieceTable[i];
            (r.channels == 128 ? got.at128 : got.at64) += 1;
            EXPECT_TRUE(r.channels == 128 || r.channels == 64) << r.piece;
            // A null volume means the row has no written volume, and such a row must not be marked
            // applied.
            if (!r.volume) {
                ++got.none;
                EXPECT_FALSE(r.applied) << r.piece;
            } else {
                (std::string_view(r.volume) == "-600" ? got.minus600 : got.minus1000) += 1;
                EXPECT_TRUE(r.applied) << r.piece;  // every written volume is applied
            }
        }
        EXPECT_EQ(got.at128, p.at128);
        EXPECT_EQ(got.at64, p.at64);
        EXPECT_EQ(got.minus600, p.minus600);
        EXPECT_EQ(got.minus1000, p.minus1000);
        EXPECT_EQ(got.none, p.none);
    }
}

TEST(PieceTable, GroupsAreConsultedInTheirOrderAndHoldTheirComposersRows) {
    const std::vector<std::string> order = {"albeniz", "bach", "beethoven", "berlioz", "bizet", "boccherini", "borodine", "brahms", "bruckner",
                                            "chabrier", "chopin", "debussy", "delibes", "dvorak", "gounod", "grieg", "haendel", "haydn",
                                            "joplin", "lalo", "liszt", "mahler", "mendelssohn", "moussorgski", "mozart", "offenbach", "rossini",
                                            "schubert", "schumann", "straussjf", "straussjp", "smetana", "tchaikovski", "verdi", "wagner"};
    std::vector<std::string> inTable;
    for (const PieceRow& r : kPieceTable) {
        // Every row's group field must equal the part of its name before the first underscore.
        EXPECT_EQ(Key(r.piece), r.group);
        // Records a group only when it differs from the previous row's, so a group whose rows are
        // split into two runs appears twice and fails the comparison below.
        if (inTable.empty() || inTable.back() != r.group) inTable.push_back(r.group);
    }
    EXPECT_EQ(inTable, order);  // each group's rows together, groups in lookup order
    std::vector<std::string> procedures;
    // The player's group list must follow the same order as the table's groups.
    for (const auto& g : Form_music_t::kGroups) procedures.push_back(g.key);
    EXPECT_EQ(procedures, order);
}

TEST(PieceTable, NamesAreUniqueEvenWithoutCaseAndNameTheirResources) {
    std::set<std::string> folded;
    for (const PieceRow& r : kPieceTable) {
        // insert().second is false for a name already seen once case is folded, so two names that
        // differ only in case fail here.
        EXPECT_TRUE(folded.insert(Upper(r.piece)).second) << r.piece;
        const std::string_view name = r.piece;
        // verdi_aida2 has a resource that differs from its upper-cased name. The mozart_sy14_ rows
        // have neither a resource nor a page. Every other row has both, with the resource equal to
        // its upper-cased name.
        if (name == "verdi_aida2") {
            EXPECT_STREQ(r.resource, "VERDI_AIDA2FIN");
        } else if (name.starts_with("mozart_sy14_")) {
            EXPECT_EQ(r.resource, nullptr);
            EXPECT_EQ(r.page, nullptr);
        } else {
            EXPECT_EQ(r.resource, Upper(r.piece)) << r.piece;
            EXPECT_NE(r.page, nullptr) << r.piece;
        }
        // Lower case but for the "BWV" of the Bach names.
        std::string expected(name);
        // Index 5 is just past "bach_", so the three letters replaced are "BWV"; the rest of the
        // name must already be lower case to equal its lowered copy.
        if (name.starts_with("bach_BWV")) expected.replace(5, 3, "bwv");
        std::string lower = expected;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        EXPECT_EQ(expected, lower) << r.piece;
    }
}

TEST(PieceTable, NamedRows) {
    struct Case {
        const char* piece;
        int channels;
        const char* volume;  // nullptr: none
    };
    const Case cases[] = {
        {"bach_jesus", 128, "-1000"},      {"bach_BWV846", 128, "-600"},      {"bach_BWV784", 128, "-600"},       {"beethoven_sy32", 128, nullptr},
        {"berlioz_mh", 64, "-1000"},       {"bizet_carmen", 64, "-1000"},     {"bizet_arles23", 64, "-1000"},     {"bizet_jde01", 128, nullptr},
        {"bizet_jde12", 128, nullptr},     {"borodine_dp", 128, "-1000"},     {"borodine_ps2", 64, nullptr},      {"chopin_op10_01", 64, nullptr},
        {"chopin_op28_07", 64, nullptr},   {"dvorak_op22_1", 128, "-1000"},   {"liszt_rh2", 64, "-1000"},         {"liszt_ra", 128, nullptr},
        {"liszt_cons5", 128, nullptr},     {"liszt_ep2", 64, nullptr},        {"liszt_ep5", 64, nullptr},         {"debussy_sb3", 128, nullptr},
        {"haydn_so54_2", 64, nullptr},     {"moussorgski_te8", 64, nullptr},  {"gounod_valse", 128, "-1000"},     {"verdi_aida2", 128, "-1000"},
        {"mozart_sy14_1", 128, "-1000"},   {"mozart_cp14_1", 128, "-1000"},   {"mozart_so333_3", 64, nullptr},    {"mozart_aveverum", 128, "-1000"},
        {"offenbach_cancan", 64, "-1000"}, {"rossini_tancrede", 128, "-1000"}, {"rossini_tell", 64, "-1000"},     {"schumann_se13", 128, nullptr},
        {"schumann_sy23", 128, "-1000"},   {"straussjp_mr", 64, "-1000"},     {"smetana_moldau", 128, "-1000"},   {"tchaikovski_belle", 64, "-1000"},
        {"tchaikovski_cn_dfd", 64, "-1000"}, {"tchaikovski_lac2829", 128, "-1000"}, {"tchaikovski_decembre", 64, nullptr}, {"wagner_mn", 128, "-1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        const PieceRow* r = Row(c.piece);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->channels, c.channels);
        // Maps null to "none" on both sides, so a row without a volume matches an expected
        // nullptr.
        EXPECT_EQ(r->volume ? std::string(r->volume) : std::string("none"), c.volume ? c.volume : "none");
    }
    // Whole groups that share their values.
    for (const PieceRow& r : kPieceTable) {
        const std::string g = r.group;
        if (g == "debussy" || g == "schumann") {
            EXPECT_EQ(r.channels, 128) << r.piece;
        }
        if (g == "chopin" || g == "haydn" || g == "moussorgski") {
            EXPECT_TRUE(r.channels == 64 && !r.volume) << r.piece;
        }
        if (std::string_view(r.piece).starts_with("bach_BWV")) {
            EXPECT_STREQ(r.volume, "-600");
        }
        // page is null on some rows (the mozart_sy14_ ones), so it is checked before a string_view
        // is made from it.
        if (r.page && std::string_view(r.page) == "Form_tchaikovski_ballet") {
            EXPECT_STREQ(r.volume, "-1000");
        }
    }
    // Orders the lookup relies on.
    auto pos = [](const char* name) { return Row(name) - kPieceTable; };
    // Adjacent pairs: BWV775 comes right after BWV869, and smetana_moldau right after
    // straussjp_mr.
    EXPECT_EQ(pos("bach_BWV775"), pos("bach_BWV869") + 1);
    EXPECT_EQ(pos("smetana_moldau"), pos("straussjp_mr") + 1);
    // In 0-based indices, 102 and 187 are the last rows of the first two parts (rows 103 and 188),
    // and 300 is the last row of the table.
    EXPECT_EQ(pos("albeniz_esp1"), 0);
    EXPECT_EQ(pos("brahms_sy24"), 102);
    EXPECT_EQ(pos("moussorgski_te8"), 187);
    EXPECT_EQ(pos("mozart_sy14_1"), 203);
    EXPECT_EQ(pos("wagner_mn"), 300);
}

TEST(PieceTable, StartupListHoldsEveryPieceOnceInComposerOrder) {
    constexpr int n = int(std::size(kStartupPieces));
    ASSERT_EQ(n, 301);
    // Multisets count repeats, so a piece listed twice alongside another that is missing fails the
    // equality.
    std::multiset<std::string> startup(std::begin(kStartupPieces), std::end(kStartupPieces));
    std::multiset<std::string> table;
    for (const PieceRow& r : kPieceTable) table.insert(r.piece);
    EXPECT_EQ(startup, table);
    // Compares only the keys, so pieces of one composer may come in any order among themselves.
    for (int i = 1; i < n; ++i) EXPECT_LE(Key(kStartupPieces[i - 1]), Key(kStartupPieces[i])) << i;  // alphabetical by key
    // Positions here are 1-based. Sorting by key puts smetana_moldau (246) before straussjf_bdb
    // (247), whereas in the table it follows straussjp_mr.
    const std::map<int, std::string> numbered = {{1, "albeniz_esp1"},      {15, "bach_BWV846"},    {41, "bach_jesus"},    {204, "mozart_sy14_1"},
                                                 {206, "mozart_sy14_3"},   {246, "smetana_moldau"}, {247, "straussjf_bdb"}, {249, "straussjp_mr"},
                                                 {299, "tchaikovski_decembre"}, {300, "verdi_aida2"}, {301, "wagner_mn"}};
    for (const auto& [k, name] : numbered) EXPECT_EQ(kStartupPieces[k - 1], name) << k;
}
