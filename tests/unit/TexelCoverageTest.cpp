/*
 * Checks when TexelCoverage may call a region of an image clear, using an 8 by 8 picture with a
 * single visible texel. Cells are given in image columns and rows and turned into texture
 * coordinates by Cell. Besides the alpha limit, the cases cover neighbouring texels reached by
 * linear sampling, wrapping at the edges and input that cannot be judged, for which the answer is
 * not clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "graphics/TexelCoverage.h"

namespace kelvane {
namespace {

// An 8 x 8 sheet of four 4 x 4 cells, top row of the image first: the top-left
// cell shows one opaque texel at its inner corner (image column 2, row 2),
// the other cells are clear.
class TexelCoverageTest : public testing::Test {
protected:
    TexelCoverageTest() : pixels_(8 * 8 * 4, 0) {
        SetAlpha(2, 2, 255);
        coverage_ = TexelCoverage(8, 8, pixels_.data());
    }

    void SetAlpha(int column, int row, std::uint8_t alpha) {
        // Four bytes per texel with alpha last: column 2, row 2 gives (2 * 8 + 2) * 4 + 3 = 75.
        pixels_[static_cast<std::size_t>((row * 8 + column) * 4 + 3)] = alpha;
    }

    // A cell by image column and row of its top-left texel; v runs upwards.
    static UVRect Cell(int column, int row, int size = 4) {
        // Cell(4, 0) becomes u from 0.5 to 1 and v from 0.5 to 1, the upper right quarter.
        return {{column / 8.0f, 1.0f - (row + size) / 8.0f},
                {(column + size) / 8.0f, 1.0f - row / 8.0f}};
    }

    std::vector<std::uint8_t> pixels_;
    TexelCoverage coverage_;
};

TEST_F(TexelCoverageTest, ARegionIsClearOnlyWhenNoLinearSampleOfItCanShow) {
    struct Case {
        const char* what;
        UVRect region;
        bool clear;
    };
    // A linear sample reaches one texel beyond the region. Cell(4, 0) therefore touches column 3
    // but not the opaque column 2, while the single texel at (3, 3) reaches (2, 2).
    const Case cases[] = {
        {"the cell with the opaque texel", Cell(0, 0), false},
        {"the cell beside it, one texel from the opaque one", Cell(4, 0), true},
        {"the cell below it", Cell(4, 4), true},
        {"a cell whose edge a linear sample reaches past", Cell(3, 3, 1), false},
        {"the whole sheet", kFullTexture, false},
        {"a mirrored region of the showing cell", {Cell(0, 0).max, Cell(0, 0).min}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coverage_.IsClear(c.region), c.clear) << c.what;
    }
}

TEST_F(TexelCoverageTest, RegionsWrapAroundTheEdgesAsTheTexturesRepeat) {
    SetAlpha(2, 2, 0);
    SetAlpha(7, 0, 255);
    // A new object is built after the pixels change, so the checks below see the moved texel.
    coverage_ = TexelCoverage(8, 8, pixels_.data());
    EXPECT_FALSE(coverage_.IsClear(Cell(0, 4))) << "its bottom row samples the top edge";
    EXPECT_FALSE(coverage_.IsClear(Cell(0, 0))) << "its left column samples the right edge";
    EXPECT_TRUE(coverage_.IsClear(Cell(2, 2))) << "the middle";
    EXPECT_FALSE(coverage_.IsClear({{8.0f, 8.0f}, {8.5f, 8.5f}})) << "a repeat of the corner";
}

TEST_F(TexelCoverageTest, FaintTexelsAreClearAndNothingIsSkippedWithoutAnImage) {
    // The limit lies between 25 / 255, about 0.098, and 26 / 255, about 0.102.
    SetAlpha(2, 2, 25);
    EXPECT_TRUE(TexelCoverage(8, 8, pixels_.data()).IsClear(Cell(0, 0)))
        << "a sample of texels at 25 of 255 is discarded";
    SetAlpha(2, 2, 26);
    EXPECT_FALSE(TexelCoverage(8, 8, pixels_.data()).IsClear(Cell(0, 0)));

    EXPECT_FALSE(TexelCoverage().IsClear(Cell(4, 4))) << "nothing is known";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Coordinates that are not numbers cannot be placed on the image, so the region counts as
    // possibly visible.
    EXPECT_FALSE(coverage_.IsClear({{nan, 0.0f}, {0.5f, 0.5f}}));
    EXPECT_FALSE(coverage_.IsClear({{1e30f, 1e30f}, {1e30f, 1e30f}}))
        << "too far out to tell texels apart";
}

}  // namespace
}  // namespace kelvane
