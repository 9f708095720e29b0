/*
 * Checks how entities are read from scene and preset files: what the loader does with missing or
 * odd elements, how it refuses broken files, and whether written entities read back equal. The
 * fixture shares one engine for the suite and adds no reset of its own, so a test loads the scene
 * it needs, empties the world, or compares against the state it found. The last tests need no
 * engine and cover which names and paths taken from data may be used for files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "HeadlessEngineTest.h"
#include "ecs/components/Components.h"
#include "format/EntityWriter.h"
#include "format/PlainName.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextParseException.h"
#include "serialization/TextSerializer.h"
#include "world/EntityFactory.h"
#include "world/EntityLoader.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

class SceneLoadingTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() { StartEngine("scenes"); }

    static EcsCore& Ecs() { return GetEngine().world.ecs; }

    // Gives null for a component the entity lacks, so a test can check that the loader left it
    // out. The pointer leads into the live component storage and must not be kept over a scene
    // change or a reload.
    template <typename Component>
    static const Component* Find(Entity entity) {
        return Ecs().HasComponent<Component>(entity) ? &Ecs().GetComponent<Component>(entity)
                                                     : nullptr;
    }
};

TEST_F(SceneLoadingTest, LoaderRulesForEachElement) {
    // Entity ids follow the order of loading, starting at 0, so the numbers below name the
    // elements of this file.
    GetEngine().sceneManager.ChangeScene("EdgeCases");
    Engine& engine = GetEngine();

    EXPECT_EQ(Find<TransformComponent>(0), nullptr) << "a transform without Rotation is not added";
    EXPECT_EQ(Find<EntityComponent>(0), nullptr);
    EXPECT_EQ(engine.world.entityTypes.at(0), EntityType::Player) << "untyped entities map to 0";

    ASSERT_NE(Find<ColliderComponent>(1), nullptr);
    EXPECT_EQ(Find<ColliderComponent>(1)->Box.Pivot, glm::vec2(100, 200))
        << "a collider sits on its entity, not on its Pivot values";
    EXPECT_EQ(Find<EntityComponent>(1)->CurrentState, EntityState::Inactive);
    EXPECT_EQ(Find<EntityComponent>(1)->Type, EntityType::None) << "unknown type names give 20";

    EXPECT_EQ(Find<InteractableComponent>(2), nullptr) << "no Health, no interactable";
    ASSERT_NE(Find<ParentChildComponent>(2), nullptr);
    // The component itself is still added; only its parent is left unset.
    EXPECT_EQ(Find<ParentChildComponent>(2)->Parent, kNoEntity) << "a negative parent id";

    ASSERT_NE(Find<ParticleEmitterComponent>(3), nullptr);
    const auto& particles = Find<ParticleEmitterComponent>(3)->Particles;
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].Lifetime, 1.0f) << "particles are numbered from 1";
    EXPECT_EQ(particles[1].Lifetime, 2.0f);
    EXPECT_EQ(Find<RigidBodyComponent>(3)->Mass, 1.0f) << "a mass of 0 is refused";

    EXPECT_EQ(engine.world.gameMap.breakableWalls, std::vector<Entity>{4});
    EXPECT_EQ(Find<EnemyCombatComponent>(4)->EnemyType, EnemyKind::Other);
    EXPECT_EQ(Find<PlayerCombatComponent>(4)->Weapon, WeaponKind::Sword);

    EXPECT_EQ(engine.world.uiEntities, std::vector<Entity>{5});
    EXPECT_EQ(engine.world.entityTypes.at(5), EntityType::UIObject);

    ASSERT_EQ(engine.world.gameEntities.size(), 6u) << "five from the file and the camera";
    EXPECT_EQ(engine.world.entityTypes.at(engine.world.gameEntities.back()), EntityType::Camera)
        << "a scene without a camera gets one";
    // This is a position in the list of game entities, not an entity id: place 5 is the camera at
    // the end, while entity 5 is the UI object above.
    EXPECT_EQ(engine.world.selectedGameEntity, 5u);
}

TEST_F(SceneLoadingTest, AnEmptyEntityListCreatesNothing) {
    // Emptied first so that the final count speaks for this load alone. The loader is called
    // directly, without the scene manager, so no camera is added and the count stays 0.
    Ecs().DestroyAllEntities();
    TextDeserializer reader;
    reader.LoadFile("Scenes/Zero.xml");
    EXPECT_TRUE(LoadEntities(GetEngine().world, reader, "Zero", ReadTotalCount(reader, "Zero"),
                             LoadMode::Scene)
                    .entities.empty());
    EXPECT_EQ(Ecs().GetLivingEntityCount(), 0u);
}

// Every component record of every live entity, for comparing two worlds.
template <typename... Components>
struct WorldSnapshot {
    // One row for each live entity, with an empty optional for a component it lacks, so a lost
    // component shows up as a difference just as a changed value does.
    std::vector<std::tuple<std::optional<Components>...>> entities;

    static WorldSnapshot Take(EcsCore& ecs) {
        WorldSnapshot snapshot;
        // Going through the ids in rising order keeps the rows in a fixed order, so two snapshots
        // can be compared row by row.
        for (Entity e = 0; e < MAX_ENTITIES; ++e) {
            if (ecs.IsAlive(e)) {
                // Expands to one optional for each component type. The components are copied, so
                // the snapshot stays valid after the entities are destroyed.
                snapshot.entities.emplace_back((ecs.HasComponent<Components>(e)
                                                    ? std::optional(ecs.GetComponent<Components>(e))
                                                    : std::nullopt)...);
            }
        }
        return snapshot;
    }
};

TEST_F(SceneLoadingTest, ColliderAndAttackBoxesAreBuiltWhenLoaded) {
    GetEngine().sceneManager.ChangeScene("Everything");
    // Size 32 scaled by (1.5, 2) around the entity's position, then turned 30 degrees.
    const BoundingBox& box = Find<ColliderComponent>(1)->Box;
    EXPECT_TRUE(box.BoundingBoxSetup);
    EXPECT_EQ(box.Pivot, glm::vec2(100.5f, -200.25f));
    // 32 times 1.5 is 48 and 32 times 2 is 64. The minimum and maximum describe the box before it
    // is turned; only the corners take in the rotation.
    EXPECT_EQ(box.Max_Position - box.Min_Position, glm::vec2(48, 64));
    ASSERT_EQ(box.Corners.size(), 4u);
    // Corner 2 lies at (24, 32) from the centre before the turn. Turned by 30 degrees it comes to
    // about (4.78, 39.71), which the two checks below work out term by term.
    const glm::vec2 turned = box.Corners[2].Position - box.Pivot;
    EXPECT_NEAR(turned.x, 24.0f * 0.8660254f - 32.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(turned.y, 24.0f * 0.5f + 32.0f * 0.8660254f, 1e-3f);

    // The attack box stands on the Pivot values read.
    const BoundingBox& attack = Find<PlayerCombatComponent>(1)->AttackBox;
    EXPECT_TRUE(attack.BoundingBoxSetup);
    // A box of 16 by 16 around (4, 6), nowhere near the entity at (100.5, -200.25): unlike the
    // collider, it does not take the entity's position.
    EXPECT_EQ(attack.Min_Position, glm::vec2(-4, -2));
    EXPECT_EQ(attack.Max_Position, glm::vec2(12, 14));
}

using FullSnapshot = Rebind<WorldSnapshot, ComponentTypes>;

TEST_F(SceneLoadingTest, WritingAndReadingAgainGivesEqualRecords) {
    GetEngine().sceneManager.ChangeScene("Everything");
    const FullSnapshot loaded = FullSnapshot::Take(Ecs());
    // The ids written below are 0 to 3, so the scene must have exactly these four entities.
    ASSERT_EQ(loaded.entities.size(), 4u);

    const fs::path file = fs::temp_directory_path() / "kelvane-round-trip.xml";
    std::vector<Entity> all = {0, 1, 2, 3};
    TextSerializer writer;
    WriteEntities(writer, Ecs(), "Everything", all);
    ASSERT_TRUE(writer.Save(file.string()));

    // The world is emptied so that whatever the second snapshot finds can only have come from the
    // written file.
    Ecs().DestroyAllEntities();
    TextDeserializer reader;
    reader.LoadFile(file.string());
    LoadEntities(GetEngine().world, reader, "Everything", ReadTotalCount(reader, "Everything"),
                 LoadMode::Scene);
    const FullSnapshot reloaded = FullSnapshot::Take(Ecs());
    // Stops the test on a different count, because the loop uses one index for both lists.
    ASSERT_EQ(reloaded.entities.size(), loaded.entities.size());
    for (std::size_t i = 0; i < loaded.entities.size(); ++i) {
        EXPECT_TRUE(loaded.entities[i] == reloaded.entities[i]) << "Entity" << i;
    }
    fs::remove(file);
}

// A scene that must be refused, with a part of the error text it has to give. The text is searched
// for and not compared whole, since the message also names the file.
struct BadScene {
    const char* scene;
    const char* message;
};

TEST_F(SceneLoadingTest, BrokenScenesAreRefusedWithTheirFileAndElement) {
    const BadScene cases[] = {
        {"Short", "Missing element 'Entity2' in element 'Short'"},
        {"Negative", "Negative value '-5' for attribute 'TotalCount'"},
        {"Huge", "Entity count 20000 in file 'Scenes/Huge.xml'"},
        {"MissingAttribute", "Missing attribute 'Y' for element 'Position'"},
    };
    // The whole file is read before the open scene is torn down.
    const auto living = Ecs().GetLivingEntityCount();
    for (const BadScene& bad : cases) {
        try {
            GetEngine().sceneManager.ChangeScene(bad.scene);
            // Reached only when nothing was thrown. It marks the failure without leaving the loop,
            // so the remaining scenes are still tried.
            ADD_FAILURE() << bad.scene << " was accepted";
        } catch (const TextParseException& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(std::string("Scenes/") + bad.scene + ".xml"),
                      std::string::npos)
                << error.what();
        }
        // Checked after each case, so a scene that destroyed or added entities before failing is
        // named in the output.
        EXPECT_EQ(Ecs().GetLivingEntityCount(), living) << bad.scene << " changed the world";
    }
}

TEST_F(SceneLoadingTest, AMalformedSceneStopsTheProgramNamingTheFile) {
    // The statement runs in a child process, since XML that cannot be parsed ends the program with
    // code 3, where the broken scenes above throw an exception.
    EXPECT_EXIT(
        {
            dup2(fileno(stderr), fileno(stdout));
            GetEngine().sceneManager.ChangeScene("Malformed");
        },
        testing::ExitedWithCode(3), "Unable to parse XML file 'Scenes/Malformed.xml:");
}

TEST_F(SceneLoadingTest, AFileThatBreaksHalfwayLeavesNothingOfItself) {
    Engine& engine = GetEngine();
    engine.sceneManager.ChangeScene("Everything");
    // The world is held by reference, so the checks after the failed load see its live state,
    // while the lists below are copies from before it.
    const World& world = engine.world;
    const std::vector<Entity> game = world.gameEntities;
    const std::vector<Entity> ui = world.uiEntities;
    const std::uint32_t living = world.ecs.GetLivingEntityCount();
    const Entity player = world.ecs.GetPlayer();
    const std::vector<Entity> buttons = world.uiButtons;

    // The load fails after it has begun, so whatever it had already created must be taken back out
    // of the lists, the entity count, the player and the buttons.
    EXPECT_THROW(engine.uiPresets.LoadUIPreset("BrokenHalfway", false), TextParseException);
    EXPECT_EQ(world.gameEntities, game);
    EXPECT_EQ(world.uiEntities, ui);
    EXPECT_EQ(world.ecs.GetLivingEntityCount(), living);
    // A newly created player takes over as the player, so undoing a load must also bring the
    // earlier one back.
    EXPECT_EQ(world.ecs.GetPlayer(), player);
    EXPECT_EQ(world.uiButtons, buttons);
}

TEST(PlainNameTest, OnlyPlainNamesBecomeFileNames) {
    for (const char* name : {"FORESTSTAGE", "_x", "Level-2", "a1"}) {
        EXPECT_TRUE(IsPlainName(name)) << name;
    }
    // A digit is refused only at the start, as "a1" above shows. The last name consists of allowed
    // letters and fails by its length alone.
    for (const char* name : {"", "../x", "a/b", "a\\b", "1abc", "Big Wall", "x.xml",
                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
        EXPECT_FALSE(IsPlainName(name)) << name;
    }
    // The space is dropped and "Prefab" added, which turns a display name that is not plain itself
    // into one that is.
    EXPECT_EQ(PrefabNameOf("Big Wall"), "BigWallPrefab");
    EXPECT_EQ(PrefabNameOfKey("Assets\\Prefabs\\WallPrefab.xml"), "WallPrefab");
    // Only the folder written with backslashes is cut off. With forward slashes just the extension
    // goes, and the slashes that remain keep the result from being a plain name.
    EXPECT_EQ(PrefabNameOfKey("Assets/Prefabs/WallPrefab.xml"), "Assets/Prefabs/WallPrefab");
}

TEST(PlainNameTest, PathsFromDataFilesStayUnderAssets) {
    // Either kind of slash may separate the parts, and spaces and "&" are allowed within them.
    for (const char* path : {"Assets/Audio/Music/Forest.wav", "Assets\\Font\\Custom_Small.png",
                             "Assets/SFX/Mob Maybe/MobHurt.wav", "Assets/SFX/Melee/Jump&Hit.wav"}) {
        EXPECT_TRUE(IsPlainAssetPath(path)) << path;
    }
    // Besides other roots and steps upwards, this covers the bare folder with and without its
    // slash, an empty part, a "." part and a colon. The last path shows that "Assets" must match
    // in case.
    for (const char* path : {"", "Assets", "Assets/", "/etc/passwd", "Config/EngineConfig.xml",
                             "Assets/../Config/x.xml", "Assets\\..\\..\\x.wav", "Assets//x.wav",
                             "Assets/./x.wav", "Assets/a:b.wav", "assets/x.wav"}) {
        EXPECT_FALSE(IsPlainAssetPath(path)) << path;
    }
}

}  // namespace
}  // namespace kelvane
