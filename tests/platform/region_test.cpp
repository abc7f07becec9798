// Window shaping: the region is exactly the pixels that differ from the key colour.
#include <QPainter>

#include "platform/forms/controls.h"
#include "platform/region/mformperso.h"
#include "testing.h"

namespace {

// kKey is the same colour that FromRows paints for '.', so the pixels written as '.' are exactly
// the ones ShapeRegion should leave out of the region.
constexpr uint32_t kKey = RGB(119, 69, 34);

// A picture from rows of characters: '.' is the key colour, anything else another colour.
Picture FromRows(const std::vector<std::string>& rows) {
    // The width comes from the first row and the height from the row count, so rows must be
    // non-empty and every row at least as long as the first.
    QImage img(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    // An 'a' differs from the key only by one step in blue, which checks that a near-key colour
    // still counts as part of the shape; any other character becomes white.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, rows[size_t(y)][size_t(x)] == '.' ? qRgb(119, 69, 34) : (rows[size_t(y)][size_t(x)] == 'a' ? qRgb(119, 69, 35) : qRgb(255, 255, 255)));
    return Picture(img);
}

// Only pixels inside the grid are checked: each must lie in the region exactly when its character
// is not '.'.
void ExpectRegionIs(const QRegion& r, const std::vector<std::string>& rows) {
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[0].size()); ++x)
            EXPECT_EQ(r.contains(QPoint(x, y)), rows[size_t(y)][size_t(x)] != '.') << "pixel " << x << "," << y;
}

class ShapedForm : public Form {
public:
    ShapedForm() : Form("shaped") {}
    PictureBox picInvisible{this, {.r = {0, 0, 1500, 1500}, .visible = false}};
};

}  // namespace

TEST(WindowShaping, RegionFollowsThePixels) {
    const std::vector<std::vector<std::string>> cases = {
        // several stretches in one column, a key-only column, a colour one step from the key
        {"......",
         ".#..a.",
         "......",
         ".#..#.",
         ".#....",
         "......"},
        // runs that reach the picture's edges
        {"##..",
         "#...",
         "...#"},
        // one pixel
        {"...",
         ".#.",
         "..."},
    };
    // Each case serves as both the input picture and the expected region.
    for (const auto& rows : cases) ExpectRegionIs(ShapeRegion(FromRows(rows), kKey), rows);
}

TEST(WindowShaping, KeyOnlyPictureLeavesTheWindowUnshaped) {
    EXPECT_TRUE(ShapeRegion(FromRows({"...", "..."}), kKey).isEmpty());
    ShapedForm f;
    f.picInvisible.setPicture(FromRows({"....", ".##.", "...."}));
    MFormPerso_creer_forme(f, f.picInvisible, kKey);
    // The second call must clear the mask set by the first, not leave the old outline in place.
    EXPECT_FALSE(f.widget()->mask().isEmpty());
    f.picInvisible.setPicture(FromRows({"....", "...."}));
    MFormPerso_creer_forme(f, f.picInvisible, kKey);
    EXPECT_TRUE(f.widget()->mask().isEmpty());
}

TEST(WindowShaping, WindowTakesThePictureSizeAndOutline) {
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(QColor(119, 69, 34));
    QPainter(&img).fillRect(QRect(26, 16, 746, 568), Qt::white);
    ShapedForm f;
    f.picInvisible.setPicture(Picture(img));
    // The key is read from pixel (1,1), which lies in the key-coloured border, because the white
    // rectangle starts at x 26 and y 16.
    MFormPerso_creer_forme(f, f.picInvisible, uint32_t(f.picInvisible.Point(1, 1)));
    // The form is expected to measure 15 units per pixel, since 800 × 15 = 12000 and 600 × 15 =
    // 9000.
    EXPECT_EQ(f.Width(), 12000);
    EXPECT_EQ(f.Height(), 9000);
    EXPECT_EQ(f.widget()->size(), QSize(800, 600));
    const QRegion mask = f.widget()->mask();
    EXPECT_EQ(mask.boundingRect(), QRect(26, 16, 746, 568));
    // The mask must be exactly the white rectangle, with no stray pixels from the border.
    EXPECT_EQ(mask, QRegion(QRect(26, 16, 746, 568)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));
}
