// The random set-up portrait: the table of the 192 portraits and the draw onto each page.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <set>

#include "platform/resources/resources.h"
#include "platform/resources/restable.h"
#include "setup_scores/form_jeu.h"
#include "setup_scores/portrait_table.h"
#include "testing.h"

using namespace testing_support;
using brevan::kPortraitCount;
using brevan::kPortraitNames;

namespace {

// A JPEG whose width tells which row of the table it stands for.
std::vector<uint8_t> Jpeg(int width) {
    QImage img(width, 2, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    return {bytes.begin(), bytes.end()};
}

// A program folder whose "brevan" is a bare resource table holding the given rows of the
// portrait table (1-based), each a picture as wide as its row number, and the background.
void WriteTable(const TempProgramFolder& dir, const std::vector<int>& rows) {
    std::vector<res::PackItem> items;
    for (int row : rows) items.push_back({"PORTRAITS", kPortraitNames[row - 1], Jpeg(row)});
    items.push_back({"AUTRE", "FOND_COUPE", Jpeg(746)});
    const std::vector<uint8_t> table = res::BuildTable(items);
    QFile::remove(dir.file("brevan"));
    dir.write("brevan", QByteArray(reinterpret_cast<const char*>(table.data()), qsizetype(table.size())));
}

// The draw that picks row n.
double DrawFor(int n) { return (n - 1 + 0.5) / kPortraitCount; }

}  // namespace

TEST(PortraitTable, OrderAndNames) {
    ASSERT_EQ(kPortraitCount, 192);
    EXPECT_STREQ(kPortraitNames[0], "adam");
    EXPECT_STREQ(kPortraitNames[1], "bach01");
    EXPECT_STREQ(kPortraitNames[10], "Bartok");
    EXPECT_STREQ(kPortraitNames[163], "straussr");
    EXPECT_STREQ(kPortraitNames[191], "weber");
    std::set<QString> names;
    for (const char* n : kPortraitNames) names.insert(QString(n).toLower());
    EXPECT_EQ(names.size(), 192u);
    // Alphabetical ignoring case, but for "bach01" (row 2) and "straussr" (row 164).
    std::vector<QString> rest;
    for (int i = 0; i < kPortraitCount; ++i)
        if (i != 1 && i != 163) rest.push_back(QString(kPortraitNames[i]).toLower());
    EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end()));
    // Numbered portraits count from 01 without gaps: berlioz01 .. berlioz11.
    EXPECT_STREQ(kPortraitNames[19], "berlioz01");
    EXPECT_STREQ(kPortraitNames[29], "berlioz11");
}

TEST(RandomPortrait, EachRowIsDrawnAndItsResourceShown) {
    TempProgramFolder dir;
    std::vector<int> all;
    for (int n = 1; n <= kPortraitCount; ++n) all.push_back(n);
    WriteTable(dir, all);
    for (int n = 1; n <= kPortraitCount; ++n) {
        FeedRnd({DrawFor(n)});
        const int reseeds = RandomizeCount();
        Module_change_portrait_jeu1();
        EXPECT_EQ(RandomizeCount(), reseeds + 1);  // reseeded from the clock at each call
        ASSERT_EQ(Form_jeu1->portrait.picture().width(), n) << kPortraitNames[n - 1];
    }
    // The ends of [0, 1).
    FeedRnd({0.0});
    Module_change_portrait_jeu_score();
    EXPECT_EQ(Form_jeu_score->portrait.picture().width(), 1);
    FeedRnd({0.9999999});
    Module_change_portrait_jeu_score();
    EXPECT_EQ(Form_jeu_score->portrait.picture().width(), 192);
}

TEST(RandomPortrait, OnlyTheTargetPageChanges) {
    TempProgramFolder dir;
    WriteTable(dir, {1, 11, 192});
    FeedRnd({DrawFor(1), DrawFor(11), DrawFor(192), DrawFor(192)});
    EXPECT_FALSE(Form_jeu2.IsLoaded());
    Module_change_portrait_jeu1();
    EXPECT_FALSE(Form_jeu2.IsLoaded());
    Module_change_portrait_jeu2();  // "Bartok", found whatever the letter case
    Module_change_portrait_jeu_score();
    EXPECT_EQ(Form_jeu1->portrait.picture().width(), 1);
    EXPECT_EQ(Form_jeu2->portrait.picture().width(), 11);
    EXPECT_EQ(Form_jeu_score->portrait.picture().width(), 192);
    UserClick(Form_jeu1->portrait);  // a click on the portrait draws again
    EXPECT_EQ(Form_jeu1->portrait.picture().width(), 192);
    EXPECT_EQ(Form_jeu2->portrait.picture().width(), 11);
}

TEST(RandomPortrait, FirstDrawLoadsThePageBeforeThePortrait) {
    TempProgramFolder dir;
    WriteTable(dir, {5});
    FeedRnd({DrawFor(5)});
    EXPECT_FALSE(Form_jeu1.IsLoaded());
    Module_change_portrait_jeu1();
    ASSERT_TRUE(Form_jeu1.IsLoaded());
    EXPECT_EQ(Form_jeu1->picture().width(), 746);  // the background of its load
    EXPECT_EQ(Form_jeu1->Left(), (Screen::Width() - 11190) / 2);
    EXPECT_EQ(Form_jeu1->portrait.picture().width(), 5);
    EXPECT_FALSE(Form_jeu1->Visible());  // the menu shows it afterwards
}

TEST(RandomPortrait, PortraitThatCannotBeReadLeavesTheOneOnShow) {
    TempProgramFolder dir;
    WriteTable(dir, {5});
    FeedRnd({DrawFor(5), DrawFor(6)});
    Module_change_portrait_jeu2();
    Module_change_portrait_jeu2();  // row 6 is missing from this table
    EXPECT_EQ(Form_jeu2->portrait.picture().width(), 5);
    QFile::remove(dir.file("brevan"));  // no program file at all
    FeedRnd({DrawFor(5)});
    Module_change_portrait_jeu2();
    EXPECT_EQ(Form_jeu2->portrait.picture().width(), 5);
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(RandomPortrait, TheProgramHoldsEveryPortrait) {
    const auto listed = res::ListResources((BinDir() + "/brevan").toStdString());
    ASSERT_TRUE(listed.has_value());
    std::set<std::string> portraits;
    for (const auto& r : *listed)
        if (r.type == "PORTRAITS") portraits.insert(r.name);
    if (portraits.empty()) GTEST_SKIP() << "the program holds no portraits yet";
    std::set<std::string> expected;
    for (const char* n : kPortraitNames) expected.insert(res::UpperAscii(n));
    EXPECT_EQ(portraits, expected);
}
