/*
 * Feeds contradictory but mostly readable data files to the loaders and checks both the value they
 * settle on and the message they log. Each test writes its files to a scratch folder, starts
 * capturing the log, loads, and then searches the captured text. Loaders that take paths relative
 * to the game's root run with the scratch folder as the working directory. Several tests also look
 * for messages that must not appear, so that correct data isn't reported. Maps are the stricter
 * case: one that contradicts itself is refused with an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "ScratchDir.h"
#include "WorkingDirectory.h"
#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"
#include "format/GameScript.h"
#include "input/ActionRegistry.h"
#include "input/GamepadBindings.h"
#include "input/PlaybackManager.h"
#include "scene/AnimationStateCheck.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextParseException.h"
#include "world/AnimationLibrary.h"
#include "world/EntityFactory.h"
#include "world/EntityLoader.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Files that read but do not make sense together: each still loads, and the
// log says what is wrong and where, so that a designer can find it.

TEST(InconsistentDataTest, AGamepadThresholdThatIsNoFractionIsToldAndTheDefaultUsed) {
    const test::ScratchDir scratch;
    // Read from the defaults instead of being written out, so the test still holds when the
    // default changes.
    const float fallback = DefaultGamepadBindings().threshold;
    struct Case {
        const char* threshold;
        float used;
        bool told;
    };
    // The range leaves out both ends, so "0" and "1" fall back like "-0.5". "nan" needs its own
    // row because each ordered comparison with it is false, so a test such as "below 0 or above 1"
    // would let it through.
    for (const Case& row :
         {Case{"0.3", 0.3f, false}, Case{"inf", fallback, true}, Case{"nan", fallback, true},
          Case{"0", fallback, true}, Case{"1", fallback, true}, Case{"-0.5", fallback, true},
          Case{"abc", fallback, true}}) {
        const auto path =
            scratch.Write("GamepadBindings.xml",
                          std::string("<GamepadBindings Threshold=\"") + row.threshold + "\"/>");
        // A fresh capture for each row, opened before the load. The message is searched for in the
        // good row as well, where it must be missing.
        const test::LogCapture log;
        EXPECT_FLOAT_EQ(LoadGamepadBindings(path.string()).threshold, row.used) << row.threshold;
        EXPECT_EQ(log.Holds(path.string() + ": Threshold '" + row.threshold + "'"), row.told)
            << row.threshold << ": " << log.Text();
    }
}

TEST(InconsistentDataTest, AReplayWithFramesOutOfOrderOrUnknownActionsIsTold) {
    const test::ScratchDir scratch;
    // Frame2 lies before Frame1 in time, 0.25 after 0.5, and Frame3 uses a name that no action
    // has. The times are otherwise valid, so each message has one cause.
    const auto path = scratch.Write("Odd.xml", R"(<Odd>
  <FrameSize Value="3"/>
  <Frame1 Time="0.500" Action="PlayerDash"/>
  <Frame2 Time="0.250" Action="PlayerAttack"/>
  <Frame3 Time="0.750" Action="PlayerFly"/>
  <EndTimer Value="1"/>
</Odd>)");
    ActionRegistry registry;
    PlaybackManager player(registry);
    player.SetPlaybackEnabled(true);
    player.SetPlaybackMode(PlaybackManager::Playing);
    const test::LogCapture log;
    player.LoadRecording(path.string());
    EXPECT_TRUE(log.Holds(path.string() + ": Frame2 at 0.25 s comes after a frame at 0.5 s"))
        << log.Text();
    EXPECT_TRUE(log.Holds(path.string() + ": Frame3 names 'PlayerFly', which is no action"))
        << log.Text();
}

TEST(InconsistentDataTest, AScriptListingASceneTwiceOrACutsceneWithoutAFileIsTold) {
    const test::ScratchDir scratch;
    scratch.Write("Game/GameScript.xml", R"(<GameScript>
  <CurrentScene Name="Clearing"/>
  <ScriptCount Value="2"/>
  <Scripts>
    <ScriptIndex1 Name="Clearing" Index="3"/>
    <ScriptIndex2 Name="Clearing" Index="7"/>
  </Scripts>
</GameScript>)");
    scratch.Write("Game/CutsceneIntroScript.xml", R"(<CutsceneIntroScript>
  <ScriptCount Value="2"/>
  <Scripts>
    <ScriptIndex1 Name="Clearing"/>
    <ScriptIndex2 Name="Vanished"/>
  </Scripts>
</CutsceneIntroScript>)");
    scratch.Write("Scenes/Clearing.xml", "<Clearing><Entities TotalCount=\"0\"/></Clearing>");
    const test::WorkingDirectory inRoot(scratch.Path());
    const test::LogCapture log;
    // The later listing wins: "Clearing" is given index 3 and then 7, and 7 is kept.
    EXPECT_EQ(ReadGameScript().indices.at("Clearing"), 7u);
    // The cutscene without a file stays in the order; it is reported, not dropped.
    EXPECT_EQ(ReadCutsceneOrder().size(), 2u);
    EXPECT_TRUE(log.Holds("Game/GameScript.xml: scene 'Clearing' is listed again at ScriptIndex2"))
        << log.Text();
    EXPECT_TRUE(
        log.Holds("Game/CutsceneIntroScript.xml: ScriptIndex2 names the cutscene "
                  "'Vanished', which has no file"))
        << log.Text();
    // "Clearing" does have a scene file, so the check must not report each cutscene alike.
    EXPECT_FALSE(log.Holds("'Clearing', which has no file")) << log.Text();
}

// Elements a scene, prefab or map shares: two with one number, and a sheet
// that is not there (the white texture is no file and is not told).
TEST(InconsistentDataTest, AnEntityNumberGivenTwiceOrASheetThatIsNoFileIsTold) {
    const test::ScratchDir scratch;
    // The content is no real image. That is enough here, because the check asks only whether the
    // file exists. The scene names it with backslashes, and it must be found all the same.
    scratch.Write("Assets/Tiles/real.png", "x");
    const auto path = scratch.Write("Scenes/Odd.xml", R"(<Odd>
  <Entities TotalCount="3"/>
  <Entity0><Texture><TexturePath Name="Assets\Tiles\real.png"/></Texture></Entity0>
  <Entity1><Texture><TexturePath Name="WHITE"/></Texture></Entity1>
  <Entity1><Texture><TexturePath Name="Assets\Tiles\real.png"/></Texture></Entity1>
  <Entity2><Texture><TexturePath Name="Assets\Tiles\gone.png"/></Texture></Entity2>
</Odd>)");
    const test::WorkingDirectory inRoot(scratch.Path());
    World world;
    RegisterAllComponents(world.ecs);
    TextDeserializer reader;
    // Done before the capture starts, so the text holds only what loading the entities reports.
    reader.LoadFile("Scenes/Odd.xml");
    const test::LogCapture log;
    // There are four elements but three numbers, 0 to 2, and the number given twice makes one
    // entity, so three are loaded.
    EXPECT_EQ(LoadEntities(world, reader, "Odd", ReadTotalCount(reader, "Odd"), LoadMode::Scene)
                  .entities.size(),
              3u);
    EXPECT_TRUE(log.Holds("Entity1 appears more than once in file 'Scenes/Odd.xml'")) << log.Text();
    EXPECT_TRUE(
        log.Holds("Entity2 in file 'Scenes/Odd.xml' draws with the texture "
                  "'Assets\\Tiles\\gone.png', which is no file"))
        << log.Text();
    EXPECT_FALSE(log.Holds("real.png', which")) << log.Text();
    EXPECT_FALSE(log.Holds("'WHITE'")) << log.Text();
}

// A state that names no animation is a tag or a resting state on purpose,
// or a mistyped name: only the last is told, once for each file and name.
TEST(InconsistentDataTest, AnAnimationStateThatIsNoClipNorTagIsToldOnce) {
    World world;
    RegisterAllComponents(world.ecs);
    AnimationLibrary library;
    ASSERT_TRUE(library.Add({EntityType::Player, "IdleDown", "", {AnimationFrame{.Duration = 1}}}));
    // The order fixes the ids in the message: a fresh world counts from 0, so the first "IdelDown"
    // is entity 2. The fourth entity repeats the same name from the same file and must add no
    // second message.
    for (const char* state : {"IdleDown", "Hidden", "IdelDown", "IdelDown"}) {
        const Entity entity = CreateGameEntity(world, EntityType::Player);
        AnimationComponent animation;
        animation.AnimationState = state;
        world.ecs.AddComponent(entity, animation);
    }
    const test::LogCapture log;
    WarnOfUnknownAnimationStates(world, library, [](Entity) { return "Scenes/Odd.xml"; });
    const std::string told =
        "AnimationState 'IdelDown' of entity 2 in file 'Scenes/Odd.xml' "
        "names no animation of type Player";
    EXPECT_TRUE(log.Holds(told)) << log.Text();
    // The first and the last occurrence are the same, so the phrase occurs once. The check above
    // has already made sure that it occurs at all.
    EXPECT_EQ(log.Text().find("names no animation"), log.Text().rfind("names no animation"));
    EXPECT_FALSE(log.Holds("'Hidden'")) << log.Text();
}

// Only a missing map is a level without one; a map that is there must
// describe one grid, and a cell outside it is left out.
TEST(InconsistentDataTest, AMapIsReadWholeOrRefusedAndACellOutsideItsGridIsLeftOut) {
    // Builds a map whose bounds and tile size never change: 64 by 32 with tiles of 32, which makes
    // 2 by 1 cells. Only the stated size, the stated count and the second entity's cell vary, so a
    // row can contradict the fixed part in one place.
    const auto map = [](const std::string& size, int count, int secondCell) {
        return "<Room><Entities TotalCount=\"" + std::to_string(count) + "\"/>" + size +
               R"(<TileXY TileX="32" TileY="32"/>
<GridMin GridMinX="0" GridMinY="-32"/><GridMax GridMaxX="64" GridMaxY="0"/>
<Entity0><EntityIndexOnGrid Index="0"/><EntityType><Type Value="Wall"/></EntityType></Entity0>
<Entity1><EntityIndexOnGrid Index=")" +
               std::to_string(secondCell) +
               R"("/><EntityType><Type Value="Wall"/></EntityType></Entity1></Room>)";
    };
    const std::string twoByOne = R"(<MapSize Width="2" Height="1"/>)";
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        bool loads;
        const char* told;
        std::size_t cells = 0;
    };
    // A cell index of 5 in a grid of two loses that entity alone, leaving one cell. A count of 3
    // or a width of 3 contradicts the grid itself, and the whole map is refused. The row named
    // "empty" holds a space, since an empty text would mean that no file is written.
    for (const Case& row : {
             Case{"whole", map(twoByOne, 2, 1), true, "", 2},
             Case{"cell outside", map(twoByOne, 2, 5), true, "EntityIndexOnGrid 5 in file", 1},
             Case{"missing", "", false, ""},
             Case{"more cells than the size", map(twoByOne, 3, 1), false, "TotalCount 3"},
             Case{"size against bounds", map(R"(<MapSize Width="3" Height="1"/>)", 2, 1), false,
                  "MapSize 3 by 1 in file 'MapData/Room.xml' disagrees"},
             Case{"cut short", map(twoByOne, 2, 1).substr(0, 120), false, "Unable to parse"},
             Case{"empty", " ", false, "No document element"},
         }) {
        // A new folder for each row; with a shared one the "missing" row would find the map of the
        // row before it.
        const test::ScratchDir scratch;
        if (!row.text.empty()) {
            scratch.Write("MapData/Room.xml", row.text);
        }
        const test::WorkingDirectory inRoot(scratch.Path());
        World world;
        RegisterAllComponents(world.ecs);
        const test::LogCapture log;
        std::string refused;
        bool loaded = false;
        // A missing map makes the loader return false, while a broken one makes it throw. Both
        // leave loaded false, so the exception's text is kept to tell them apart.
        try {
            loaded = world.gameMap.LoadMapData("Room");
        } catch (const TextParseException& broken) {
            refused = broken.what();
        }
        EXPECT_EQ(loaded, row.loads) << row.name << ": " << refused;
        // A refused map must leave nothing behind, neither cells nor entities; those rows expect
        // the default of 0.
        EXPECT_EQ(world.gameMap.Cells().size(), row.cells) << row.name;
        EXPECT_EQ(world.gameEntities.size(), row.cells) << row.name;
        const std::string said = refused + log.Text();
        // An empty expected text is found in any string, so the rows without a message pass here.
        EXPECT_NE(said.find(row.told), std::string::npos) << row.name << ": " << said;
        // A refusal of a map that exists has to come as an exception naming its file. The missing
        // map is exempt, as it is a normal case.
        if (!row.loads && !row.text.empty()) {
            EXPECT_NE(refused.find("MapData/Room.xml"), std::string::npos) << row.name;
        }
    }
}

}  // namespace
}  // namespace kelvane
