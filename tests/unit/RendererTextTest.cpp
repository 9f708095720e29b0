/*
 * Checks how text entities become quads: where each character lands, which cell of the glyph atlas
 * it shows, and which texts are left out. Each test adds texts to the scene, renders one frame and
 * reads the vertices back, four to a character, so character n starts at vertex 4 * n.
 */
#include <gtest/gtest.h>

#include "RecordingDevice.h"
#include "TestScene.h"
#include "graphics/RenderFrame.h"

namespace kelvane {
namespace {

class RendererTextTest : public testing::Test {
protected:
    void RenderOneFrame() {
        RenderFrameSettings settings;
        RenderFrame(recorded_.renderer, scene_.ecs, scene_.Drawable(), settings, lists_);
    }

    // The scenes hold only text, and empty passes draw nothing.
    const std::vector<test::RecordingDevice::Draw>& TextDraws() const {
        // Nothing is filtered out here, so an empty text that still issued a draw would show up in
        // the count.
        return recorded_.device->draws;
    }

    test::RecordedRenderer recorded_;
    test::TestScene scene_;
    DrawLists lists_;
};

// The position is the centre of the first character: size 16 at (100, 50) spans 92 to 108 and 42
// to 58. The offset of 20 moves the next left edges to 112 and 132, whatever the size.
TEST_F(RendererTextTest, EachCharacterIsASquareOfTheSizeAdvancedByTheOffset) {
    scene_.Text("Aa0", {100, 50}, 16, 20, FontKind::Small, "RED");
    RenderOneFrame();

    const auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 1u);
    const auto& vertices = draws[0].vertices;
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].position, glm::vec3(92, 42, 0)) << "first character centred";
    EXPECT_EQ(vertices[2].position, glm::vec3(108, 58, 0));
    EXPECT_EQ(vertices[4].position, glm::vec3(112, 42, 0));
    EXPECT_EQ(vertices[8].position, glm::vec3(132, 42, 0));
    const GlyphTable glyphs;
    EXPECT_EQ(vertices[0].texCoord, glyphs.Find('A')->min);
    EXPECT_EQ(vertices[4].texCoord, glyphs.Find('A')->min) << "cases share a cell";
    EXPECT_EQ(vertices[8].texCoord, glyphs.Find('O')->min) << "zero borrows the O";
    EXPECT_EQ(vertices[10].texCoord, glyphs.Find('O')->max);
    EXPECT_EQ(vertices[0].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(vertices[0].slot, 1.0f) << "the atlas follows WHITE";
    EXPECT_EQ(draws[0].program, test::ProgramName(ProgramIndex::Texture));
}

TEST_F(RendererTextTest, CharactersWithoutGlyphsStillAdvanceAndZeroOffsetStacks) {
    scene_.Text("A 3", {0, 0}, 10, 12);
    scene_.Text("AB", {0, 100}, 10, 0);
    RenderOneFrame();

    const auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 2u) << "one draw call per text";
    const auto& spaced = draws[0].vertices;
    // The space still gets a quad, with both corners at (0, 0) in the atlas, so the vertices of
    // the third character stay at index 8.
    EXPECT_EQ(spaced[4].texCoord, glm::vec2(0, 0));
    EXPECT_EQ(spaced[6].texCoord, glm::vec2(0, 0));
    // Two offsets of 12 put the centre at 24, and half the size of 10 taken off gives 19.
    EXPECT_FLOAT_EQ(spaced[8].position.x, 19.0f) << "the third character, two offsets on";
    EXPECT_EQ(draws[1].vertices[0].position, draws[1].vertices[4].position);
}

// Four texts go in and one draw comes out. Zero alpha would keep a sprite from being sent, but
// text is drawn at full alpha regardless; only the invisible flag, a missing font or empty content
// removes it.
TEST_F(RendererTextTest, TextIgnoresAlphaAndLightingAndSkipsHiddenOrFontlessEntities) {
    recorded_.renderer.SetLightingOn(true);
    const Entity faded = scene_.Text("A", {0, 0}, 10, 10);
    scene_.ecs.GetComponent<RenderComponent>(faded).Alpha = 0.0f;
    const Entity hidden = scene_.Text("B", {0, 0}, 10, 10);
    scene_.ecs.GetComponent<RenderComponent>(hidden).Invisible = true;
    const Entity fontless = scene_.Text("C", {0, 0}, 10, 10);
    scene_.ecs.RemoveComponent<FontComponent>(fontless);
    scene_.Text("", {0, 0}, 10, 10);
    RenderOneFrame();

    const auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 1u) << "the faded text; the empty one has nothing to draw";
    EXPECT_EQ(draws[0].vertices[0].colour.a, 1.0f);
    EXPECT_EQ(draws[0].program, test::ProgramName(ProgramIndex::Texture));
}

}  // namespace
}  // namespace kelvane
