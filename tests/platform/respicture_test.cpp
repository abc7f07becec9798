// The picture loader: module file, resource lookup, the stream it serves and its errors.
#include <QFile>
#include <QTemporaryDir>

#include "platform/picture/respicture.h"
#include "platform/resources/restable.h"
#include "testing.h"

using testing_support::BinDir;

namespace {

QString Fixture() { return BinDir() + "/fixture_module"; }

// Records the stream the decoder is served, then decodes it as usual.
struct StreamSpy {
    std::vector<uint8_t> bytes;
    StreamSpy() {
        ResPicture::SetDecoder([this](ResPicture& s) {
            bytes.clear();
            uint8_t buf[4096];
            uint32_t got = 0;
            while (s.Read(buf, sizeof buf, &got) == ResPicture::S_OK && got > 0) bytes.insert(bytes.end(), buf, buf + got);
            s.Seek(0, 0, nullptr);
            return ResPicture::DefaultDecoder(s);
        });
    }
    ~StreamSpy() { ResPicture::SetDecoder(nullptr); }
};

void ExpectError(const std::function<void()>& f, int32_t number, const QString& start) {
    try {
        f();
        ADD_FAILURE() << "no error raised";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number, number);
        EXPECT_TRUE(e.description.startsWith(start)) << e.description.toStdString();
    }
}

}  // namespace

TEST(ResPicture, LoadsJpegAndBmpByTypeAndNameInAnyCase) {
    ResPicture a, b;
    a.setFileName(Fixture());
    b.setFileName(Fixture());
    const Picture p1 = a.LoadResPicture("portraits", "testface");
    const Picture p2 = b.LoadResPicture("PORTRAITS", "TESTFACE");
    ASSERT_FALSE(p1.isNull());
    EXPECT_EQ(p1.width(), 16);
    EXPECT_EQ(p1.height(), 20);
    EXPECT_EQ(p1.image(), p2.image());
    // One object per picture: the stream position is not reset between loads.
    EXPECT_THROW(a.LoadResPicture("autre", "testbmp"), VbError);
    ResPicture c;
    c.setFileName(Fixture());
    const Picture bmp = c.LoadResPicture("autre", "testbmp");
    EXPECT_EQ(bmp.point(0, 0), RGB(119, 69, 34));  // exact colours from an uncompressed bitmap
    EXPECT_EQ(bmp.point(1, 1), RGB(255, 255, 255));
}

TEST(ResPicture, StreamHeaderIsMagicThenLittleEndianLength) {
    // A resource of 211,880 bytes is served as a stream of 211,888.
    std::vector<uint8_t> body(211880, 0x55);
    const auto table = res::BuildTable({{"portraits", "big", body}});
    QTemporaryDir dir;
    QFile f(dir.path() + "/module");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(table.data()), qint64(table.size()));
    f.close();
    StreamSpy spy;
    ResPicture r;
    r.setFileName(f.fileName());
    EXPECT_THROW(r.LoadResPicture("portraits", "big"), VbError);  // not a picture: the decoder's failure is raised
    ASSERT_EQ(spy.bytes.size(), 211888u);
    const std::vector<uint8_t> head(spy.bytes.begin(), spy.bytes.begin() + 8);
    EXPECT_EQ(head, (std::vector<uint8_t>{0x6C, 0x74, 0x00, 0x00, 0xA8, 0x3B, 0x03, 0x00}));
    EXPECT_EQ(spy.bytes[8], 0x55);
}

TEST(ResPicture, NumericIdentifiersAsNumberOrText) {
    StreamSpy spy;
    for (const QVariant& id : {QVariant(30001), QVariant("30001")}) {
        ResPicture r;
        r.setFileName(Fixture());
        EXPECT_THROW(r.LoadResPicture("numbers", id), VbError);  // found (text, not a picture)
        ASSERT_EQ(spy.bytes.size(), 8u + 23u) << id.toString().toStdString();
    }
}

TEST(ResPicture, Errors) {
    ResPicture r;
    ExpectError([&] { r.setFileName("/no/such/folder/brevan"); }, int32_t(0x80040000), "Cannot open /no/such/folder/brevan. GetLastError returns: 2");
    EXPECT_EQ(r.hInstance(), 0);
    EXPECT_EQ(r.FileName(), "/no/such/folder/brevan");
    r.setFileName(Fixture());
    ExpectError([&] { r.LoadResPicture("portraits", "nobody"); }, int32_t(0x80040001), "The resource was not found. GetLastError: ");
    // The object stays usable after an error.
    EXPECT_FALSE(r.LoadResPicture("portraits", "testface").isNull());
}

TEST(ResPicture, OwnsOnlyTheModuleItOpened) {
    const int before = res::OpenModuleCount();
    {
        ResPicture r;
        r.setFileName(Fixture());
        r.setFileName(Fixture());  // the first module is freed before the second is opened
        EXPECT_EQ(res::OpenModuleCount(), before + 1);
    }
    EXPECT_EQ(res::OpenModuleCount(), before);
    {
        ResPicture failed;
        EXPECT_THROW(failed.setFileName("/missing"), VbError);
        EXPECT_EQ(res::OpenModuleCount(), before);
    }
    const res::HMODULE given = res::LoadLibraryEx(Fixture().toStdString());
    {
        ResPicture r;
        r.sethInstance(int32_t(given));
        EXPECT_TRUE(r.FileName().isEmpty());
        EXPECT_FALSE(r.LoadResPicture("autre", "testbmp").isNull());
    }
    EXPECT_EQ(res::OpenModuleCount(), before + 1);  // a handle given from outside is not freed
    res::FreeLibrary(given);
}

TEST(ResPicture, ReadAndSeekRules) {
    // Drive the stream through the decoder seam, on a 5-byte resource.
    ResPicture::SetDecoder([](ResPicture& s) {
        uint8_t buf[64];
        uint32_t got = 99;
        uint64_t pos = 0;
        EXPECT_EQ(s.Seek(0, 2, &pos), ResPicture::S_OK);
        EXPECT_EQ(pos, 13u);  // 8 + N
        EXPECT_EQ(s.Read(buf, 10, &got), ResPicture::S_OK);
        EXPECT_EQ(got, 0u);  // at the end: nothing, and success
        EXPECT_EQ(s.Seek(1, 2, &pos), ResPicture::S_OK);  // past the end is allowed by Seek...
        EXPECT_NE(s.Read(buf, 1, &got), ResPicture::S_OK);  // ...but a read from there fails
        EXPECT_EQ(s.Seek(-2, 1, &pos), ResPicture::S_OK);
        EXPECT_EQ(pos, 12u);
        EXPECT_EQ(s.Read(buf, 10, &got), ResPicture::S_OK);  // a short read at the end succeeds
        EXPECT_EQ(got, 1u);
        EXPECT_EQ(s.Seek(int64_t(1) << 40, 0, &pos), ResPicture::STG_E_SEEKERROR);  // does not fit 32 bits
        EXPECT_EQ(s.Seek(0, 1, &pos), ResPicture::S_OK);
        EXPECT_EQ(pos, 13u);  // unchanged by the failed seek
        EXPECT_EQ(s.Seek(5, 7, &pos), ResPicture::S_OK);  // unknown origin: position unchanged
        EXPECT_EQ(pos, 13u);
        EXPECT_EQ(s.Seek(-20, 0, nullptr), ResPicture::S_OK);
        EXPECT_NE(s.Read(buf, 1, &got), ResPicture::S_OK);  // before the start
        uint32_t written = 7;
        EXPECT_EQ(s.Write(buf, 3, &written), ResPicture::S_OK);
        EXPECT_EQ(written, 0u);
        ResPicture* clone = &s;
        EXPECT_EQ(s.Clone(&clone), ResPicture::S_OK);
        EXPECT_EQ(clone, nullptr);
        return Picture();
    });
    const auto table = res::BuildTable({{"t", "n", {1, 2, 3, 4, 5}}});
    QTemporaryDir dir;
    QFile f(dir.path() + "/m");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(table.data()), qint64(table.size()));
    f.close();
    ResPicture r;
    r.setFileName(f.fileName());
    r.LoadResPicture("t", "n");
    ResPicture::SetDecoder(nullptr);
}

TEST(ResPicture, ABrokenPictureRaisesTheDecodersError) {
    ResPicture r;
    r.setFileName(Fixture());
    EXPECT_THROW(r.LoadResPicture("autre", "broken"), VbError);
    // The convenience loader leaves the picture empty instead.
    App::SetPath("/no/such/folder");
    EXPECT_TRUE(LoadPictureResource("autre", "fond_coupe").isNull());
}
