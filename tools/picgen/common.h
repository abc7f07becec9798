// Shared helpers of the picture generator: seeded random numbers, smooth noise, colour
// mixing, blurring, and the file formats the program reads (JPEG, BMP, PNG).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/splitmix.h"

namespace picgen {

// The page colour of the two books (page background and menu/quiz outline picture); the
// small pictures that sit on a page use it too, so that they blend in.
inline const QColor kPage(252, 250, 243);
// The dark red of the program's texts.
inline const QColor kInk(128, 0, 0);

// Every picture seeds a generator of its own.
class Rng : public media_gen::SplitMix64 {
public:
    using SplitMix64::SplitMix64;
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    double gauss() {
        const double u = std::max(1e-12, uniform()), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
};

uint64_t HashText(std::string_view text, uint64_t salt = 0);

// Smooth value noise in [0, 1] and a sum of octaves of it.
double Noise(double x, double y, uint32_t seed);
double Fbm(double x, double y, uint32_t seed, int octaves);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor);  // < 1 darker, > 1 lighter
QColor WithAlpha(QColor c, int alpha);
inline double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double Smooth(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline int ClampByte(double v) { return v < 0 ? 0 : (v > 255 ? 255 : int(v + 0.5)); }

// Box blur (three passes approximate a Gaussian) of a premultiplied ARGB32 or RGB32 image.
void Blur(QImage& image, int radius, int passes = 3);

// Halves a picture by averaging each 2 x 2 block (the end of painting at twice the size).
QImage Downsample2x(const QImage& image);

// An empty transparent layer of the given size.
QImage Layer(int w, int h);

// Encoders. JPEG: baseline (never progressive), three colour components.
QByteArray EncodeJpeg(const QImage& image, int quality);
QByteArray EncodeBmp24(const QImage& image);  // BITMAPINFOHEADER, 24 bpp, BI_RGB, bottom-up
QByteArray EncodePng(const QImage& image);

}  // namespace picgen
