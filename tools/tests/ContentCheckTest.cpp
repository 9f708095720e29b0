/*
 * Tests the content checks by spoiling a scratch copy of the game's content and looking at what
 * they report. A case edits, adds or removes files in the copy, then the fixture loads the whole
 * tree from disk, runs the checks in a fixed order and collects the error lines. Cases mostly look
 * at the first error, so both the order of the checks and a clean starting copy matter. Tests that
 * try several faults take a new copy between them, or an earlier fault would still be there. The
 * last test needs no game content and compares two small folders directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Checks.h"
#include "Image.h"
#include "Regeneration.h"
#include "ScratchDir.h"
#include "Synth.h"

namespace kelvane::content {
namespace {

// The committed content is the fixture: the validate test keeps it clean, so
// each case below breaks exactly one thing and expects exactly that finding.
class ContentCheck : public ::testing::Test {
protected:
    // gtest calls this before each test, so a test starts on a clean copy and calls Fresh itself
    // only between faults.
    void SetUp() override { Fresh(); }

    // A new copy of the committed content.
    void Fresh() {
        // The new directory is made before the assignment destroys the old one, so for a moment
        // both exist.
        folder_ = std::make_unique<test::ScratchDir>();
        const std::filesystem::path source = KELVANE_SOURCE_DIR;
        // Only these folders reach the copy, so a check that reads another one needs it added
        // here. copy() throws on failure, which fails the test instead of leaving a partial tree
        // to be checked.
        for (const char* folder : {"Config", "Game", "Scenes", "MapData", "Assets", "GridData"}) {
            std::filesystem::copy(source / folder, folder_->Path() / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }

    // Loads one XML file of the copy, lets the change work on its root element and writes it back.
    // A failed ASSERT leaves only this function, not the calling test. A wrong element or
    // attribute name inside a change is silent, because pugixml ignores edits to null nodes; it
    // shows up later as a missing error.
    void Edit(const std::string& relative, const std::function<void(pugi::xml_node)>& change) {
        pugi::xml_document document;
        const auto path = folder_->Path() / relative;
        ASSERT_TRUE(document.load_file(path.c_str())) << relative;
        // An xml_node is a handle into the document, so changes made through this by-value
        // argument are what gets saved.
        change(document.document_element());
        ASSERT_TRUE(document.save_file(path.c_str()));
    }

    // Reads the copy from disk anew on each call, so it sees the edits made since the last one.
    // The errors stay in the order they were reported, loading first and then the checks as
    // listed; moving a check can change which error comes first and break ExpectFirstError.
    std::vector<std::string> Errors() {
        Report report;
        report.SetQuiet(true);
        const ContentTree tree = LoadContentTree(folder_->Path(), report);
        CheckEntityDocuments(tree, report);
        CheckGameFlow(tree, report);
        CheckAssets(tree, report);
        CheckLevels(tree, report);
        CheckScripts(tree, report);
        CheckRoutes(tree, report);
        CheckEditorFiles(tree, report);
        std::vector<std::string> errors;
        for (const std::string& line : report.Lines()) {
            // Lines of other kinds are dropped, so they neither fail the clean test nor take the
            // first place.
            if (line.starts_with("error: ")) errors.push_back(line);
        }
        return errors;
    }

    // The fault is reported first; what follows from it may be reported too.
    void ExpectFirstError(const std::string& message) {
        const std::vector<std::string> errors = Errors();
        // Must be fatal: errors[0] below does not exist when nothing was found.
        ASSERT_FALSE(errors.empty()) << "expected: " << message;
        // Matches a part of the line, so a case can leave out the file name and prefix. A failure
        // prints the whole list, which shows what was reported in its place.
        EXPECT_NE(errors[0].find(message), std::string::npos) << ::testing::PrintToString(errors);
    }

    std::unique_ptr<test::ScratchDir> folder_;
};

// Takes the scene's root element. Entities are elements numbered from Entity0, the camera, so the
// player is Entity1.
pugi::xml_node Player(pugi::xml_node scene) {
    return scene.child("Entity1");
}

// The baseline for the other cases: when this one fails, their first error may come from the
// content itself and not from their own edit.
TEST_F(ContentCheck, CommittedContentIsClean) {
    // Comparing with an empty list, not testing empty(), makes gtest print the errors it found.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Each case spoils one thing in the same scene, from counts and value forms to gameplay rules and
// the player's position.
TEST_F(ContentCheck, SceneFaults) {
    struct Case {
        std::function<void(pugi::xml_node)> change;
        std::string message;
    };
    const Case cases[] = {
        {[](pugi::xml_node s) { s.child("Entities").attribute("TotalCount").set_value(999); },
         "TotalCount is 999"},
        {[](pugi::xml_node s) {
             Player(s).child("Transform").child("Position").remove_attribute("Y");
         },
         "Entity1/Transform/Position lacks the attribute Y"},
        {[](pugi::xml_node s) {
             // Only the capital letter is wrong: the check wants the exact form, not merely
             // something that reads as a truth value.
             s.child("Entity2")
                 .child("Collider2D")
                 .child("IsTrigger")
                 .attribute("bool")
                 .set_value("True");
         },
         "has the wrong form: 'True'"},
        {[](pugi::xml_node s) {
             Player(s).child("EntityType").child("Type").attribute("Value").set_value("Hero");
         },
         "unknown entity type 'Hero'"},
        {[](pugi::xml_node s) {
             Player(s).child("PlayerCombat").child("Weapon").attribute("Type").set_value("Spear");
         },
         "PlayerCombat/Weapon: unknown weapon 'Spear'"},
        {[](pugi::xml_node s) { Player(s).child("Render").append_child("Color"); },
         "Entity1/Render: unknown element Color"},
        {[](pugi::xml_node s) {
             Player(s).child("PlayerCombat").child("AttackSequence2").remove_child("BowPhase");
         },
         "AttackSequence2 lacks BowPhase"},
        {[](pugi::xml_node s) {
             Player(s).child("PlayerCombat").child("Health").attribute("Value").set_value(30);
         },
         "Health must be 100"},
        {[](pugi::xml_node s) {
             Player(s)
                 .child("PlayerCombat")
                 .child("AttackSequence3")
                 .child("BowPhase")
                 .child("shotcount")
                 .attribute("Value")
                 .set_value(0);
         },
         "needs a bow shotcount of 1"},
        {[](pugi::xml_node s) {
             // Takes the script away from the one trigger that runs it, so the count falls from
             // one to none. The next case differs in using a name that no script has.
             s.child("Entity2")
                 .child("Script")
                 .child("ScriptName")
                 .attribute("Name")
                 .set_value("DialogueTrigger");
         },
         "needs exactly one ForestInstructionTriggerBox"},
        {[](pugi::xml_node s) {
             s.child("Entity2")
                 .child("Script")
                 .child("ScriptName")
                 .attribute("Name")
                 .set_value("OpenDoor");
         },
         "no script is named 'OpenDoor'"},
        {[](pugi::xml_node s) {
             // Only the state's name changes. The sprite keeps its old UVs, and it is this
             // disagreement that is reported.
             Player(s)
                 .child("Animation")
                 .child("AnimationState")
                 .attribute("CurrentState")
                 .set_value("IdleLeft");
         },
         "its UVs are not the first frame of IdleLeft"},
        {[](pugi::xml_node s) {
             // Y stays as it was, so the player slides sideways into a wall.
             Player(s).child("Transform").child("Position").attribute("X").set_value(-912);
         },
         "stands on a Wall cell"},
    };
    for (const Case& c : cases) {
        // Without a new copy the faults would pile up, and an earlier one could be reported first.
        Fresh();
        Edit("Scenes/FORESTSTAGE.xml", c.change);
        ExpectFirstError(c.message);
    }
}

TEST_F(ContentCheck, MapWithAMissingCellIsCaught) {
    Edit("MapData/FORESTSTAGE.xml", [](pugi::xml_node map) {
        map.remove_child(map.last_child());
        // The total is lowered along with the removal, so the count still agrees and the empty
        // cell is the fault left to find.
        map.child("Entities")
            .attribute("TotalCount")
            .set_value(map.child("Entities").attribute("TotalCount").as_int() - 1);
    });
    ExpectFirstError("1 cells have no entity");
}

TEST_F(ContentCheck, GameFlowFaults) {
    Edit("Game/GameScript.xml", [](pugi::xml_node root) {
        // The element keeps its name, ScriptIndex12; the reported index comes from the attribute.
        root.child("Scripts").child("ScriptIndex12").attribute("Index").set_value(3);
    });
    ExpectFirstError("FORESTSTAGE has index 3");
}

// A trait that names nothing the game has does nothing in the game, silently.
TEST_F(ContentCheck, SceneTraitsNamingNothingAreCaught) {
    const struct {
        const char* attribute;
        const char* value;
        const char* error;
    } cases[] = {
        {"Next", "NEWCRYSTALMAP", "FORESTSTAGE's Next 'NEWCRYSTALMAP' has no scene file"},
        {"Music", "event:/Meadow", "has no event:/Meadow, the music of FORESTSTAGE"},
    };
    for (const auto& c : cases) {
        // Both cases fail on the same lines, so the trace tells which attribute was being tried.
        SCOPED_TRACE(c.attribute);
        Fresh();
        Edit("Game/SceneTraits.xml", [&](pugi::xml_node root) {
            root.child("Scenes")
                .find_child_by_attribute("Name", "FORESTSTAGE")
                .attribute(c.attribute)
                .set_value(c.value);
        });
        ExpectFirstError(c.error);
    }
}

TEST_F(ContentCheck, StrayFileInScenesBecomesABogusScene) {
    // A file that is not XML is reported too, not passed over for its extension.
    folder_->Write("Scenes/notes.txt", "todo");
    ExpectFirstError("Scenes/notes.txt: is not one of the game's scenes");
}

TEST_F(ContentCheck, SilentEffectVolumeIsCaught) {
    // Zero is the edge of the rule: the volume must be above it, so the limit itself is refused.
    Edit("Config/SoundConfig.xml",
         [](pugi::xml_node root) { root.child("SFXVolume").attribute("Value").set_value(0); });
    ExpectFirstError("SFXVolume must be above 0");
}

TEST_F(ContentCheck, MissingFixedSoundIsCaught) {
    std::filesystem::remove(folder_->Path() / "Assets/SFX/Melee/Jump&Hit.wav");
    ExpectFirstError("Assets/SFX/Melee/Jump&Hit.wav: is missing");
}

TEST_F(ContentCheck, ClickingSoundIsCaught) {
    // A constant 0.5 jumps from silence at the first sample and back at the last. The 100 samples
    // last about 4.5 ms at 22050 Hz.
    folder_->Write("Assets/SFX/Melee/SwordSwing.wav",
                   EncodeWav(std::vector<float>(100, 0.5f), 22050));
    ExpectFirstError("starts or ends with a click");
}

TEST_F(ContentCheck, PngRules) {
    // Four pixels a side leave room for an inner pixel; in a 2 x 2 image (1, 1) would be a corner
    // itself.
    Image image(4, 4);
    image.At(0, 0) = {255, 255, 255, 255};
    // Alpha 128 lies between clear and opaque, which breaks the second rule away from the corners.
    image.At(1, 1) = {255, 255, 255, 128};
    folder_->Write("Assets/Textures/bad.png", EncodePng(image));
    const std::vector<std::string> errors = Errors();
    // Fatal because both entries are read below. The exact count also shows that the image causes
    // no further error.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("corners must be transparent"), std::string::npos);
    EXPECT_NE(errors[1].find("partial alpha"), std::string::npos);
}

TEST_F(ContentCheck, ForbiddenAnimationNameIsCaught) {
    // The raw string keeps the backslashes of the Path as they are, where a normal literal would
    // take them for escapes.
    folder_->Write("Assets/Animation/Arrow/Arrow_Idle.xml",
                   R"(<Arrow_Idle><EntityType Name="Arrow"/><AnimationState Name="Idle"/>
<Spritesheet Path="Assets\Tiles\Forest.png"/><SpriteCount TotalCount="1"/>
<SpriteFrames><Frame1 Point1="0 0" Point2="0.1 0.1" Duration="0.1"/></SpriteFrames></Arrow_Idle>)");
    ExpectFirstError("Idle must have no animation file for Arrow");
}

// The entity of a scene with the given name.
pugi::xml_node Named(pugi::xml_node scene, const std::string& name) {
    for (pugi::xml_node entity : scene.children()) {
        // Children without an EntityType, such as Entities, yield an empty name through null nodes
        // and are passed over. If names repeat, the first entity in file order wins.
        if (entity.child("EntityType").child("EntityID").attribute("Name").as_string() == name) {
            return entity;
        }
    }
    // A null node: edits made through it do nothing, so a misspelt name ends in a missing error
    // and not a crash.
    return {};
}

TEST_F(ContentCheck, ScriptFaults) {
    struct Case {
        const char* scene;
        std::function<void(pugi::xml_node)> change;
        std::string message;
    };
    const Case cases[] = {
        {"Transition",
         [](pugi::xml_node s) {
             s.child("Entity1")
                 .child("Script")
                 .child("ScriptName")
                 .attribute("Name")
                 .set_value("CreditScript");
         },
         "no entity runs TransitionScript"},
        {"NewCutsceneIntro1",
         [](pugi::xml_node s) { s.child("Entity1").remove_child("Animation"); },
         "CutsceneTransitionEvents needs Animation"},
        {"NorhallLogo",
         [](pugi::xml_node s) {
             // A second entity with the same script breaks the rule that it runs once. The copy is
             // named Entity4 and the total set to 5, so Entity0 to Entity4 stay numbered without a
             // gap.
             s.append_copy(s.child("Entity2")).set_name("Entity4");
             s.child("Entities").attribute("TotalCount").set_value(5);
         },
         "StartingGameTransition runs on 2 entities"},
        {"FORESTSTAGE", [](pugi::xml_node s) { Named(s, "DashText").remove_child("ParentChild"); },
         "DashText needs a ParentChild"},
        {"FORESTSTAGE",
         [](pugi::xml_node s) {
             Named(s, "MoveText")
                 .child("Script")
                 .child("ScriptName")
                 .attribute("Name")
                 .set_value("DialogueBox2");
         },
         "MoveText must run ForestInstruction"},
    };
    for (const Case& c : cases) {
        Fresh();
        Edit(std::string("Scenes/") + c.scene + ".xml", c.change);
        ExpectFirstError(c.message);
    }
}

// Changes the position alone; the entity's size, collider and scripts stay as they were.
void MoveTo(pugi::xml_node entity, float x, float y) {
    entity.child("Transform").child("Position").attribute("X").set_value(x);
    entity.child("Transform").child("Position").attribute("Y").set_value(y);
}

// Each level is walked from its start; every case spoils one walk. The
// dungeon's start room spans x -576..-320, y -256..-448.
TEST_F(ContentCheck, LevelRouteFaults) {
    struct Case {
        const char* file;
        std::function<void(pugi::xml_node)> change;
        std::string message;
    };
    // Rumble's new place (-432, -272) and the Golem's (-496, -400) both lie inside the start room.
    // There Rumble is reached before DeadEnd is crossed, and no ActivateEnemies trigger wakes the
    // Golem. The stairs go to (-880, 700), outside that room.
    const Case cases[] = {
        {"Scenes/DUNGEONSTAGE.xml",
         [](pugi::xml_node s) { MoveTo(Named(s, "StairsDown"), -880, 700); },
         "the way out (StairsDown) cannot be reached"},
        {"Scenes/DUNGEONSTAGE.xml",
         [](pugi::xml_node s) { MoveTo(Named(s, "Rumble"), -432, -272); },
         "Rumble can be reached without crossing DeadEnd"},
        {"Scenes/DUNGEONSTAGE.xml",
         [](pugi::xml_node s) {
             int changed = 0;
             for (pugi::xml_node e : s.children()) {
                 // The count is tested first, so once three walls are changed the name is no
                 // longer looked up. The string_view makes this a comparison of text; two plain
                 // char pointers would compare addresses.
                 if (changed < 3 &&
                     std::string_view(
                         e.child("EntityType").child("EntityID").attribute("Name").as_string()) ==
                         "CrackedWall") {
                     // The name stays CrackedWall and only the type changes, so the check must
                     // count by type. Seven left after three changes means ten before.
                     e.child("EntityType").child("Type").attribute("Value").set_value("Object");
                     ++changed;
                 }
             }
         },
         "has 7 breakable walls"},
        {"Scenes/DUNGEONSTAGE.xml", [](pugi::xml_node s) { MoveTo(Named(s, "Golem"), -496, -400); },
         "Golem sleeps where no ActivateEnemies trigger wakes it"},
        {"Scenes/DUNGEONSTAGE.xml",
         [](pugi::xml_node s) {
             Named(s, "Golem")
                 .child("AIScript")
                 .child("Detection")
                 .attribute("radius")
                 .set_value(220);
         },
         "Golem: a melee enemy swings from its detection radius"},
        {"Config/EngineConfig.xml",
         [](pugi::xml_node root) {
             // At the two pixels per unit that the level builder's player view assumes, this
             // window would show 1280 x 720 world units. No entity moves: the fault lies in the
             // window size alone.
             root.child("Window").attribute("Width").set_value(2560);
             root.child("Window").attribute("Height").set_value(1440);
         },
         "the camera shows past the map's edge"},
        // The crystal caves' cell 2528 (column 49, row 37) holds the shortcut point.
        {"MapData/NEWCRYSTALMAP4.xml",
         [](pugi::xml_node map) {
             // The index is row x width + column, here 37 x 67 + 49 = 2528 for a map 67 cells
             // wide.
             map.child("Entity2528")
                 .child("EntityType")
                 .child("Type")
                 .attribute("Value")
                 .set_value("Object");
         },
         "the shortcut point (928, -846) must be floor"},
        {"MapData/NEWCRYSTALMAP4.xml",
         [](pugi::xml_node map) {
             // Cell 2527 is column 48 of the same row, directly left of the shortcut point's cell.
             map.child("Entity2527")
                 .child("EntityType")
                 .child("Type")
                 .attribute("Value")
                 .set_value("Interactable");
         },
         "in cell 2527 can be destroyed beside cells enemies reach"},
    };
    for (const Case& c : cases) {
        Fresh();
        Edit(c.file, c.change);
        ExpectFirstError(c.message);
    }
}

TEST_F(ContentCheck, TextAndMenuFaults) {
    Edit("Scenes/FORESTSTAGE.xml", [](pugi::xml_node s) {
        Named(s, "MoveText").child("Font").child("Content").attribute("Text").set_value("MOVE-IT");
    });
    ExpectFirstError("'-' has no glyph");
    // Needed before each further fault: the text spoiled above would otherwise still be reported.
    Fresh();
    Edit("Scenes/NEWDEFEAT2.xml", [](pugi::xml_node s) {
        s.child("Entity2").child("EntityType").child("Type").attribute("Value").set_value("Font");
    });
    ExpectFirstError("a menu with overlays holds no Font");
    Fresh();
    Edit("Scenes/Transition.xml", [](pugi::xml_node s) {
        // Renaming Entity1 leaves a gap with only Entity0 before it. A total of 1 matches what can
        // still be loaded, so the gap itself is reported.
        s.child("Entities").attribute("TotalCount").set_value(1);
        s.child("Entity1").set_name("Entity2");
    });
    ExpectFirstError("Entity1 is missing: the entities after it are never loaded");
}

TEST_F(ContentCheck, EditorFileFaults) {
    std::filesystem::remove(folder_->Path() / "Assets/Prefabs/WallPrefab.xml");
    ExpectFirstError("WallPrefab.xml: is missing: the editor's palette paints with it");
    Fresh();
    // The folder goes as well as its files, so loading has to cope with its absence before the
    // check can report it.
    std::filesystem::remove_all(folder_->Path() / "GridData");
    ExpectFirstError("needs one grid at least");
}

// One file is equal on both sides, one differs and one exists only in the committed folder. It
// uses no fixture, so no game content is copied.
TEST(Regeneration, ReportsChangedAndStaleFiles) {
    test::ScratchDir generated, committed;
    generated.Write("Assets/A/same.xml", "same");
    generated.Write("Assets/A/changed.xml", "new");
    committed.Write("Assets/A/same.xml", "same");
    committed.Write("Assets/A/changed.xml", "old");
    committed.Write("Assets/A/stale.xml", "left behind");
    Report report;
    report.SetQuiet(true);
    CompareGenerated(generated.Path(), committed.Path(), report);
    // Two errors for three files show that the equal one is not reported. The assertion also
    // guards the two lines read below, where the changed file must come before the stale one.
    ASSERT_EQ(report.Errors(), 2);
    EXPECT_NE(report.Lines()[0].find("changed.xml: differs"), std::string::npos);
    EXPECT_NE(report.Lines()[1].find("stale.xml: sits among generated files"), std::string::npos);
}

}  // namespace
}  // namespace kelvane::content
