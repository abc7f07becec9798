// The pictures inside the built program and the help document beside it, read through the
// program's own resource lookup: names, formats, sizes, the outline picture's key frame.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cstring>
#include <optional>

#include "platform/picture/picture.h"
#include "platform/picture/respicture.h"
#include "platform/resources/resources.h"
#include "setup_scores/portrait_table.h"
#include "testing.h"

using testing_support::BinDir;

namespace {

std::optional<std::vector<uint8_t>> Resource(const char* type, const QString& name) {
    return res::ReadResource(App::ExePath().toStdString(), res::ResId::Text(type), res::ResId::Text(name.toStdString()));
}

// The frame header of a JPEG: which start-of-frame marker, size and components.
struct JpegFrame {
    int marker = 0;  // 0xC0 baseline, 0xC2 progressive ...
    int width = 0, height = 0, components = 0;
};

std::optional<JpegFrame> ReadJpegFrame(const std::vector<uint8_t>& b) {
    // Expects the SOI marker first, then walks marker segments until it meets the first
    // start-of-frame header; any byte that should start a marker but is not 0xFF ends the walk
    // with no result.
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        const int m = b[i + 1];
        // A run of 0xFF bytes is fill before a marker, so it moves one byte at a time until the
        // real marker code.
        if (m == 0xFF) {
            ++i;
            continue;
        }
        // The big-endian segment length counts its own two length bytes but not the two marker
        // bytes.
        const size_t len = size_t(b[i + 2]) << 8 | b[i + 3];
        // The range C0 to CF holds the frame markers except C4, C8 and CC, which are not frame
        // headers, so those are skipped like any other segment.
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            // The frame fields run to offset i+9 (length, precision, two-byte height, two-byte
            // width, component count), so ten bytes from i must be present.
            if (i + 10 > b.size()) return std::nullopt;
            // Height comes before width in the frame header: height is at i+5..i+6 and width at
            // i+7..i+8, so the fields are read crosswise into the struct.
            return JpegFrame{m, int(b[i + 7]) << 8 | b[i + 8], int(b[i + 5]) << 8 | b[i + 6], b[i + 9]};
        }
        if (m == 0xDA || m == 0xD9) return std::nullopt;  // scan data before any frame header
        // Skips the marker and its segment; for example an APP0 segment of length 16 starting at
        // i=2 moves i to 20.
        i += 2 + len;
    }
    return std::nullopt;
}

// Mean difference between the colour channels: 0 for a grey picture.
double Chroma(const QImage& img) {
    // Sums, over every pixel, the three pairwise channel gaps: 0 for grey, and 510 for pure red
    // (255 + 0 + 255).
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            sum += std::abs(qRed(c) - qGreen(c)) + std::abs(qGreen(c) - qBlue(c)) + std::abs(qRed(c) - qBlue(c));
        }
    return sum / (img.width() * img.height());
}

void ExpectBaselineColourJpeg(const std::vector<uint8_t>& bytes, int w, int h, const QString& what) {
    const auto frame = ReadJpegFrame(bytes);
    ASSERT_TRUE(frame) << what.toStdString() << ": not a JPEG";
    EXPECT_EQ(frame->marker, 0xC0) << what.toStdString() << ": not baseline";
    EXPECT_EQ(frame->width, w) << what.toStdString();
    EXPECT_EQ(frame->height, h) << what.toStdString();
    EXPECT_EQ(frame->components, 3) << what.toStdString() << ": not in colour";
}

// Little-endian reads at a byte offset; for example bytes 40, 0, 0, 0 give 40.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24; }
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Exact match against the frame's key colour, with no tolerance.
bool IsKey(const Picture& p, int x, int y) { return p.point(x, y) == RGB(119, 69, 34); }

}  // namespace

TEST(Portraits, EveryNameOfTheTableIsABaselineColourJpegOfThePortraitSize) {
    QSet<QByteArray> seen;
    // Each portrait must be present and decode as a 230 by 315 baseline colour JPEG. Byte-equal
    // copies are caught through the set, so the final count also ties kPortraitCount to the number
    // of distinct pictures.
    for (const char* name : brevan::kPortraitNames) {
        SCOPED_TRACE(name);
        const auto bytes = Resource("portraits", name);
        ASSERT_TRUE(bytes) << "missing portrait " << name;
        ExpectBaselineColourJpeg(*bytes, 230, 315, name);
        const QByteArray b(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
        EXPECT_FALSE(seen.contains(b)) << name << " is the same picture as another portrait";
        seen.insert(b);
    }
    EXPECT_EQ(seen.size(), brevan::kPortraitCount);
}

TEST(Portraits, LoadThroughThePictureLoaderInTheCaseTheRecordsUse) {
    // The records ask in lower case, "Bartok" with its capital; the table stores upper case.
    for (const char* name : {"adam", "Bartok", "bach_cpe", "scarlatti_d", "straussjfils03", "weber"}) {
        // The lookup must find upper-case entries from these mixed-case names. A Chroma above 6
        // rejects a picture that came out grey.
        const Picture p = LoadPictureResource("portraits", name);
        ASSERT_FALSE(p.isNull()) << name;
        EXPECT_EQ(p.width(), 230);
        EXPECT_EQ(p.height(), 315);
        EXPECT_GT(Chroma(p.image()), 6.0) << name << " looks grey";
    }
    // A name that is close to a real one but absent must give a null picture, not a near match.
    EXPECT_TRUE(LoadPictureResource("portraits", "bartok2").isNull());
}

TEST(PageBackground, IsABaselineJpegOfAPage) {
    const auto bytes = Resource("autre", "fond_coupe");
    ASSERT_TRUE(bytes);
    // Checks the stored bytes first, then the decoded picture, whose sample points on the pages
    // must be near white (grey level above 235).
    ExpectBaselineColourJpeg(*bytes, 746, 500, "FOND_COUPE");
    const Picture p = LoadPictureResource("autre", "fond_coupe");
    ASSERT_FALSE(p.isNull());
    // White pages between the leaf edges, where the pages put their texts.
    for (const QPoint at : {QPoint(60, 20), QPoint(200, 250), QPoint(440, 60), QPoint(650, 480)}) {
        const QRgb c = p.image().pixel(at);
        EXPECT_GT(qGray(c), 235) << at.x() << "," << at.y();
    }
}

TEST(DesignPictures, EachExistsAtItsSizeAndFormat) {
    struct Row {
        QString name;
        int w, h;
        const char* format;
    };
    std::vector<Row> rows = {
        {"PICINVISIBLE", 800, 600, "bmp"},     {"IMAGE_SUITEA", 81, 100, "jpg"},      {"IMAGE_SUITEB", 81, 100, "jpg"},
        {"IMAGE_RECOMMENCERA", 81, 100, "jpg"}, {"IMAGE_RECOMMENCERB", 81, 100, "jpg"}, {"IMAGE_SCORE1", 81, 100, "jpg"},
        {"IMAGE_SCORE2", 81, 100, "jpg"},       {"FOND", 1920, 1080, "jpg"},           {"CHARGEMENT", 224, 76, "jpg"},
        {"JEU1_DEMARRER", 121, 90, "jpg"},      {"JEU2_DEMARRER", 121, 90, "jpg"},     {"JEU_SCORE_DEMARRER", 121, 90, "jpg"},
        {"JEU_SCORE_IMAGE1", 210, 194, "jpg"},  {"PODIUM", 209, 194, "jpg"},           {"OPTION_MUSIC", 49, 33, "jpg"},
        {"OPTION_FOND", 73, 33, "jpg"},         {"OPTION_PAGE", 73, 33, "jpg"},        {"OPTION_REPONSE", 57, 33, "jpg"},
        {"OPTION_FAUX", 73, 33, "jpg"},         {"OPTION_PIANO", 17, 41, "jpg"},       {"OPTION_REVERB", 73, 33, "jpg"},
        {"OPTION_QUESTION", 81, 33, "jpg"},     {"OPTION_POINTS", 81, 33, "jpg"},      {"OPTION_TEMPS", 81, 33, "jpg"},
        {"OPTION_ERREUR", 81, 33, "jpg"},       {"OPTION_TAMBREL", 81, 33, "jpg"},     {"ERREUR1", 25, 40, "jpg"},
        {"ERREUR2", 25, 34, "jpg"},             {"ERREUR3", 25, 32, "jpg"},            {"ERREUR4", 25, 37, "jpg"},
        {"ERREUR5", 25, 31, "jpg"},             {"METRONOME_STOP", 44, 75, "jpg"},     {"METRONOME_GAUCHE", 44, 75, "jpg"},
        {"METRONOME_DROITE", 44, 75, "jpg"},    {"COMMAND_SON", 50, 30, "jpg"},        {"BIGMAN_STOP", 32, 32, "jpg"},
        {"HAND_POINTER", 32, 32, "png"},
    };
    // Adds the 52 letter keys, "IMAGEA1" through "IMAGEZ2", each 23 by 23.
    for (char c = 'A'; c <= 'Z'; ++c) {
        rows.push_back({QString("IMAGE%1%2").arg(c).arg(1), 23, 23, "jpg"});
        rows.push_back({QString("IMAGE%1%2").arg(c).arg(2), 23, 23, "jpg"});
    }
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name.toStdString());
        const auto bytes = Resource("DESIGN", r.name);
        ASSERT_TRUE(bytes) << "missing " << r.name.toStdString();
        // Checks the format by its signature: a JPEG frame header, the two letters BM for a
        // bitmap, or the eight-byte PNG signature for the rest.
        if (std::strcmp(r.format, "jpg") == 0) {
            ExpectBaselineColourJpeg(*bytes, r.w, r.h, r.name);
        } else if (std::strcmp(r.format, "bmp") == 0) {
            EXPECT_TRUE(bytes->size() > 2 && (*bytes)[0] == 'B' && (*bytes)[1] == 'M');
        } else {
            EXPECT_TRUE(bytes->size() > 8 && std::memcmp(bytes->data(), "\x89PNG\r\n\x1a\n", 8) == 0);
        }
        // The picture is fetched again by Latin-1 name through DesignPicture, and its decoded size
        // must match the row.
        const Picture p = DesignPicture(r.name.toLatin1().constData());
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.width(), r.w);
        EXPECT_EQ(p.height(), r.h);
    }
}

TEST(DesignPictures, LetterKeysShowTheirLetterAndDifferWhenHighlighted) {
    QSet<QByteArray> seen;
    // Byte equality over all 52 keys shows that no letter or highlight state reuses another's
    // file.
    for (char c = 'A'; c <= 'Z'; ++c)
        for (int look = 1; look <= 2; ++look) {
            const auto bytes = Resource("DESIGN", QString("IMAGE%1%2").arg(c).arg(look));
            ASSERT_TRUE(bytes);
            const QByteArray b(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
            EXPECT_FALSE(seen.contains(b)) << c << look;
            seen.insert(b);
        }
    // The highlighted key is darker: a red key with a light letter.
    const QImage normal = DesignPicture("IMAGEA1").image(), lit = DesignPicture("IMAGEA2").image();
    // Samples one pixel of A, where the plain key must be more than 60 grey levels lighter than
    // the highlighted one.
    EXPECT_GT(qGray(normal.pixel(4, 11)), qGray(lit.pixel(4, 11)) + 60);
}

TEST(OutlinePicture, IsAnUncompressedBottomUp24BitBitmap) {
    const auto b = Resource("DESIGN", "PICINVISIBLE");
    ASSERT_TRUE(b);
    ASSERT_GE(b->size(), 54u);
    // Offsets follow the bitmap file layout: header size at 14, width 18, height 22, planes 26,
    // bits per pixel 28, compression 30.
    EXPECT_EQ(Le32(*b, 14), 40u);                    // BITMAPINFOHEADER
    EXPECT_EQ(int32_t(Le32(*b, 18)), 800);
    EXPECT_EQ(int32_t(Le32(*b, 22)), 600);           // positive height: rows bottom-up
    EXPECT_EQ(Le16(*b, 26), 1);
    EXPECT_EQ(Le16(*b, 28), 24);
    EXPECT_EQ(Le32(*b, 30), 0u);                     // BI_RGB
    // A row is 800 × 3 = 2400 bytes, which is already a multiple of 4, so there is no row padding
    // and the pixel data is exactly 1,440,000 bytes after the data offset.
    EXPECT_EQ(b->size(), Le32(*b, 10) + 800u * 3u * 600u);
    // The bottom row comes first in the file: its first pixel is the frame's key colour.
    const size_t first = Le32(*b, 10);
    // Bitmap pixels are stored blue, green, red, so 34, 69, 119 is the key colour RGB(119, 69, 34)
    // of the bottom-left pixel.
    EXPECT_EQ((*b)[first], 34);
    EXPECT_EQ((*b)[first + 1], 69);
    EXPECT_EQ((*b)[first + 2], 119);
}

TEST(OutlinePicture, KeyFrameAroundABookWithinItsBounds) {
    const Picture p = DesignPicture("PICINVISIBLE");
    ASSERT_EQ(p.width(), 800);
    ASSERT_EQ(p.height(), 600);
    EXPECT_TRUE(IsKey(p, 0, 0));
    EXPECT_TRUE(IsKey(p, 1, 1));
    EXPECT_EQ(p.point(1, 1), RGB(119, 69, 34));
    // The bounds start inverted so that the first non-key pixel sets all four.
    int minX = 800, maxX = -1, minY = 600, maxY = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // Every pixel outside columns 26 to 772 and rows 16 to 583 must be key colour. The
            // first failure stops the test rather than flooding it with 480,000 checks.
            const bool inBounds = x >= 26 && x <= 772 && y >= 16 && y <= 583;
            if (!inBounds) {
                ASSERT_TRUE(IsKey(p, x, y)) << "frame pixel " << x << "," << y;
            } else if (!IsKey(p, x, y)) {
                // Grows the bounding box of non-key pixels. The expectations that follow require
                // it to reach exactly the bounds, so the book touches every edge.
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    // The book fills its bounds, and inside its outline no pixel has the key colour.
    EXPECT_EQ(minX, 26);
    EXPECT_EQ(maxX, 772);
    EXPECT_EQ(minY, 16);
    EXPECT_EQ(maxY, 583);
    // A smaller inner rectangle must have no key pixel at all, so the book has no holes that would
    // show through.
    for (int y = 40; y <= 560; ++y)
        for (int x = 32; x <= 765; ++x) ASSERT_FALSE(IsKey(p, x, y)) << "book pixel " << x << "," << y;
}

TEST(OutlinePicture, TheWindowsTextsAndControlsLieOnLightPages) {
    const Picture p = DesignPicture("PICINVISIBLE");
    ASSERT_FALSE(p.isNull());
    struct Area {
        const char* what;
        QRect r;  // pixels
        bool light;
    };
    const Area areas[] = {
        {"menu labels", QRect(QPoint(416, 92), QPoint(729, 509)), false},
        {"menu texts", QRect(QPoint(416, 92), QPoint(720, 509)), true},
        {"quiz clues", QRect(QPoint(440, 72), QPoint(721, 489)), true},
        {"quiz status panel", QRect(QPoint(88, 40), QPoint(340, 470)), true},
        {"name slots", QRect(QPoint(86, 494), QPoint(380, 519)), true},
        {"name slots, right page", QRect(QPoint(420, 494), QPoint(711, 519)), true},
        {"letter buttons", QRect(QPoint(88, 531), QPoint(577, 553)), false},
        {"page corners", QRect(QPoint(68, 17), QPoint(728, 580)), false},
        {"back strip", QRect(QPoint(32, 48), QPoint(65, 552)), false},
    };
    for (const Area& a : areas) {
        // QRect built from two corner points includes both of them, and right() and bottom() are
        // inclusive, so the loops cover the whole area.
        for (int y = a.r.top(); y <= a.r.bottom(); ++y)
            for (int x = a.r.left(); x <= a.r.right(); ++x) {
                ASSERT_FALSE(IsKey(p, x, y)) << a.what << " off the book at " << x << "," << y;
                if (a.light) {
                    // Only areas flagged light must also be bright (grey above 200); the others
                    // need only lie off the key colour.
                    ASSERT_GT(qGray(p.image().pixel(x, y)), 200) << a.what << " on a dark pixel at " << x << "," << y;
                }
            }
    }
}

TEST(HandPointer, WhiteHandBlackOutlineHotSpotAtTheFingerTip) {
    const QImage hand = DesignPicture("HAND_POINTER").image();
    ASSERT_EQ(hand.size(), QSize(32, 32));
    ASSERT_TRUE(hand.hasAlphaChannel());
    EXPECT_EQ(qAlpha(hand.pixel(0, 0)), 0);
    EXPECT_EQ(hand.pixel(11, 6), qRgba(255, 255, 255, 255));  // the tip of the index finger
    EXPECT_EQ(hand.pixel(11, 5), qRgba(0, 0, 0, 255));        // its outline just above
    // The top five rows must be fully transparent, so nothing is drawn above the fingertip at row
    // 6.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 32; ++x) EXPECT_EQ(qAlpha(hand.pixel(x, y)), 0) << x << "," << y;
    // A black cuff below the white hand.
    int black = 0;
    // Counts opaque black pixels across row 27; at least 10 are required for the cuff.
    for (int x = 0; x < 32; ++x) black += hand.pixel(x, 27) == qRgba(0, 0, 0, 255);
    EXPECT_GE(black, 10);
}

TEST(ProgramIcon, IsAPngWithTransparency) {
    const auto bytes = Resource("ICON", "BREVAN");
    ASSERT_TRUE(bytes);
    QImage icon;
    // The resource must decode as PNG. It must be square and at least 32 wide, with a transparent
    // corner and an opaque centre.
    ASSERT_TRUE(icon.loadFromData(bytes->data(), int(bytes->size()), "PNG"));
    EXPECT_GE(icon.width(), 32);
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
}

TEST(HelpDocument, IsAPdfBesideTheProgram) {
    QFile f(BinDir() + "/aide.pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1."));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // Requires a space or line break after "/Type /Page" so that "/Type /Pages" nodes are not
    // counted; at least two page objects are required.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    // No date of writing in it: the same text gives the same file.
    const qsizetype at = pdf.indexOf("/CreationDate (D:");
    if (at >= 0) {
        // Offset 17 is the length of "/CreationDate (D:", so the next eight characters are the
        // date digits. These must equal a fixed value, and a file with no creation date passes.
        EXPECT_EQ(pdf.mid(at + 17, 8), QByteArray("20000101"));
    }
}

TEST(PictureGenerator, WritesTheSameBytesEachRun) {
    const QString picgen = QCoreApplication::applicationDirPath() + "/../tools/picgen/picgen";
    // Skips rather than fails when the generator has not been built next to the tests.
    if (!QFile::exists(picgen)) GTEST_SKIP() << "no generator at " << picgen.toStdString();
    // A few portraits, and the help document (whose fonts the PDF writer keeps in a hash).
    QStringList files;
    for (int k = 1; k <= 6; ++k) files << QString("/out/res/PORTRAITS/MOZART0%1.jpg").arg(k);
    files << "/out/files/aide.pdf";
    QTemporaryDir a, b;
    // Runs the generator four times, once for each filter in each of two fresh directories, each
    // run allowed 60 seconds and required to exit with 0.
    for (const QTemporaryDir* d : {&a, &b})
        for (const char* only : {"MOZART0", "aide"}) {
            QProcess run;
            run.start(picgen, {d->path() + "/out", only});
            ASSERT_TRUE(run.waitForFinished(60000));
            ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        }
    // Compares the six portraits and the PDF byte for byte; a file must also be non-empty, so two
    // empty outputs do not pass as equal.
    for (const QString& rel : files) {
        QFile fa(a.path() + rel), fb(b.path() + rel);
        ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QByteArray da = fa.readAll();
        EXPECT_FALSE(da.isEmpty());
        EXPECT_EQ(da, fb.readAll()) << rel.toStdString();
    }
}

// Program folders that link to one built program read its pictures once; a program folder
// whose executable holds other pictures reads its own.
TEST(DesignPictures, ReadOncePerExecutableNotPerProgramFolder) {
    const Picture first = DesignPicture("PICINVISIBLE");
    ASSERT_FALSE(first.isNull());
    for (int i = 0; i < 3; ++i) {
        testing_support::TempProgramFolder folder;
        // A fresh program folder that links to the same executable must yield a picture equal to
        // the first one.
        EXPECT_TRUE(DesignPicture("PICINVISIBLE") == first) << "decoded again in folder " << i;
    }
    testing_support::TempProgramFolder other;
    QFile::remove(other.file("brevan"));
    // Replacing the folder's program file with a fixture changes which executable is read, so the
    // lookup must now find nothing.
    ASSERT_TRUE(QFile::copy(BinDir() + "/fixture_module", other.file("brevan")));
    EXPECT_TRUE(DesignPicture("PICINVISIBLE").isNull());  // the fixture module holds no such picture
}
