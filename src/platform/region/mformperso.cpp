#include "platform/region/mformperso.h"

#include <QVector>
#include <vector>

#include "platform/forms/controls.h"

QRegion ShapeRegion(const Picture& picture, uint32_t key) {
    const QImage& img = picture.image();
    const int w = img.width(), h = img.height();
    if (w == 0 || h == 0) return {};
    const QImage rgb = img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
    // The key as the image stores it (0xAARRGGBB), compared without alpha.
    const uint32_t keyRgb = ((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF);
    // Runs of non-key pixels row by row, with identical consecutive rows merged into one
    // band: the banded form that QRegion keeps, built in one pass over the pixels.
    QVector<QRect> rects;
    std::vector<std::pair<int, int>> prev, cur;
    int bandTop = 0;
    auto flush = [&](int bottom) {
        for (auto [x0, x1] : prev) rects.append(QRect(QPoint(x0, bandTop), QPoint(x1 - 1, bottom - 1)));
    };
    for (int y = 0; y < h; ++y) {
        cur.clear();
        const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        int x = 0;
        while (x < w) {
            while (x < w && (line[x] & 0xFFFFFF) == keyRgb) ++x;
            if (x >= w) break;
            const int x0 = x;
            while (x < w && (line[x] & 0xFFFFFF) != keyRgb) ++x;
            cur.emplace_back(x0, x);
        }
        if (cur != prev) {
            flush(y);
            prev.swap(cur);
            bandTop = y;
        }
    }
    flush(h);
    QRegion region;
    if (!rects.isEmpty()) region.setRects(rects.constData(), int(rects.size()));
    return region;
}

void MFormPerso_creer_forme(Form& window, PictureBox& picture, uint32_t key) {
    window.setWidth(PixelsToTwips(picture.ScaleWidth()));
    window.setHeight(PixelsToTwips(picture.ScaleHeight()));
    DoEvents();
    const QRegion region = ShapeRegion(picture.picture(), key);
    if (region.isEmpty())
        window.widget()->clearMask();
    else
        window.widget()->setMask(region);
}
