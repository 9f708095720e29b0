/*
 * Tests the editor's animator, from cutting a sheet into cells to a saved clip playing in the
 * game. Set cuts the sheet into a grid, Pick and PushAll turn cells into frames, and a frame is
 * held twice: in the timeline that the preview plays and in the saved list, with its row mirrored,
 * for the file. SaveAnimation writes the saved list and registers it in the animation library,
 * where AnimationSystem finds it. Messages go to a shared console, so the fixtures clear it before
 * a test starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorEngineFixture.h"
#include "ecs/components/Components.h"
#include "editor/Animator.h"
#include "editor/AnimatorNames.h"
#include "editor/ConsoleData.h"
#include "systems/presentation/AnimationSystem.h"
#include "world/AnimationFile.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

bool Logged(const std::string& text) {
    // This matches text anywhere in the console, including what an earlier step left there, so the
    // loops below clear the console before they look for a message.
    return Console().Text().find(text) != std::string::npos;
}

bool SameCell(const UVFrame& a, const UVFrame& b) {
    return a.uvMin == b.uvMin && a.uvMax == b.uvMax;
}

std::size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// A sheet cut into rows by columns cells, ready to pick from.
Animator CutSheet(int rows, int columns) {
    Animator animator;
    animator.open = true;
    animator.rows = rows;
    animator.columns = columns;
    // Set is checked with EXPECT, since a Google Test ASSERT returns without a value and cannot be
    // used in a function that returns an Animator.
    EXPECT_TRUE(animator.Set());
    return animator;
}

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override { Console().Clear(); }
};

TEST_F(AnimatorTest, PushAllTakesEveryCellLastRowFirstAndSavesItWithTheRowMirrored) {
    Animator animator = CutSheet(2, 3);
    animator.PushAll();
    ASSERT_EQ(animator.timeline.size(), 6u);
    ASSERT_EQ(animator.saved.size(), 6u);
    // With two rows, the saved row is 1 minus the shown row. The timeline starts at the last row
    // with grid[1][0], whose saved partner is grid[0][0], and ends at grid[0][2], saved as
    // grid[1][2].
    const UVGrid& grid = animator.sheetGrid;
    EXPECT_TRUE(SameCell(animator.timeline[0], grid[1][0]));
    EXPECT_TRUE(SameCell(animator.saved[0], grid[0][0]));
    EXPECT_TRUE(SameCell(animator.timeline[5], grid[0][2]));
    EXPECT_TRUE(SameCell(animator.saved[5], grid[1][2]));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(animator.timeline[i].duration, 0.5f);
        EXPECT_EQ(animator.saved[i].duration, 0.5f);
    }
}

TEST_F(AnimatorTest, RowsAndColumnsMustBeOneTo64BeforeTheSheetIsCut) {
    struct Case {
        int rows, columns;
        bool cut;
        const char* message;
    };
    const Case cases[] = {
        {-3, 2, false, "Invalid rows or columns input!"},
        {2, 0, false, "Invalid rows or columns input!"},
        {65, 1, false, "at most 64"},
        {1, 100, false, "at most 64"},
        {64, 64, true, "Rows and Column set!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " by " + std::to_string(c.columns));
        Console().Clear();
        // The animator begins with one row of two cells and two frames, so a refused Set can be
        // recognised: the grid still has 1 row and the timeline 2 frames. The accepted 64 by 64
        // cut gives 64 rows and drops the old frames.
        Animator animator = CutSheet(1, 2);
        animator.PushAll();
        animator.rows = c.rows;
        animator.columns = c.columns;
        animator.KeepCountsNonNegative();
        EXPECT_GE(animator.rows, 0) << "a negative count shows 0 at once";
        EXPECT_EQ(animator.Set(), c.cut);
        EXPECT_TRUE(Logged(c.message)) << Console().Text();
        EXPECT_EQ(animator.sheetGrid.size(), c.cut ? 64u : 1u);
        EXPECT_EQ(animator.timeline.size(), c.cut ? 0u : 2u) << "a refused Set keeps the frames";
    }
}

TEST_F(AnimatorTest, TimerForAllRetimesEveryFrameOnlyWhenThereAreFrames) {
    Animator animator = CutSheet(1, 3);
    animator.timerForAll = 1.0f;
    animator.ApplyTimerForAll();
    // The applied timer stays at 0.5 because the timeline is empty. The frames picked next
    // nevertheless get 1.0, so Pick goes by timerForAll and not by the applied value.
    EXPECT_EQ(animator.appliedTimer, 0.5f) << "nothing to retime";
    animator.Pick(0, 0);
    animator.Pick(0, 1);
    EXPECT_EQ(animator.timeline[1].duration, 1.0f) << "new frames take the timer";

    // Frame 0 gets a duration of its own first, which shows that retiming replaces single edits
    // too. The 9.0 is cut to 4.0 before it reaches both lists.
    animator.EditFrame(0);
    animator.SetEditedDuration(2.0f);
    animator.timerForAll = 9.0f;
    animator.ApplyTimerForAll();
    EXPECT_EQ(animator.timerForAll, 4.0f) << "durations stay within 0 to 4";
    for (const auto* frames : {&animator.timeline, &animator.saved}) {
        EXPECT_EQ((*frames)[0].duration, 4.0f);
        EXPECT_EQ((*frames)[1].duration, 4.0f);
    }
}

TEST_F(AnimatorTest, DeletingFrameTwoOfFourMovesTheLaterFramesUp) {
    Animator animator = CutSheet(1, 4);
    animator.PushAll();
    const auto before = animator.saved;
    animator.EditFrame(1);
    animator.DeleteEditedFrame();
    ASSERT_EQ(animator.timeline.size(), 3u);
    ASSERT_EQ(animator.saved.size(), 3u);
    EXPECT_TRUE(SameCell(animator.saved[0], before[0]));
    EXPECT_TRUE(SameCell(animator.saved[1], before[2]));
    EXPECT_TRUE(SameCell(animator.saved[2], before[3]));
    EXPECT_FALSE(animator.frameEditOpen);
}

TEST_F(AnimatorTest, FrameEditAndThePreviewLetGoOfFramesThatAreGone) {
    Animator animator = CutSheet(1, 4);
    animator.PushAll();
    animator.SetPlaying(true);
    // 200 steps of 1/60 s are about 3.3 s, while four frames of 0.5 s last 2 s, so the preview has
    // looped once and stands part of the way through its second round.
    for (int step = 0; step < 200; ++step) {
        animator.AdvancePreview(1.0f / 60.0f);
    }
    ASSERT_GT(animator.previewIndex, 0u);
    animator.EditFrame(3);
    animator.ClearFrames();
    EXPECT_FALSE(animator.frameEditOpen);
    EXPECT_EQ(animator.previewIndex, 0u);
    // With the frames gone there is nothing left to edit or show; these three calls must cope with
    // that and leave the timeline empty.
    animator.SetEditedDuration(1.0f);
    animator.DeleteEditedFrame();
    animator.AdvancePreview(1.0f);
    EXPECT_TRUE(animator.timeline.empty());
    EXPECT_TRUE(Logged("Cleared all selected animated sprites for the current entity."));
}

TEST_F(AnimatorTest, ThePreviewShowsEachFrameForItsDurationThenWraps) {
    Animator animator = CutSheet(1, 2);
    animator.PushAll();
    animator.EditFrame(1);
    animator.SetEditedDuration(0.25f);
    animator.SetPlaying(true);
    EXPECT_EQ(animator.previewTimer, 0.5f);
    std::vector<std::size_t> shown;
    // Frame 0 lasts 0.5 s and frame 1 lasts 0.25 s. In steps of 0.25 s the preview stays on 0,
    // moves to 1 when the 0.5 s are used up, wraps to 0 after another 0.25 s, and then stays there
    // halfway through frame 0.
    for (int step = 0; step < 4; ++step) {
        animator.AdvancePreview(0.25f);
        shown.push_back(animator.previewIndex);
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 0, 0}));
    EXPECT_EQ(animator.previewUvMin, animator.timeline[0].uvMin);
}

TEST_F(AnimatorTest, CloseEmptiesTheWorkAndTheSheetShowsNoCellsUntilSetAgain) {
    Animator animator = CutSheet(2, 2);
    animator.sheetPath = "Assets\\Textures\\sheet.png";
    animator.tagIndex = 3;
    animator.customState = true;
    animator.customStateName = "Spin";
    animator.previewSize = {1.5f, 1.5f};
    animator.PushAll();
    animator.EditFrame(2);
    animator.Close();

    EXPECT_FALSE(animator.open);
    EXPECT_EQ(animator.sheetPath, "WHITE");
    EXPECT_EQ(animator.rows, 0);
    EXPECT_TRUE(animator.sheetGrid.empty());
    EXPECT_TRUE(animator.timeline.empty());
    EXPECT_TRUE(animator.saved.empty());
    EXPECT_FALSE(animator.customState);
    EXPECT_EQ(animator.customStateName, "");
    EXPECT_FALSE(animator.frameEditOpen);
    EXPECT_EQ(animator.tagIndex, 3u) << "the tag is kept";
    EXPECT_EQ(animator.previewSize, glm::vec2(1.5f, 1.5f));
    EXPECT_TRUE(animator.gridSet) << "set once, kept for the run";

    animator.open = true;
    animator.Pick(0, 0);
    // The grid is empty after Close, so both ways of adding frames find no cell, although gridSet
    // is still true.
    animator.PushAll();
    EXPECT_TRUE(animator.timeline.empty()) << "no cells to pick before the next Set";
}

TEST(AnimatorNames, StatesAndTagsAreListedInTheirOrder) {
    const auto& states = AnimatorStateNames();
    // The animator keeps its state and tag as indices into these lists, so a name moved within
    // them would change what an index means.
    ASSERT_EQ(states.size(), 87u);
    EXPECT_EQ(states[20], "DeathRight");
    EXPECT_EQ(states[21], "PMState1");
    EXPECT_EQ(states[41], "TornadoStyle");
    EXPECT_EQ(states[46], "LeftBowStyleP1");
    EXPECT_EQ(states[81], "DownStaffStyleP3");
    EXPECT_EQ(states[86], "PlayerWinScreen");
    const auto& tags = AnimatorTagNames();
    ASSERT_EQ(tags.size(), 12u);
    EXPECT_EQ(tags.front(), "None");
    EXPECT_EQ(tags.back(), "EnemyProjectile");
}

class EditorAnimatorSaveTest : public test::EditorEngineTest {
protected:
    void SetUp() override {
        EditorEngineTest::SetUp();
        Console().Clear();
    }

    static AnimationLibrary& Library() {
        return GetEngine().world.ecs.GetSystem<AnimationSystem>()->Library();
    }

    // Three cells of a 1 by 3 sheet, shown 0.1, 0.25 and 0.5 s, for an
    // enemy's "MoveLeft".
    static Animator EnemyMoveLeft() {
        Animator animator = CutSheet(1, 3);
        animator.sheetPath = "Assets\\Textures\\sheet.png";
        animator.PushAll();
        const float durations[] = {0.1f, 0.25f, 0.5f};
        for (std::size_t i = 0; i < 3; ++i) {
            animator.EditFrame(i);
            animator.SetEditedDuration(durations[i]);
        }
        animator.tagIndex = IndexOf(AnimatorTagNames(), "Enemy");
        animator.stateIndex = IndexOf(AnimatorStateNames(), "MoveLeft");
        return animator;
    }
};

TEST_F(EditorAnimatorSaveTest, NothingIsSavedWithoutFramesATagOrAPlainStateName) {
    struct Case {
        const char* name;
        void (*spoil)(Animator&);
        const char* message;
    };
    const Case cases[] = {
        {"no frames", [](Animator& a) { a.ClearFrames(); }, "Nothing loaded into Animation"},
        {"tag None", [](Animator& a) { a.tagIndex = 0; },
         "Please choose an entity tag for this animation data."},
        {"path as state",
         [](Animator& a) {
             a.customState = true;
             a.customStateName = "../x";
         },
         "is not a plain name"},
        {"empty state",
         [](Animator& a) {
             a.customState = true;
             a.customStateName.clear();
         },
         "is not a plain name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Console().Clear();
        Animator animator = EnemyMoveLeft();
        // Each row starts from a complete animation and spoils one thing, so the refusal can be
        // put down to that.
        c.spoil(animator);
        EXPECT_FALSE(SaveAnimation(animator, Library()));
        EXPECT_TRUE(Logged(c.message)) << Console().Text();
        EXPECT_FALSE(Logged("Sprite Animation saved!"));
    }
    EXPECT_FALSE(std::filesystem::exists("Assets/Animation")) << "no file was written";
}

TEST_F(EditorAnimatorSaveTest, ASavedAnimationIsFoundAtOnceAndPlaysItsFramesInTheGame) {
    const Animator animator = EnemyMoveLeft();
    ASSERT_TRUE(SaveAnimation(animator, Library()));
    EXPECT_TRUE(Logged("Sprite Animation saved!"));
    const std::string path = "Assets/Animation/Enemy_MoveLeft.xml";

    // The game's reader gets back what was saved.
    AnimationClip expected{EntityType::Enemy, "MoveLeft", "Assets\\Textures\\sheet.png", {}};
    // The expected frames come from the saved list and not the timeline, since the saved rows are
    // the ones the file holds.
    for (const UVFrame& frame : animator.saved) {
        expected.frames.push_back({frame.uvMin, frame.uvMax, frame.duration});
    }
    EXPECT_EQ(LoadAnimationFile(path), expected);
    // A second, empty library reads the folder by itself, so the clip is found there through the
    // file and not through the registration done by SaveAnimation.
    AnimationLibrary atStartUp;
    atStartUp.LoadFolder("Assets/Animation");
    ASSERT_NE(atStartUp.Find(EntityType::Enemy, "MoveLeft"), nullptr);

    // Registered without a restart, under its name and its file's key.
    const auto* clip = Library().Find(EntityType::Enemy, "MoveLeft");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames, expected.frames);
    EXPECT_EQ(Library().Find(EntityType::Enemy, "Assets\\Animation\\Enemy_MoveLeft.xml"), clip);
    EXPECT_EQ(Library().Find(EntityType::Player, "Assets\\Animation\\Enemy_MoveLeft.xml"), nullptr);

    // An enemy asked to move left shows each frame for its duration.
    World& world = GetEngine().world;
    const Entity enemy = CreateGameEntity(world, EntityType::Enemy);
    world.ecs.AddComponent(enemy, RenderComponent{});
    world.ecs.AddComponent(enemy, TextureComponent{});
    world.ecs.AddComponent(enemy, AnimationComponent{});
    // The texture path is checked right after Publish, with no Update between, so the change has
    // to take effect during the call.
    Publish(AnimationChange{enemy, "MoveLeft"});
    EXPECT_EQ(world.ecs.GetComponent<TextureComponent>(enemy).TexturePath,
              "Assets\\Textures\\sheet.png");
    // The frame shown at each fixed step over a little more than one loop.
    const float step = world.clock.fixedDeltaTime;
    std::vector<std::size_t> shown;
    // The three durations add up to 0.85 s, so one second of steps passes the end of the loop. The
    // corner is read before Update, which makes the first sample the frame set by the event.
    for (int i = 0; i < static_cast<int>(1.0f / step); ++i) {
        const glm::vec2 corner = world.ecs.GetComponent<RenderComponent>(enemy).Point1;
        for (std::size_t k = 0; k < 3; ++k) {
            // The three cells of a one-row sheet lie at different places, so Point1 tells which
            // frame is showing.
            if (corner == expected.frames[k].Point1) {
                shown.push_back(k);
            }
        }
        world.ecs.GetSystem<AnimationSystem>()->Update();
    }
    // A corner that matches no saved frame adds nothing to the list, so a shorter list means that
    // something else was shown.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(1.0f / step)) << "only saved frames show";
    std::size_t from = 0;
    // The samples are cut into runs of equal frame numbers. A run's length times the step is the
    // time shown, and the tolerance of 1.5 steps allows for a frame changing only at a step.
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(shown[from], k);
        std::size_t to = from;
        while (to < shown.size() && shown[to] == k) {
            ++to;
        }
        const float seconds = static_cast<float>(to - from) * step;
        EXPECT_NEAR(seconds, expected.frames[k].Duration, 1.5f * step) << "frame " << k;
        from = to;
    }
    EXPECT_EQ(shown.back(), 0u) << "and then it loops";

    ASSERT_TRUE(SaveAnimation(animator, Library()));
    EXPECT_TRUE(Logged("Enemy_MoveLeft.xml was overwritten."));
}

}  // namespace
