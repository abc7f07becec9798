// The media generators' random source: splitmix64, the same sequence on every platform, so
// that a picture or a piece seeded by its name comes out the same on every build.
#pragma once

#include <cstdint>

namespace media_gen {

class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    bool chance(double p) { return uniform() < p; }

private:
    uint64_t s_;
};

}  // namespace media_gen
