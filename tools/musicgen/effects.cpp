#include "effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core.h"

namespace mg {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
void Tag(std::vector<uint8_t>& v, const char* t) {
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(t[i]));
}

// Mono 16-bit PCM, the peak brought to 'peak' of full scale.
std::vector<uint8_t> Wav(std::vector<double> s, double peak) {
    double m = 1e-9;
    for (double x : s) m = std::max(m, std::abs(x));
    const uint32_t n = uint32_t(s.size());
    std::vector<uint8_t> v;
    Tag(v, "RIFF");
    Put32(v, 36 + n * 2);
    Tag(v, "WAVE");
    Tag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);  // PCM
    Put16(v, 1);  // mono
    Put32(v, kRate);
    Put32(v, kRate * 2);
    Put16(v, 2);
    Put16(v, 16);
    Tag(v, "data");
    Put32(v, n * 2);
    for (double x : s) Put16(v, uint16_t(int16_t(std::lround(std::clamp(x / m * peak, -1.0, 1.0) * 32767))));
    return v;
}

// A page turning: a sweep of filtered noise with the rustle of paper, ending in a soft flap.
std::vector<double> Page() {
    Rng rng(HashName("page"));
    const int n = int(kRate * 0.55);
    std::vector<double> s(static_cast<size_t>(n));
    double lp = 0, lp2 = 0, hpPrev = 0, crackle = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double noise = rng.uniform() * 2 - 1;
        // The brightness rises and falls with the movement of the leaf.
        const double bright = 0.08 + 0.5 * std::sin(kPi * std::min(1.0, t / 0.42));
        lp += bright * (noise - lp);
        lp2 += 0.5 * (lp - lp2);
        const double hp = lp2 - hpPrev * 0.0;
        hpPrev = lp2;
        if (rng.chance(0.004)) crackle = 1;
        crackle *= 0.97;
        double env = t < 0.05 ? t / 0.05 : t < 0.36 ? 0.6 + 0.4 * std::sin(kPi * (t - 0.05) / 0.31) : std::exp(-(t - 0.36) * 18);
        double flap = t > 0.36 && t < 0.42 ? std::sin(2 * kPi * 90 * t) * (0.42 - t) * 10 : 0;
        s[size_t(i)] = hp * env * (1 + crackle * 1.5) + flap * 0.3;
    }
    return s;
}

// A buzzer: two detuned low square waves, softened, held half a second.
std::vector<double> Buzzer() {
    const int n = int(kRate * 0.5);
    std::vector<double> s(static_cast<size_t>(n));
    double lp = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double a = std::sin(2 * kPi * 146 * t) >= 0 ? 1 : -1;
        const double b = std::sin(2 * kPi * 151 * t) >= 0 ? 1 : -1;
        const double saw = 2 * std::fmod(t * 73, 1.0) - 1;
        lp += 0.35 * ((a + b) * 0.4 + saw * 0.2 - lp);
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (0.5 - t) / 0.04);
        s[size_t(i)] = lp * env;
    }
    return s;
}

// A bell: a bright struck tone whose partials die away at their own rates.
std::vector<double> Bell() {
    const int n = int(kRate * 1.4);
    std::vector<double> s(static_cast<size_t>(n));
    struct P {
        double ratio, amp, decay;
    };
    const P parts[] = {{1.0, 1.0, 1.1}, {2.0, 0.5, 0.7}, {2.76, 0.35, 0.45}, {4.07, 0.2, 0.3}, {5.4, 0.12, 0.18}, {0.5, 0.15, 1.3}};
    const double f = 1318.5;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double x = 0;
        for (const P& p : parts) x += p.amp * std::exp(-t / p.decay) * std::sin(2 * kPi * f * p.ratio * t);
        const double attack = std::min(1.0, t / 0.002);
        s[size_t(i)] = x * attack * std::min(1.0, (1.4 - t) / 0.05);
    }
    return s;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> MakeEffects() {
    return {{"BRUITAGE_PAGE", Wav(Page(), 0.6)}, {"BRUITAGE_FAUX", Wav(Buzzer(), 0.55)}, {"BRUITAGE_DING", Wav(Bell(), 0.7)}};
}

}  // namespace mg
