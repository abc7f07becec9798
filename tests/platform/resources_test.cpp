// The resource table and the lookup of resources in a module file.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

#include "platform/resources/resources.h"
#include "platform/resources/restable.h"
#include <gmock/gmock.h>

#include "testing.h"

using namespace res;
using testing_support::BinDir;

namespace {

std::string Fixture() { return (BinDir() + "/fixture_module").toStdString(); }

// Each call writes a new numbered file in one temporary directory, which stays for the whole test
// run because it is static.
std::string WriteTemp(const std::vector<uint8_t>& bytes) {
    static QTemporaryDir dir;
    static int n = 0;
    const QString path = dir.path() + QString("/module%1").arg(n++);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return path.toStdString();
}

// The types and names are given in lower case, and ParseModule is expected to return them in upper
// case.
std::vector<uint8_t> SmallTable() {
    return BuildTable({{"portraits", "adam", {1, 2, 3}}, {"dmseg", "bach_BWV846", {4, 5}}, {"numbers", "#7", {9}}});
}

}  // namespace

// The entries come back in build order, so e[1] is the dmseg entry with data {4, 5}.
TEST(ResourceTable, BuildAndParseRoundTrip) {
    const auto t = SmallTable();
    std::vector<Entry> e;
    ASSERT_EQ(ParseModule(t.data(), t.size(), e), ParseError::None);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].type, "PORTRAITS");
    EXPECT_EQ(e[0].name, "ADAM");
    EXPECT_EQ(e[1].name, "BACH_BWV846");
    ASSERT_EQ(e[1].size, 2u);
    EXPECT_EQ(e[1].data[1], 5);
}

// Each case is a copy of a valid table with one cut or one overwritten field. ParseModule must
// report Damaged and leave e empty rather than return part of the entries.
TEST(ResourceTable, DamagedTablesAreRejectedNotRead) {
    const auto good = SmallTable();
    // The lambda takes the table by value, so every case starts from an undamaged copy; v is
    // stored in the machine's byte order at byte offset at.
    auto put32 = [](std::vector<uint8_t> t, size_t at, uint32_t v) {
        std::memcpy(t.data() + at, &v, 4);
        return t;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"truncated in the header", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
        {"truncated in the entries", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
        {"truncated in the data", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"count beyond the entries", put32(good, 8, 1000)},
        {"count that would overflow", put32(good, 8, 0xFFFFFFFFu)},
        {"type offset out of range", put32(good, 16, 0xFFFFFFF0u)},
        {"name length out of range", put32(good, 16 + 12, 0x7FFFFFFFu)},
        {"data offset out of range", put32(good, 16 + 16, uint32_t(good.size()))},
        {"data size out of range", put32(good, 16 + 20, 0xFFFFFFFFu)},
        {"empty type", put32(good, 16 + 4, 0)},
    };
    for (const auto& c : cases) {
        std::vector<Entry> e;
        EXPECT_EQ(ParseModule(c.bytes.data(), c.bytes.size(), e), ParseError::Damaged) << c.what;
        EXPECT_TRUE(e.empty()) << c.what;
    }
}

// The fixture is a real module file, so it must parse cleanly before the cut and corrupted copies
// are checked.
TEST(ResourceTable, DamagedElfHeadersAreRejected) {
    QFile f(QString::fromStdString(Fixture()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray elf = f.readAll();
    std::vector<Entry> e;
    ASSERT_EQ(ParseModule(reinterpret_cast<const uint8_t*>(elf.data()), size_t(elf.size()), e), ParseError::None);
    EXPECT_FALSE(e.empty());
    // Section headers cut off, and a section-name table pointing past the end.
    const QByteArray cut = elf.left(elf.size() - 100);
    // e still holds the entries from the successful parse, so this check and the next depend only
    // on the returned error.
    EXPECT_EQ(ParseModule(reinterpret_cast<const uint8_t*>(cut.data()), size_t(cut.size()), e), ParseError::Damaged);
    QByteArray bad = elf;
    const uint64_t huge = 0x7FFFFFFFFFFFull;
    std::memcpy(bad.data() + 0x28, &huge, 8);
    EXPECT_EQ(ParseModule(reinterpret_cast<const uint8_t*>(bad.data()), size_t(bad.size()), e), ParseError::Damaged);
    const char text[] = "just some text, not a module at all";
    // Text that is not a module at all gets NotModule, which is kept apart from Damaged.
    EXPECT_EQ(ParseModule(reinterpret_cast<const uint8_t*>(text), sizeof text, e), ParseError::NotModule);
}

// All nine combinations of case must find the same 351-byte resource, which shows that both type
// and name are matched without regard to case.
TEST(Resources, FindsByTypeAndNameWithoutRegardToCase) {
    const HMODULE h = LoadLibraryEx(Fixture());
    ASSERT_NE(h, 0u);
    for (const char* type : {"portraits", "PORTRAITS", "Portraits"}) {
        for (const char* name : {"testface", "TESTFACE", "TestFace"}) {
            const HRSRC r = FindResource(h, ResId::Text(name), ResId::Text(type));
            ASSERT_TRUE(r) << type << "/" << name;
            const HGLOBAL g = LoadResource(h, r);
            ASSERT_TRUE(g);
            const uint8_t* p = LockResource(g);
            ASSERT_NE(p, nullptr);
            // This checks the first two bytes of the resource data.
            EXPECT_EQ(p[0], 0xFF);  // a JPEG begins FF D8
            EXPECT_EQ(p[1], 0xD8);
            EXPECT_EQ(SizeofResource(h, r), 351u);
        }
    }
    EXPECT_TRUE(FreeLibrary(h));
}

TEST(Resources, IntegerIdentifiersAndMisses) {
    const HMODULE h = LoadLibraryEx(Fixture());
    ASSERT_NE(h, 0u);
    EXPECT_TRUE(FindResource(h, ResId::Int(30001), ResId::Text("numbers")));
    // An integer identifier and a text name with the same digits are different keys.
    EXPECT_FALSE(FindResource(h, ResId::Text("30001"), ResId::Text("numbers")));  // a text name is not the number
    EXPECT_FALSE(FindResource(h, ResId::Text("nobody"), ResId::Text("portraits")));
    // GetLastError tells a missing name apart from a missing type.
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_FALSE(FindResource(h, ResId::Text("testface"), ResId::Text("nosuchtype")));
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    FreeLibrary(h);
}

TEST(Resources, FilesThatCannotBeOpened) {
    // A missing path fails with error 2.
    EXPECT_EQ(LoadLibraryEx("/nonexistent/folder/brevan"), 0u);
    EXPECT_EQ(GetLastError(), 2u);
    // A directory path also fails to load.
    EXPECT_EQ(LoadLibraryEx(BinDir().toStdString()), 0u);  // a folder
    const std::string notModule = WriteTemp({'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(LoadLibraryEx(notModule), 0u);
    // An unreadable file reports ERROR_BAD_EXE_FORMAT, not a not-found error.
    EXPECT_EQ(GetLastError(), ERROR_BAD_EXE_FORMAT);
    // Failed loads must not leave any module counted as open.
    EXPECT_EQ(OpenModuleCount(), 0);
}

TEST(Resources, SectionSurvivesStrip) {
    QTemporaryDir dir;
    const QString stripped = dir.path() + "/stripped";
    // This step needs the strip tool on the path. The check is that the resource section survives
    // --strip-all.
    ASSERT_EQ(QProcess::execute("strip", {"--strip-all", "-o", stripped, QString::fromStdString(Fixture())}), 0);
    // ReadResource works directly from a file path, with no LoadLibraryEx or FreeLibrary around
    // it.
    const auto bytes = ReadResource(stripped.toStdString(), ResId::Text("autre"), ResId::Text("testbmp"));
    ASSERT_TRUE(bytes.has_value());
    // 'B' and 'M' are the first two bytes of a BMP file.
    EXPECT_EQ(bytes->at(0), 'B');
    EXPECT_EQ(bytes->at(1), 'M');
}

TEST(Resources, ListsEveryResource) {
    const auto listed = ListResources(Fixture());
    ASSERT_TRUE(listed.has_value());
    std::vector<std::string> names;
    for (const auto& l : *listed) names.push_back(l.type + "/" + l.name);
    // The integer identifier is listed with a leading '#', and type and name are shown in upper
    // case.
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("AUTRE/BROKEN", "AUTRE/TESTBMP", "NUMBERS/#30001", "PORTRAITS/TESTFACE"));
}
