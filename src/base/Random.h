#pragma once

#include <cstdint>
#include <random>

namespace kelvane {

// The engine's one random source: drop chances, hurt sounds, particles and
// camera shake all draw from it, so a seed reproduces a whole run.
class Random {
public:
    static constexpr int kMax = 32767;

    explicit Random(std::uint32_t seed = 1) : engine_(Mix(seed)) {}

    void Seed(std::uint32_t seed) {
        engine_.seed(Mix(seed));
        distribution_.reset();
    }

    // A number from 0 to 32767 inclusive.
    int Next() { return distribution_(engine_); }

private:
    // The generator's first numbers for neighbouring seeds lie close
    // together; scrambling the seed makes runs with seeds 1, 2, 3 unrelated.
    static std::uint32_t Mix(std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x85ebca6bu;
        x ^= x >> 13;
        x *= 0xc2b2ae35u;
        x ^= x >> 16;
        return x;
    }

    std::minstd_rand engine_;
    std::uniform_int_distribution<int> distribution_{0, kMax};
};

}  // namespace kelvane
