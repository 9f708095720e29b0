#pragma once

#include <cstdint>
#include <random>

namespace kelvane {

// The engine's one random source: drop chances, hurt sounds, particles and
// camera shake all draw from it, so a seed reproduces a whole run.
class Random {
public:
    static constexpr int kMax = 32767;

    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // A number from 0 to 32767 inclusive.
    int Next() { return distribution_(engine_); }

private:
    std::minstd_rand engine_;
    std::uniform_int_distribution<int> distribution_{0, kMax};
};

}  // namespace kelvane
