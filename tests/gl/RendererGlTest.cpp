/*
 * Checks the renderer through OpenGL: its linked programs, the pixels it draws and its editor
 * frame buffer. A drawing test writes the images it needs, starts the renderer, fills the scene,
 * draws a frame and probes points picked to tell one outcome from another. Probe coordinates share
 * the sprites' axes, with y counting up from the bottom. Where squares overlap, the expectations
 * rest on one order: the UI pass in front of the world, lower layers in front of higher ones, and
 * the earlier sprite in front within a layer.
 */
#include "GlTestContext.h"

namespace kelvane::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// The position is the centre, so side 40 at x 40 covers x 20 to 60. Layer and type keep
// SpriteSpec's defaults unless the caller changes them.
SpriteSpec Square(glm::vec2 centre, float side, std::string texture = "WHITE",
                  std::string colour = "WHITE") {
    SpriteSpec spec;
    spec.position = centre;
    spec.scale = {side, side};
    spec.texture = std::move(texture);
    spec.colour = std::move(colour);
    return spec;
}

TEST_F(GlTest, AllFiveProgramsLinkAndTakeTheirUniforms) {
    StartRenderer();
    for (int index = 0; index < ProgramIndex::Count; ++index) {
        GLint linked = GL_FALSE;
        glGetProgramiv(renderer_.Program(index), GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << "program " << index;
    }
    const unsigned light = renderer_.Program(ProgramIndex::Light);
    // OpenGL gives location -1 to a uniform that is not active, so this also fails when the shader
    // declares a name but never uses it. Index 63 requires at least 64 elements in the light
    // array.
    for (const char* name :
         {"ProjectionMatrix", "ViewMatrix", "texture0", "Cam_Position", "Light_Position",
          "Light_Colour", "Ambient_Coefficient", "Material_Diffuse", "NumberOfLights",
          "pointLight[63].position", "pointLight[63].ambient", "pointLight[63].specular"}) {
        EXPECT_NE(glGetUniformLocation(light, name), -1) << name;
    }
    GLint size = 0;
    GLenum type = 0;
    const GLint location = glGetUniformLocation(light, "NumberOfLights");
    // The comma expression asks for the uniform count again before each comparison, so the
    // starting value of 0 is never compared with i.
    for (GLint i = 0, count = 0; glGetProgramiv(light, GL_ACTIVE_UNIFORMS, &count), i < count;
         ++i) {
        std::array<char, 64> name{};
        glGetActiveUniform(light, static_cast<GLuint>(i), name.size(), nullptr, &size, &type,
                           name.data());
        // The type matters because glUniform1f on an int uniform raises GL_INVALID_OPERATION and
        // leaves the value unset.
        if (std::string(name.data()) == "NumberOfLights") {
            EXPECT_EQ(type, static_cast<GLenum>(GL_FLOAT)) << "written as a float";
        }
    }
    EXPECT_NE(location, -1);
    EXPECT_NE(glGetUniformLocation(renderer_.Program(ProgramIndex::Basic), "ModelMatrix"), -1);
}

TEST_F(GlTest, TheFirstDrawnQuadKeepsThePixel) {
    StartRenderer();
    // In x the squares cover 20 to 60 (red), 40 to 80 (green) and 70 to 110 (blue). Probe 50
    // therefore lies where red meets green, and probe 75 where green meets blue.
    scene_.Sprite(Square({40, 64}, 40, "WHITE", "RED"));
    scene_.Sprite(Square({60, 64}, 40, "WHITE", "GREEN"));
    SpriteSpec lowerLayer = Square({90, 64}, 40, "WHITE", "BLUE");
    lowerLayer.layer = 2;
    scene_.Sprite(lowerLayer);
    SpriteSpec ui = Square({100, 64}, 10, "WHITE", "RED");
    ui.type = EntityType::UIObject;
    ui.layer = 5;
    scene_.Sprite(ui);
    DrawFrame();

    EXPECT_EQ(Probe(50, 64), kRed) << "the lower id wins within a layer";
    EXPECT_EQ(Probe(75, 64), kGreen) << "layer 1 above layer 2";
    EXPECT_EQ(Probe(100, 64), kRed) << "the UI pass above the world, though created later";
    EXPECT_EQ(Probe(5, 5), kBackground);
}

TEST_F(GlTest, ATransparentTexelDoesNotHideWhatIsBehindIt) {
    // Left half clear, right half blue; wide enough that filtering near
    // the probes mixes only texels of one half.
    WriteImage("Assets/Textures/half.png", 8, 1,
               {kClear, kClear, kClear, kClear, kBlue, kBlue, kBlue, kBlue});
    StartRenderer();
    // Created first, this square wins every pixel it claims over the red one. Red can show at x 25
    // only if a clear texel claims neither colour nor depth. The square starts at x 14 with 12.5
    // pixels a texel, so x 25 samples near texels 0 and 1, and x 103 near texels 6 and 7.
    scene_.Sprite(Square({64, 64}, 100, "Assets\\Textures\\half.png"));
    scene_.Sprite(Square({64, 64}, 100, "WHITE", "RED"));
    DrawFrame();

    EXPECT_EQ(Probe(25, 64), kRed) << "seen through the clear half";
    EXPECT_EQ(Probe(103, 64), kBlue);
}

TEST_F(GlTest, AnImageIsDrawnUprightAndItsRegionsByTheirCoordinates) {
    // The top four rows red, the bottom four green, so that filtering at the
    // probes mixes only rows of one colour.
    std::vector<Rgba> pixels(32, kGreen);
    std::fill(pixels.begin(), pixels.begin() + 16, kRed);
    WriteImage("Assets/Textures/flag.png", 4, 8, pixels);
    StartRenderer();
    scene_.Sprite(Square({32, 64}, 60, "Assets\\Textures\\flag.png"));
    SpriteSpec topHalf = Square({96, 64}, 60, "Assets\\Textures\\flag.png");
    // v counts up from the bottom of the image. The sprite's middle then shows v 0.75, inside the
    // red half; with the whole image it would fall on the border between red and green.
    topHalf.uvMin = {0.0f, 0.5f};
    scene_.Sprite(topHalf);
    DrawFrame();

    EXPECT_EQ(Probe(32, 85), kRed) << "the image's top row at the top";
    EXPECT_EQ(Probe(32, 43), kGreen);
    EXPECT_EQ(Probe(96, 64), kRed) << "the region v 0.5 to 1 is the top half";
}

TEST_F(GlTest, ThirtyThreeTexturesInOneLayerAreAllDrawn) {
    std::vector<Rgba> colours;
    for (int i = 0; i < 33; ++i) {
        // The largest shade is 32 * 7 = 224, so no value wraps and all 33 colours differ. A quad
        // drawn with another tile's texture is caught as well as one left out.
        const auto shade = static_cast<unsigned char>(i * 7);
        colours.push_back({shade, static_cast<unsigned char>(255 - shade), 100, 255});
        WriteImage("Assets/Tiles/tile" + std::to_string(100 + i) + ".png", 1, 1, {colours[i]});
    }
    StartRenderer();
    for (int i = 0; i < 33; ++i) {
        // Eight to a row, 16 pixels apart: tile 32 lands in column 0, row 4, at (8, 72). Squares
        // of side 12 leave gaps of 4 pixels between them.
        const glm::vec2 centre{8.0f + (i % 8) * 16.0f, 8.0f + (i / 8) * 16.0f};
        scene_.Sprite(Square(centre, 12, "Assets\\Tiles\\tile" + std::to_string(100 + i) + ".png"));
    }
    DrawFrame();

    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(Probe(8 + (i % 8) * 16, 8 + (i / 8) * 16), colours[i]) << "texture " << i;
    }
}

TEST_F(GlTest, ThreeThousandQuadsAreAllDrawn) {
    StartRenderer();
    // Squares of 2 by 2 pixels side by side: a quad left out leaves a hole.
    constexpr int kColumns = 60;
    constexpr int kRows = 50;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Quad 61 is in column 1, row 1: its centre is (3, 3) and it covers pixels 2 and 3 both
        // ways. The whole block is 120 by 100 pixels and fits the target.
        scene_.Sprite(Square({1.0f + 2 * (i % kColumns), 1.0f + 2 * (i / kColumns)}, 2));
    }
    DrawFrame();

    std::vector<Rgba> pixels(kSize * kSize);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int drawn = 0;
    // One pixel stands for each quad, the lower left of its four, at the same column and row
    // arithmetic as above.
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int x = 2 * (i % kColumns);
        const int y = 2 * (i / kColumns);
        if (pixels[static_cast<std::size_t>(y * kSize + x)] == Rgba{255, 255, 255, 255}) {
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, kColumns * kRows);
}

TEST_F(GlTest, ReleasingTheEditorFrameBufferTwiceLeavesLiveTexturesIntact) {
    WriteImage("Assets/Textures/blue.png", 1, 1, {kBlue});
    StartRenderer();
    renderer_.ReleaseSharedFrameBuffer();
    // OpenGL may hand out a deleted name again. A second release that still held the old names
    // could then delete a texture that had since received one of them.
    renderer_.ReleaseSharedFrameBuffer();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    scene_.Sprite(Square({64, 64}, 20, "Assets\\Textures\\blue.png"));
    DrawFrame();
    EXPECT_EQ(Probe(64, 64), kBlue);

    // The sides differ, so a swapped width and height would read back as 48.
    renderer_.RecreateSharedFrameBuffer({64, 48});
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, renderer_.EditorFrameBuffer()->names.colour);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 64);
}

TEST_F(GlTest, TheEditorDrawsIntoItsFrameBufferWithRedLinesOverTheWorld) {
    StartRenderer();
    renderer_.RecreateSharedFrameBuffer({kSize, kSize});
    scene_.Sprite(Square({64, 64}, 100, "WHITE", "GREEN"));
    // More end points than the line buffer holds at once.
    for (int i = 0; i < 6000; ++i) {
        renderer_.PushLine(LineQueue::kLineKind, {10, 20}, {120, 20});
    }
    // Pushed last, at a height of its own: it shows only if the lines beyond the first full buffer
    // are drawn too.
    renderer_.PushLine(LineQueue::kLineKind, {10, 100}, {120, 100});
    DrawFrame(true);

    const unsigned editorTarget = renderer_.EditorFrameBuffer()->names.framebuffer;
    EXPECT_EQ(Probe(64, 20, editorTarget), kRed);
    EXPECT_EQ(Probe(64, 100, editorTarget), kRed) << "the line after the first buffer's worth";
    EXPECT_EQ(Probe(64, 64, editorTarget), kGreen);
    // The green square covers 14 to 114 both ways, so this point shows the cleared background,
    // while both line probes lie on the square and prove that lines cover sprites.
    EXPECT_EQ(Probe(120, 120, editorTarget), (Rgba{128, 128, 128, 255})) << "the editor's grey";
}

}  // namespace
}  // namespace kelvane::test
