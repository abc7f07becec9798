// The two open books: the page background (746 x 500, the pages fill the picture, the edges
// of the leaves at the left and right borders) and the outline picture of the menu and the
// quiz window (800 x 600, a whole book on a frame of the key colour), with the three page
// corners of the quiz window cut from the latter.
#include <QPainter>
#include <QPainterPath>

#include "common.h"
#include "jobs.h"

namespace picgen {

namespace {

// Page background geometry (pixels).
constexpr int kPageW = 746, kPageH = 500;
constexpr int kPagesLeft = 28, kPagesRight = 711;  // first and last page column
constexpr double kPageFold = 369.5;

// Outline picture geometry: the book lies within columns 26..772 and rows 16..583, so that it
// hides a centred page (columns 27..772) that stays shown behind the quiz window; the quiz
// window's back strip covers the left leaf edges (32..65) and its three page-corner buttons
// sit at the outer corners of the pages (68, 17), (648, 17) and (648, 481), 81 x 100 each.
constexpr int kMenuW = 800, kMenuH = 600;
constexpr int kCoverLeft = 26, kCoverRight = 772, kCoverTop = 16, kCoverBottom = 583;
constexpr int kLeavesLeft = 32, kLeavesRight = 765;
constexpr int kMenuPagesLeft = 68, kMenuPagesRight = 728;
constexpr double kMenuFold = 398.0;
const QColor kKey(119, 69, 34);

// Shading of a page pixel: the fold's shadow, a little light where the paper curves up,
// and a faint darkening at the outer edge. 1.0 is the plain page.
double PageLight(double x, double fold, double outerLeft, double outerRight) {
    const double d = std::abs(x - fold);
    const double side = x < fold ? 1.15 : 1.0;  // the light comes a little from the right
    double f = 1.0 - side * (0.20 * std::exp(-d / 7.0) + 0.075 * std::exp(-d / 32.0));
    f += 0.010 * std::exp(-((d - 70) / 30) * ((d - 70) / 30));
    f -= 0.035 * std::exp(-(x - outerLeft) / 9.0) + 0.035 * std::exp(-(outerRight - x) / 9.0);
    return f;
}

QColor PageColour(double f) {
    if (f >= 1.0) return Shade(kPage, 1.0 + (f - 1.0) * 0.5);
    // Shadows turn a little warm.
    return QColor(ClampByte(kPage.red() * f), ClampByte(kPage.green() * (f - (1 - f) * 0.03)), ClampByte(kPage.blue() * (f - (1 - f) * 0.10)));
}

// The edges of a stack of leaves, seen from above: fine lines parallel to the page edge.
// d: distance from the page edge (1 = next to it), depth: width of the stack.
QColor LeafEdge(int x, int y, double d, double depth, uint32_t seed) {
    const QColor light(238, 232, 216), dark(196, 184, 160);
    const double t = Clamp01(d / depth);
    QColor c = Mix(light, dark, 0.15 + 0.55 * t * t);
    const double wave = Noise(x * 0.9, y * 0.01, seed) - 0.5;
    const double lines = std::sin((x + wave * 1.6) * 2.2) * 0.5 + 0.5;
    c = Shade(c, 0.94 + 0.07 * lines);
    // The top leaf casts a small shadow on the stack next to it.
    c = Shade(c, 1.0 - 0.30 * std::exp(-(d - 1) / 2.2));
    return c;
}

void DrawRibbon(QPainter& p, double x, double top, double bottom) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = 11;
    QPainterPath ribbon;
    ribbon.moveTo(x - w / 2, top);
    ribbon.lineTo(x + w / 2, top);
    ribbon.cubicTo(x + w / 2 + 1, top + (bottom - top) * 0.5, x + w / 2 + 3, bottom - 20, x + w / 2 + 4, bottom);
    ribbon.lineTo(x + 3.5, bottom - 8);  // the V cut at the end
    ribbon.lineTo(x - w / 2 + 4, bottom + 1);
    ribbon.cubicTo(x - w / 2 + 3, bottom - 20, x - w / 2 + 1, top + (bottom - top) * 0.5, x - w / 2, top);
    ribbon.closeSubpath();
    // Soft shadow on the page.
    QImage shadow = Layer(p.device()->width(), p.device()->height());
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing, true);
        s.translate(3, 2);
        s.fillPath(ribbon, QColor(60, 40, 30, 110));
    }
    Blur(shadow, 2);
    p.drawImage(0, 0, shadow);
    QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
    g.setColorAt(0.0, QColor(104, 16, 24));
    g.setColorAt(0.35, QColor(170, 40, 48));
    g.setColorAt(0.55, QColor(150, 30, 40));
    g.setColorAt(1.0, QColor(92, 12, 20));
    p.fillPath(ribbon, g);
    // The weave of the silk.
    p.setClipPath(ribbon);
    p.setPen(QPen(QColor(0, 0, 0, 28), 0.6));
    for (double yy = top; yy < bottom + 4; yy += 2.0) p.drawLine(QPointF(x - w, yy), QPointF(x + w, yy + 1));
    p.restore();
}

QImage MakePageBook() {
    QImage img(kPageW, kPageH, QImage::Format_RGB32);
    for (int y = 0; y < kPageH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kPageW; ++x) {
            QColor c;
            if (x < kPagesLeft) c = LeafEdge(x, y, kPagesLeft - x, kPagesLeft, 11);
            else if (x > kPagesRight) c = LeafEdge(x, y, x - kPagesRight, kPageW - 1 - kPagesRight, 12);
            else c = PageColour(PageLight(x, kPageFold, kPagesLeft, kPagesRight));
            // The fine edge of the top leaf.
            if (x == kPagesLeft || x == kPagesRight) c = Shade(c, 0.93);
            line[x] = c.rgb();
        }
    }
    return img;
}

// Inside the rounded cover?
bool InCover(int x, int y) {
    constexpr int r = 9;
    if (x < kCoverLeft || x > kCoverRight || y < kCoverTop || y > kCoverBottom) return false;
    const int cx = x < kCoverLeft + r ? kCoverLeft + r : (x > kCoverRight - r ? kCoverRight - r : x);
    const int cy = y < kCoverTop + r ? kCoverTop + r : (y > kCoverBottom - r ? kCoverBottom - r : y);
    const double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= double(r) * r + 0.5;
}

double MenuPageTop(double x) { return 17.0 + 7.0 * std::exp(-std::abs(x - kMenuFold) / 55.0); }
double MenuPageBottom(double x) { return 580.0 - 5.0 * std::exp(-std::abs(x - kMenuFold) / 55.0); }

QImage MakeMenuBook() {
    QImage img(kMenuW, kMenuH, QImage::Format_RGB32);
    img.fill(kKey);
    const QColor leather(92, 26, 30);
    for (int y = 0; y < kMenuH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kMenuW; ++x) {
            if (!InCover(x, y)) continue;
            QColor c;
            const double top = MenuPageTop(x), bottom = MenuPageBottom(x);
            const bool inLeafRows = y >= 19 && y <= 578;
            if (x >= kMenuPagesLeft && x <= kMenuPagesRight && y >= std::floor(top) && y <= std::ceil(bottom)) {
                double f = PageLight(x, kMenuFold, kMenuPagesLeft, kMenuPagesRight);
                // Soft edge where the page meets the cover at the top and bottom.
                f -= 0.05 * std::exp(-(y - top) / 3.0) + 0.05 * std::exp(-(bottom - y) / 3.0);
                c = PageColour(f);
                const double cover = Clamp01(top - y) + Clamp01(y - bottom);  // anti-aliased curve
                if (cover > 0) c = Mix(c, Shade(leather, 0.8), cover);
            } else if (inLeafRows && x >= kLeavesLeft && x < kMenuPagesLeft) {
                c = LeafEdge(x, y, kMenuPagesLeft - x, kMenuPagesLeft - kLeavesLeft, 21);
            } else if (inLeafRows && x > kMenuPagesRight && x <= kLeavesRight) {
                c = LeafEdge(x, y, x - kMenuPagesRight, kLeavesRight - kMenuPagesRight, 22);
            } else {
                // The leather cover: grain, a lighter bevel on the outer rim.
                const double grain = Fbm(x * 0.35, y * 0.35, 5, 3) - 0.5;
                c = Shade(leather, 1.0 + grain * 0.25);
                const int rim = std::min({x - kCoverLeft, kCoverRight - x, y - kCoverTop, kCoverBottom - y});
                if (rim <= 1) c = Shade(c, 1.25);
                else if (rim == 2) c = Shade(c, 1.10);
                // Shadow of the page block on the cover.
                const double toPages = std::min(std::abs(x - kLeavesLeft), std::abs(x - kLeavesRight));
                if (x > kLeavesLeft - 4 && x < kLeavesRight + 4) c = Shade(c, 0.78);
                else if (toPages < 4) c = Shade(c, 0.85);
            }
            if (x == kMenuPagesLeft || x == kMenuPagesRight) c = Shade(c, 0.93);
            line[x] = c.rgb();
        }
    }
    {
        QPainter p(&img);
        DrawRibbon(p, kMenuFold + 2, MenuPageTop(kMenuFold) - 1, 196);
    }
    // The frame keeps the exact key colour, and no pixel of the book has it.
    for (int y = 0; y < kMenuH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kMenuW; ++x) {
            if (!InCover(x, y)) line[x] = kKey.rgb();
            else if ((line[x] & 0xFFFFFF) == (kKey.rgb() & 0xFFFFFF)) line[x] = qRgb(119, 69, 35);
        }
    }
    return img;
}

// A turned page corner. The corner lies at `corner` of the picture (0 top-left, 1 top-right,
// 2 bottom-right); size: how far the corner is turned, in pixels.
QImage PageCorner(int corner, double size, int symbol) {
    const QPoint origin = corner == 0 ? QPoint(68, 17) : (corner == 1 ? QPoint(648, 17) : QPoint(648, 481));
    QImage base = MenuBook().copy(origin.x(), origin.y(), 81, 100).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = base.width(), h = base.height();

    // Drawn with the corner at the top-left, then mirrored into place.
    QImage flap = Layer(w, h), shade = Layer(w, h);
    const double a = size, b = size * 1.18;  // the fold runs from (a, 0) to (0, b)
    // The corner (0, 0) reflected across the fold line.
    const double nx = b, ny = a, len = std::hypot(nx, ny);
    const double dist = (a * b) / len;  // from the corner to the fold line
    const QPointF tip(2 * dist * nx / len, 2 * dist * ny / len);
    QPainterPath under;  // the part of the leaf below that the turned corner shows
    under.moveTo(0, 0);
    under.lineTo(a, 0);
    under.lineTo(0, b);
    under.closeSubpath();
    QPainterPath turned;
    turned.moveTo(a, 0);
    turned.quadTo(QPointF(tip.x() * 0.95 + 4, tip.y() * 0.55), tip);
    turned.quadTo(QPointF(tip.x() * 0.55, tip.y() * 0.95 + 4), QPointF(0, b));
    turned.closeSubpath();
    {
        QPainter s(&shade);
        s.setRenderHint(QPainter::Antialiasing, true);
        s.translate(2.5, 3);
        s.fillPath(turned, QColor(50, 35, 25, 120));
    }
    Blur(shade, 3);
    {
        QPainter p(&flap);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawImage(0, 0, shade);
        QLinearGradient g(QPointF(0, 0), tip);
        g.setColorAt(0, QColor(188, 182, 170));
        g.setColorAt(1, QColor(226, 221, 210));
        p.fillPath(under, g);
        QLinearGradient back(QPointF(a / 2, b / 2), tip);
        back.setColorAt(0, QColor(250, 248, 240));
        back.setColorAt(0.6, QColor(236, 231, 218));
        back.setColorAt(1, QColor(214, 207, 192));
        p.fillPath(turned, back);
        p.setPen(QPen(QColor(150, 140, 125, 160), 0.8));
        p.drawPath(turned);
    }
    QImage placed = flap;
    if (corner == 1) placed = flap.mirrored(true, false);
    if (corner == 2) placed = flap.mirrored(true, true);
    QPainter p(&base);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawImage(0, 0, placed);

    // A small printed sign tells the buttons apart: start again, scores, next composer.
    const QColor ink = WithAlpha(QColor(128, 24, 24), 200);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (symbol == 0) {  // a circular arrow
        // Clear of the turned corner and of the labels the quiz puts beside and below it.
        const QPointF c(56, 24);
        const double r = 8.5, from = 70, span = 275;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(from * 16), int(span * 16));
        const double end = (from + span) * M_PI / 180.0;
        const QPointF at(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
        const QPointF t(-std::sin(end), -std::cos(end)), n(t.y(), -t.x());
        QPainterPath head;
        head.moveTo(at + t * 5.5);
        head.lineTo(at + n * 4.5 - t * 1.5);
        head.lineTo(at - n * 4.5 - t * 1.5);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.fillPath(head, ink);
    } else if (symbol == 1) {  // a small podium, the first place in the middle
        p.setPen(Qt::NoPen);
        // Above the quiz's portrait, which covers the lower part of this picture.
        p.fillRect(QRectF(9, 34, 8, 9), ink);
        p.fillRect(QRectF(17.5, 26, 8, 17), ink);
        p.fillRect(QRectF(26, 30, 8, 13), ink);
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 ? 2.2 : 5, ang = -M_PI / 2 + k * M_PI / 5;
            const QPointF pt(21.5 + r * std::cos(ang), 18 + r * std::sin(ang));
            k ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, ink);
    } else {  // an arrow towards the next page
        p.drawLine(QPointF(20, 46), QPointF(43, 46));
        QPainterPath head;
        head.moveTo(49, 46);
        head.lineTo(40, 40);
        head.lineTo(40, 52);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.fillPath(head, ink);
    }
    p.end();
    return base;
}

}  // namespace

// The engraving of the menu's first page (the left page of the outline picture, which the
// quiz window covers with its own panels, so the menu lays it over its copy of the book): a
// lyre in a laurel wreath above a staff of music, in fine lines of the book's dark red ink.
constexpr int kEngravingW = 300, kEngravingH = 500;

QImage MenuEngraving() {
    constexpr int s = 2;  // painted at twice the size, then reduced: finer lines
    QImage big(kEngravingW * s, kEngravingH * s, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(s, s);
    const QColor ink = WithAlpha(kInk, 215), faint = WithAlpha(kInk, 120), paper = kPage;
    auto pen = [](const QColor& c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
    const double cx = kEngravingW / 2.0;

    // A double rule with small rosettes at the corners.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(faint, 1.2));
    p.drawRect(QRectF(14, 14, kEngravingW - 28, kEngravingH - 28));
    p.setPen(pen(faint, 0.5));
    p.drawRect(QRectF(19, 19, kEngravingW - 38, kEngravingH - 38));
    for (const QPointF c : {QPointF(14, 14), QPointF(kEngravingW - 14, 14), QPointF(14, kEngravingH - 14), QPointF(kEngravingW - 14, kEngravingH - 14)}) {
        p.setPen(pen(faint, 0.8));
        p.setBrush(paper);
        p.drawEllipse(c, 5, 5);
        p.setBrush(faint);
        p.drawEllipse(c, 1.6, 1.6);
        p.setBrush(Qt::NoBrush);
    }

    // The laurel: two branches rising from a bow, leaves in pairs along each stem.
    const QPointF knot(cx, 352);
    for (int side : {-1, 1}) {
        QPainterPath stem;
        stem.moveTo(knot);
        stem.cubicTo(cx + side * 95, 345, cx + side * 128, 270, cx + side * 112, 150);
        p.setPen(pen(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        const int leaves = 13;
        for (int k = 1; k <= leaves; ++k) {
            const double t = 0.06 + 0.92 * k / leaves;
            const QPointF at = stem.pointAtPercent(t);
            const double angle = stem.angleAtPercent(t);  // degrees, counter-clockwise
            const double size = 13.5 - 4.5 * t;
            for (int face : {-1, 1}) {
                p.save();
                p.translate(at);
                p.rotate(-angle + face * 38.0);
                QPainterPath leaf;
                leaf.moveTo(0, 0);
                leaf.cubicTo(size * 0.35, -size * 0.42, size * 0.8, -size * 0.32, size, 0);
                leaf.cubicTo(size * 0.8, size * 0.32, size * 0.35, size * 0.42, 0, 0);
                p.setPen(pen(ink, 0.9));
                p.setBrush(WithAlpha(kInk, 28));
                p.drawPath(leaf);
                p.setPen(pen(faint, 0.5));  // the midrib
                p.drawLine(QPointF(0.5, 0), QPointF(size * 0.85, 0));
                p.restore();
            }
        }
        // A last leaf at the tip.
        p.save();
        p.translate(stem.pointAtPercent(1.0));
        p.rotate(-stem.angleAtPercent(1.0));
        QPainterPath tip;
        tip.moveTo(0, 0);
        tip.cubicTo(4, -4, 9, -3, 12, 0);
        tip.cubicTo(9, 3, 4, 4, 0, 0);
        p.setPen(pen(ink, 0.9));
        p.setBrush(WithAlpha(kInk, 28));
        p.drawPath(tip);
        p.restore();
    }
    // The bow that ties them, with its two ends.
    p.setPen(pen(ink, 1.2));
    p.setBrush(paper);
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(cx + side * 14, 338, cx + side * 24, 344, cx + side * 20, 354);
        loop.cubicTo(cx + side * 16, 362, cx + side * 6, 358, knot.x(), knot.y());
        p.drawPath(loop);
        QPainterPath end;
        end.moveTo(knot);
        end.cubicTo(cx + side * 6, 366, cx + side * 14, 376, cx + side * 22, 386);
        p.setBrush(Qt::NoBrush);
        p.drawPath(end);
        p.setBrush(paper);
    }
    p.drawEllipse(knot, 3.2, 3.2);

    // The lyre: two horned arms on a sounding box, a yoke across the top, six strings.
    QPainterPath arms;
    for (int side : {-1, 1}) {
        QPainterPath arm;
        arm.moveTo(cx + side * 24, 304);
        arm.cubicTo(cx + side * 78, 290, cx + side * 80, 228, cx + side * 44, 196);
        arm.cubicTo(cx + side * 22, 176, cx + side * 40, 132, cx + side * 62, 128);
        arm.cubicTo(cx + side * 74, 126, cx + side * 76, 140, cx + side * 66, 142);
        arms.addPath(arm);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 9));
    p.drawPath(arms);
    p.setPen(pen(paper, 5.6));
    p.drawPath(arms);
    p.setPen(pen(faint, 0.8));  // the shading line along each arm
    p.drawPath(arms.translated(1.2, 0.8));
    // The yoke, with its pegs.
    const double yokeY = 150;
    p.setPen(pen(ink, 1.3));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(cx - 50, yokeY - 4, 100, 8), 3, 3);
    for (int k = 0; k < 6; ++k) {
        const double x = cx - 25 + k * 10;
        p.setBrush(ink);
        p.drawEllipse(QPointF(x, yokeY - 7), 1.8, 1.8);
    }
    // The sounding box: a rounded base, cross-hatched.
    QPainterPath box;
    box.moveTo(cx - 40, 298);
    box.cubicTo(cx - 44, 318, cx - 30, 326, cx, 326);
    box.cubicTo(cx + 30, 326, cx + 44, 318, cx + 40, 298);
    box.closeSubpath();
    p.setPen(pen(ink, 1.4));
    p.setBrush(paper);
    p.drawPath(box);
    p.save();
    p.setClipPath(box);
    p.setPen(pen(faint, 0.5));
    for (double d = -60; d < 60; d += 3.2) {
        p.drawLine(QPointF(cx + d, 290), QPointF(cx + d + 40, 330));
        p.drawLine(QPointF(cx + d, 330), QPointF(cx + d + 40, 290));
    }
    p.restore();
    p.setPen(pen(ink, 1.0));
    p.drawLine(QPointF(cx - 30, 305), QPointF(cx + 30, 305));  // the bridge
    // The strings, from the yoke to the bridge.
    p.setPen(pen(ink, 0.7));
    for (int k = 0; k < 6; ++k) {
        const double x = cx - 25 + k * 10;
        p.drawLine(QPointF(x, yokeY + 4), QPointF(x * 0.92 + cx * 0.08, 305));
    }

    // Rays of light above the wreath.
    p.setPen(pen(WithAlpha(kInk, 70), 0.6));
    for (int k = -7; k <= 7; ++k) {
        const double a = -3.14159 / 2 + k * 0.13;
        const double r0 = 132, r1 = k % 2 ? 150 : 160;
        const QPointF c0(cx, 240);
        p.drawLine(c0 + QPointF(std::cos(a) * r0, std::sin(a) * r0), c0 + QPointF(std::cos(a) * r1, std::sin(a) * r1));
    }

    // A staff of music below, with a few notes; it fades out at both ends.
    const double staffTop = 420, gap = 6.5;
    const double left = 44, right = kEngravingW - 44;
    QLinearGradient fade(left, 0, right, 0);
    fade.setColorAt(0, WithAlpha(kInk, 0));
    fade.setColorAt(0.12, ink);
    fade.setColorAt(0.88, ink);
    fade.setColorAt(1, WithAlpha(kInk, 0));
    p.setPen(QPen(QBrush(fade), 0.8));
    for (int k = 0; k < 5; ++k) p.drawLine(QPointF(left, staffTop + k * gap), QPointF(right, staffTop + k * gap));
    p.setPen(pen(ink, 1.0));
    p.drawLine(QPointF(cx + 2, staffTop), QPointF(cx + 2, staffTop + 4 * gap));  // a bar line
    // Notes: (x, steps above the bottom line), stems up below the middle line.
    const std::pair<double, int> notes[] = {{82, 2}, {100, 4}, {118, 6}, {136, 5}, {170, 4}, {188, 3}, {206, 2}, {224, 1}};
    for (const auto& [x, step] : notes) {
        const QPointF head(x, staffTop + 4 * gap - step * gap / 2);
        p.save();
        p.translate(head);
        p.rotate(-20);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0, 0), 4.0, 2.8);
        p.restore();
        p.setPen(pen(ink, 0.9));
        if (step < 5) p.drawLine(head + QPointF(3.6, -0.8), head + QPointF(3.6, -22));
        else p.drawLine(head + QPointF(-3.6, 0.8), head + QPointF(-3.6, 22));
    }
    // The second bar's notes go in beamed pairs.
    p.setPen(pen(ink, 2.4));
    p.drawLine(QPointF(170 + 3.6, staffTop + 4 * gap - 4 * gap / 2 - 22), QPointF(188 + 3.6, staffTop + 4 * gap - 3 * gap / 2 - 22));
    p.drawLine(QPointF(206 + 3.6, staffTop + 4 * gap - 2 * gap / 2 - 22), QPointF(224 + 3.6, staffTop + 4 * gap - 1 * gap / 2 - 22));
    p.end();
    return big.scaled(kEngravingW, kEngravingH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

const QImage& PageBook() {
    static const QImage book = MakePageBook();
    return book;
}

const QImage& MenuBook() {
    static const QImage book = MakeMenuBook();
    return book;
}

void AddBookJobs(std::vector<Job>& jobs) {
    jobs.push_back({"res/AUTRE/FOND_COUPE.jpg", [] { return EncodeJpeg(PageBook(), 92); }});
    jobs.push_back({"res/DESIGN/PICINVISIBLE.bmp", [] { return EncodeBmp24(MenuBook()); }});
    jobs.push_back({"res/DESIGN/GRAVURE.png", [] { return EncodePng(MenuEngraving()); }});
    struct CornerPic {
        const char* name;
        int corner;
        double size;
        int symbol;
    };
    static const CornerPic corners[] = {
        {"IMAGE_RECOMMENCERB", 0, 20, 0}, {"IMAGE_RECOMMENCERA", 0, 36, 0}, {"IMAGE_SCORE1", 1, 20, 1},
        {"IMAGE_SCORE2", 1, 36, 1},       {"IMAGE_SUITEB", 2, 20, 2},       {"IMAGE_SUITEA", 2, 36, 2},
    };
    for (const auto& c : corners)
        jobs.push_back({QString("res/DESIGN/%1.jpg").arg(c.name), [c] { return EncodeJpeg(PageCorner(c.corner, c.size, c.symbol), 92); }});
}

}  // namespace picgen
