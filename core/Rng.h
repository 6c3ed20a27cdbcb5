#pragma once
// The one generator behind every random choice (power-on memory, the microcode's
// random-number hooks). Whoever owns the machine owns one Rng and hands it on, so a
// run can be repeated from its seed.
#include <cstdint>

namespace orv {

class Rng {
public:
    explicit Rng(uint64_t seed = 0x0DDB1A5E5BADDEEDull) { reseed(seed); }

    void reseed(uint64_t seed) {
        seed_ = seed;
        uint64_t x = seed;
        for (auto& s : s_) s = splitmix(x);
    }
    uint64_t seed() const { return seed_; }

    uint64_t next() {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // Uniform in 0..n-1 (n > 0).
    uint32_t below(uint32_t n) { return static_cast<uint32_t>((next() >> 32) * n >> 32); }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static uint64_t splitmix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t seed_ = 0;
    uint64_t s_[4] = {};
};

}  // namespace orv
