// The high-score list: scrambling, the score file, ranking, and damaged or unwritable files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <optional>
#include <unistd.h>

#include "setup_scores/form_resultat.h"
#include "setup_scores/high_score_list.h"
#include "score_probe.h"
#include "shell/form_parametre.h"
#include "testing.h"

using namespace testing_support;

namespace {

// Per the tests below, scrambling is its own inverse and drops any character missing from its
// alphabets.
QString Scramble(const QString& t) { return HighScoreListProbe::Scramble(t); }

// Six bytes per line, so 100 empty places make the 600-byte file checked in
// MissingFileIsCreatedWithHundredEmptyPlaces.
const QByteArray kEmptyLine("\x09\x69\x4B\x4C\r\n");  // "\t-10" scrambled

// The file's lines, unscrambled, without their line ends.
QStringList FileEntries(const QByteArray& bytes) {
    QStringList out;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty()) continue;
        out << Scramble(QString::fromLatin1(line));  // the CR is dropped with the other unknown characters
    }
    return out;
}

// The first access in a test loads the form, which reads or creates the score file; after Unload,
// the next access loads it again.
ListBox& List() { return Form_resultat_compositeurs->lstScores; }
HighScoreList& Scores() { return Form_resultat_compositeurs->HighScores; }

// An item has the form "rank. name<TAB>score"; skipping past the first '.' and the space after it,
// "3. Anne   \t90" gives "Anne   ".
QString ItemName(const QString& item) { return item.mid(item.indexOf('.') + 2).section('\t', 0, 0); }
// Everything after the first TAB: "90" in the example above.
QString ItemScore(const QString& item) { return item.section('\t', 1); }

// File entries without the spaces that widen their names.
QStringList Unpadded(QStringList entries) {
    // Trims only the name field, so "Anne      \t90" becomes "Anne\t90".
    for (QString& e : entries) e = e.section('\t', 0, 0).trimmed() + '\t' + e.section('\t', 1);
    return entries;
}

// The places first..last-1 (0-based).
std::vector<int> Places(int first, int last) {
    // For example, Places(98, 100) is {98, 99}.
    std::vector<int> v;
    for (int i = first; i < last; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST(ScrambleText, WorkedExamplesAndDroppedCharacters) {
    struct Case {
        QString text, scrambled;
    };
    const Case cases[] = {
        {"\t-10", QString::fromLatin1("\x09\x69\x4B\x4C")},
        {"", ""},
        {" ", "a"},
        {"Marie\t120", QString::fromLatin1("_ &-\xBF\tKJL")},
        {"Méga", "_' "},                     // é is not in the alphabets
        {"Ü", "Ü"},                          // its own partner
        {"Zoé / <x>", "b)aa8"},              // / < > dropped
        {"\"/:;<=>[]{}\\`çéèêëîïôùÇÉ\r\n", ""},  // every character the alphabets lack
    };
    // The empty text stays empty, and dropped characters shorten the result rather than leaving a
    // placeholder.
    for (const auto& c : cases) EXPECT_EQ(Scramble(c.text), c.scrambled) << c.text.toStdString();
}

TEST(ScrambleText, ScramblingTwiceGivesTheTextBack) {
    // Each of these 112 characters survives scrambling, since the scrambled text keeps all 112.
    const QString all = QStringLiteral(
        "zA9y!Bx8C@wD7v#E6F$u5G%t4H^s3I&r2J*q1K(p0L)oM_nN+mO|lP.kQ,jR-iS~hT'gU?fV¿eW¡dX²cY³bZ aÀåÁäÂãÃâÄáÅàÒØÓ¶Ô§ÕÚÖ¥ÙÛÜ\t");
    EXPECT_EQ(all.size(), 112);
    const QString once = Scramble(all);
    EXPECT_EQ(once.size(), 112);
    // Besides being reversible, scrambling changes the text as a whole.
    EXPECT_NE(once, all);
    EXPECT_EQ(Scramble(once), all);
    for (QChar ch : once) EXPECT_LT(ch.unicode(), 256);  // every scrambled character is one Latin-1 byte
}

TEST(CountLines, LineFeedsPlusOne) {
    // Counts line feeds plus one: "" gives 1, "a\r\nb" gives 2, and 100 lines that each end in LF
    // give 101.
    EXPECT_EQ(HighScoreListProbe::CountLines(""), 1);
    EXPECT_EQ(HighScoreListProbe::CountLines("a\r\nb"), 2);
    EXPECT_EQ(HighScoreListProbe::CountLines(QString::fromLatin1(kEmptyLine.repeated(100))), 101);
}

TEST(ScoreFile, MissingFileIsCreatedWithHundredEmptyPlaces) {
    TempProgramFolder dir;
    ASSERT_FALSE(dir.exists("Sl.tmb"));
    // Reading the list loads the form, which creates the missing file.
    ASSERT_EQ(List().ListCount(), 100);
    const QByteArray bytes = dir.read("Sl.tmb");
    // 100 lines × 6 bytes.
    EXPECT_EQ(bytes.size(), 600);
    EXPECT_EQ(bytes, kEmptyLine.repeated(100));
    EXPECT_TRUE(MsgBoxes().empty());

    // Items: rank, ". ", the empty name widened with spaces to ten "N" in the list's font, TAB, -10.
    const QFontMetrics fm(List().widget()->font());
    EXPECT_EQ(List().widget()->font().pixelSize(), 13);
    // Every name is padded to the width of ten "N" in the list's 13-pixel font.
    const int target = fm.horizontalAdvance("NNNNNNNNNN");
    for (int i = 0; i < 100; ++i) {
        const QString item = List().List(i);
        ASSERT_TRUE(item.startsWith(QString::number(i + 1) + ". ")) << item.toStdString();
        const QString name = ItemName(item);
        EXPECT_EQ(name.trimmed(), "");
        // Padding stops at the first width that reaches the target: one space less falls short.
        EXPECT_GE(fm.horizontalAdvance(name), target);
        EXPECT_LT(fm.horizontalAdvance(name.chopped(1)), target);
        EXPECT_EQ(ItemScore(item), "-10");
    }
}

TEST(ScoreFile, FileOfHundredLinesIsReadBack) {
    TempProgramFolder dir;
    auto table = FullTable();
    // The first name holds characters the alphabets lack, the second only characters they hold.
    table[0].first = "Ça, c'est l'été!";
    table[1].first = "Ägätha Ø";
    const QByteArray bytes = ScoreFile(table);
    dir.write("Sl.tmb", bytes);
    ASSERT_EQ(List().ListCount(), 100);
    EXPECT_EQ(ItemName(List().List(0)).trimmed(), "a, c'est l't!");  // what the alphabets keep
    EXPECT_EQ(ItemName(List().List(1)).trimmed(), "Ägätha Ø");
    EXPECT_EQ(ItemScore(List().List(0)), "100");
    // FullTable gives place i the name J(i+1) and the score 100 - i, so the last place is J100
    // with 1.
    EXPECT_TRUE(List().List(99).startsWith("100. J100 "));
    EXPECT_EQ(ItemScore(List().List(99)), "1");
    EXPECT_EQ(dir.read("Sl.tmb"), bytes);  // reading leaves the file alone
}

TEST(ScoreFile, DamagedFiles) {
    const QByteArray good = ScoreFile(FullTable());
    const QList<QByteArray> lines = good.split('\n');  // 100 lines with their CR, and a last empty piece
    // Replaces one line and rejoins with LF; each replacement ends in "\r", like the lines it
    // stands among.
    auto withLine = [&](int index, const QByteArray& replacement) {
        QList<QByteArray> l = lines;
        l[index] = replacement;
        return l.join('\n');
    };
    // The first n lines, each with its LF; for n = 0, an empty file.
    auto firstLines = [&](int n) { return lines.mid(0, n).join('\n') + (n ? "\n" : ""); };
    struct Case {
        const char* what;
        QByteArray file;
        bool rebuilt;
        std::vector<int> emptyPlaces;  // 0-based
    };
    // In each case, the places listed stay empty (blank name, -10), and every other place i reads
    // J(i+1) with 100 - i; "no CR" loses no place, so the CR is not required.
    const Case cases[] = {
        {"empty file", QByteArray(), false, Places(0, 100)},
        {"50 lines", firstLines(50), false, Places(50, 100)},
        {"98 lines", firstLines(98), false, Places(98, 100)},
        {"99 lines: ends before the 100th", firstLines(99), false, {99}},
        {"line without TAB", withLine(2, Scramble("Sans tab 12").toLatin1() + "\r"), false, {2}},
        {"score not a number", withLine(4, Scramble("Paul\tabc").toLatin1() + "\r"), false, {4}},
        {"score with a fraction", withLine(5, Scramble("Paul\t2.5").toLatin1() + "\r"), false, {5}},
        {"empty score", withLine(6, Scramble("Paul\t").toLatin1() + "\r"), false, {6}},
        {"line of unknown bytes", withLine(7, "\x01\x02\x03\r"), false, {7}},
        {"no CR", QByteArray(good).replace("\r", ""), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder dir;
        dir.write("Sl.tmb", c.file);
        ASSERT_EQ(List().ListCount(), 100);
        if (c.rebuilt) {
            EXPECT_EQ(dir.read("Sl.tmb"), kEmptyLine.repeated(100));
            for (int i = 0; i < 100; ++i) EXPECT_EQ(ItemScore(List().List(i)), "-10");
        } else {
            EXPECT_EQ(dir.read("Sl.tmb"), c.file);  // left as it is until the next insertion
            for (int i = 0; i < 100; ++i) {
                const bool empty = std::find(c.emptyPlaces.begin(), c.emptyPlaces.end(), i) != c.emptyPlaces.end();
                const QString item = List().List(i);
                EXPECT_EQ(ItemScore(item), empty ? "-10" : QString::number(100 - i)) << i;
                EXPECT_EQ(ItemName(item).trimmed(), empty ? "" : "J" + QString::number(i + 1)) << i;
            }
        }
        EXPECT_TRUE(MsgBoxes().empty());
        // Unloaded so that the next case's access loads the form again from its own folder.
        Unload(Form_resultat_compositeurs);
    }
}

// A file cut short keeps every score it holds, and stays as it is until the next insertion.
TEST(ScoreFile, ShortFileKeepsItsScores) {
    TempProgramFolder dir;
    std::vector<std::pair<QString, int>> entries{{"Anne", 90}, {"Bruno", 70}, {"Chloé", 50}, {"Denis", 30}};
    QByteArray file = ScoreFile(entries);
    // 4 entries and 94 empty lines make 98 lines, two short of the 100 places.
    file += kEmptyLine.repeated(94);  // 98 lines in all
    dir.write("Sl.tmb", file);
    ASSERT_EQ(List().ListCount(), 100);
    const QStringList shown{"Anne", "Bruno", "Chlo", "Denis"};  // é was dropped when the file was written
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ItemName(List().List(i)).trimmed(), shown[i]);
        EXPECT_EQ(ItemScore(List().List(i)), QString::number(entries[size_t(i)].second));
    }
    // Both the empty lines and the two absent lines read as -10.
    for (int i = 4; i < 100; ++i) EXPECT_EQ(ItemScore(List().List(i)), "-10") << i;
    EXPECT_EQ(dir.read("Sl.tmb"), file);  // byte for byte
    Unload(Form_resultat_compositeurs);
    EXPECT_EQ(dir.read("Sl.tmb"), file);
    // The next insertion writes the whole table, the old scores with it.
    ASSERT_TRUE(Scores().AddHighScore(List(), "Emma", 60));
    const QStringList stored = FileEntries(dir.read("Sl.tmb"));
    ASSERT_EQ(stored.size(), 100);
    EXPECT_EQ(Unpadded(stored.mid(0, 5)), (QStringList{"Anne\t90", "Bruno\t70", "Emma\t60", "Chlo\t50", "Denis\t30"}));
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(ScoreFile, StoredScoreTooLargeIsClamped) {
    TempProgramFolder dir;
    // The 11-digit score exceeds INT32_MAX, and 99 empty lines complete the 100 places.
    dir.write("Sl.tmb", ScoreFile({{"Gros", 0}}).replace(Scramble("0").toLatin1(), Scramble("99999999999").toLatin1()) + kEmptyLine.repeated(99));
    // Read back as INT32_MAX rather than failing the line.
    EXPECT_EQ(ItemScore(List().List(0)), "2147483647");
    EXPECT_EQ(ItemScore(List().List(1)), "-10");
}

TEST(ScoreFile, UnreadableFileIsNeverReplaced) {
    TempProgramFolder dir;
    // A folder in place of the file: it exists but cannot be read, whoever runs the test.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Sl.tmb"));
    ASSERT_EQ(List().ListCount(), 100);
    // The read failure is reported once, at load.
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].lines()[0], "Le fichier des scores ne peut pas être lu :");
    // Nothing is read, so the first place is still empty.
    EXPECT_EQ(ItemScore(List().List(0)), "-10");
    EXPECT_TRUE(Scores().AddHighScore(List(), "Marie", 5));  // kept in the list only
    EXPECT_EQ(ItemName(List().List(0)).trimmed(), "Marie");
    EXPECT_TRUE(QFileInfo(dir.file("Sl.tmb")).isDir());
    // No file with "Sl" in its name appears in the folder: the insertion writes nothing to disk.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("Sl"), QStringList());
    // The insertion raises no further message.
    EXPECT_EQ(MsgBoxes().size(), 1u);
}

TEST(ScoreFile, FileWithoutReadPermissionIsNeverReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
    TempProgramFolder dir;
    const QByteArray bytes = ScoreFile(FullTable());
    dir.write("Sl.tmb", bytes);
    // Write-only: the file exists but cannot be read.
    QFile::setPermissions(dir.file("Sl.tmb"), QFileDevice::WriteOwner);
    ASSERT_EQ(List().ListCount(), 100);
    EXPECT_EQ(MsgBoxes().size(), 1u);
    EXPECT_TRUE(Scores().AddHighScore(List(), "Marie", 500));
    // Read permission is restored so the test can compare; the bytes are unchanged, so the
    // insertion did not replace the file.
    QFile::setPermissions(dir.file("Sl.tmb"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(dir.read("Sl.tmb"), bytes);
}

TEST(Ranking, FreshTable) {
    struct Case {
        int score;
        bool placed;
    };
    // In a fresh table every place holds -10, so a score must be above -10 to enter; -10 ties and
    // goes below the last place.
    const Case cases[] = {{0, true}, {-10, false}, {-11, false}, {1, true}, {INT32_MAX, true}, {INT32_MIN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        TempProgramFolder dir;
        ASSERT_EQ(List().ListCount(), 100);
        const QByteArray before = dir.read("Sl.tmb");
        EXPECT_EQ(Scores().AddHighScore(List(), "Marie", c.score), c.placed);
        if (c.placed) {
            // The new entry's place is selected in the list.
            EXPECT_EQ(List().ListIndex(), 0);
            EXPECT_TRUE(List().List(0).startsWith("1. Marie "));
            EXPECT_EQ(ItemScore(List().List(0)), QString::number(c.score));
            EXPECT_TRUE(List().List(1).startsWith("2. "));
            EXPECT_EQ(ItemScore(List().List(1)), "-10");
        } else {
            // When nothing is placed, no item is selected and the file is left unwritten.
            EXPECT_EQ(List().ListIndex(), -1);
            EXPECT_EQ(dir.read("Sl.tmb"), before);
        }
        Unload(Form_resultat_compositeurs);
    }
}

TEST(Ranking, TiesGoBelowAndEveryInsertionRewritesTheFile) {
    TempProgramFolder dir;
    ASSERT_EQ(List().ListCount(), 100);
    // Traced: A 50 at 0; B ties A and goes below at 1; C 60 at 0; D ties A and B and lands at 3
    // (C, A, B, D); E 55 between C and A at 1; F -9 above the -10 places at 5.
    const std::vector<std::tuple<QString, int, int>> steps = {
        {"A", 50, 0}, {"B", 50, 1}, {"C", 60, 0}, {"D", 50, 3}, {"E", 55, 1}, {"F", -9, 5},
    };
    for (const auto& [name, score, index] : steps) {
        ASSERT_TRUE(Scores().AddHighScore(List(), name, score));
        EXPECT_EQ(List().ListIndex(), index) << name.toStdString();
    }
    const QStringList expected = {"C", "E", "A", "B", "D", "F"};
    const QStringList entries = FileEntries(dir.read("Sl.tmb"));
    ASSERT_EQ(entries.size(), 100);
    for (int i = 0; i < 100; ++i) {
        const QString item = List().List(i);
        EXPECT_TRUE(item.startsWith(QString::number(i + 1) + ". ")) << item.toStdString();
        EXPECT_EQ(ItemName(item).trimmed(), i < 6 ? expected[i] : QString());
        // The file holds the items without their ranks, widened names included.
        EXPECT_EQ(entries[i], item.mid(item.indexOf('.') + 2));
    }
    // One CRLF per line, 100 lines written.
    EXPECT_EQ(dir.read("Sl.tmb").count("\r\n"), 100);
}

TEST(Ranking, FullTableDropsItsLastEntry) {
    TempProgramFolder dir;
    dir.write("Sl.tmb", ScoreFile(FullTable()));
    ASSERT_EQ(List().ListCount(), 100);
    EXPECT_FALSE(Scores().AddHighScore(List(), "Zéro", 1));  // not above the last one
    ASSERT_TRUE(Scores().AddHighScore(List(), "Nouveau", 50));
    // Place 50 holds J51 with 50; the tie puts the new entry just below, at 51.
    EXPECT_EQ(List().ListIndex(), 51);  // below the older 50
    EXPECT_EQ(List().ListCount(), 100);
    EXPECT_TRUE(List().List(50).startsWith("51. J51 "));
    EXPECT_TRUE(List().List(51).startsWith("52. Nouveau "));
    EXPECT_TRUE(List().List(52).startsWith("53. J52 "));
    // J100 has fallen off the table, leaving J99 last.
    EXPECT_TRUE(List().List(99).startsWith("100. J99 "));
    const QStringList entries = FileEntries(dir.read("Sl.tmb"));
    ASSERT_EQ(entries.size(), 100);
    EXPECT_TRUE(entries[99].startsWith("J99 "));
    EXPECT_EQ(entries.filter("J100").size(), 0);

    // Read back on the next load: the same table.
    QStringList items;
    // The items are saved before Unload, so reloading from the file must reproduce them exactly,
    // padding included.
    for (int i = 0; i < 100; ++i) items << List().List(i);
    Unload(Form_resultat_compositeurs);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(List().List(i), items[i]);
}

TEST(Ranking, NamesLoseTheirAccentsInTheFileAndWhatTheAlphabetsLack) {
    struct Case {
        QString typed, readBack;
    };
    // The file keeps unaccented forms: é becomes e and Œ becomes OE, as in the second case.
    const Case cases[] = {
        {"Hélène Dupré", "Helene Dupre"},
        {"Françoise Œuvre-cœur", "Francoise OEuvre-coeur"},
        {"ÉÈÊËÇÎÏ éèêëçîïôöùûü", "EEEECII eeeeciioouuu"},
        {"Ångström Ã à", "Ångstrom Ã à"},  // letters that the alphabets hold keep their accents
        {"Zoé / <x>", "Zoe  x"},             // other characters are still dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TempProgramFolder dir;
        ASSERT_EQ(List().ListCount(), 100);
        ASSERT_TRUE(Scores().AddHighScore(List(), c.typed, 10));
        EXPECT_EQ(ItemName(List().List(0)).trimmed(), c.typed);  // shown as typed until the file is read again
        // The first stored line, unpadded, holds the read-back name with score 10.
        EXPECT_EQ(Unpadded(FileEntries(dir.read("Sl.tmb")).mid(0, 1)), QStringList{c.readBack + "\t10"});
        Unload(Form_resultat_compositeurs);
        // After reloading, the list shows the name as the file holds it.
        EXPECT_EQ(ItemName(List().List(0)).trimmed(), c.readBack);
        // Unloaded again so that the next case loads from its own folder.
        Unload(Form_resultat_compositeurs);
    }
}

TEST(Ranking, ControlCharactersInNamesBecomeSpaces) {
    TempProgramFolder dir;
    ASSERT_EQ(List().ListCount(), 100);
    // TAB, \x01, CR and LF each become a space, and "\r\n" becomes two: "A B C  D".
    ASSERT_TRUE(Scores().AddHighScore(List(), QString("A\tB\x01" "C\r\nD"), 7));
    EXPECT_EQ(ItemName(List().List(0)).trimmed(), "A B C  D");
    const QByteArray first = dir.read("Sl.tmb").split('\n')[0];
    // Only the separating TAB is left in the stored line, so the name cannot split the fields.
    EXPECT_EQ(first.count('\t'), 1);
    Unload(Form_resultat_compositeurs);
    EXPECT_EQ(ItemName(List().List(0)).trimmed(), "A B C  D");
    EXPECT_EQ(ItemScore(List().List(0)), "7");
}

TEST(Ranking, WriteThatFailsIsToldAndTheTableKept) {
    enum Fault { ReadOnlyFolder, FolderThatIsAFile, DiskFullPartWay };
    struct Case {
        const char* what;
        Fault fault;
    };
    for (const Case c : {Case{"read-only folder", ReadOnlyFolder}, Case{"folder that is a file", FolderThatIsAFile},
                         Case{"disk full part-way", DiskFullPartWay}}) {
        SCOPED_TRACE(c.what);
        TempProgramFolder dir;
        const QByteArray bytes = ScoreFile(FullTable());
        dir.write("Sl.tmb", bytes);
        ASSERT_EQ(List().ListCount(), 100);
        QString target = dir.file("Sl.tmb");
        std::optional<FileSizeLimit> limit;
        if (c.fault == ReadOnlyFolder) {
            // Read and execute only: no new file can be created in the folder.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // If a file can still be created, permissions do not apply to this process, so the
            // case is skipped after the folder is restored.
            if (QFile probe(dir.file("probe")); probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                Unload(Form_resultat_compositeurs);
                continue;  // the superuser writes anywhere
            }
        } else if (c.fault == FolderThatIsAFile) {
            dir.write("plain", "x");
            // A path under a plain file, so the score file cannot be opened for writing.
            target = dir.file("plain/Sl.tmb");
            Scores().FileName(target);
        }
        // Drops any message from loading, so only the write failure is counted.
        MsgBoxes().clear();
        if (c.fault == DiskFullPartWay) limit.emplace(100);  // the new file stops after 100 of its bytes
        EXPECT_TRUE(Scores().AddHighScore(List(), "Marie", 500));
        // The size limit is lifted before the file is read back.
        limit.reset();
        ASSERT_EQ(MsgBoxes().size(), 1u);
        EXPECT_EQ(MsgBoxes()[0].lines()[0], "Le fichier des scores n'a pas pu être enregistré :");
        EXPECT_EQ(MsgBoxes()[0].style, vbExclamation);
        EXPECT_TRUE(List().List(0).startsWith("1. Marie "));  // the table stays in memory
        EXPECT_TRUE(List().List(1).startsWith("2. J1 "));
        // Restores write permission so the folder can be read and removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // In all three cases, including the write that stops part-way, the old file is left whole.
        EXPECT_EQ(dir.read("Sl.tmb"), bytes);
        Unload(Form_resultat_compositeurs);
    }
}

TEST(ScoreFile, MissingFileInAFolderThatCannotBeWritten) {
    TempProgramFolder dir;
    dir.write("plain", "x");
    Form_parametre.Load();  // loaded at start-up, from the real program folder
    Form_parametre->Label_page.setCaption("non");  // no page turn: its sound lives in the program file
    App::SetPath(dir.file("plain"));  // a program folder that is a file: nothing can be created in it
    ASSERT_EQ(List().ListCount(), 100);
    // The one message is the save failure: a missing file is created, not reported as unreadable.
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].lines()[0], "Le fichier des scores n'a pas pu être enregistré :");
    // The list still shows empty places although nothing could be saved.
    EXPECT_EQ(ItemScore(List().List(0)), "-10");
}
