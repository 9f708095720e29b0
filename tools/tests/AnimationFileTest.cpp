/*
 * Checks that an animation manifest survives the way from text to the engine: it is parsed against
 * a sprite sheet, turned into XML, saved and read back through TextDeserializer. A second test
 * feeds in faulty manifests and expects a SourceError with a telling message. Both work on small
 * files written to a ScratchDir.
 */
#include <gtest/gtest.h>

#include "AnimationManifest.h"
#include "ScratchDir.h"
#include "serialization/TextDeserializer.h"

namespace kelvane::content {
namespace {

// Two 4 x 4 cells side by side. The frames' rows fill only a corner of their cells, yet the UVs
// checked below span the whole cell's art.
constexpr const char* kSheet = R"(output Assets/Spritesheets/Hero.png
scale 1
cell 4 4
pad 2
columns 2
palette
r #ff0000
end
frame A
r
end
frame B
.r
end
)";

TEST(AnimationFile, TheEngineReadsWhatTheManifestDescribes) {
    test::ScratchDir folder;
    folder.Write("sprites/hero.txt", kSheet);
    // Sheet and manifest lie in sibling folders, so '../sprites/hero.txt' has to be resolved from
    // the manifest's own folder.
    const auto manifest =
        folder.Write("animations/hero.txt",
                     "sprites ../sprites/hero.txt\nentity Player\nanim MoveLeft 0.1 A B:0.25 A\n");
    const std::vector<Animation> animations = ParseAnimationManifest(SourceText::Load(manifest));
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0].folder, "Assets/Animation/Player");
    const auto file = folder.Write("Player_MoveLeft.xml", AnimationXml(animations[0]));

    TextDeserializer reader;
    reader.LoadFile(file.string());
    reader.EnterChild("Player_MoveLeft");
    std::string text;
    reader.EnterChild("EntityType");
    reader.ReadString("Name", text);
    EXPECT_EQ(text, "Player");
    // EnterChild moves the reader downwards, so each new branch needs a reset and a fresh walk
    // from the root element.
    reader.Reset();
    reader.EnterChild("Player_MoveLeft");
    reader.EnterChild("Spritesheet");
    reader.ReadString("Path", text);
    EXPECT_EQ(text, "Assets\\Spritesheets\\Hero.png");
    reader.Reset();
    reader.EnterChild("Player_MoveLeft");
    reader.EnterChild("SpriteCount");
    std::uint64_t count = 0;
    reader.ReadUnsigned("TotalCount", count);
    EXPECT_EQ(count, 3u);
    reader.Reset();
    reader.EnterChild("Player_MoveLeft");
    reader.EnterChild("SpriteFrames");
    // Frames count from 1, so index 2 is B, whose ':0.25' overrides the 0.1 seconds given for the
    // whole animation.
    reader.EnterIndexedChild("Frame", 2);
    glm::vec2 low, high;
    float duration = 0;
    reader.ReadVec2("Point1", low);
    reader.ReadVec2("Point2", high);
    reader.ReadFloat("Duration", duration);
    // Frame B is the second cell of a 16 x 8 sheet (8-texel cells).
    EXPECT_FLOAT_EQ(low.x, 10.5f / 16);
    // Cell B covers x 8 to 16 and its art 10 to 14; half a texel off each side gives 10.5 and
    // 13.5.
    EXPECT_FLOAT_EQ(high.x, 13.5f / 16);
    // V runs upwards while rows run down: the art's rows 2 to 6 shrink to 2.5 and 5.5, and the
    // lower point comes from 5.5.
    EXPECT_FLOAT_EQ(low.y, 1 - 5.5f / 8);
    EXPECT_FLOAT_EQ(high.y, 1 - 2.5f / 8);
    EXPECT_FLOAT_EQ(duration, 0.25f);
}

TEST(AnimationFile, RejectsWhatTheGameCouldNotUse) {
    test::ScratchDir folder;
    folder.Write("hero.txt", kSheet);
    const std::pair<std::string, std::string> cases[] = {
        {"sprites hero.txt\nentity Hero\n", "'Hero' is not an entity type"},
        {"sprites hero.txt\nentity Player\nanim Idle 0.1 C\n", "no frame 'C'"},
        {"sprites hero.txt\nentity Player\nanim Idle 0 A\n", "positive duration"},
        {"entity Player\nanim Idle 0.1 A\n", "must come before 'anim'"},
    };
    for (const auto& [text, message] : cases) {
        const auto manifest = folder.Write("manifest.txt", text);
        try {
            ParseAnimationManifest(SourceText::Load(manifest));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace kelvane::content
