/*
 * Shared helpers for the picture generators: a salted text hash, smooth value noise and its
 * fractal sum, colour mixing and shading, a 2x2 averaging downsample, transparent layers, an
 * in-place box blur, and encoders to JPEG, 24-bit BMP and PNG. Noise reads values from a private
 * integer hash of grid points, and Fbm sums several octaves of Noise. Blur works directly on
 * 32-bit pixel words, so it expects a 32-bit image format such as the one Layer makes. The JPEG
 * and PNG encoders return an empty array when the Qt writer fails.
 */
#include "common.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <vector>

namespace picgen {

// Each byte is xor-ed into the hash and then multiplied by the prime, the FNV-1a scheme. The salt,
// times an odd 64-bit constant, changes only the start value, so empty text returns that salted
// start.
uint64_t HashText(std::string_view text, uint64_t salt) {
    uint64_t h = 1469598103934665603ull ^ (salt * 0x9E3779B97F4A7C15ull);
    for (const char c : text) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

namespace {
// Keeps the low 24 bits so the value is exact as a double; the result lies in [0, 1], and 0xFFFFFF
// maps to exactly 1.0.
double Lattice(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}
}  // namespace

// Bilinear blend of the four grid values around the point, giving a result in [0, 1]. floor rather
// than an int cast keeps negative coordinates in the right cell.
double Noise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep easing flattens the slope at grid lines so cell borders show no creases; tx 0.25
    // becomes 0.25² × 2.5 = 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// octaves must be at least 1, because with 0 the final division is 0/0. Dividing by the summed
// amplitudes keeps the result in [0, 1]; for 3 octaves norm is 0.5 + 0.25 + 0.125 = 0.875.
double Fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed so the layers are unrelated.
        sum += amp * Noise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        // A factor of 2.03 rather than 2 keeps the grid lines of successive octaves from
        // coinciding.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = Clamp01(t);
    return QColor(ClampByte(a.red() + (b.red() - a.red()) * t), ClampByte(a.green() + (b.green() - a.green()) * t),
                  ClampByte(a.blue() + (b.blue() - a.blue()) * t), ClampByte(a.alpha() + (b.alpha() - a.alpha()) * t));
}

// f below 1 darkens towards black, and f above 1 moves the fraction f − 1 towards white; red 92 at
// f 1.25 becomes about 133. Alpha is kept.
QColor Shade(const QColor& c, double f) {
    if (f <= 1) return QColor(ClampByte(c.red() * f), ClampByte(c.green() * f), ClampByte(c.blue() * f), c.alpha());
    const double t = f - 1;  // towards white
    return QColor(ClampByte(c.red() + (255 - c.red()) * t), ClampByte(c.green() + (255 - c.green()) * t),
                  ClampByte(c.blue() + (255 - c.blue()) * t), c.alpha());
}

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// An odd width or height drops the last column or row, and alpha is discarded.
QImage Downsample2x(const QImage& image) {
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width() / 2, h = src.height() / 2;
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(src.constScanLine(2 * y));
        const auto* b = reinterpret_cast<const QRgb*>(src.constScanLine(2 * y + 1));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p0 = a[2 * x], p1 = a[2 * x + 1], p2 = b[2 * x], p3 = b[2 * x + 1];
            // The +2 rounds each four-pixel average to the nearest value.
            o[x] = qRgb((qRed(p0) + qRed(p1) + qRed(p2) + qRed(p3) + 2) / 4, (qGreen(p0) + qGreen(p1) + qGreen(p2) + qGreen(p3) + 2) / 4,
                        (qBlue(p0) + qBlue(p1) + qBlue(p2) + qBlue(p3) + 2) / 4);
        }
    }
    return out;
}

QImage Layer(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Separable box blur of width 2·radius+1, rows first and then columns, repeated passes times. Each
// channel of the raw word is blurred alone, and out-of-range pixels repeat the border pixel.
void Blur(QImage& image, int radius, int passes) {
    if (radius <= 0 || image.isNull()) return;
    const int w = image.width(), h = image.height();
    // Counted in 32-bit words because scanlines may be padded past the width.
    const size_t stride = size_t(image.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<uint32_t*>(image.bits());
    const uint32_t n = uint32_t(2 * radius + 1);
    std::vector<uint32_t> line(size_t(std::max(w, h)));
    std::vector<uint32_t> sums(size_t(w) * 4);
    std::vector<uint32_t> copy(size_t(w) * size_t(h));
    for (int pass = 0; pass < passes; ++pass) {
        // Rows.
        for (int y = 0; y < h; ++y) {
            uint32_t* row = bits + size_t(y) * stride;
            uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            for (int i = -radius; i <= radius; ++i) {
                const uint32_t p = row[std::clamp(i, 0, w - 1)];
                s0 += p & 0xFF, s1 += (p >> 8) & 0xFF, s2 += (p >> 16) & 0xFF, s3 += p >> 24;
            }
            for (int x = 0; x < w; ++x) {
                // Rounded average: with radius 2 (n 5), a sum of 12 gives (12 + 2) / 5 = 2. The
                // window then slides by adding the pixel entering and removing the one leaving.
                line[size_t(x)] = ((s0 + n / 2) / n) | (((s1 + n / 2) / n) << 8) | (((s2 + n / 2) / n) << 16) | (((s3 + n / 2) / n) << 24);
                const uint32_t a = row[std::min(x + radius + 1, w - 1)], b = row[std::max(x - radius, 0)];
                s0 += (a & 0xFF) - (b & 0xFF), s1 += ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF);
                s2 += ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF), s3 += (a >> 24) - (b >> 24);
            }
            std::copy(line.begin(), line.begin() + w, row);
        }
        // Columns, all at once, row by row.
        for (int y = 0; y < h; ++y) std::copy(bits + size_t(y) * stride, bits + size_t(y) * stride + w, copy.begin() + ptrdiff_t(y) * w);
        // Rows are written in place, and a later row still needs the unblurred row y − radius, so
        // the columns read from the copy. sums holds four channel totals per column, seeded with
        // the window around row 0.
        std::fill(sums.begin(), sums.end(), 0u);
        for (int i = -radius; i <= radius; ++i) {
            const uint32_t* src = copy.data() + size_t(std::clamp(i, 0, h - 1)) * size_t(w);
            for (int x = 0; x < w; ++x) {
                const uint32_t p = src[x];
                uint32_t* s = &sums[size_t(x) * 4];
                s[0] += p & 0xFF, s[1] += (p >> 8) & 0xFF, s[2] += (p >> 16) & 0xFF, s[3] += p >> 24;
            }
        }
        for (int y = 0; y < h; ++y) {
            uint32_t* row = bits + size_t(y) * stride;
            const uint32_t* add = copy.data() + size_t(std::min(y + radius + 1, h - 1)) * size_t(w);
            const uint32_t* sub = copy.data() + size_t(std::max(y - radius, 0)) * size_t(w);
            for (int x = 0; x < w; ++x) {
                uint32_t* s = &sums[size_t(x) * 4];
                row[x] = ((s[0] + n / 2) / n) | (((s[1] + n / 2) / n) << 8) | (((s[2] + n / 2) / n) << 16) | (((s[3] + n / 2) / n) << 24);
                const uint32_t a = add[x], b = sub[x];
                s[0] += (a & 0xFF) - (b & 0xFF), s[1] += ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF);
                s[2] += ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF), s[3] += (a >> 24) - (b >> 24);
            }
        }
    }
}

// Alpha is dropped by the RGB32 conversion; 3780 dots per metre is recorded as the density.
QByteArray EncodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(true);
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(3780);  // 96 dpi
    rgb.setDotsPerMeterY(3780);
    if (!writer.write(rgb)) return {};
    return bytes;
}

// Writes the BMP by hand: a 14-byte file header, a 40-byte info header, then BGR rows from the
// bottom up.
QByteArray EncodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    // Rows pad to a multiple of 4 bytes: width 81 needs 243 bytes, padded to 244.
    const int rowBytes = (w * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(rowBytes) * uint32_t(h);
    QByteArray out(int(54 + dataSize), '\0');
    auto put16 = [&](int at, uint32_t v) {
        out[at] = char(v & 0xFF);
        out[at + 1] = char((v >> 8) & 0xFF);
    };
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);        // offset of the pixels
    put32(14, 40);        // BITMAPINFOHEADER
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));  // positive: rows bottom-up
    put16(26, 1);
    put16(28, 24);
    put32(30, 0);  // BI_RGB
    put32(34, dataSize);
    put32(38, 3780);
    put32(42, 3780);
    for (int row = 0; row < h; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(h - 1 - row));
        char* dst = out.data() + 54 + row * rowBytes;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = char(qBlue(line[x]));
            dst[3 * x + 1] = char(qGreen(line[x]));
            dst[3 * x + 2] = char(qRed(line[x]));
        }
    }
    return out;
}

// Level 9 is the strongest compression; straight ARGB32 keeps the alpha channel.
QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(9);
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) return {};
    return bytes;
}

}  // namespace picgen
