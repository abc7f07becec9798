/*
 * Turns the bytes of a RIFF WAVE file into float samples and converts them for output. DecodeWave
 * walks the chunks to find the format and the sample data, checks the format, then converts each
 * sample through Sample. ToStereo takes the resulting Wave and yields interleaved stereo at a
 * target rate, either by copying frames or by interpolating between neighbouring frames.
 */
#include "platform/audio/wavefile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {
namespace {

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// The WAVE format tags: integer PCM, IEEE float, and the extensible form whose real tag sits in
// its sub-format.
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// One sample to float in about [-1, 1]: 8-bit is unsigned around 128, so 0 gives -1.0; wider
// integers are signed; a float that is NaN or infinite becomes 0.
float Sample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        if (bits == 32) {
            float f;
            std::memcpy(&f, p, 4);
            return std::isfinite(f) ? f : 0.0f;
        }
        double d;
        std::memcpy(&d, p, 8);
        return std::isfinite(d) ? float(d) : 0.0f;
    }
    switch (bits) {
        case 8: return (float(p[0]) - 128.0f) / 128.0f;
        case 16: return float(int16_t(Le16(p))) / 32768.0f;
        // The three bytes go into the top of a 32-bit word and the shift back sign-extends them:
        // bytes 00 00 80 give -8388608, which is -1.0.
        case 24: return float(int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8) / 8388608.0f;
        // Divided in double so the full 32-bit value is scaled before it is rounded to float.
        default: return float(double(int32_t(Le32(p))) / 2147483648.0);
    }
}

}  // namespace

std::optional<Wave> DecodeWave(const uint8_t* data, size_t size) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return std::nullopt;
    uint16_t format = 0, channels = 0, bits = 0, align = 0;
    uint32_t rate = 0;
    bool haveFmt = false;
    const uint8_t* pcm = nullptr;
    size_t pcmSize = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* id = data + pos;
        const size_t len = Le32(data + pos + 4);
        const size_t body = pos + 8;
        const size_t avail = size - body;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (len < 16 || len > avail) return std::nullopt;
            format = Le16(data + body);
            channels = Le16(data + body + 2);
            rate = Le32(data + body + 4);
            align = Le16(data + body + 12);
            bits = Le16(data + body + 14);
            if (format == kExtensible) {
                if (len < 40) return std::nullopt;
                format = Le16(data + body + 24);  // the sub-format's first two bytes
            }
            haveFmt = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            pcm = data + body;
            pcmSize = std::min(len, avail);  // a data chunk cut short plays what is there
            break;
        }
        // A fmt chunk or any other chunk must fit whole, or the file is refused; an odd length is
        // followed by a pad byte, which is skipped.
        if (len > avail) return std::nullopt;
        pos = body + len + (len & 1);
    }
    if (!haveFmt || !pcm || channels == 0 || rate == 0 || rate > 384000) return std::nullopt;
    const bool isFloat = format == kFloat;
    if (!isFloat && format != kPcm) return std::nullopt;
    if (isFloat ? (bits != 32 && bits != 64) : (bits != 8 && bits != 16 && bits != 24 && bits != 32)) return std::nullopt;
    const size_t bytes = bits / 8;
    // With align equal to one frame (16-bit stereo gives 4), a trailing partial frame is dropped:
    // 10 bytes of data make 2 frames.
    if (align != bytes * channels) return std::nullopt;

    Wave w;
    w.rate = int(rate);
    w.channels = channels;
    const size_t frames = pcmSize / align;
    w.samples.resize(frames * channels);
    for (size_t i = 0; i < frames * channels; ++i) w.samples[i] = Sample(pcm + i * bytes, bits, isFloat);
    return w;
}

std::vector<float> ToStereo(const Wave& w, int rate) {
    const size_t in = w.frames();
    // Returning early when there are no frames also keeps in - 1 below from wrapping around.
    if (in == 0 || rate <= 0) return {};
    auto at = [&](size_t frame, int side) {
        const int ch = w.channels == 1 ? 0 : side;
        return w.samples[frame * w.channels + ch];
    };
    if (w.rate == rate) {
        std::vector<float> out(in * 2);
        for (size_t i = 0; i < in; ++i) {
            out[2 * i] = at(i, 0);
            out[2 * i + 1] = at(i, 1);
        }
        return out;
    }
    // From 22050 to 44100 the step is 0.5, and 3 frames give 6. Output frame 5 lies at x 2.5; k1
    // is held at the last frame, so the tail repeats that frame.
    const double step = double(w.rate) / rate;
    const size_t outFrames = size_t(std::ceil(double(in) / step));
    std::vector<float> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        const double x = i * step;
        const size_t k = size_t(x);
        const float f = float(x - double(k));
        const size_t k1 = std::min(k + 1, in - 1);
        for (int side = 0; side < 2; ++side) out[2 * i + side] = at(k, side) * (1 - f) + at(k1, side) * f;
    }
    return out;
}

}  // namespace audio
