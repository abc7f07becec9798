// The pictures of the window designs: letter keys, option-box backgrounds, the wood of the
// background window, the start-up picture, the start pictures of the set-up pages, the high
// score and podium pictures, the quiz window's error icons, metronomes and small buttons,
// the hand pointer and the program icon.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <thread>

#include "common.h"
#include "jobs.h"

namespace picgen {

namespace {

// Rounds the size to whole pixels, so 15.5 becomes 16 (lround rounds halves away from zero). Bold
// is the default. The style hint lets Qt fall back to another serif family when this one is not
// installed.
QFont Serif(double pixelSize, bool bold = true, bool italic = false) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    // With hinting off, the glyph outlines keep their drawn shapes instead of being fitted to the
    // pixel grid of the enlarged image they are painted on.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Paints at `scale` times the size, then scales down smoothly: finer edges for small pictures.
template <class F>
QImage Supersampled(const QImage& background, int scale, F paint) {
    // Nearest-neighbour enlargement turns each background pixel into a scale × scale block of the
    // same colour. Averaging the blocks back down at the end gives nearly the same colours, so
    // only what `paint` adds is smoothed.
    QImage big = background.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .scaled(background.width() * scale, background.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        // The painter lives in its own block, so painting is finished and the painter released
        // before the big image is read and scaled back.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        // After this scale, the callback draws in the small picture's coordinates: at scale 4 a
        // point (10, 5) lands on (40, 20) of the big image.
        p.scale(scale, scale);
        paint(p);
    }
    // Smooth scaling averages each block back to one pixel. The result has the background's size
    // and is opaque RGB32, so any alpha drawn on `big` is dropped.
    return big.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// A solid background for pictures with no book under them, such as the error icons and the stop
// button on kPage.
QImage Plain(int w, int h, const QColor& c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Paints a blurred, offset copy of `path` at once, so callers must call it before filling the
// shape itself, or the shadow would cover it. The layer spans the whole device, the big
// supersampled image, rather than only the path's bounds.
void SoftShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& colour) {
    const QRect device(0, 0, p.device()->width(), p.device()->height());
    QImage layer = Layer(device.width(), device.height());
    {
        QPainter s(&layer);
        s.setRenderHint(QPainter::Antialiasing, true);
        // Copying the caller's transform, including the supersampling scale, puts the path exactly
        // where `p` would draw it. The offset is applied after that, so it is in the caller's
        // units and grows with the scale: (0.6, 0.9) at scale 4 moves the shadow (2.4, 3.6) device
        // pixels.
        s.setTransform(p.transform());
        s.translate(offset);
        s.fillPath(path, colour);
    }
    // The layer has device size, so the blur radius counts big pixels: radius 4 under scale 4
    // spreads about one pixel of the final picture.
    Blur(layer, blur);
    p.save();
    // The transform is already baked into the layer, so it is drawn 1:1 at the device origin.
    // `save` and `restore` hand the caller back its own transform.
    p.resetTransform();
    p.drawImage(0, 0, layer);
    p.restore();
}

// ---- letter keys ----

QImage LetterKey(int index, bool highlighted) {
    // Each key's background is the piece of the quiz window's book under its button.
    const QImage under = MenuBook().copy(88 + 24 * index, 531, 23, 23);
    // Keys are 23 × 23 pixels on a 24-pixel step: index 0 takes its background from x = 88 and
    // index 25 from x = 88 + 600 = 688.
    return Supersampled(under, 4, [&](QPainter& p) {
        // The cap leaves about a pixel of margin on each side (1.2 + 20.6 = 21.8 of 23) for the
        // outline and the shadow.
        const QRectF cap(1.2, 1.0, 20.6, 20.6);
        QPainterPath shape;
        shape.addRoundedRect(cap, 3.6, 3.6);
        // The shadow must come before the fill, which then covers all of it but the offset edge.
        SoftShadow(p, shape, QPointF(0.6, 0.9), 4, QColor(60, 30, 20, 120));
        // The gradient runs diagonally: from bright to deep red on the highlighted key, and from
        // cream to beige on the normal one.
        QLinearGradient g(cap.topLeft(), cap.bottomRight());
        if (highlighted) {
            g.setColorAt(0, QColor(196, 60, 52));
            g.setColorAt(1, QColor(112, 14, 18));
        } else {
            g.setColorAt(0, QColor(255, 252, 242));
            g.setColorAt(1, QColor(222, 210, 186));
        }
        p.fillPath(shape, g);
        p.setPen(QPen(highlighted ? QColor(80, 8, 10) : QColor(150, 120, 96), 0.6));
        p.drawPath(shape);
        // The top of the key catches the light.
        QPainterPath shine;
        // The shine covers the upper 42 percent of the cap and is inset 1.6 at the sides and 1.2
        // at the top, so the outline still shows around it.
        shine.addRoundedRect(QRectF(cap.left() + 1.6, cap.top() + 1.2, cap.width() - 3.2, cap.height() * 0.42), 2.6, 2.6);
        p.fillPath(shine, highlighted ? QColor(255, 200, 180, 45) : QColor(255, 255, 255, 110));
        p.setFont(Serif(15.5));
        p.setPen(highlighted ? QColor(255, 236, 180) : kInk);
        // The letter is 'A' + index, so index 0 to 25 gives A to Z. The text box is moved 0.4 down
        // from the cap's centre.
        p.drawText(cap.translated(0, 0.4), Qt::AlignCenter, QString(QChar('A' + index)));
    });
}

// ---- option boxes of the settings page ----

QImage OptionBox(int left, int top, int w, int h) {
    // `left`, `top`, `w` and `h` are pixels of the page book; AddDesignJobs derives them from
    // twips divided by 15.
    const QImage under = PageBook().copy(left, top, w, h);
    return Supersampled(under, 4, [&](QPainter& p) {
        // The half-pixel inset keeps the 0.9-wide outline inside the w × h picture.
        const QRectF r(0.5, 0.5, w - 1.0, h - 1.0);
        QPainterPath shape;
        shape.addRoundedRect(r, 4, 4);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(249, 242, 230));
        g.setColorAt(1, QColor(240, 228, 210));
        p.fillPath(shape, g);
        p.setPen(QPen(QColor(190, 150, 130), 0.9));
        p.drawPath(shape);
    });
}

// ---- the wood of the background window ----

QImage Wood() {
    // 1080 rows hold exactly eight planks of 135 rows. Every pixel is computed from several noise
    // calls, so the rows are split among threads below.
    constexpr int W = 1920, H = 1080, plank = 135;
    QImage img(W, H, QImage::Format_RGB32);
    const QColor light(146, 92, 52), dark(78, 42, 22);
    // Each thread runs this over its own rows and writes only those scanlines, so no two threads
    // write the same memory.
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            // `row` is the plank, from 0 to 7, and `yl` the row inside it, from 0 to 134.
            const int row = y / plank, yl = y % plank;
            const uint32_t seed = 100u + uint32_t(row) * 17u;
            // Each plank has one joint, at a column from 300 to 1599 taken from a hash salted with
            // the plank number. The same plank always gets the same joint.
            const int joint = 300 + int(HashText("joint", uint64_t(row)) % 1300);
            for (int x = 0; x < W; ++x) {
                // The two pieces either side of the joint get different seeds, so their grain and
                // tone do not continue across it.
                const int piece = x < joint ? 0 : 1;
                const uint32_t s = seed + uint32_t(piece) * 7u;
                // Growth rings: level lines of a slowly bent surface, each ring darkening
                // towards its late wood, crossed by fine fibres.
                const double bend = yl + 34.0 * Fbm(x * 0.0010, row * 3.7, s, 3) + 7.0 * Fbm(x * 0.005, yl * 0.03, s + 3, 2);
                // The ring width is 13 pixels plus 14 times the Fbm value, so rings widen and
                // narrow slowly along the board.
                const double period = 13.0 + 14.0 * Fbm(x * 0.0006, yl * 0.004, s + 7, 2);
                // `phase` counts rings across the bent surface; its fractional part runs from 0 to
                // 1 through one ring.
                const double phase = bend / period;
                // Cubing the fraction keeps most of each ring light and darkens only its end: 0.5
                // gives 0.125, 0.9 gives 0.729.
                const double late = std::pow(phase - std::floor(phase), 3.0);
                // This noise changes fast down the rows (0.55 per row) and slowly along x (0.008
                // per column), which makes thin horizontal streaks.
                const double fibre = Noise(x * 0.008, y * 0.55, s + 5);
                // `t` weighs the light colour against the dark one. It starts at 0.66, late wood
                // takes off up to 0.34, and the fibre term moves it by at most ±0.10 when Noise
                // stays in [0, 1].
                double t = 0.66 - 0.34 * late - 0.20 * (fibre - 0.5) + 0.25 * (Fbm(x * 0.0007, y * 0.003, s + 9, 2) - 0.5);
                // Each piece gets a tone shift from its hash mod 100, mapped to -0.11 up to
                // +0.1078; a hash value of 50 gives no shift.
                t += (HashText("tone", uint64_t(row * 2 + piece)) % 100) / 100.0 * 0.22 - 0.11;
                QColor c = Mix(dark, light, t);
                // Seams between planks and at the joints.
                const int dy = std::min(yl, plank - 1 - yl), dx = std::abs(x - joint);
                // Edge rows drop to 45 percent brightness, and the next three rows to 85, 90 and
                // 95 percent, which gives a bevel.
                if (dy == 0) c = Shade(c, 0.45);
                else if (dy < 4) c = Shade(c, 0.80 + 0.05 * dy);
                // The joint column drops to 50 percent and the two columns on each side of it to
                // 85 percent.
                if (dx == 0) c = Shade(c, 0.5);
                else if (dx < 3) c = Shade(c, 0.85);
                // A soft sheen of varnish.
                c = Shade(c, 1.0 + 0.05 * std::exp(-std::pow((y - H * 0.35) / (H * 0.5), 2)));
                // The stored colour includes the sheen just applied: up to 5 percent extra at y =
                // 0.35 × 1080 = 378, falling as a Gaussian of width 540 rows, so about 1.8 percent
                // at y = 918.
                line[x] = c.rgb();
            }
        }
    };
    // Six threads each render 180 of the 1080 rows. The bounds H × b / kBands cover every row
    // exactly once, even for heights not divisible by six.
    std::vector<std::thread> bands;
    constexpr int kBands = 6;
    for (int b = 0; b < kBands; ++b) bands.emplace_back(rows, H * b / kBands, H * (b + 1) / kBands);
    // Every thread is joined before `img` is returned, so the picture is complete and no thread
    // outlives the references the lambda captured.
    for (auto& t : bands) t.join();
    return img;
}

// ---- the start-up picture ----

void QuaverNote(QPainter& p, QPointF head, double size, const QColor& c, int flags = 1, bool hollow = false) {
    // The head is drawn under a translated and rotated painter, which is restored before the stem,
    // so the stem stays vertical.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.translate(head);
    p.rotate(-22);
    QPainterPath h;
    h.addEllipse(QPointF(0, 0), size * 0.62, size * 0.44);
    // With the odd-even rule the inner ellipse cuts a hole in the head, giving an open note head;
    // otherwise the head is solid.
    if (hollow) h.addEllipse(QPointF(0, 0), size * 0.40, size * 0.20);
    h.setFillRule(Qt::OddEvenFill);
    p.drawPath(h);
    p.restore();
    // The stem starts just above the head on its right side and rises 3.2 sizes; with a flat cap
    // it ends square.
    const double stemX = head.x() + size * 0.52, top = head.y() - size * 3.2;
    p.setPen(QPen(c, size * 0.14, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(stemX, head.y() - size * 0.15), QPointF(stemX, top));
    p.setPen(Qt::NoPen);
    // `flags` = 0 gives a stem without a flag. Each further flag hangs 0.7 size lower on the stem.
    for (int f = 0; f < flags; ++f) {
        const double y = top + f * size * 0.7;
        QPainterPath flag;
        flag.moveTo(stemX - size * 0.05, y);
        // Two cubic curves, out and back, close into a teardrop that sweeps right and down from
        // the stem.
        flag.cubicTo(stemX + size * 0.2, y + size * 0.7, stemX + size * 1.3, y + size * 1.0, stemX + size * 0.75, y + size * 2.1);
        flag.cubicTo(stemX + size * 1.0, y + size * 1.2, stemX + size * 0.3, y + size * 1.0, stemX - size * 0.05, y + size * 0.75);
        flag.closeSubpath();
        p.fillPath(flag, c);
    }
}

QImage Chargement() {
    // The 224 × 76 ground is computed pixel by pixel, then framed and decorated at three times the
    // size.
    QImage base(224, 76, QImage::Format_RGB32);
    for (int y = 0; y < 76; ++y)
        for (int x = 0; x < 224; ++x) {
            // `dx` and `dy` run from -1 to 1 across the picture, measured from its centre (112,
            // 38).
            const double dx = (x - 112) / 112.0, dy = (y - 38) / 38.0;
            // The weights 0.7 and 0.5 make an elliptical vignette: 0 at the centre, and sqrt(1.2)
            // ≈ 1.10, clamped to 1, at the corners.
            const double edge = Clamp01(std::sqrt(dx * dx * 0.7 + dy * dy * 0.5));
            const double grain = Fbm(x * 0.08, y * 0.08, 31, 3) - 0.5;
            // Squaring `edge` keeps the middle light and darkens mainly the rim. The grain adds
            // 0.15 times the noise centred on zero.
            base.setPixel(x, y, Mix(QColor(253, 248, 234), QColor(236, 222, 194), edge * edge + grain * 0.15).rgb());
        }
    return Supersampled(base, 3, [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(128, 0, 0), 1.2));
        // Two frames, dark red 1.2 from the edge and gold 3.6 in; both stay inside 224 × 76 (1.2 +
        // 221.6 = 222.8).
        p.drawRect(QRectF(1.2, 1.2, 221.6, 73.6));
        p.setPen(QPen(QColor(184, 140, 64), 0.8));
        p.drawRect(QRectF(3.6, 3.6, 216.8, 68.8));
        // Faint notes in the margins, away from the texts in the middle.
        const QColor faint(128, 0, 0, 50);
        QuaverNote(p, QPointF(16, 56), 4.2, faint, 1);
        QuaverNote(p, QPointF(202, 60), 4.2, faint, 2);
        // Zero flags and a hollow head give an open note without a flag, at an even lower alpha of
        // 36.
        QuaverNote(p, QPointF(190, 40), 3.4, QColor(128, 0, 0, 36), 0, true);
        // Small corner ornaments.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(184, 140, 64));
        // The corner diamonds are centred on the corners of the gold frame; each is a 4.8-wide
        // square turned 45 degrees.
        for (const QPointF c : {QPointF(3.6, 3.6), QPointF(220.4, 3.6), QPointF(3.6, 72.4), QPointF(220.4, 72.4)}) {
            QPainterPath d;
            d.moveTo(c + QPointF(0, -2.4));
            d.lineTo(c + QPointF(2.4, 0));
            d.lineTo(c + QPointF(0, 2.4));
            d.lineTo(c + QPointF(-2.4, 0));
            d.closeSubpath();
            p.drawPath(d);
        }
    });
}

// ---- start pictures of the set-up pages ----

// A bust in profile, facing right, as on a cameo; (0, 0) is the middle of the medallion.
QPainterPath ProfileBust(double s) {
    // All points are multiples of `s`. The outline spans about -0.55 s to 0.60 s across and -0.70
    // s to 0.95 s down, with the face on the positive x side.
    QPainterPath b;
    b.moveTo(-0.55 * s, 0.95 * s);
    b.cubicTo(-0.55 * s, 0.55 * s, -0.30 * s, 0.42 * s, -0.15 * s, 0.36 * s);  // back of the neck
    b.cubicTo(-0.40 * s, 0.20 * s, -0.45 * s, -0.25 * s, -0.30 * s, -0.45 * s);  // back of the head
    b.cubicTo(-0.15 * s, -0.68 * s, 0.20 * s, -0.70 * s, 0.30 * s, -0.45 * s);  // crown
    b.cubicTo(0.34 * s, -0.32 * s, 0.33 * s, -0.22 * s, 0.36 * s, -0.18 * s);   // forehead
    b.lineTo(0.46 * s, -0.02 * s);                                               // nose
    b.lineTo(0.36 * s, 0.02 * s);
    b.cubicTo(0.38 * s, 0.08 * s, 0.36 * s, 0.12 * s, 0.34 * s, 0.14 * s);  // lips
    b.cubicTo(0.36 * s, 0.20 * s, 0.32 * s, 0.28 * s, 0.22 * s, 0.28 * s);  // chin
    b.cubicTo(0.10 * s, 0.30 * s, 0.08 * s, 0.38 * s, 0.10 * s, 0.45 * s);  // throat
    b.cubicTo(0.30 * s, 0.55 * s, 0.55 * s, 0.62 * s, 0.60 * s, 0.95 * s);  // chest
    // Closing the path draws the straight bottom edge from the chest back to the start.
    b.closeSubpath();
    return b;
}

void Medallion(QPainter& p, QPointF c, double rx, double ry, bool facingLeft) {
    QPainterPath oval;
    oval.addEllipse(c, rx, ry);
    SoftShadow(p, oval, QPointF(1.2, 1.6), 3, QColor(0, 0, 0, 110));
    // The highlight sits to the upper left, and the radius of 1.4 rx carries the shading past the
    // far edge.
    QRadialGradient g(c + QPointF(-rx * 0.3, -ry * 0.3), rx * 1.4);
    g.setColorAt(0, QColor(246, 236, 214));
    g.setColorAt(1, QColor(206, 186, 150));
    p.fillPath(oval, g);
    p.save();
    // The clip cuts the bust at the oval. Its chest reaches 0.95 × 1.45 ry ≈ 1.38 ry below its
    // origin, well outside the oval.
    p.setClipPath(oval);
    p.translate(c + QPointF(0, ry * 0.08));
    // Mirroring about the vertical line through the centre turns the bust to face left.
    if (facingLeft) p.scale(-1, 1);
    p.fillPath(ProfileBust(ry * 1.45), QColor(70, 28, 24));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 170, 70), 2.0));
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(QColor(130, 92, 30), 0.6));
    p.drawEllipse(c, rx + 1.0, ry + 1.0);
}

// A golden disc with a dark red play triangle pointing right, with its shadow drawn first.
void PlayDisc(QPainter& p, QPointF c, double r) {
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    SoftShadow(p, disc, QPointF(1.0, 1.4), 3, QColor(0, 0, 0, 120));
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    g.setColorAt(0, QColor(255, 226, 140));
    g.setColorAt(0.6, QColor(212, 160, 60));
    g.setColorAt(1, QColor(150, 100, 30));
    p.fillPath(disc, g);
    QPainterPath tri;
    // For r = 17 the triangle's corners are (-5.1, -7.65), (8.5, 0) and (-5.1, 7.65) from the
    // centre.
    tri.moveTo(c + QPointF(-r * 0.30, -r * 0.45));
    tri.lineTo(c + QPointF(r * 0.50, 0));
    tri.lineTo(c + QPointF(-r * 0.30, r * 0.45));
    tri.closeSubpath();
    p.fillPath(tri, QColor(110, 14, 20));
}

// Draws two mirrored branches along a circle of radius `r` about `c`, each between the angles
// `fromDeg` and `toDeg`, with seven pairs of leaves on each.
void Laurel(QPainter& p, QPointF c, double r, const QColor& leaf, double fromDeg = 200, double toDeg = 340) {
    p.save();
    p.setPen(QPen(Shade(leaf, 0.7), r * 0.05, Qt::SolidLine, Qt::RoundCap));
    // Side -1 uses the angle as it is; side +1 uses 180 minus the angle, the mirror image about
    // the vertical line through `c`.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath stem;
        // 21 points, joined by 20 straight segments, approximate each arc.
        for (int k = 0; k <= 20; ++k) {
            const double deg = fromDeg + (toDeg - fromDeg) * k / 20.0;
            const double a = (side < 0 ? deg : 180 - deg) * M_PI / 180.0;
            // The sine is subtracted because y grows downward. Angles from 200 to 340 have
            // negative sines, so the branches hang below `c`, with 270 straight below.
            const QPointF pt(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
            k ? stem.lineTo(pt) : stem.moveTo(pt);
        }
        p.drawPath(stem);
        // Leaves sit at k/8 for k = 1 to 7, so the branch ends stay bare. For 200 to 340 they come
        // every 17.5 degrees, from 217.5 to 322.5.
        for (int k = 1; k <= 7; ++k) {
            const double deg = fromDeg + (toDeg - fromDeg) * k / 8.0;
            const double a = (side < 0 ? deg : 180 - deg) * M_PI / 180.0;
            const QPointF at(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
            for (int o = -1; o <= 1; o += 2) {
                p.save();
                p.translate(at);
                // This turns each leaf to the direction of the circle at its point. The ±35
                // spreads the two leaves of a pair apart, and the side term mirrors the angles on
                // the second branch.
                p.rotate(-a * 180 / M_PI + 90 + side * o * 35 + (side < 0 ? 180 : 0));
                p.setPen(Qt::NoPen);
                // The `o` > 0 leaf of each pair gets the full colour; the other is shaded to 82
                // percent.
                p.setBrush(o > 0 ? leaf : Shade(leaf, 0.82));
                p.drawEllipse(QRectF(-r * 0.06, -r * 0.26, r * 0.12 + 0.01, r * 0.26));
                p.restore();
            }
        }
    }
    p.restore();
}

// A 121 × 90 velvet ground, darkest towards the rim, under a frame, a picture chosen by `kind` and
// a play disc.
QImage StartPicture(int kind) {
    QImage base(121, 90, QImage::Format_RGB32);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 121; ++x) {
            // Dividing by 70 and 60 makes the darkening elliptical. Corner (0, 0) gives
            // sqrt(0.857² + 0.667²) ≈ 1.09, which is clamped to 1.
            const double dx = (x - 60) / 70.0, dy = (y - 40) / 60.0;
            const double t = Clamp01(std::sqrt(dx * dx + dy * dy));
            const double nap = Fbm(x * 0.3, y * 0.3, 41, 2) - 0.5;
            // Scaling `t` by 1.1 reaches the dark colour a little before the rim. The nap noise
            // adds 0.12 times its value centred on zero.
            base.setPixel(x, y, Mix(QColor(150, 30, 38), QColor(62, 8, 14), t * 1.1 + nap * 0.12).rgb());
        }
    return Supersampled(base, 4, [kind](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(214, 170, 70), 1.0));
        // Half-pixel positions with a width of 1 cover whole pixels: at scale 4 the line spans big
        // rows 12 to 16, exactly one final pixel.
        p.drawRect(QRectF(3.5, 3.5, 114, 83));
        p.setPen(QPen(QColor(214, 170, 70, 120), 0.5));
        p.drawRect(QRectF(5.5, 5.5, 110, 79));
        // Kind 0 draws one medallion, kind 1 two overlapping medallions facing each other, and any
        // other value a laurel with a star.
        if (kind == 0) {
            Medallion(p, QPointF(34, 40), 20, 26, false);
        } else if (kind == 1) {
            Medallion(p, QPointF(26, 38), 16, 21, false);
            // The second medallion is mirrored and drawn last, so it overlaps the first.
            Medallion(p, QPointF(48, 46), 16, 21, true);
        } else {
            Laurel(p, QPointF(34, 44), 25, QColor(214, 176, 80), 200, 330);
            QPainterPath star;
            for (int k = 0; k < 10; ++k) {
                // Ten vertices alternate between radius 15 and 6.5, start straight up at -90
                // degrees and step 36 degrees, which makes a five-pointed star about (34, 42).
                const double r = k % 2 ? 6.5 : 15, a = -M_PI / 2 + k * M_PI / 5;
                const QPointF pt(34 + r * std::cos(a), 42 + r * std::sin(a));
                k ? star.lineTo(pt) : star.moveTo(pt);
            }
            star.closeSubpath();
            SoftShadow(p, star, QPointF(1, 1.4), 3, QColor(0, 0, 0, 120));
            QLinearGradient g(QPointF(24, 28), QPointF(44, 56));
            g.setColorAt(0, QColor(255, 230, 150));
            g.setColorAt(1, QColor(190, 130, 40));
            p.fillPath(star, g);
        }
        // Every kind gets the same play disc and the word Jouer on the right.
        PlayDisc(p, QPointF(88, 36), 17);
        p.setFont(Serif(14, true, true));
        p.setPen(QColor(240, 206, 120));
        p.drawText(QRectF(62, 56, 52, 22), Qt::AlignCenter, QStringLiteral("Jouer"));
    });
}

// ---- high-score picture: a cup before a list ----

void Cup(QPainter& p, QPointF base, double s) {
    // Body of the cup, its handles, stem and foot (base = middle of the foot's bottom).
    const double x = base.x(), y = base.y();
    // The bowl is symmetric about x: rim 1 s wide and 1.55 s above `base`, narrowing to a stem of
    // about 0.15 s, then widening into a 0.68 s foot on the base line.
    QPainterPath bowl;
    bowl.moveTo(x - 0.50 * s, y - 1.55 * s);
    bowl.lineTo(x + 0.50 * s, y - 1.55 * s);
    bowl.cubicTo(x + 0.50 * s, y - 1.05 * s, x + 0.30 * s, y - 0.78 * s, x + 0.08 * s, y - 0.72 * s);
    bowl.lineTo(x + 0.07 * s, y - 0.40 * s);
    bowl.cubicTo(x + 0.12 * s, y - 0.30 * s, x + 0.28 * s, y - 0.22 * s, x + 0.32 * s, y - 0.12 * s);
    bowl.lineTo(x + 0.34 * s, y);
    bowl.lineTo(x - 0.34 * s, y);
    bowl.lineTo(x - 0.32 * s, y - 0.12 * s);
    bowl.cubicTo(x - 0.28 * s, y - 0.22 * s, x - 0.12 * s, y - 0.30 * s, x - 0.07 * s, y - 0.40 * s);
    bowl.lineTo(x - 0.08 * s, y - 0.72 * s);
    bowl.cubicTo(x - 0.30 * s, y - 0.78 * s, x - 0.50 * s, y - 1.05 * s, x - 0.50 * s, y - 1.55 * s);
    bowl.closeSubpath();
    QPainterPath handles;
    // Side -1 draws the left handle and +1 the right. Each curve starts below the rim, swings out
    // to about 0.85 s and comes back into the bowl.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath h;
        h.moveTo(x + side * 0.46 * s, y - 1.45 * s);
        h.cubicTo(x + side * 0.85 * s, y - 1.50 * s, x + side * 0.80 * s, y - 1.00 * s, x + side * 0.30 * s, y - 0.92 * s);
        QPainterPathStroker st;
        st.setWidth(0.09 * s);
        st.setCapStyle(Qt::RoundCap);
        // The stroker turns each curve into a filled band 0.09 s wide with round ends. Uniting
        // gives one path, so fill, outline and shadow treat the cup as a single shape.
        handles = handles.united(st.createStroke(h));
    }
    const QPainterPath cup = bowl.united(handles);
    // Offset and blur grow with `s`. At s = 68 the offset is (2.04, 2.72) and the blur int(3.4) +
    // 1 = 4.
    SoftShadow(p, cup, QPointF(0.03 * s, 0.04 * s), int(0.05 * s) + 1, QColor(60, 30, 10, 110));
    // A horizontal gradient across the bowl's width, brightest at 30 percent from the left, shades
    // the gold.
    QLinearGradient g(x - 0.5 * s, 0, x + 0.5 * s, 0);
    g.setColorAt(0, QColor(150, 100, 30));
    g.setColorAt(0.3, QColor(255, 232, 150));
    g.setColorAt(0.55, QColor(222, 170, 60));
    g.setColorAt(1, QColor(130, 84, 20));
    p.fillPath(cup, g);
    // The pen width is 0.012 s + 0.3, which is 1.116 at s = 68.
    p.setPen(QPen(QColor(110, 70, 20), 0.012 * s + 0.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cup);
    // The rim.
    p.setBrush(QColor(120, 80, 24));
    // The pen is still set, so the rim ellipse over the open top gets the same outline as the cup.
    p.drawEllipse(QPointF(x, y - 1.55 * s), 0.5 * s, 0.06 * s);
}

QImage HighScorePicture() {
    // The background is a 210 × 194 piece of PageBook taken at (448, 168).
    const QImage under = PageBook().copy(448, 168, 210, 194);
    return Supersampled(under, 3, [](QPainter& p) {
        // An unrolled list with ruled lines.
        QPainterPath sheet;
        sheet.addRoundedRect(QRectF(70, 14, 118, 160), 3, 3);
        SoftShadow(p, sheet, QPointF(2, 3), 4, QColor(60, 40, 20, 90));
        p.fillPath(sheet, QColor(247, 238, 216));
        p.setPen(QPen(QColor(190, 160, 120), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sheet);
        // Eleven entries, 12.5 apart from y = 32 to 157. Each has a short rank mark, a name line
        // of varying length and a short score line.
        for (int i = 0; i < 11; ++i) {
            const double y = 32 + i * 12.5;
            // The first three rank marks are darker (alpha 170 instead of 90).
            p.setPen(QPen(QColor(128, 0, 0, i < 3 ? 170 : 90), 1.4));
            p.drawLine(QPointF(88, y), QPointF(96, y));
            p.setPen(QPen(QColor(120, 90, 70, 110), 1.2));
            // i × 37 % 25 varies the name line's end between 150 and 174: i = 1 gives 162, i = 2
            // gives 174 and i = 3 gives 161.
            p.drawLine(QPointF(102, y), QPointF(150 + (i * 37 % 25), y));
            p.drawLine(QPointF(162, y), QPointF(176, y));
        }
        // Rolled ends of the list.
        for (const double y : {14.0, 172.0}) {
            QLinearGradient g(0, y - 5, 0, y + 5);
            g.setColorAt(0, QColor(226, 210, 176));
            g.setColorAt(0.5, QColor(252, 246, 230));
            g.setColorAt(1, QColor(200, 180, 140));
            QPainterPath roll;
            roll.addRoundedRect(QRectF(64, y - 5, 130, 10), 5, 5);
            p.fillPath(roll, g);
            p.setPen(QPen(QColor(170, 140, 100), 0.6));
            p.drawPath(roll);
        }
        // The laurel and the cup stand at x = 62, overlapping the sheet's left edge at 70.
        Laurel(p, QPointF(62, 118), 46, QColor(110, 130, 60), 205, 320);
        // The foot stands at y = 182 and the rim is at 182 − 1.55 × 68 ≈ 76.6.
        Cup(p, QPointF(62, 182), 68);
    });
}

// ---- the podium of the results page ----

QImage Podium() {
    // The background is a 209 × 194 piece of PageBook taken at (80, 248).
    const QImage under = PageBook().copy(80, 248, 209, 194);
    return Supersampled(under, 3, [](QPainter& p) {
        struct Step {
            double left, width, height;
            const char* place;
            QColor medal;
        };
        // Left to right: third, first, second.
        const Step steps[] = {{12, 62, 50, "3", QColor(196, 124, 70)}, {74, 62, 92, "1", QColor(236, 190, 70)}, {136, 62, 70, "2", QColor(200, 204, 210)}};
        // `floor` is the bottom of every step. `depth` is the height of the lighter top face drawn
        // above each front.
        const double floor = 180, depth = 10;
        QPainterPath all;
        // One path holds all three steps, so they cast a single joined shadow.
        for (const auto& s : steps) all.addRect(QRectF(s.left, floor - s.height - depth, s.width, s.height + depth));
        SoftShadow(p, all, QPointF(3, 3), 4, QColor(60, 40, 20, 100));
        for (const auto& s : steps) {
            // For the first step the front starts at 180 − 92 = 88, and its top face at 78.
            const double top = floor - s.height;
            QLinearGradient topFace(0, top - depth, 0, top);
            topFace.setColorAt(0, QColor(248, 244, 236));
            topFace.setColorAt(1, QColor(224, 216, 204));
            p.fillRect(QRectF(s.left, top - depth, s.width, depth), topFace);
            QLinearGradient front(s.left, 0, s.left + s.width, 0);
            front.setColorAt(0, QColor(150, 30, 38));
            front.setColorAt(0.5, QColor(126, 18, 26));
            front.setColorAt(1, QColor(96, 10, 18));
            p.fillRect(QRectF(s.left, top, s.width, s.height), front);
            p.setPen(QPen(QColor(70, 10, 14), 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(s.left, top - depth, s.width, s.height + depth));
            p.setPen(QPen(QColor(214, 170, 70), 1.0));
            p.drawRect(QRectF(s.left + 4, top + 4, s.width - 8, s.height - 8));
            // Only the tallest step (92 > 80) gets the 40-pixel digit; the others get 32.
            p.setFont(Serif(s.height > 80 ? 40 : 32));
            p.setPen(QColor(240, 204, 110));
            // The text box is at most 58 tall, so on tall steps the digit sits in the upper part
            // of the front.
            p.drawText(QRectF(s.left, top + 2, s.width, std::min(s.height, 58.0)), Qt::AlignCenter, QString::fromLatin1(s.place));
            // A medal on its ribbon stands on each step.
            const QPointF m(s.left + s.width / 2, top - depth - 16);
            p.setPen(Qt::NoPen);
            QPainterPath ribbon;
            // Two strips run from 16 above the medal down to its centre and cross there. The medal
            // disc painted next covers their lower ends.
            ribbon.moveTo(m + QPointF(-8, -16));
            ribbon.lineTo(m + QPointF(-2, -16));
            ribbon.lineTo(m + QPointF(3, 0));
            ribbon.lineTo(m + QPointF(-3, 0));
            ribbon.closeSubpath();
            ribbon.moveTo(m + QPointF(8, -16));
            ribbon.lineTo(m + QPointF(2, -16));
            ribbon.lineTo(m + QPointF(-3, 0));
            ribbon.lineTo(m + QPointF(3, 0));
            ribbon.closeSubpath();
            p.fillPath(ribbon, QColor(40, 70, 140));
            // The gradient centre is shifted up and to the left, so the medal is lighter there and
            // darker at the lower right.
            QRadialGradient g(m + QPointF(-3, -3), 12);
            g.setColorAt(0, Shade(s.medal, 1.35));
            g.setColorAt(1, Shade(s.medal, 0.7));
            p.setBrush(g);
            p.drawEllipse(m, 9, 9);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Shade(s.medal, 0.6), 0.8));
            p.drawEllipse(m, 6.5, 6.5);
        }
        Laurel(p, QPointF(105, 48), 30, QColor(110, 130, 60), 215, 325);
    });
}

// ---- error icons: five small notes ----

QImage ErrorIcon(int n, int h) {
    // 25 pixels wide and `h` high on page colour. Heads are placed from the bottom, so each note
    // keeps its distance from the lower edge whatever the height.
    return Supersampled(Plain(25, h, kPage), 4, [n, h](QPainter& p) {
        const QColor ink(128, 0, 0);
        switch (n) {
            case 1: QuaverNote(p, QPointF(9, h - 7.5), 5.2, ink, 1); break;
            case 2: QuaverNote(p, QPointF(10, h - 6.5), 5.0, ink, 0); break;
            case 3: QuaverNote(p, QPointF(10, h - 6.5), 4.8, ink, 0, true); break;
            case 4: QuaverNote(p, QPointF(9, h - 7), 4.7, ink, 2); break;
            // This case covers `n` = 5 and any value outside 1 to 4.
            default: {  // two quavers joined by a beam
                const double s = 3.4;
                QuaverNote(p, QPointF(5, h - 5.5), s, ink, 0);
                QuaverNote(p, QPointF(16, h - 8.5), s, ink, 0);
                QPainterPath beam;
                // QuaverNote puts the stems at head.x + 0.52 s with their tops 3.2 s above the
                // heads. With s = 3.4 the beam runs from x ≈ 6.5 to 18.0 at the stem tops and is
                // 2.6 high, so it covers both ends.
                const double x0 = 5 + s * 0.45, x1 = 16 + s * 0.6, y0 = h - 5.5 - s * 3.2, y1 = h - 8.5 - s * 3.2;
                beam.moveTo(x0, y0);
                beam.lineTo(x1, y1);
                beam.lineTo(x1, y1 + 2.6);
                beam.lineTo(x0, y0 + 2.6);
                beam.closeSubpath();
                p.fillPath(beam, ink);
            }
        }
    });
}

// ---- metronomes ----

QImage Metronome(double swingDeg) {
    // The metronome stands on the book of the quiz window, where its button lies.
    const QImage under = MenuBook().copy(376, 260, 44, 75);
    return Supersampled(under, 4, [swingDeg](QPainter& p) {
        // `cx` is the middle of the 44-wide picture.
        const double cx = 22;
        QPainterPath body;
        // The case is a trapezoid, 32 wide at y = 68 and 13 wide near the top, closed by a curve
        // that rises to y = 2.5.
        body.moveTo(cx - 16, 68);
        body.lineTo(cx - 6.5, 6);
        body.quadTo(cx, 2.5, cx + 6.5, 6);
        body.lineTo(cx + 16, 68);
        body.closeSubpath();
        QPainterPath plinth;
        plinth.addRoundedRect(QRectF(cx - 18.5, 66, 37, 6.5), 1.5, 1.5);
        // Body and plinth are united so they cast one shadow.
        SoftShadow(p, body.united(plinth), QPointF(1.5, 1.2), 3, QColor(50, 30, 15, 120));
        QLinearGradient wood(cx - 16, 0, cx + 16, 0);
        wood.setColorAt(0, QColor(92, 38, 18));
        wood.setColorAt(0.35, QColor(160, 76, 36));
        wood.setColorAt(0.6, QColor(128, 56, 26));
        wood.setColorAt(1, QColor(70, 28, 12));
        p.fillPath(body, wood);
        QLinearGradient dark(cx - 18, 0, cx + 18, 0);
        dark.setColorAt(0, QColor(60, 24, 10));
        dark.setColorAt(0.4, QColor(110, 48, 22));
        dark.setColorAt(1, QColor(44, 16, 6));
        p.fillPath(plinth, dark);
        // The front opening with its scale.
        QPainterPath face;
        face.moveTo(cx - 8.5, 58);
        face.lineTo(cx - 3.4, 12);
        face.lineTo(cx + 3.4, 12);
        face.lineTo(cx + 8.5, 58);
        face.closeSubpath();
        QLinearGradient cream(0, 12, 0, 58);
        cream.setColorAt(0, QColor(246, 236, 212));
        cream.setColorAt(1, QColor(226, 210, 178));
        p.fillPath(face, cream);
        p.setPen(QPen(QColor(70, 30, 14), 0.5));
        // Ten ticks, 3.6 apart, from y = 16 to 48.4.
        for (int i = 0; i < 10; ++i) {
            const double y = 16 + i * 3.6;
            p.drawLine(QPointF(cx - 1.6, y), QPointF(cx + 1.6, y));
        }
        p.setPen(QPen(QColor(60, 24, 10), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(face);
        // The pendulum: a rod from the pivot near the bottom, a sliding weight.
        const QPointF pivot(cx, 56);
        p.save();
        // The rod turns about the pivot. In y-down coordinates positive degrees turn clockwise, so
        // +24 leans its top to the right and -24 to the left.
        p.translate(pivot);
        p.rotate(swingDeg);
        QLinearGradient steel(-1, 0, 1, 0);
        steel.setColorAt(0, QColor(120, 120, 126));
        steel.setColorAt(0.5, QColor(236, 236, 240));
        steel.setColorAt(1, QColor(100, 100, 106));
        // The rod reaches from 2 below the pivot to 50 above it and is 1.6 wide.
        p.fillRect(QRectF(-0.8, -50, 1.6, 52), steel);
        QPainterPath weight;
        // The weight sits 24 to 31 above the pivot, wider at its top.
        weight.moveTo(-3.8, -31);
        weight.lineTo(3.8, -31);
        weight.lineTo(2.8, -24);
        weight.lineTo(-2.8, -24);
        weight.closeSubpath();
        QLinearGradient brass(-4, 0, 4, 0);
        brass.setColorAt(0, QColor(150, 104, 30));
        brass.setColorAt(0.4, QColor(255, 226, 130));
        brass.setColorAt(1, QColor(140, 94, 24));
        p.fillPath(weight, brass);
        p.restore();
        // The pivot cap is drawn after `restore`, unrotated, on top of the rod's lower end.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 160, 70));
        p.drawEllipse(pivot, 1.6, 1.6);
        // A little cap at the top.
        p.setBrush(QColor(200, 160, 70));
        p.drawEllipse(QPointF(cx, 4.2), 2.0, 1.6);
    });
}

// ---- small buttons and icons ----

QImage SoundButton() {
    // A vertical gradient divided by 29, so the top row gets t = 0 and the bottom row t = 1.
    QImage base(50, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) base.setPixel(x, y, Mix(QColor(250, 244, 232), QColor(222, 206, 180), y / 29.0).rgb());
    return Supersampled(base, 4, [](QPainter& p) {
        p.setPen(QPen(QColor(170, 140, 110), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.5, 0.5, 49, 29), 3, 3);
        QPainterPath speaker;
        // The speaker box and cone span x 12 to 24 and y 5 to 25, centred on y = 15.
        speaker.moveTo(12, 11);
        speaker.lineTo(17, 11);
        speaker.lineTo(24, 5);
        speaker.lineTo(24, 25);
        speaker.lineTo(17, 19);
        speaker.lineTo(12, 19);
        speaker.closeSubpath();
        p.fillPath(speaker, kInk);
        p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const double r = 4.5 + i * 4;
            // Qt arc angles are in sixteenths of a degree. A start of -45 with a span of 90 draws
            // the quarter facing right about (24, 15), at radii 4.5, 8.5 and 12.5.
            p.drawArc(QRectF(24 - r, 15 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        }
    });
}

QImage BigmanStop() {
    return Supersampled(Plain(32, 32, kPage), 4, [](QPainter& p) {
        QRadialGradient g(QPointF(13, 12), 18);
        g.setColorAt(0, QColor(214, 58, 50));
        g.setColorAt(1, QColor(128, 10, 16));
        p.setPen(QPen(QColor(90, 6, 10), 1.0));
        p.setBrush(g);
        // A radius of 14.5 leaves 1.5 pixels of page colour around the disc.
        p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
        // A small figure with raised hand.
        const QColor w(255, 246, 230);
        p.setPen(Qt::NoPen);
        p.setBrush(w);
        p.drawEllipse(QPointF(16, 9), 3, 3);
        p.setPen(QPen(w, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Body, two legs, one arm slanting down to (10.5, 18.5) and one raised to (21.5, 9.5), all
        // with round caps.
        p.drawLine(QPointF(16, 12.5), QPointF(16, 20));
        p.drawLine(QPointF(16, 20), QPointF(12.5, 26.5));
        p.drawLine(QPointF(16, 20), QPointF(19.5, 26.5));
        p.drawLine(QPointF(16, 14.5), QPointF(10.5, 18.5));
        p.drawLine(QPointF(16, 14.5), QPointF(21.5, 9.5));
    });
}

// The hand pointer: white hand with a black outline, the index finger raised, black cuff.
// The tip of the index finger is the hot spot (11, 6). Drawn pixel by pixel, for a crisp edge.
QImage HandPointer() {
    static const char* const rows[32] = {
        "................................",  //  0
        "................................",
        "................................",
        "................................",
        "................................",
        "..........XXX...................",  //  5
        ".........XoooX..................",  //  6: the hot spot is the middle of this row's white
        ".........XoooX..................",
        ".........XoooX..................",
        ".........XoooX..................",
        ".........XoooX..................",  // 10
        ".........XoooXXXX...............",
        ".........XoooXoooXXXX...........",
        ".........XoooXoooXoooXXX........",
        ".........XoooXoooXoooXooX.......",
        ".....XX..XoooXoooXoooXooX.......",  // 15
        "....XooX.XoooXoooXoooXooX.......",
        "....XoooXXoooXoooXoooXooX.......",
        ".....XoooXooooooooooooooX.......",
        "......XoooooooooooooooooX.......",
        ".......XooooooooooooooooX.......",  // 20
        "........XoooooooooooooooX.......",
        "........XooooooooooooooX........",
        ".........XoooooooooooooX........",
        ".........XoooooooooooooX........",
        ".........XXXXXXXXXXXXXXX........",  // 25: the cuff
        ".........XXXXXXXXXXXXXXX........",
        ".........XXXXXXXXXXXXXXX........",
        ".........XXXXXXXXXXXXXXX........",
        "................................",
        "................................",
        "................................",
    };
    // Non-premultiplied ARGB32, so the qRgba values are stored exactly as given.
    QImage img(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const char c = rows[y][x];
            // 'X' gives opaque black, 'o' opaque white, and any other character a fully
            // transparent pixel.
            img.setPixel(x, y, c == 'X' ? qRgba(0, 0, 0, 255) : (c == 'o' ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 0)));
        }
    return img;
}

QImage ProgramIcon() {
    constexpr int S = 256;
    // Painted at 256 on a transparent layer, so the corners outside the disc stay transparent in
    // the PNG.
    QImage img = Layer(S, S);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(S / 2.0, S / 2.0);
    QPainterPath disc;
    // The disc has radius 118 and the velvet 104, so a gold ring 14 pixels wide shows around the
    // velvet.
    disc.addEllipse(c, 118, 118);
    SoftShadow(p, disc, QPointF(0, 4), 5, QColor(0, 0, 0, 110));
    QRadialGradient rim(c + QPointF(-40, -50), 220);
    rim.setColorAt(0, QColor(255, 230, 150));
    rim.setColorAt(0.5, QColor(210, 160, 60));
    rim.setColorAt(1, QColor(120, 78, 20));
    p.fillPath(disc, rim);
    QRadialGradient velvet(c + QPointF(-30, -40), 170);
    velvet.setColorAt(0, QColor(170, 40, 48));
    velvet.setColorAt(1, QColor(70, 8, 14));
    p.setBrush(velvet);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 104, 104);
    // An open book.
    auto page = [&](int side) {
        // `side` -1 gives the left page and +1 the right. The pages meet at the spine, x = 128,
        // between y = 114 and 168, and reach 84 out from it.
        QPainterPath pg;
        pg.moveTo(c.x(), 168);
        pg.cubicTo(c.x() + side * 30, 150, c.x() + side * 58, 154, c.x() + side * 84, 162);
        pg.lineTo(c.x() + side * 84, 108);
        pg.cubicTo(c.x() + side * 58, 100, c.x() + side * 30, 96, c.x(), 114);
        pg.closeSubpath();
        return pg;
    };
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath pg = page(side);
        SoftShadow(p, pg, QPointF(0, 4), 4, QColor(0, 0, 0, 120));
        // The gradient is darkest at the spine and lightens to page colour a quarter of the way
        // out.
        QLinearGradient g(c.x(), 0, c.x() + side * 84, 0);
        g.setColorAt(0, QColor(214, 206, 190));
        g.setColorAt(0.25, QColor(252, 250, 243));
        g.setColorAt(1, QColor(240, 234, 220));
        p.fillPath(pg, g);
        p.setPen(QPen(QColor(150, 130, 110), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pg);
        p.setPen(QPen(QColor(170, 150, 130), 2.0));
        // Four slanting lines on each page stand for text, rising slightly away from the spine.
        for (int i = 0; i < 4; ++i) {
            const double y = 124 + i * 9;
            p.drawLine(QPointF(c.x() + side * 18, y + 2 - i * 0.5), QPointF(c.x() + side * 70, y - 2));
        }
    }
    // A golden note above the book.
    const QColor gold(250, 210, 110);
    // A translucent dark note drawn first, offset (2, 3), serves as the gold note's shadow.
    QuaverNote(p, QPointF(112, 86), 13, QColor(60, 20, 10, 120), 1);
    QuaverNote(p, QPointF(110, 83), 13, gold, 1);
    // The painter must end before the image is scaled down.
    p.end();
    // Painted large, kept at 128 pixels: enough for a window and a desktop entry.
    return img.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

// Appends one job per output file. Each job holds the path and a lambda that renders and encodes
// the picture when it is called.
void AddDesignJobs(std::vector<Job>& jobs) {
    // 52 key pictures: IMAGEA1.jpg to IMAGEZ1.jpg are the normal keys, and the files ending in 2
    // are the highlighted ones.
    for (int k = 0; k < 26; ++k) {
        const QChar letter('A' + k);
        // `k` is captured by value, so each lambda keeps its own letter after the loop has ended.
        jobs.push_back({QString("res/DESIGN/IMAGE%1%2.jpg").arg(letter).arg(1), [k] { return EncodeJpeg(LetterKey(k, false), 95); }});
        jobs.push_back({QString("res/DESIGN/IMAGE%1%2.jpg").arg(letter).arg(2), [k] { return EncodeJpeg(LetterKey(k, true), 95); }});
    }
    struct Box {
        const char* name;
        int left, top, width, height;  // twips
    };
    // Positions are in twips; dividing by 15 gives pixels at 96 dpi. MUSIC becomes left 56, top
    // 64, 49 × 33. The integer division truncates, for example 1095 / 15 = 73.
    static const Box boxes[] = {
        {"MUSIC", 840, 960, 735, 495},     {"PAGE", 840, 1920, 1095, 495},     {"REPONSE", 840, 3120, 855, 495},
        {"FAUX", 840, 4320, 1095, 495},    {"PIANO", 840, 5280, 255, 615},     {"REVERB", 840, 6360, 1095, 495},
        {"FOND", 6480, 720, 1095, 495},    {"QUESTION", 6480, 1800, 1215, 495}, {"POINTS", 6480, 2880, 1215, 495},
        {"TEMPS", 6480, 3840, 1215, 495},  {"ERREUR", 6480, 4800, 1215, 495},  {"TAMBREL", 6480, 5760, 1215, 495},
    };
    for (const auto& b : boxes)
        jobs.push_back({QString("res/DESIGN/OPTION_%1.jpg").arg(b.name),
                        [b] { return EncodeJpeg(OptionBox(b.left / 15, b.top / 15, b.width / 15, b.height / 15), 95); }});
    // The wood is saved at quality 82; the other JPEGs here use 92 or 95.
    jobs.push_back({"res/DESIGN/FOND.jpg", [] { return EncodeJpeg(Wood(), 82); }});
    jobs.push_back({"res/DESIGN/CHARGEMENT.jpg", [] { return EncodeJpeg(Chargement(), 92); }});
    jobs.push_back({"res/DESIGN/JEU1_DEMARRER.jpg", [] { return EncodeJpeg(StartPicture(0), 92); }});
    jobs.push_back({"res/DESIGN/JEU2_DEMARRER.jpg", [] { return EncodeJpeg(StartPicture(1), 92); }});
    jobs.push_back({"res/DESIGN/JEU_SCORE_DEMARRER.jpg", [] { return EncodeJpeg(StartPicture(2), 92); }});
    jobs.push_back({"res/DESIGN/JEU_SCORE_IMAGE1.jpg", [] { return EncodeJpeg(HighScorePicture(), 92); }});
    jobs.push_back({"res/DESIGN/PODIUM.jpg", [] { return EncodeJpeg(Podium(), 92); }});
    // Being static, the array can be read by the lambdas without being captured, even when they
    // run after this function returns. `n` - 1 maps 1 to 5 onto its entries.
    static const int errorHeights[] = {40, 34, 32, 37, 31};
    for (int n = 1; n <= 5; ++n)
        jobs.push_back({QString("res/DESIGN/ERREUR%1.jpg").arg(n), [n] { return EncodeJpeg(ErrorIcon(n, errorHeights[n - 1]), 95); }});
    // Three metronome pictures: upright, rod leaning left (-24) and rod leaning right (+24).
    jobs.push_back({"res/DESIGN/METRONOME_STOP.jpg", [] { return EncodeJpeg(Metronome(0), 95); }});
    jobs.push_back({"res/DESIGN/METRONOME_GAUCHE.jpg", [] { return EncodeJpeg(Metronome(-24), 95); }});
    jobs.push_back({"res/DESIGN/METRONOME_DROITE.jpg", [] { return EncodeJpeg(Metronome(24), 95); }});
    jobs.push_back({"res/DESIGN/COMMAND_SON.jpg", [] { return EncodeJpeg(SoundButton(), 95); }});
    jobs.push_back({"res/DESIGN/BIGMAN_STOP.jpg", [] { return EncodeJpeg(BigmanStop(), 95); }});
    // Only the pointer and the icon are saved as PNG, which keeps their transparent pixels; the
    // JPEG pictures are all opaque.
    jobs.push_back({"res/DESIGN/HAND_POINTER.png", [] { return EncodePng(HandPointer()); }});
    jobs.push_back({"res/ICON/BREVAN.png", [] { return EncodePng(ProgramIcon()); }});
}

}  // namespace picgen
