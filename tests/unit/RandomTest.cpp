#include <gtest/gtest.h>

#include "base/Random.h"

namespace kelvane {
namespace {

// Replays run with seeds 1, 2, 3...: a 3 in 10 chance drawn first in each
// must not come out alike for neighbouring seeds.
TEST(RandomTest, NeighbouringSeedsGiveUnrelatedFirstDraws) {
    constexpr int kSeeds = 2000;
    int alike = 0;
    int below = 0;
    int previous = -1;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Random random(static_cast<std::uint32_t>(seed));
        const int digit = random.Next() % 10;
        alike += digit == previous ? 1 : 0;
        below += digit < 3 ? 1 : 0;
        previous = digit;
    }
    EXPECT_LT(alike, kSeeds * 15 / 100);
    EXPECT_NEAR(static_cast<double>(below) / kSeeds, 0.3, 0.04);

    Random a(5);
    Random b(1);
    b.Seed(5);
    EXPECT_EQ(a.Next(), b.Next());
}

}  // namespace
}  // namespace kelvane
