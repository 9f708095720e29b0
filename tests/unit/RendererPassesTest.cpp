/*
 * Renders small scenes into a device that keeps the draws it is given, then checks how sprites,
 * text, particles and debug lines were turned into draw calls. A test fills the scene or the
 * renderer's queues, renders, and reads back the recorded quads or line vertices. Many tests give
 * each sprite its own x, so a quad's centre tells which sprite it came from and in what order it
 * was sent. The expected counts follow from the limits of a batch, thirty-two textures and 2500
 * quads, and from a new draw starting where the texture changes.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingDevice.h"
#include "ScratchDir.h"
#include "TestScene.h"
#include "graphics/RenderFrame.h"
#include "platform/FileSystem.h"
#include "world/GridGeometry.h"

namespace kelvane {
namespace {

using Draw = test::RecordingDevice::Draw;

class RendererPassesTest : public testing::Test {
protected:
    // Sets nothing but the editor flag. Tests that need outlines, a camera frame or a grid fill
    // their own settings and call RenderFrame themselves.
    void RenderOneFrame(bool editor = false) {
        RenderFrameSettings settings;
        settings.editorEnabled = editor;
        RenderFrame(recorded_.renderer, scene_.ecs, scene_.Drawable(), settings, lists_);
    }

    // Draws that drew something.
    std::vector<Draw> QuadDraws() const {
        std::vector<Draw> draws;
        for (const Draw& draw : recorded_.device->draws) {
            if (draw.indexCount > 0) {
                draws.push_back(draw);
            }
        }
        return draws;
    }

    // Every sprite made here lies at y 0, so x alone identifies it when FirstX reads a draw back.
    Entity SpriteAt(float x, const std::string& texture = "WHITE", int layer = 1) {
        test::SpriteSpec spec;
        spec.position = {x, 0.0f};
        spec.texture = texture;
        spec.layer = layer;
        return scene_.Sprite(spec);
    }

    // Registers a key; its file does not exist, which still gives it an index.
    std::string Texture(int number) {
        // The same number gives the same key, so sprites that ask for one number share a texture
        // and can fall into one draw.
        const std::string key = "Assets\\Textures\\t" + std::to_string(number) + ".png";
        recorded_.renderer.LoadTexture(key);
        return key;
    }

    // Writes an 8-bit RGBA image under Assets/Textures in a scratch folder and
    // registers it, which reads its pixels.
    std::string SavedTexture(const std::string& name, int width, int height,
                             const std::vector<unsigned char>& pixels) {
        test::ScratchDir scratch;
        // The keys are relative paths, so the image has to be written and loaded while the scratch
        // folder is the working directory. The old directory is kept here and put back before
        // scratch goes out of scope.
        const std::filesystem::path previous = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(scratch.Path());
        std::filesystem::create_directories("Assets/Textures");
        const std::string path = "Assets/Textures/" + name;
        // The last argument is the row stride in bytes, four per pixel, so pixels must hold width
        // * height * 4 bytes. A zero return means the write failed; the expectation reports that
        // and the helper carries on.
        EXPECT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0);
        const std::string key = "Assets\\Textures\\" + name;
        recorded_.renderer.LoadTexture(key);
        platform::ChangeWorkingDirectory(previous);
        return key;
    }

    test::RecordedRenderer recorded_;
    test::TestScene scene_;
    DrawLists lists_;
};

// Vertices 0 and 2 are opposite corners of a quad, so their mean is its centre: corners at 92 and
// 108 give 100. The draw must hold at least one quad, which is why callers take theirs from
// QuadDraws.
float FirstX(const Draw& draw) {
    return (draw.vertices[0].position.x + draw.vertices[2].position.x) / 2.0f;
}

// Thirty-four sprites use textures 0 to 32, and the first two share texture 0. That makes 33 runs:
// draw 0 holds the sprites at -20 and 0, and draw i after it holds the one at i * 20.
TEST_F(RendererPassesTest, EachRunOfOneTextureIsOneDrawAndTheThirtySecondTextureEndsTheBatch) {
    SpriteAt(-20.0f, Texture(0));
    for (int i = 0; i < 33; ++i) {
        SpriteAt(static_cast<float>(i * 20), Texture(i));
    }
    RenderOneFrame();

    const auto draws = QuadDraws();
    ASSERT_EQ(draws.size(), 33u);
    EXPECT_EQ(draws[0].indexCount, 2 * 6) << "two sprites of one texture in a row";
    for (std::size_t i = 1; i < draws.size(); ++i) {
        EXPECT_FLOAT_EQ(FirstX(draws[i]), static_cast<float>(i * 20)) << "draw " << i;
    }
    // The world pass starts on an empty batch, its first texture in slot 0;
    // each draw samples its own run's texture.
    EXPECT_EQ(draws[0].texture, recorded_.renderer.Textures().At(1).glName);
    EXPECT_EQ(draws[0].vertices[0].slot, 0.0f);
    EXPECT_EQ(draws[31].texture, recorded_.renderer.Textures().At(32).glName);
    // Textures 0 to 31 fill slots 0 to 31 of the first batch, so draw 31 takes the last slot and
    // texture 32 has to open a second batch.
    EXPECT_EQ(draws[31].vertices[0].slot, 31.0f);
    // A batch begun after a full one starts with WHITE again.
    EXPECT_EQ(draws[32].texture, recorded_.renderer.Textures().At(33).glName);
    EXPECT_EQ(draws[32].vertices[0].slot, 1.0f);
    // The frame statistics count every draw and every quad in them.
    EXPECT_EQ(recorded_.renderer.DrawCallCount(), 33);
    // Thirty-two draws of one quad and one draw of two make 34 quads in 33 draws.
    EXPECT_EQ(recorded_.renderer.QuadCount(), 34);
    recorded_.renderer.ResetDrawCounts();
    EXPECT_EQ(recorded_.renderer.QuadCount(), 0);
}

// All 3000 sprites share one texture, so only the quad limit can split them. The first draw takes
// sprites 0 to 2499 and the second begins with the sprite at x 2500, so none is lost or sent twice
// at the seam.
TEST_F(RendererPassesTest, ABatchNeverHoldsMoreQuadsThanTheVertexBuffer) {
    for (int i = 0; i < 3000; ++i) {
        SpriteAt(static_cast<float>(i));
    }
    RenderOneFrame();

    const auto draws = QuadDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].indexCount, 2500 * 6);
    EXPECT_EQ(draws[0].vertices.size(), 2500u * 4);
    EXPECT_EQ(draws[1].indexCount, 500 * 6);
    EXPECT_FLOAT_EQ(FirstX(draws[1]), 2500.0f);
}

// The x positions spell out the expected order: particle 1, text 2, UI sprite 3, layer 3 object 4,
// layer 1 floor 5. The sprites are created in the reverse of that order, so creation order cannot
// produce the result by accident.
TEST_F(RendererPassesTest, PassesRunFromTheTopOfThePictureDown) {
    test::SpriteSpec spec;
    spec.position = {5, 0};
    spec.type = EntityType::Floor;
    spec.layer = 1;
    scene_.Sprite(spec);
    spec.position = {4, 0};
    spec.type = EntityType::Object;
    spec.layer = 3;
    scene_.Sprite(spec);
    spec.position = {3, 0};
    spec.type = EntityType::UIObject;
    scene_.Sprite(spec);
    scene_.Text("A", {2, 0}, 10, 10);
    recorded_.renderer.QueueParticle({1, 0}, "RED", "WHITE");

    RenderOneFrame();
    const auto draws = QuadDraws();
    ASSERT_EQ(draws.size(), 5u);
    for (std::size_t pass = 0; pass < draws.size(); ++pass) {
        EXPECT_FLOAT_EQ(FirstX(draws[pass]), static_cast<float>(pass + 1)) << "pass " << pass;
    }
    EXPECT_EQ(draws[0].vertices[0].colour, glm::vec4(1, 0, 0, 1)) << "particles";
    EXPECT_EQ(draws[0].vertices[2].position.x - draws[0].vertices[0].position.x, 5.0f);
    EXPECT_FALSE(recorded_.renderer.HasParticles()) << "the queue empties once drawn";
}

// The one spec is reused, so all three sprites carry the same region and only the third, whose
// texture is registered, may show it in its texture coordinates.
TEST_F(RendererPassesTest, FlatColouredSpritesSpanTheWholeTextureAndImagesTheirRegion) {
    test::SpriteSpec spec;
    spec.uvMin = {0.5f, 0.25f};
    spec.uvMax = {0.75f, 0.5f};
    spec.texture = "WHITE";
    scene_.Sprite(spec);
    spec.texture = "Assets\\Textures\\never_loaded.png";
    scene_.Sprite(spec);
    spec.texture = Texture(1);
    spec.colour = "NOT A COLOUR";
    spec.alpha = 0.25f;
    scene_.Sprite(spec);
    RenderOneFrame();

    // The sprites may be spread over several draws, so their vertices are joined first. Each
    // sprite then owns four in a row: 0 to 3, 4 to 7 and 8 to 11.
    std::vector<QuadVertex> vertices;
    for (const Draw& draw : QuadDraws()) {
        vertices.insert(vertices.end(), draw.vertices.begin(), draw.vertices.end());
    }
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].texCoord, glm::vec2(0, 0));
    EXPECT_EQ(vertices[2].texCoord, glm::vec2(1, 1));
    EXPECT_EQ(vertices[6].texCoord, glm::vec2(1, 1)) << "an unknown key draws white, whole";
    EXPECT_EQ(vertices[8].texCoord, glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(vertices[10].texCoord, glm::vec2(0.75f, 0.5f));
    EXPECT_EQ(vertices[8].colour, glm::vec4(0, 0, 0, 0.25f)) << "unknown colours are black";
    EXPECT_EQ(vertices[8].slot, 2.0f);
}

// A hidden menu is drawn from a clear frame of its sheet, and a faded one at
// no alpha: every fragment would be discarded, so neither reaches the GPU.
TEST_F(RendererPassesTest, SpritesThatCannotShowAreNotSent) {
    // Two 4 x 4 cells side by side: the left one opaque, the right one clear.
    std::vector<unsigned char> pixels(8 * 4 * 4, 0);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Only the alpha byte is set, the fourth of each pixel. Row 1, column 2 is pixel 10,
            // so its alpha is byte 43. Columns 4 to 7 keep alpha 0.
            pixels[static_cast<std::size_t>((row * 8 + column) * 4 + 3)] = 255;
        }
    }
    const std::string sheet = SavedTexture("sheet.png", 8, 4, pixels);

    test::SpriteSpec spec;
    spec.texture = sheet;
    spec.uvMax = {0.5f, 1.0f};
    spec.position = {1.0f, 0.0f};
    scene_.Sprite(spec);
    // On a sheet 8 pixels wide, 0.625 to 0.75 covers column 5 alone, well inside the clear cell,
    // so no opaque neighbour can make the sprite count as visible.
    spec.uvMin = {0.625f, 0.0f};
    spec.uvMax = {0.75f, 1.0f};
    spec.position = {2.0f, 0.0f};
    scene_.Sprite(spec);
    // Resetting the spec drops the sheet and its region, so alpha alone decides the next two
    // sprites: 0.09 is left out and 0.1 is still sent.
    spec = {};
    spec.alpha = 0.09f;
    spec.position = {3.0f, 0.0f};
    scene_.Sprite(spec);
    spec.alpha = 0.1f;
    spec.position = {4.0f, 0.0f};
    scene_.Sprite(spec);
    RenderOneFrame();

    std::vector<float> drawn;
    for (const Draw& draw : QuadDraws()) {
        // Neighbouring sprites of one texture share a draw, so every group of four vertices is
        // read and not just the first quad.
        for (std::size_t quad = 0; quad < draw.vertices.size() / 4; ++quad) {
            drawn.push_back(
                (draw.vertices[quad * 4].position.x + draw.vertices[quad * 4 + 2].position.x) /
                2.0f);
        }
    }
    EXPECT_EQ(drawn, (std::vector<float>{1.0f, 4.0f}))
        << "the opaque cell and the sprite at the discard threshold";
}

// Textures 1 to 31 fill slots 0 to 30. Were the clear sprite given slot 31, texture 32 would no
// longer fit in this batch; skipped in time, it leaves that slot free.
TEST_F(RendererPassesTest, ASpriteThatCannotShowTakesNoBatchSlot) {
    const std::string clear =
        SavedTexture("clear.png", 4, 4, std::vector<unsigned char>(4 * 4 * 4, 0));
    // Thirty-one textures leave one slot of the world pass's thirty-two.
    for (int i = 1; i <= 31; ++i) {
        SpriteAt(static_cast<float>(i * 20), Texture(i));
    }
    SpriteAt(32 * 20.0f, clear);
    SpriteAt(33 * 20.0f, Texture(32));
    RenderOneFrame();

    const auto draws = QuadDraws();
    ASSERT_FALSE(draws.empty());
    for (const Draw& draw : draws) {
        for (const QuadVertex& vertex : draw.vertices) {
            EXPECT_LT(vertex.slot, static_cast<float>(QuadBatch::kMaxTextures));
        }
    }
    EXPECT_FLOAT_EQ(FirstX(draws.back()), 33 * 20.0f) << "the last texture is drawn";
}

// Each of the forty UI sprites has its own texture, so the UI pass must flush a full batch and
// start another. Both batches have to keep the unlit program although lighting is on, and only the
// final world draw may use the lit one.
TEST_F(RendererPassesTest, OnlyTheWorldIsLitAndOverlayPassesStayUnlitWhenTheyOverflow) {
    recorded_.renderer.SetLightingOn(true);
    test::SpriteSpec spec;
    spec.type = EntityType::UIObject;
    for (int i = 0; i < 40; ++i) {
        spec.texture = Texture(i);
        scene_.Sprite(spec);
    }
    scene_.Text("HI", {0, 0}, 8, 8);
    SpriteAt(0.0f);
    RenderOneFrame();

    const auto draws = QuadDraws();
    ASSERT_EQ(draws.size(), 42u) << "text, forty UI textures over two batches, world";
    for (std::size_t i = 0; i + 1 < draws.size(); ++i) {
        EXPECT_EQ(draws[i].program, test::ProgramName(ProgramIndex::Texture)) << "draw " << i;
    }
    EXPECT_EQ(draws.back().program, test::ProgramName(ProgramIndex::Light));
}

TEST_F(RendererPassesTest, DebugLinesAreDrawnInTheEditorAndDroppedInTheGame) {
    recorded_.renderer.PushLine(LineQueue::kLineKind, {0, 0}, {10, 10});
    recorded_.renderer.PushLine(1, {0, 0}, {5, 5});
    RenderOneFrame(false);
    EXPECT_EQ(recorded_.device->lineDraws, 0);

    recorded_.renderer.PushLine(LineQueue::kLineKind, {0, 0}, {10, 10});
    RenderOneFrame(true);
    EXPECT_EQ(recorded_.device->lineDraws, 1);
    // One line is two vertices at z 1. Lines left over from the game frame would add more here.
    EXPECT_EQ(recorded_.device->lineVertices, (std::vector<glm::vec3>{{0, 0, 1}, {10, 10, 1}}))
        << "only kind 3 is queued, and the game's lines did not carry over";
}

TEST_F(RendererPassesTest, TheEditorOutlinesTheSelectionAndTheCameraFrame) {
    test::SpriteSpec spec;
    spec.position = {100, 50};
    spec.scale = {20, 10};
    const Entity selected = scene_.Sprite(spec);
    RenderFrameSettings settings;
    settings.editorEnabled = true;
    // 7777 is an id the scene never handed out. It must add no vertices and must not stop the
    // selected sprite from being outlined.
    settings.outlined = {selected, 7777};
    settings.cameraFrame = CameraFrame{{0, 0}, {640, 360}};
    RenderFrame(recorded_.renderer, scene_.ecs, scene_.Drawable(), settings, lists_);

    const auto& lines = recorded_.device->lineVertices;
    // A rectangle is four lines of two vertices, so eight each. The sprite at (100, 50) sized 20
    // by 10 spans 90 to 110 and 45 to 55, and the 640 by 360 frame around the origin starts at
    // (-320, -180).
    ASSERT_EQ(lines.size(), 16u) << "two rectangles; a dead id is skipped";
    EXPECT_EQ(lines[0], glm::vec3(90, 45, 1));
    EXPECT_EQ(lines[2], glm::vec3(110, 45, 1));
    EXPECT_EQ(lines[8], glm::vec3(-320, -180, 1));
}

TEST_F(RendererPassesTest, AShownGridIsOutlinedWithItsRowAndColumnLines) {
    const GridShape shape{2, 2, {0, 0}, 10, 10};
    const GridCorners corners = CornersOf(shape);
    const std::vector<GridLine> columns = ColumnLinesOf(shape, corners);
    const std::vector<GridLine> rows = RowLinesOf(shape, corners);
    RenderFrameSettings settings;
    settings.editorEnabled = true;
    // The outline holds pointers to the two line vectors, so they are named locals that outlive
    // the RenderFrame call.
    settings.grid = GridOutline{{-10, -10}, {10, 10}, &columns, &rows};
    RenderFrame(recorded_.renderer, scene_.ecs, scene_.Drawable(), settings, lists_);

    const auto& lines = recorded_.device->lineVertices;
    ASSERT_EQ(lines.size(), 16u) << "four edges, two column lines and two row lines";
    EXPECT_EQ(lines[0], glm::vec3(-10, -10, 1)) << "the outer rectangle first";
    EXPECT_EQ(lines[8], glm::vec3(0, 10, 1)) << "then the first column line, top down";
    EXPECT_EQ(lines[9], glm::vec3(0, -10, 1));
}

}  // namespace
}  // namespace kelvane
