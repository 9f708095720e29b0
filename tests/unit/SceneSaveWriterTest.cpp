/*
 * Changes a live world, saves it as a scene, opens that scene and checks what came back. Each test
 * edits the world left by SetUp, calls SaveAndReload and then finds its entity again by its place
 * in the lists. Scenes are written below the working directory, so the fixture moves into a
 * scratch folder for the length of a test. Beside the plain round trip, the cases cover data whose
 * component is absent, numbers that cannot be read back and links to entities that are not saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "ScratchDir.h"
#include "TestPaths.h"
#include "WorldPicture.h"
#include "core/Engine.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

// A headless engine in a copy of the scenes fixture, with Everything open:
// what the scene writer writes is read back by the game's own loader.
class SceneSaveWriterTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(test::TestDataFolder() / "scenes", scratch_.Path(),
                              std::filesystem::copy_options::recursive);
        // Has to be read before the directory changes, because TearDown returns to it.
        previous_ = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(scratch_.Path());
        // The event tables live outside the engine. They are emptied before it is built, since a
        // later reset would also drop subscriptions the new engine had made.
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.editor = true;
        options.frames = 0;
        GetEngine().Init(options);
        GetEngine().Start(0.0);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the scene.
        ASSERT_TRUE(scenes().ChangeScene("Everything"));
    }

    // The engine goes first, while its tables and folder still exist. The working directory is
    // restored before scratch_ is destroyed along with the fixture object.
    void TearDown() override {
        EngineInstance().reset();
        ResetAllEventTables();
        platform::ChangeWorkingDirectory(previous_);
    }

    World& world() { return GetEngine().world; }
    SceneManager& scenes() { return GetEngine().sceneManager; }

    // Saves the world as a new scene and opens it.
    void SaveAndReload() {
        ASSERT_TRUE(scenes().SaveScene("RoundTrip"));
        // Opening the scene replaces the world's entities, so references and ids taken before this
        // call must not be used after it.
        ASSERT_TRUE(scenes().ChangeScene("RoundTrip"));
    }

    // Finds the entity a test created last, also after a reload, because saving keeps the order of
    // the list.
    Entity LastGameEntity() { return world().gameEntities.back(); }

    test::ScratchDir scratch_;
    std::filesystem::path previous_;
};

TEST_F(SceneSaveWriterTest, AWrittenSceneReadsBackToTheSameRecordsAndLists) {
    const test::WorldPicture before(world());
    SaveAndReload();
    const test::WorldPicture after(world());
    EXPECT_TRUE(after.records == before.records);
    EXPECT_EQ(after.gameEntities, before.gameEntities);
    EXPECT_EQ(after.uiEntities, before.uiEntities);
    EXPECT_EQ(after.entityTypes, before.entityTypes);
    EXPECT_EQ(after.uiButtons, before.uiButtons);
}

TEST_F(SceneSaveWriterTest, KeepsWhatTheLoaderReadsFromElementsWithoutTheirComponent) {
    // A button known by its animation name only.
    const Entity button = CreateUIEntity(world(), EntityType::UIObject);
    world().uiButtons.push_back(button);
    const std::size_t buttons = world().uiButtons.size();
    // A collider whose pivot came from a transform without a rotation.
    const Entity body = CreateGameEntity(world(), EntityType::Wall);
    ColliderComponent collider;
    collider.Box.Pivot = {12.5f, -4.0f};
    world().ecs.AddComponent(body, collider);
    // With the transform gone, the pivot can return only through what the writer stores for the
    // collider.
    world().ecs.RemoveComponent<TransformComponent>(body);

    SaveAndReload();
    ASSERT_EQ(world().uiButtons.size(), buttons);
    const Entity reloadedButton = world().uiEntities.back();
    EXPECT_EQ(world().uiButtons.back(), reloadedButton);
    EXPECT_FALSE(world().ecs.HasComponent<AnimationComponent>(reloadedButton));
    const Entity reloadedBody = LastGameEntity();
    EXPECT_FALSE(world().ecs.HasComponent<TransformComponent>(reloadedBody));
    EXPECT_EQ(world().ecs.GetComponent<ColliderComponent>(reloadedBody).Box.Pivot,
              glm::vec2(12.5f, -4.0f));
}

TEST_F(SceneSaveWriterTest, NumbersThatDoNotReadBackAreWrittenAsZero) {
    const Entity wall = CreateGameEntity(world(), EntityType::Wall);
    auto& transform = world().ecs.GetComponent<TransformComponent>(wall);
    // The first value is the smallest positive float, far below the normal range, and it is
    // expected to come back as plain zero just like the infinity.
    transform.Position = {std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
    transform.Rotation = std::numeric_limits<float>::quiet_NaN();
    transform.Scale = {-std::numeric_limits<float>::infinity(), 3.0f};

    SaveAndReload();
    const auto& reloaded = world().ecs.GetComponent<TransformComponent>(LastGameEntity());
    EXPECT_EQ(reloaded.Position, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(reloaded.Rotation, 0.0f);
    // Each number is replaced on its own: the infinite x becomes 0 while the finite 3 beside it
    // survives.
    EXPECT_EQ(reloaded.Scale, glm::vec2(0.0f, 3.0f));
}

TEST_F(SceneSaveWriterTest, ALinkToAnEntityOutsideTheFileIsLeftOut) {
    const Entity child = CreateGameEntity(world(), EntityType::Object);
    // A parent that is not listed, so not written.
    const Entity stray = world().ecs.CreateEntity();
    world().ecs.AddComponent(child, ParentChildComponent{stray, {3.0f, 0.0f}, false});

    SaveAndReload();
    const auto& link = world().ecs.GetComponent<ParentChildComponent>(LastGameEntity());
    EXPECT_EQ(link.Parent, kNoEntity);
    // Only the parent is dropped; the component and its offset are still written.
    EXPECT_EQ(link.Offset, glm::vec2(3.0f, 0.0f));
}

}  // namespace
