// The background window and the picture store.
#include <QGuiApplication>
#include <QScreen>

#include "shell/form_fond.h"
#include "shell/form_images.h"
#include "shell/form_sommaire.h"
#include "shell_testing.h"

using namespace shell_testing;
using namespace testing_support;

namespace {

class Background : public ShellTest {};

// A picture whose every pixel tells its position.
Picture Gradient(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return Picture(img);
}

}  // namespace

TEST_F(Background, MaximisedBehindTheOthersCaptionForm1) {
    auto& f = *Form_fond;
    f.setVisible(true);
    DoEvents();
    EXPECT_EQ(f.Caption(), "Form1");
    EXPECT_TRUE(f.widget()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.widget()->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_TRUE(f.widget()->windowFlags() & Qt::WindowStaysOnBottomHint);
    EXPECT_TRUE(f.widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// The picture is drawn unscaled from the top-left corner: a larger one is cut, a smaller one
// leaves the window's own colour beyond it.
TEST_F(Background, PictureDrawnUnscaledFromTheTopLeft) {
    auto& f = *Form_fond;
    f.setVisible(true);
    DoEvents();
    const QSize size = f.widget()->size();
    for (const QSize pic : {QSize(1920, 1080), QSize(100, 50)}) {
        SCOPED_TRACE(pic.width());
        const Picture p = Gradient(pic.width(), pic.height());
        f.setPicture(p);
        const QImage shot = f.widget()->grab().toImage();
        for (const QPoint at : {QPoint(0, 0), QPoint(37, 21), QPoint(99, 49), QPoint(size.width() - 1, size.height() - 1)}) {
            const QRgb expected = at.x() < pic.width() && at.y() < pic.height() ? p.image().pixel(at) : qRgb(212, 208, 200);
            EXPECT_EQ(shot.pixel(at) & 0xFFFFFF, expected & 0xFFFFFF) << at.x() << "," << at.y();
        }
    }
}

// After the start-up a click on the background window does nothing, also once the background
// setting has brought it back.
TEST_F(Background, DisabledAfterStartup) {
    WriteSettings(LineWith(kQuietLine, 1, "non"));
    StartProgram();
    EXPECT_FALSE(Form_fond->Visible());
    EXPECT_FALSE(Form_fond->Enabled());
    int clicks = 0;
    Form_fond->Click = [&] { ++clicks; };
    Form_fond->MouseDown = [&](int, int, double, double) { ++clicks; };
    Form_fond->setVisible(true);
    Form_sommaire.Show();
    UserClickForm(*Form_fond, QPoint(10, 10));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(IsActive(*Form_sommaire));
}

TEST_F(Background, PictureStoreIsNeverShownAndNamesItsPictures) {
    auto& s = *Form_images;
    EXPECT_FALSE(s.Visible());
    EXPECT_FALSE(s.picInvisible.Visible());
    EXPECT_EQ(s.ImageX1.Count(), 26);
    EXPECT_EQ(s.ImageX2.Count(), 26);
    EXPECT_EQ(s.ImageX1.LBound(), 0);
    EXPECT_EQ(s.ImageX2.UBound(), 25);
    EXPECT_EQ(s.ImageX1[2].Width(), 345);
    EXPECT_EQ(s.Image_score2.Height(), 1500);
    // A point of the outline picture reads while the store is hidden.
    s.picInvisible.setPicture(Gradient(800, 600));
    EXPECT_EQ(s.picInvisible.Point(1, 1), RGB(1, 1, 0));
    EXPECT_EQ(s.picInvisible.ScaleWidth(), 800);
}
