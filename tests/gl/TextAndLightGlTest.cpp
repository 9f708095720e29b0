/*
 * Checks text and lighting by the pixels they leave. The text test draws from an atlas it writes
 * itself, whose cell colours tell which glyph was picked. The lighting tests lay a plain floor
 * over the whole target and compare brightness between points of one frame, with a margin, since
 * exact lit colours depend on the shader's arithmetic.
 */
#include "GlTestContext.h"

namespace kelvane::test {
namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A 6 by 6 atlas of 8-pixel cells, each filled inside a clear 2-pixel
// margin: A red, B green, every other cell white.
void WriteTestAtlas(const std::string& path) {
    constexpr int kCell = 8;
    constexpr int kSide = 6 * kCell;
    std::vector<Rgba> pixels(kSide * kSide, kClear);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int inCellX = x % kCell;
            const int inCellY = y % kCell;
            if (inCellX < 2 || inCellX >= kCell - 2 || inCellY < 2 || inCellY >= kCell - 2) {
                continue;
            }
            // Cells count along each row from the top left: pixel (10, 3) is 2 across and 3 down
            // in cell 1, so it is green.
            const int cell = (y / kCell) * 6 + x / kCell;
            pixels[static_cast<std::size_t>(y * kSide + x)] = cell == 0   ? kRed
                                                              : cell == 1 ? kGreen
                                                                          : kWhite;
        }
    }
    WriteImage(path, kSide, kSide, pixels);
}

TEST_F(GlTest, TextShowsTheGlyphsOfItsAtlasUnlitAndBlankWhereAGlyphIsMissing) {
    WriteTestAtlas("Assets/Font/Custom_Small.png");
    StartRenderer();
    renderer_.SetLightingOn(true);
    // The glyph centres are 40 apart, at x 20, 60 and 100, which is where the probes look.
    scene_.Text("A b", {20, 64}, 24, 40);
    SpriteSpec floor;
    floor.position = {64, 64};
    floor.scale = {128, 128};
    floor.colour = "BLUE";
    floor.layer = 12;
    scene_.Sprite(floor);
    DrawFrame();

    EXPECT_EQ(Probe(20, 64), kRed) << "A, not lit although lighting is on";
    EXPECT_EQ(Probe(100, 64), kGreen) << "b shares the B cell, two offsets on";
    EXPECT_NE(Probe(60, 64), kWhite) << "a blank draws the atlas's clear corner";
    // The floor is lit, so its exact blue is not known here; a white or green glyph would still
    // show in the green channel.
    EXPECT_EQ(Probe(60, 64)[1], 0) << "the floor shows through the blank";
}

SpriteSpec GreyFloor() {
    SpriteSpec floor;
    floor.position = {64, 64};
    floor.scale = {128, 128};
    floor.colour = "GREY";
    floor.layer = 12;
    return floor;
}

// The sum runs from 0 to 765, so the tests' margin of 30 equals ten levels in each channel.
int Brightness(const Rgba& pixel) {
    return pixel[0] + pixel[1] + pixel[2];
}

TEST_F(GlTest, ALitSceneIsDarkerAwayFromTheLight) {
    StartRenderer();
    scene_.Sprite(GreyFloor());
    // The unlit frame is the control: with an even floor, a darker corner in the second frame
    // comes from the lighting.
    DrawFrame();
    const Rgba unlitCentre = Probe(64, 64);
    const Rgba unlitCorner = Probe(2, 2);
    EXPECT_EQ(unlitCentre, unlitCorner) << "unlit, the floor is even";

    renderer_.ResetLight();
    renderer_.SetLightingOn(true);
    DrawFrame();
    EXPECT_GT(Brightness(Probe(64, 64)), Brightness(Probe(2, 2)) + 30)
        << Describe(Probe(64, 64)) << " at the light, " << Describe(Probe(2, 2)) << " away";
}

TEST_F(GlTest, PointLightsBrightenTheirSurroundingsAndExtraLightsAreHarmless) {
    StartRenderer();
    renderer_.ResetLight();
    renderer_.SetLightingOn(true);
    SpriteSpec torch;
    torch.position = {20, 20};
    // The torch's sprite is hidden so that the probe at its position reads the floor; its light
    // must still count.
    torch.invisible = true;
    scene_.ecs.AddComponent(scene_.Sprite(torch), PointLightComponent{});
    // Far beyond the shader's array: not sent, and nothing breaks.
    for (int i = 0; i < 100; ++i) {
        torch.position = {-5000.0f - i, 0.0f};
        scene_.ecs.AddComponent(scene_.Sprite(torch), PointLightComponent{});
    }
    scene_.Sprite(GreyFloor());
    DrawFrame();

    // Both probes lie as far from the scene light in the middle.
    EXPECT_GT(Brightness(Probe(20, 20)), Brightness(Probe(108, 20)) + 30)
        << Describe(Probe(20, 20)) << " by the light, " << Describe(Probe(108, 20));
}

}  // namespace
}  // namespace kelvane::test
