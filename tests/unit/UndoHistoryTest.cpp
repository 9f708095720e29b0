/*
 * Drives the editor's undo history through real edits and judges it by comparing whole pictures of
 * the world from before and after. Most edits go through RecordEdit, which takes the entities
 * about to be touched and a function that does the edit; a drag over several frames uses Begin and
 * End, or an EditRun fed once per frame. The fixture opens one known scene, and the tests find
 * entities by their position in its list. Further tests cover the limits on steps and bytes, play
 * mode, and claiming a particular free id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "EditorEngineFixture.h"
#include "WorldPicture.h"
#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/FreeIdClaim.h"
#include "editor/ComponentRules.h"
#include "editor/EditRun.h"
#include "editor/EditorCommands.h"
#include "editor/EntityDuplication.h"
#include "editor/EntityFamily.h"
#include "editor/EntityLabels.h"
#include "editor/ViewportPicking.h"
#include "world/EntityDestruction.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

TEST(CreateEntityWithId, TakesThatIdAndLeavesTheOtherFreeIdsInTheirOrder) {
    EcsCore claimed;
    EcsCore untouched;
    for (EcsCore* ecs : {&claimed, &untouched}) {
        for (int i = 0; i < 5; ++i) {
            ecs->CreateEntity();
        }
        ecs->DestroyEntity(0);
    }
    // Ids 0 and 2 are now both free in claimed, and the one asked for is the one freed last.
    // Taking it must leave 0 next in line, just as in untouched, where 2 was alive all along.
    claimed.DestroyEntity(2);
    EXPECT_EQ(CreateEntityWithId(claimed, 2), 2u);
    EXPECT_TRUE(claimed.IsAlive(2));
    EXPECT_EQ(claimed.GetLivingEntityCount(), untouched.GetLivingEntityCount());
    // Every id still to come comes in the same order as if 2 had never gone.
    while (untouched.GetLivingEntityCount() < MAX_ENTITIES) {
        // Compares the two id by id until the world is full, so a free list disturbed anywhere
        // shows at the first id that differs.
        ASSERT_EQ(claimed.CreateEntity(), untouched.CreateEntity());
    }
}

// The world as a picture in which each component's records are in id order:
// an entity put back lands at the end of the arrays, and where a record sits
// there is storage, not part of the scene.
test::WorldPicture Picture(World& world) {
    test::WorldPicture picture(world);
    // Unpacks the tuple of record lists and sorts each one by its entity id, the first of each
    // pair. Without this, an undo that restores the same values in another storage order would
    // compare as different.
    std::apply(
        [](auto&... records) {
            ((std::sort(records.begin(), records.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; })),
             ...);
        },
        picture.records);
    return picture;
}

// An editor-mode engine, stopped, with the scenes fixture's "Everything"
// scene open (camera, player, a slime with a parent link and an emitter, a
// UI entity) and a 10 by 10 tile grid.
class UndoHistoryTest : public test::EditorEngineTest {
public:
    void SetUp() override {
        EditorEngineTest::SetUp();
        // A fatal failure here keeps the test body from running, so the tests can rely on the
        // scene and the parent link checked below.
        ASSERT_EQ(world().currentScene, "Everything");
        world().tileGrid.ConfigureGrid(10, 10, {0.0f, 0.0f}, 32.0f, 32.0f);
        // The hero, listed second, is the slime's parent.
        ASSERT_EQ(world().ecs.GetComponent<ParentChildComponent>(Listed(2)).Parent, Listed(1));
    }

    UndoHistory& history() { return commands_->history; }

    // Looks the entity up by its place in the list at the moment of the call, and throws when the
    // position is past the end. After an edit that adds or removes entities, the same position may
    // name another one.
    Entity Listed(std::size_t position) { return world().gameEntities.at(position); }

    Entity Camera() { return FindCameraEntity(GetEngine()); }

    std::size_t SceneIndex(const std::string& name) {
        const auto& names = world().sceneNames;
        // An unknown name gives the size of the list, which is one past the last valid index.
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                        names.begin());
    }

    // Opening a scene clears the history; the grid is set up again.
    void Reopen() {
        // Goes by way of another scene, so that Everything is opened afresh rather than from
        // itself.
        commands_->OpenScene(SceneIndex("EdgeCases"));
        commands_->OpenScene(SceneIndex("Everything"));
        ASSERT_EQ(world().currentScene, "Everything");
        ASSERT_FALSE(history().CanUndo());
        world().tileGrid.ConfigureGrid(10, 10, {0.0f, 0.0f}, 32.0f, 32.0f);
    }
};

TEST_F(UndoHistoryTest, EveryEditKindUndoesToTheWorldBeforeAndRedoesToTheWorldAfter) {
    using Action = std::function<void(UndoHistoryTest&)>;
    struct Row {
        const char* edit;
        Action prepare;
        Action run;
    };
    // Wraps an edit so that it runs as one recorded step. The touched entities are worked out from
    // the world as it is when the row runs, before the edit changes it; erasing the tile depends
    // on that, as its entity is gone afterwards. The outer lambda copies both functions because it
    // outlives this call.
    const auto record = [](std::function<std::vector<Entity>(UndoHistoryTest&)> touched,
                           std::function<void(UndoHistoryTest&)> edit) -> Action {
        return [=](UndoHistoryTest& t) { t.commands_->RecordEdit(touched(t), [&] { edit(t); }); };
    };
    // For edits that only create: the new entity does not exist yet when the touched list is made,
    // so there is nothing to name.
    const auto none = [](UndoHistoryTest&) { return std::vector<Entity>{}; };
    const auto hero = [](UndoHistoryTest& t) { return std::vector<Entity>{t.Listed(1)}; };
    const auto slime = [](UndoHistoryTest& t) { return std::vector<Entity>{t.Listed(2)}; };
    const auto both = [](UndoHistoryTest& t) {
        return std::vector<Entity>{t.Listed(1), t.Listed(2)};
    };
    // Serves twice: recorded, as the painting row, and bare, as the preparation for the erasing
    // row. Run bare it adds no step, so the erase is still the only one in the history.
    const auto paint = [](UndoHistoryTest& t) {
        const Entity wall = CreateGameEntity(t.world(), EntityType::Wall);
        t.world().tileGrid.SnapToTile(wall, {40.0f, 40.0f});
    };
    // Fills the prepare slot of rows that need no setup, since calling an empty std::function
    // would throw.
    const Action nothing = [](UndoHistoryTest&) {};
    // Each row prepares the world without recording, then makes exactly one step. A row that
    // deletes a parent lists its descendants too, since they go with it and have to come back with
    // it.
    const Row rows[] = {
        {"create a game entity", nothing,
         record(none, [](auto& t) { CreateGameEntity(t.world(), EntityType::Enemy); })},
        {"create a player, who becomes the player", nothing,
         record(none, [](auto& t) { CreateGameEntity(t.world(), EntityType::Player); })},
        {"create a UI entity", nothing,
         record(none, [](auto& t) { CreateUIEntity(t.world(), EntityType::Font); })},
        {"delete a parent from the Hierarchy", nothing,
         record([](auto& t) { return WithDescendants(t.world(), t.Listed(1)); },
                [](auto& t) { DestroyChosenEntity(t.world(), false, t.Listed(1), t.Camera()); })},
        {"delete a UI entity", nothing,
         record([](auto& t) { return std::vector<Entity>{t.world().uiEntities.at(0)}; },
                [](auto& t) {
                    DestroyChosenEntity(t.world(), true, t.world().uiEntities.at(0), t.Camera());
                })},
        {"delete the selection in the viewport", [](auto& t) { t.world().selectedGameEntity = 2; },
         record(slime, [](auto& t) { DeleteSelectedGameEntity(t.world(), t.Camera()); })},
        {"duplicate", [](auto& t) { t.world().selectedGameEntity = 2; },
         record(slime,
                [](auto& t) {
                    DuplicateSelected(t.world(), t.world().gameEntities,
                                      t.world().selectedGameEntity);
                })},
        {"move a group", nothing,
         [](auto& t) {
             const std::vector<Entity> group{t.Listed(1), t.Listed(2)};
             // Begin and End bracket five frames of movement, so the shift of (35, -15) in all is
             // one step, not five.
             t.history().Begin(t.world(), group);
             for (int frame = 0; frame < 5; ++frame) {
                 for (const Entity member : group) {
                     // The type of t is deduced, so the template keyword is needed for
                     // GetComponent<...> to parse as a template call.
                     t.world().ecs.template GetComponent<TransformComponent>(member).Position +=
                         glm::vec2{7.0f, -3.0f};
                 }
             }
             t.history().End(t.world());
         }},
        {"add a component", nothing,
         record(hero,
                [](auto& t) {
                    AddComponentByName(t.world(), t.Listed(1), InteractableComponent::kName);
                })},
        {"erase a component", nothing,
         record(slime,
                [](auto& t) {
                    EraseComponentByName(t.world(), t.Listed(2), ParticleEmitterComponent::kName);
                })},
        {"inspector fields on a group", nothing,
         record(both,
                [](auto& t) {
                    for (const Entity member : {t.Listed(1), t.Listed(2)}) {
                        auto& ecs = t.world().ecs;
                        ecs.template GetComponent<EntityComponent>(member).Name = "Renamed";
                        ecs.template GetComponent<TransformComponent>(member).Rotation = 45.0f;
                    }
                })},
        {"paint a tile", nothing, record(none, paint)},
        {"erase a painted tile", paint,
         record([](auto& t) { return std::vector<Entity>{t.world().gameEntities.back()}; },
                [](auto& t) { DestroyGameEntity(t.world(), t.world().gameEntities.back()); })},
        {"instantiate a prefab", nothing,
         record(none,
                [](auto& t) {
                    InstantiatePrefab(t.world(), "Assets\\Prefabs\\WallPrefab.xml", {64.0f, 0.0f});
                })},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edit);
        // Every row starts from the same scene with an empty history; otherwise the step count
        // below would include earlier rows.
        Reopen();
        row.prepare(*this);
        const auto before = Picture(world());
        row.run(*this);
        ASSERT_EQ(history().Steps(), 1u);
        const auto after = Picture(world());
        // Guards the comparisons that follow: had the edit changed nothing, undo and redo would
        // match without doing any work.
        ASSERT_FALSE(after == before);

        ASSERT_TRUE(history().Undo(world()));
        EXPECT_TRUE(Picture(world()) == before);
        ASSERT_TRUE(history().Redo(world()));
        EXPECT_TRUE(Picture(world()) == after);
        // The second undo works on what redo rebuilt, so it also fails if redo brought the
        // entities back under other ids or lost part of the earlier state.
        ASSERT_TRUE(history().Undo(world()));
        EXPECT_TRUE(Picture(world()) == before);
        EXPECT_FALSE(history().CanUndo());
    }
}

TEST_F(UndoHistoryTest, ASliderDraggedForThirtyFramesIsOneStepHoldingTheValueBeforeTheDrag) {
    const Entity hero = Listed(1);
    // Fetches the component anew on each call. Undo may put a record elsewhere in its array, so a
    // reference kept across it could point to the wrong place.
    auto rotation = [&]() -> float& {
        return world().ecs.GetComponent<TransformComponent>(hero).Rotation;
    };
    const float original = rotation();
    EditRun run;
    // The slider changes the value in the frame it becomes active, and each
    // frame after while it is held; the frame it is let go changes nothing.
    for (int frame = 1; frame <= 31; ++frame) {
        // Captured before the value changes, as the state this frame started from. For the step to
        // undo to the original, the copy from frame 1 has to be the one that is kept.
        std::vector<EntityCopy> frameStart{CaptureEntity(world(), hero)};
        const bool held = frame <= 30;
        if (held) {
            rotation() = original + static_cast<float>(frame);
        }
        // Frames 1 to 30 report the slider as held, which keeps one step growing; frame 31 reports
        // it let go and closes the step. The value then stands at original + 30, which is what
        // redo must give.
        run.Track(history(), world(), std::move(frameStart), held);
    }
    EXPECT_EQ(history().Steps(), 1u);
    EXPECT_FALSE(history().IsOpen());
    ASSERT_TRUE(history().Undo(world()));
    EXPECT_EQ(rotation(), original);
    ASSERT_TRUE(history().Redo(world()));
    EXPECT_EQ(rotation(), original + 30.0f);

    // Two clicks are two steps; a frame that changes nothing makes none.
    for (const float value : {5.0f, 6.0f, 6.0f}) {
        std::vector<EntityCopy> frameStart{CaptureEntity(world(), hero)};
        rotation() = value;
        // Not held, so each change is complete within its own frame: 5 and the first 6 make a step
        // each.
        run.Track(history(), world(), std::move(frameStart), false);
    }
    // One step from the drag, which was undone and redone, plus two from the clicks; the second 6
    // equals the value already there.
    EXPECT_EQ(history().Steps(), 3u);
}

TEST_F(UndoHistoryTest, ADeletedParentComesBackWithItsChildUnderTheirIds) {
    const Entity hero = Listed(1);
    const Entity slime = Listed(2);
    const auto listed = world().gameEntities;
    world().selectedGameEntity = 1;
    // The selection is the hero alone, yet its child is destroyed with it, so the touched list has
    // to hold both for undo to restore the slime as well.
    commands_->RecordEdit(WithDescendants(world(), hero),
                          [&] { DeleteSelectedGameEntity(world(), Camera()); });
    EXPECT_FALSE(world().ecs.IsAlive(hero));
    EXPECT_FALSE(world().ecs.IsAlive(slime));

    commands_->Undo();
    EXPECT_TRUE(IsListedAlive(world(), hero));
    EXPECT_TRUE(IsListedAlive(world(), slime));
    // The link stores the parent's id, so it only holds if the hero returns under the id it had
    // before. The list order and the selected position are checked for the same reason: both refer
    // to entities indirectly.
    EXPECT_EQ(world().ecs.GetComponent<ParentChildComponent>(slime).Parent, hero);
    EXPECT_EQ(world().gameEntities, listed);
    EXPECT_EQ(world().selectedGameEntity, 1u);
}

TEST_F(UndoHistoryTest, TheOldestStepsGoPastTwoHundredAndANewEditClearsRedo) {
    const Entity hero = Listed(1);
    auto x = [&]() -> float& {
        return world().ecs.GetComponent<TransformComponent>(hero).Position.x;
    };
    // Set directly, outside any recorded edit, so this 0 is not a step.
    x() = 0.0f;
    for (int move = 1; move <= 205; ++move) {
        commands_->RecordEdit({hero}, [&] { x() = static_cast<float>(move); });
    }
    EXPECT_EQ(history().Steps(), 200u);
    while (commands_->CanUndo()) {
        commands_->Undo();
    }
    // With 205 moves and room for 200, the steps for moves 1 to 5 are gone. Undoing everything
    // left therefore stops at the value from before move 6, which is 5, and not at 0.
    EXPECT_EQ(x(), 5.0f);
    commands_->Redo();
    EXPECT_EQ(x(), 6.0f);
    EXPECT_TRUE(commands_->CanRedo());
    commands_->RecordEdit({hero}, [&] { x() = -1.0f; });
    EXPECT_FALSE(commands_->CanRedo());
    // The step redone a moment ago plus the new one; the 199 steps that could still have been
    // redone are gone.
    EXPECT_EQ(history().Steps(), 2u);
}

TEST_F(UndoHistoryTest, LargeParticleEmittersKeepTheHistoryUnderItsByteCap) {
    constexpr int kSteps = 80;
    for (int step = 0; step < kSteps; ++step) {
        std::vector<Entity> emitters;
        for (int i = 0; i < 4; ++i) {
            const Entity entity = CreateGameEntity(world(), EntityType::Object);
            ParticleEmitterComponent emitter;
            // Four emitters of 10000 particles make 40000 copied particles per step. The entities
            // are created outside RecordEdit, so only their deletion is a step.
            emitter.Particles.resize(10000);
            world().ecs.AddComponent(entity, std::move(emitter));
            emitters.push_back(entity);
        }
        commands_->RecordEdit(emitters, [&] {
            for (const Entity entity : emitters) {
                DestroyGameEntity(world(), entity);
            }
        });
    }
    EXPECT_LE(history().Bytes(), UndoHistory::kMaxBytes);
    // The lower bound shows that old steps are dropped only as far as needed, instead of the
    // history being emptied when it reaches the cap.
    EXPECT_GT(history().Bytes(), UndoHistory::kMaxBytes / 2);
    // 80 steps are well below the limit of 200, so a smaller count here can only come from the
    // byte cap.
    EXPECT_LT(history().Steps(), static_cast<std::size_t>(kSteps));
    commands_->Undo();
    // The undone deletion puts its entities back at the end of the list, so the last one is an
    // emitter. Its particle count shows that the newest step was kept whole.
    const Entity restored = world().gameEntities.back();
    EXPECT_EQ(world().ecs.GetComponent<ParticleEmitterComponent>(restored).Particles.size(),
              10000u);
}

TEST_F(UndoHistoryTest, TheHistorySurvivesPlayAndStopAndNothingIsUndoneWhilePlaying) {
    const auto before = Picture(world());
    commands_->RecordEdit({}, [&] { CreateGameEntity(world(), EntityType::Enemy); });
    const auto after = Picture(world());

    commands_->Play();
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    // The commands refuse to undo during play, while the history itself still holds its step and
    // says so two checks below.
    EXPECT_FALSE(commands_->CanUndo());
    commands_->Undo();
    EXPECT_EQ(history().Steps(), 1u);
    EXPECT_TRUE(history().CanUndo());
    commands_->RecordEdit({}, [&] { CreateGameEntity(world(), EntityType::Enemy); });
    // An edit made during play adds no step. Stop then brings back the world from before Play, so
    // what that edit did is gone as well and the recorded step still fits the world.
    EXPECT_EQ(history().Steps(), 1u);
    commands_->Stop();

    EXPECT_TRUE(Picture(world()) == after);
    commands_->Undo();
    EXPECT_TRUE(Picture(world()) == before);
    commands_->Redo();
    EXPECT_TRUE(Picture(world()) == after);
}

}  // namespace
