/*
 * Tests sprite animation in two parts: the animation system stepping sprites through their frames,
 * and the XML files and library that supply the clips. The system tests add a made-up clip to the
 * library, ask for it by event, step the system and read the frame back from the texture
 * coordinates in the render component. At the default frame time a frame lasts seven steps, which
 * is why the step counts below are multiples of 7. The file tests write to scratch folders or read
 * the shipped animations.
 */
#include "ScratchDir.h"
#include "SimulationFixture.h"
#include "TestPaths.h"
#include "serialization/TextParseException.h"
#include "systems/presentation/AnimationSystem.h"
#include "world/AnimationFile.h"

namespace kelvane::test {
namespace {

// Frame k of every test clip shows the cell (k, k)-(k + 1, k + 1), so the
// texture coordinates tell which frame is on screen.
AnimationClip Clip(int type, const std::string& name, int frames, float duration = 0.1f) {
    AnimationClip clip{type, name, "Assets\\Textures\\" + name + ".png", {}};
    for (int k = 0; k < frames; ++k) {
        const float cell = static_cast<float>(k);
        clip.frames.push_back({{cell, cell}, {cell + 1.0f, cell + 1.0f}, duration});
    }
    return clip;
}

class AnimationTest : public SimulationTest {
protected:
    static AnimationSystem& Animations() { return *Ecs().GetSystem<AnimationSystem>(); }
    static void Step() { Animations().Update(); }

    // The order matters: the clip must be in the library and the render component on the entity
    // before the request is published, since a request for an unknown clip or without a render
    // component shows nothing.
    static Entity MakeSprite(const std::string& name, int frames, int type = EntityType::Enemy) {
        Animations().Library().Add(Clip(type, name, frames));
        const Entity sprite = MakeEntity(type);
        Ecs().AddComponent(sprite, RenderComponent{});
        Ecs().AddComponent(sprite, TextureComponent{});
        Ecs().AddComponent(sprite, AnimationComponent{});
        Publish(AnimationChange{sprite, name});
        return sprite;
    }

    static int ShownFrame(Entity sprite) {
        const RenderComponent& render = Get<RenderComponent>(sprite);
        // Blank sprites have both corners at zero. Frame 0 can't be mistaken for that, because its
        // second corner is (1, 1).
        if (render.Point1 == glm::vec2(0.0f, 0.0f) && render.Point2 == glm::vec2(0.0f, 0.0f)) {
            return -1;  // blank
        }
        return static_cast<int>(render.Point1.x);
    }

    // The frame shown after each step, for `steps` steps.
    static std::vector<int> Play(Entity sprite, int steps) {
        // A step updates the whole system, so playing one sprite also moves the others that exist.
        // The tests with two sprites depend on this.
        std::vector<int> shown;
        for (int i = 0; i < steps; ++i) {
            Step();
            shown.push_back(ShownFrame(sprite));
        }
        return shown;
    }
};

TEST_F(AnimationTest, ALoopShowsEachFrameForSevenStepsAndMarksEveryWrap) {
    const Entity sprite = MakeSprite("Loop", 3);
    EXPECT_EQ(ShownFrame(sprite), 0);
    EXPECT_EQ(Get<TextureComponent>(sprite).TexturePath, "Assets\\Textures\\Loop.png");
    // 0.1 s takes 7 steps of 1/60 s to bring the timer to 0 or below.
    std::vector<int> expected;
    // Division comes before the remainder: steps 1 to 6 give frame 0, step 7 gives 1, step 14
    // gives 2, and step 21 gives 3 % 3 = 0, the wrap.
    for (int step = 1; step <= 35; ++step) {
        expected.push_back(step / 7 % 3);
    }
    // The expected list is checked in three stretches, because Ended has to be looked at before
    // the wrap, right on it at step 21, and after later frames have advanced.
    EXPECT_EQ(Play(sprite, 14), std::vector<int>(expected.begin(), expected.begin() + 14));
    EXPECT_FALSE(Get<AnimationComponent>(sprite).Ended);
    EXPECT_EQ(Play(sprite, 7), std::vector<int>(expected.begin() + 14, expected.begin() + 21));
    EXPECT_TRUE(Get<AnimationComponent>(sprite).Ended) << "set on the wrap";
    EXPECT_EQ(Play(sprite, 14), std::vector<int>(expected.begin() + 21, expected.end()));
    EXPECT_FALSE(Get<AnimationComponent>(sprite).Ended) << "cleared when a frame advances";
}

TEST_F(AnimationTest, PlayOnceStopsOnTheLastFrameUntilAskedForAgain) {
    const Entity sprite = MakeSprite("Once", 3);
    Get<AnimationComponent>(sprite).PlayOnce = true;
    // Three frames of seven steps bring the clip exactly to the point where a loop would wrap.
    Play(sprite, 21);
    const AnimationComponent& animation = Get<AnimationComponent>(sprite);
    EXPECT_TRUE(animation.Ended);
    EXPECT_TRUE(animation.Stopped);
    // The index has already gone back to 0 while the picture still shows frame 2, so the two
    // differ on purpose once a clip has stopped.
    EXPECT_EQ(animation.FrameIndex, 0u);
    EXPECT_EQ(Play(sprite, 30), std::vector<int>(30, 2)) << "the last frame stays";

    Publish(AnimationChange{sprite, "Once"});
    EXPECT_FALSE(Get<AnimationComponent>(sprite).Stopped);
    EXPECT_FALSE(Get<AnimationComponent>(sprite).Ended);
    EXPECT_EQ(ShownFrame(sprite), 2) << "asking again does not restart the frame";
    // Seven steps take the index from 0 to 1, so the picture jumps from frame 2 straight to frame
    // 1 without showing frame 0.
    EXPECT_EQ(Play(sprite, 7).back(), 1) << "it goes on from index 0";
}

TEST_F(AnimationTest, ReverseShowsEveryFrameOncePerLoopBackwards) {
    const Entity sprite = MakeSprite("Backwards", 4);
    Get<AnimationComponent>(sprite).Reverse = true;
    std::vector<int> shown;
    // Records one value for each frame time, so eight rounds cover the four frames twice. The
    // result fits an index that counts up while the picture is taken from the far end: index 1 of
    // 4 shows frame 2, and index 0 shows frame 3.
    for (int frame = 0; frame < 8; ++frame) {
        shown.push_back(Play(sprite, 7).back());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 3, 2, 1, 0, 3}));
}

TEST_F(AnimationTest, BlankHidesTheSpriteWhileTheFramesRunOn) {
    const Entity sprite = MakeSprite("Hidden", 3);
    Get<AnimationComponent>(sprite).Blank = true;
    EXPECT_EQ(Play(sprite, 7).back(), -1);
    EXPECT_EQ(Get<AnimationComponent>(sprite).FrameIndex, 1u);
    // Makes 21 steps in all, a full loop of three frames, so Ended is set although nothing was
    // visible.
    Play(sprite, 14);
    EXPECT_EQ(ShownFrame(sprite), -1);
    EXPECT_TRUE(Get<AnimationComponent>(sprite).Ended);
}

TEST_F(AnimationTest, PauseMenuSpritesMoveOnlyWhenStepped) {
    const Entity menu = MakeSprite("Panel", 3, EntityType::PauseMenu);
    // Thirty steps would advance any other sprite four times, but this one stays on frame 0.
    EXPECT_EQ(Play(menu, 30), std::vector<int>(30, 0));

    std::vector<int> shown;
    // Here 1 moves forwards and 0 backwards. The fifth request, the first one backwards, still
    // shows frame 2 because the index moves only after the frame is shown. At both ends the index
    // stays where it is instead of wrapping.
    for (const int direction : {1, 1, 1, 1, 0, 0, 0, 0}) {
        Publish(ForceAnimationUpdate{menu, direction});
        shown.push_back(ShownFrame(menu));
    }
    // Each step shows the current frame, then moves the index within the list.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 2, 1, 0, 0}));
}

TEST_F(AnimationTest, HaltEndsTheWholeStepAtThatEntity) {
    // The halted sprite is made first and has to be visited first. If the other came before it,
    // that one would already have advanced when the step ends.
    const Entity halted = MakeSprite("Halted", 3);
    const Entity later = MakeSprite("Later", 3);
    Get<AnimationComponent>(halted).Halt = true;
    Play(later, 7);
    EXPECT_EQ(Get<AnimationComponent>(later).FrameIndex, 0u);
    EXPECT_EQ(Get<AnimationComponent>(halted).FrameIndex, 0u);
}

TEST_F(AnimationTest, DestroyAtEndRemovesTheEntityAndEndsTheStep) {
    const Entity spark = MakeSprite("Spark", 2);
    const Entity later = MakeSprite("Glow", 2);
    Get<AnimationComponent>(spark).DestroyAtEnd = true;
    // After seven steps both sprites are on their second and last frame, so nothing has ended yet.
    Play(later, 7);
    EXPECT_TRUE(Ecs().IsAlive(spark));
    Play(later, 7);
    EXPECT_FALSE(Ecs().IsAlive(spark));
    EXPECT_FALSE(IsListed(GetEngine().world.gameEntities, spark));
    // In the fourteenth step the spark wraps and is destroyed, which ends the step before the
    // other sprite has its turn. That one has had 13 steps and is still on index 1.
    EXPECT_EQ(Get<AnimationComponent>(later).FrameIndex, 1u) << "later entities wait a step";
}

TEST_F(AnimationTest, UnknownNamesAndStaleIndicesAreRefusedSafely) {
    const Entity sprite = MakeSprite("Known", 3);
    // Set by hand so that the check below can tell whether the refused request cleared it.
    Get<AnimationComponent>(sprite).Stopped = true;
    Publish(AnimationChange{sprite, "Unknown"});
    EXPECT_EQ(Get<AnimationComponent>(sprite).AnimationState, "Known");
    EXPECT_FALSE(Get<AnimationComponent>(sprite).Stopped) << "the request still resumes";
    Publish(ForceAnimationUpdate{sprite, 1});
    EXPECT_EQ(Get<AnimationComponent>(sprite).FrameIndex, 0u) << "no PauseMenu row for it";

    // An index carried over from a longer animation wraps instead of reading
    // past the end.
    Get<AnimationComponent>(sprite).FrameIndex = 40;
    // The next index would be 41, and 41 % 3 is 2, but the index goes to 0. Being out of range is
    // handled like the end of a loop, so Ended is set as well.
    Play(sprite, 7);
    EXPECT_EQ(Get<AnimationComponent>(sprite).FrameIndex, 0u);
    EXPECT_TRUE(Get<AnimationComponent>(sprite).Ended);

    const Entity bare = MakeEntity(EntityType::Enemy);
    Publish(AnimationChange{bare, "Known"});  // no render record: nothing to do
}

// A raw string, so the backslashes in the path are plain characters. TotalCount has to match the
// number of Frame elements, which the test for a missing frame makes use of.
constexpr const char* kFileText = R"(<PlayerIdle>
  <EntityType Name="Player"/>
  <AnimationState Name="IdleLeft"/>
  <Spritesheet Path="Assets\Textures\Player.png"/>
  <SpriteCount TotalCount="2"/>
  <SpriteFrames>
    <Frame1 Point1="0 0.5" Point2="0.25 1" Duration="0.2"/>
    <Frame2 Point1="0.25 0.5" Point2="0.5 1" Duration="0.15"/>
  </SpriteFrames>
</PlayerIdle>
)";

TEST(AnimationFileTest, ReadsTheLayoutAndWritesItBackExactly) {
    const ScratchDir dir;
    const AnimationClip clip = LoadAnimationFile(dir.Write("PlayerIdle.xml", kFileText));
    EXPECT_EQ(clip.entityType, EntityType::Player);
    EXPECT_EQ(clip.name, "IdleLeft");
    EXPECT_EQ(clip.sheetPath, "Assets\\Textures\\Player.png");
    ASSERT_EQ(clip.frames.size(), 2u);
    EXPECT_EQ(clip.frames[1], (AnimationFrame{{0.25f, 0.5f}, {0.5f, 1.0f}, 0.15f}));

    const std::string copy = (dir.Path() / "Player_IdleLeft.xml").string();
    // Saving and loading again must give an equal clip, so the numbers have to survive being
    // written as text without any loss.
    ASSERT_TRUE(SaveAnimationFile(copy, clip));
    EXPECT_EQ(LoadAnimationFile(copy), clip);
    // The folder doesn't exist, and saving reports that as false instead of creating it or
    // throwing.
    EXPECT_FALSE(SaveAnimationFile((dir.Path() / "missing" / "x.xml").string(), clip));
}

TEST(AnimationFileTest, AMissingFrameIsAParseError) {
    const ScratchDir dir;
    std::string text = kFileText;
    // Replaces the 14 characters of TotalCount="2", so the file promises three frames but holds
    // two.
    text.replace(text.find("TotalCount=\"2\""), 14, "TotalCount=\"3\"");
    const std::string path = dir.Write("PlayerIdle.xml", text);
    EXPECT_THROW(LoadAnimationFile(path), TextParseException);
}

TEST_F(AnimationTest, TheLastFileInWalkOrderWinsAndEmptyOnesAreSkipped) {
    const ScratchDir dir;
    std::filesystem::create_directories(dir.Path() / "a");
    // The upper-case B is deliberate. In plain character order it would come before a and the
    // first sheet would win, but the test expects B to be walked last.
    std::filesystem::create_directories(dir.Path() / "B");
    AnimationClip first = Clip(EntityType::Player, "IdleLeft", 2);
    AnimationClip second = first;
    second.sheetPath = "Assets\\Textures\\Second.png";
    ASSERT_TRUE(SaveAnimationFile((dir.Path() / "a" / "PlayerIdle.xml").string(), first));
    ASSERT_TRUE(SaveAnimationFile((dir.Path() / "B" / "PlayerIdle.xml").string(), second));
    ASSERT_TRUE(SaveAnimationFile((dir.Path() / "B" / "Empty.xml").string(),
                                  Clip(EntityType::Player, "Empty", 0)));
    dir.Write("notes.txt", "not an animation");

    AnimationLibrary library;
    library.LoadFolder(dir.Path());
    // Three XML files lead to one entry: the two with the same type and name share a place, and
    // the one without frames is left out.
    EXPECT_EQ(library.Size(), 1u);
    ASSERT_NE(library.Find(EntityType::Player, "IdleLeft"), nullptr);
    EXPECT_EQ(library.Find(EntityType::Player, "IdleLeft")->sheetPath, second.sheetPath);
    EXPECT_EQ(library.Find(EntityType::Enemy, "IdleLeft"), nullptr);

    // Loading a folder that doesn't exist keeps what the library already holds.
    library.LoadFolder(dir.Path() / "absent");
    EXPECT_EQ(library.Size(), 1u);
}

TEST(AnimationFileTest, EveryShippedAnimationLoadsWithFrames) {
    const std::filesystem::path folder = test::SourceFolder() / "Assets" / "Animation";
    std::size_t files = 0;
    for (const auto& path : platform::ListDirectory(folder, true)) {
        files += path.extension() == ".xml" ? 1 : 0;
    }
    // Without this check an empty folder would pass, as 0 files match 0 animations.
    ASSERT_GT(files, 0u);
    AnimationLibrary library;
    library.LoadFolder(folder);
    // Equal numbers also mean that no two shipped files share a type and name, since the later one
    // would replace the earlier.
    EXPECT_EQ(library.Size(), files) << "one animation per file, none refused";
}

}  // namespace
}  // namespace kelvane::test
