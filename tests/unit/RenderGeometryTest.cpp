/*
 * Checks the geometry and lookup tables behind drawing: quad corners, colours by name, sprite
 * sheet grids and the glyph atlas. The cases need no graphics device, since they call the
 * functions and compare the returned values. Texture coordinates here have their origin at the
 * lower left, so the top row of an image has the largest v. Positions and cell edges are compared
 * with a tolerance, because rotation and division do not give exact floats.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/ColourTable.h"
#include "graphics/GlyphTable.h"
#include "graphics/QuadGeometry.h"
#include "graphics/UVGrid.h"

namespace kelvane {
namespace {

// Takes a label because the tables run many corners through the same two checks, and the line
// number alone would not tell which case failed.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct QuadCase {
    const char* name;
    QuadPlacement placement;
    std::array<glm::vec2, 4> corners;
};

TEST(QuadGeometry, CornersGoCounterClockwiseFromLowerLeftAfterScaleRotateTranslate) {
    // In the quarter turn, the lower left corner of a 10 by 4 quad is (-5, -2). Turning by 90
    // degrees maps (x, y) to (-y, x), which gives (2, -5). The corner order follows the quad, so
    // corner 0 is no longer at the lower left.
    const QuadCase cases[] = {
        {"scale is the full size",
         {{0, 0}, 0, {64, 64}},
         {{{-32, -32}, {32, -32}, {32, 32}, {-32, 32}}}},
        {"centred on the position",
         {{100, 50}, 0, {10, 4}},
         {{{95, 48}, {105, 48}, {105, 52}, {95, 52}}}},
        {"turned a quarter", {{0, 0}, 90, {10, 4}}, {{{2, -5}, {2, 5}, {-2, 5}, {-2, -5}}}},
        {"turned about its own centre",
         {{10, 10}, 180, {2, 2}},
         {{{11, 11}, {9, 11}, {9, 9}, {11, 9}}}},
    };
    for (const QuadCase& c : cases) {
        const auto quad = MakeQuad(c.placement, glm::vec4(1.0f), kFullTexture, 0);
        for (std::size_t i = 0; i < 4; ++i) {
            ExpectNear(glm::vec2(quad[i].position), c.corners[i], c.name);
            EXPECT_EQ(quad[i].position.z, 0.0f);
        }
    }
}

TEST(QuadGeometry, EachCornerCarriesItsShareOfTheRegionAndTheSameColourNormalAndSlot) {
    const UVRect region{{0.25f, 0.5f}, {0.75f, 1.0f}};
    const glm::vec4 colour{1.0f, 0.0f, 0.0f, 0.5f};
    const auto quad = MakeQuad({{0, 0}, 0, {1, 1}}, colour, region, 7);
    // The region's corners are handed out in the same order as the positions: lower left, lower
    // right, upper right, upper left.
    const glm::vec2 expected[] = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1.0f}, {0.25f, 1.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quad[i].texCoord, expected[i]);
        EXPECT_EQ(quad[i].colour, colour);
        EXPECT_EQ(quad[i].normal, glm::vec3(0, 0, 1));
        // The slot is passed as an int but stored in the vertex as a float.
        EXPECT_EQ(quad[i].slot, 7.0f);
    }
}

TEST(ColourTable, NamesTheSixColoursAndDrawsAnyOtherNameBlack) {
    EXPECT_EQ(ColourByName("WHITE"), glm::vec3(1, 1, 1));
    EXPECT_EQ(ColourByName("RED"), glm::vec3(1, 0, 0));
    EXPECT_EQ(ColourByName("GREEN"), glm::vec3(0, 1, 0));
    EXPECT_EQ(ColourByName("BLUE"), glm::vec3(0, 0, 1));
    EXPECT_EQ(ColourByName("GREY"), glm::vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(ColourByName("BLACK"), glm::vec3(0, 0, 0));
    EXPECT_EQ(ColourByName("white"), glm::vec3(0, 0, 0)) << "names match exactly";
    EXPECT_EQ(ColourByName("PURPLE"), glm::vec3(0, 0, 0));
}

TEST(UVGrid, RowZeroIsTheTopOfTheImage) {
    const UVGrid single = BuildUVGrid(1, 1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0][0].uvMin, glm::vec2(0, 0));
    EXPECT_EQ(single[0][0].uvMax, glm::vec2(1, 1));
    EXPECT_EQ(single[0][0].duration, 0.5f);

    // Two rows and three columns make cells 1/3 wide and 1/2 high. Row 0 covers v from 0.5 to 1
    // and row 1 covers 0 to 0.5.
    const UVGrid grid = BuildUVGrid(2, 3);
    ASSERT_EQ(grid.size(), 2u);
    ASSERT_EQ(grid[0].size(), 3u);
    ExpectNear(grid[0][0].uvMin, {0.0f, 0.5f}, "first frame");
    ExpectNear(grid[0][0].uvMax, {1.0f / 3, 1.0f}, "first frame");
    ExpectNear(grid[1][2].uvMin, {2.0f / 3, 0.0f}, "last frame");
    ExpectNear(grid[1][2].uvMax, {1.0f, 0.5f}, "last frame");
}

TEST(UVGrid, NoCellsAndImplausibleCountsGiveNoGrid) {
    // Each count has to lie between 1 and 64 by itself; one bad count is enough to get an empty
    // grid.
    for (const auto& [rows, columns] : {std::pair{0, 3}, {3, 0}, {-1, 2}, {65, 1}, {1, 65}}) {
        EXPECT_TRUE(BuildUVGrid(rows, columns).empty()) << rows << " by " << columns;
    }
    EXPECT_EQ(BuildUVGrid(64, 64).size(), 64u);
}

// Rows count down from the top while v grows upwards, hence the 1 minus. Cell(4, 4) spans u from
// 0.667 to 0.833 and v from 0.167 to 0.333.
UVRect Cell(int row, int column) {
    const float s = 0.16666667f;
    return {{column * s, 1.0f - (row + 1) * s}, {(column + 1) * s, 1.0f - row * s}};
}

// Corners are multiples of a sixth, which a compiler may round differently
// here and in the table (one fused multiply-subtract or two roundings).
void ExpectCell(const UVRect& found, const UVRect& expected, const std::string& what) {
    constexpr float kTolerance = 1e-6f;
    EXPECT_NEAR(found.min.x, expected.min.x, kTolerance) << what;
    EXPECT_NEAR(found.min.y, expected.min.y, kTolerance) << what;
    EXPECT_NEAR(found.max.x, expected.max.x, kTolerance) << what;
    EXPECT_NEAR(found.max.y, expected.max.y, kTolerance) << what;
}

TEST(GlyphTable, PlacesLettersDigitsAndPunctuationInTheSixBySixCells) {
    const GlyphTable glyphs;
    // Letters fill the cells row by row: O is number 14 counting from 0, and 14 = 2 * 6 + 2 puts
    // it in row 2, column 2. The digit 0 shares that cell, and lower case letters share those of
    // the capitals.
    const std::pair<unsigned char, UVRect> cases[] = {
        {'A', Cell(0, 0)}, {'a', Cell(0, 0)}, {'F', Cell(0, 5)}, {'G', Cell(1, 0)},
        {'O', Cell(2, 2)}, {'0', Cell(2, 2)}, {'z', Cell(4, 1)}, {'1', Cell(4, 2)},
        {'2', Cell(4, 3)}, {'.', Cell(4, 4)}, {'!', Cell(4, 5)}, {'?', Cell(5, 0)},
        {',', Cell(5, 1)}, {'@', Cell(5, 2)}, {130, Cell(5, 3)}, {132, Cell(5, 5)},
    };
    for (const auto& [character, cell] : cases) {
        // Stops the test on a missing glyph, since the next line dereferences the result.
        ASSERT_TRUE(glyphs.Find(character)) << int(character);
        ExpectCell(*glyphs.Find(character), cell, std::to_string(int(character)));
    }
    ExpectCell(*glyphs.Find('b'), Cell(0, 1), "a later empty cell does not take b over");
}

TEST(GlyphTable, CharactersWithoutACellDrawTheCornerTexel) {
    const GlyphTable glyphs;
    const UVRect corner{{0, 0}, {0, 0}};
    for (const unsigned char character : {' ', ':', '3', '9', '-', '\''}) {
        EXPECT_FALSE(glyphs.Find(character)) << character;
        // Find reports the missing cell while Lookup still returns a usable region. Its size is
        // zero, so all four corners of a quad would get the same texture coordinate.
        EXPECT_EQ(glyphs.Lookup(character), corner) << character;
    }
}

TEST(GlyphTable, FontKindsNameTheirAtlases) {
    EXPECT_EQ(GlyphTable::AtlasKey(0), "Assets\\Font\\Custom_Small.png");
    EXPECT_EQ(GlyphTable::AtlasKey(1), "Assets\\Font\\Custom_Large.png");
    EXPECT_EQ(GlyphTable::AtlasKey(2), "");
}

}  // namespace
}  // namespace kelvane
