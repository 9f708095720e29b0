/*
 * Builds levels from short texts and checks the entities, the map cells and the saved files that
 * come out. Build writes the level with its tile sheet and player template into a ScratchDir,
 * parses it and fills files_, whose scene and map lists hold entities of files_.ecs. Positions can
 * be worked out by hand: cells are 32 units, rows run down from the top while y grows upwards, and
 * a map without an origin is centred on zero. Besides scenes with a map, the tests cover screens
 * without one, prefabs and grids, and texts that must be refused with a SourceError.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "LevelWriter.h"
#include "ScratchDir.h"
#include "ecs/components/Components.h"

namespace kelvane::content {
namespace {

// Each frame has its own cell in the sheet, so the Point1 of an entity's UVs is enough to tell
// which tile it shows.
constexpr const char* kTiles = R"(output Assets/Tiles/T.png
scale 1
cell 2 2
pad 2
columns 4
palette
g #00ff00
t #006600
u #663300
end
frame Grass
gg
gg
end
frame Tree
tt
tt
end
frame Trunk
tt
uu
end
)";

// Carries no EntityID on purpose for the saving test, which checks that the element does not
// appear in the output.
constexpr const char* kPlayer =
    R"(<Player><EntityType><Type Value="Player"/></EntityType>
<Transform><Position X="0" Y="0"/><Scale X="96" Y="96"/><Rotation Value="0"/></Transform></Player>)";

// The level header: the kinds' templates are the game's own.
std::string Head(const std::string& scene) {
    // KELVANE_SOURCE_DIR is a string literal that joins with its neighbours at compile time. The
    // text ends with a newline so that callers can add their next line directly.
    return "scene " + scene +
           "\ntileset tiles.txt\ntemplates " KELVANE_SOURCE_DIR "/content/entities\n";
}

// A 4 x 3 map of 32-unit cells: GridMin (-64, -48), GridMax (64, 48).
const std::string kLevel = Head("TESTLEVEL") + R"(cell 32
legend
. floor Grass
T wall Tree edge-s=Trunk
P player template=player.xml under=. offset=0x10
X trigger script=ForestInstructionTriggerBox under=.
end
map
TTTT
P.XX
..XX
end
)";

class LevelBuilder : public ::testing::Test {
protected:
    // Throws SourceError for a faulty level, which the rejecting tests catch. It does not clear
    // files_ itself, so tests that look at the result call it once.
    void Build(const std::string& level) {
        folder_.Write("tiles.txt", kTiles);
        folder_.Write("player.xml", kPlayer);
        const auto file = folder_.Write("level.txt", level);
        // Kept in the fixture so that tests can ask it for a frame's UVs. It is loaded even when
        // the level text names no tile set.
        tiles_ = LoadSpriteSheet(folder_.Path() / "tiles.txt");
        BuildLevel(ParseLevel(SourceText::Load(file)), tiles_, files_);
    }

    template <typename Component>
    Component& Get(Entity entity) {
        // The lists in files_ hold only entities; their data lives in files_.ecs, and the
        // reference points into it.
        return files_.ecs.GetComponent<Component>(entity);
    }
    int TypeOf(Entity entity) { return Get<EntityComponent>(entity).Type; }

    test::ScratchDir folder_;
    SpriteSheet tiles_;
    LevelFiles files_;
};

TEST_F(LevelBuilder, SceneStartsWithCameraAndPlayerAndMergesTriggerCells) {
    Build(kLevel);
    // Camera, player and a single trigger: the four X cells form one 2 x 2 block and must not
    // become four boxes.
    ASSERT_EQ(files_.scene.size(), 3u);
    EXPECT_EQ(TypeOf(files_.scene[0]), EntityType::Camera);
    const glm::vec2 at = Get<TransformComponent>(files_.scene[1]).Position;
    EXPECT_FLOAT_EQ(at.x, -48);     // column 0 centre
    EXPECT_FLOAT_EQ(at.y, 0 + 10);  // row 1 centre plus the offset
    const Entity trigger = files_.scene[2];
    EXPECT_EQ(TypeOf(trigger), EntityType::TriggerBox);
    EXPECT_TRUE(Get<ColliderComponent>(trigger).IsTrigger);
    // Two cells of 32 units each way make 64. The block covers x 0 to 64 and y 16 to -48, hence
    // the centre (32, -16) below.
    EXPECT_EQ(Get<ColliderComponent>(trigger).Box.BBScale, glm::vec2(64, 64));
    EXPECT_EQ(Get<TransformComponent>(trigger).Position, glm::vec2(32, -16));
    EXPECT_EQ(Get<ScriptComponent>(trigger).ScriptName, "ForestInstructionTriggerBox");
    EXPECT_TRUE(Get<ScriptComponent>(trigger).State);
}

// Attached entities come after the level's own, riding on the parent their
// template names at the offset the level gives.
TEST_F(LevelBuilder, AttachedEntitiesComeLastAtTheirOffsets) {
    // The template's ID 0 refers to the scene's first entity, the camera, and its offset of 0 0 is
    // replaced by the one on the attach line.
    folder_.Write("bar.xml", R"(<Bar><EntityType><Type Value="Object"/></EntityType>
<Transform><Position X="0" Y="0"/><Scale X="10" Y="10"/><Rotation Value="0"/></Transform>
<ParentChild><EntityAttached ID="0"/><Offset Vec2DValue="0 0"/></ParentChild></Bar>)");
    // The attach lines come before the legend, yet the bars must end up behind the player in the
    // scene.
    Build(Head("TESTLEVEL") +
          "attach bar.xml -300 160\nattach bar.xml -300 140\nlegend\n. floor Grass\n"
          "P player template=player.xml under=.\nend\nmap\n.P\nend\n");
    ASSERT_EQ(files_.scene.size(), 4u);
    EXPECT_EQ(TypeOf(files_.scene[1]), EntityType::Player);
    // Both bars share one template and differ only in height, so this also shows that they keep
    // the order of their lines.
    for (const auto& [index, y] : {std::pair{2, 160.0f}, std::pair{3, 140.0f}}) {
        const auto& link = Get<ParentChildComponent>(files_.scene[index]);
        EXPECT_EQ(link.Parent, files_.scene[0]);
        EXPECT_EQ(link.Offset, glm::vec2(-300, y));
    }
}

TEST_F(LevelBuilder, MapCoversEveryCellInIndexOrder) {
    Build(kLevel);
    EXPECT_EQ(files_.geometry.gridMin, glm::vec2(-64, -48));
    EXPECT_EQ(files_.geometry.gridMax, glm::vec2(64, 48));
    // Four columns by three rows. The player's and trigger's cells count too, although their
    // entities are in the scene list.
    ASSERT_EQ(files_.map.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const Entity cell = files_.map[i];
        // files_.cells leads from an entity back to its index, the reverse of the map list.
        EXPECT_EQ(files_.cells.at(cell), i);
        // The first row, TTTT, takes indices 0 to 3, since numbering starts at the top left.
        const bool wall = i < 4;
        EXPECT_EQ(TypeOf(cell), wall ? EntityType::Wall : EntityType::Floor) << i;
        // Only walls carry a collider; a floor with one would block the way.
        EXPECT_EQ(files_.ecs.HasComponent<ColliderComponent>(cell), wall) << i;
    }
    // The player's and the trigger's cells still get their floor.
    EXPECT_EQ(Get<TextureComponent>(files_.map[4]).TexturePath, "Assets\\Tiles\\T.png");
}

TEST_F(LevelBuilder, EdgeTilesShowWhereTheNeighbourDiffers) {
    Build(Head("TESTLEVEL") +
          "legend\n. floor Grass\nT wall Tree edge-s=Trunk\n"
          "P player template=player.xml under=.\nend\nmap\nTT\nT.\n.P\nend\n");
    const auto uv = [&](int cell) { return Get<RenderComponent>(files_.map[cell]).Point1; };
    const glm::vec2 tree = tiles_.FrameUv(*tiles_.FindFrame("Tree")).point1;
    const glm::vec2 trunk = tiles_.FrameUv(*tiles_.FindFrame("Trunk")).point1;
    // With two columns the cell below i is i + 2, so cell 0 has the tree in cell 2 beneath it.
    EXPECT_EQ(uv(0), tree);   // a tree below
    EXPECT_EQ(uv(1), trunk);  // grass below
    // Below it is cell 4, which is grass in the bottom row.
    EXPECT_EQ(uv(2), trunk);
}

// What a template leaves to the loader's defaults stays out of the files.
TEST_F(LevelBuilder, SavedFilesHoldTheTemplatesValueElements) {
    Build(kLevel);
    // Writes the scene and the map as two files under the same name, both read back below.
    SaveLevel(files_, folder_.Path());
    pugi::xml_document scene, map;
    ASSERT_TRUE(scene.load_file((folder_.Path() / "Scenes/TESTLEVEL.xml").c_str()));
    ASSERT_TRUE(map.load_file((folder_.Path() / "MapData/TESTLEVEL.xml").c_str()));
    const pugi::xml_node player = scene.child("TESTLEVEL").child("Entity1");
    EXPECT_FALSE(player.child("EntityType").child("EntityID"));
    EXPECT_STREQ(player.child("EntityType").child("Type").attribute("Value").as_string(), "Player");
    // The camera comes from the game's own templates, and its EntityState is kept, in contrast to
    // the player's absent EntityID.
    EXPECT_TRUE(scene.child("TESTLEVEL").child("Entity0").child("EntityType").child("EntityState"));
    // Index 5 is row 1, column 1 of the 4 x 3 map, a plain floor cell.
    const pugi::xml_node floor = map.child("TESTLEVEL").child("Entity5");
    EXPECT_STREQ(floor.first_child().name(), "EntityIndexOnGrid");
    EXPECT_EQ(floor.first_child().attribute("Index").as_int(), 5);
    EXPECT_FALSE(floor.child("Render").child("Shader"));
    EXPECT_TRUE(floor.child("Render").child("Layer"));
    // The width is in cells, not units, where it would be 128.
    EXPECT_STREQ(map.child("TESTLEVEL").child("MapSize").attribute("Width").as_string(), "4");
}

// An enemy's shadow and effects follow it, parented to it: the shadow shows
// its tile, the effects start blank on the tile set. Items stand on their
// cell showing their tile.
TEST_F(LevelBuilder, EnemiesBringTheirChildrenAndItemsShowTheirTiles) {
    const std::string entities = KELVANE_SOURCE_DIR "/content/entities/";
    // The children are separated by commas, and ':Tree' after the shadow's path names its tile.
    // HitImpact has none and so starts blank.
    Build(Head("TESTLEVEL") + "legend\n. floor Grass\nP player template=player.xml under=.\n" +
          "m enemy template=" + entities + "enemies/Melee.xml under=. children=" + entities +
          "enemies/Shadow.xml:Tree," + entities + "enemies/HitImpact.xml\n" + "h item template=" +
          entities + "items/HealthPotion.xml under=. Trunk\n" + "end\nmap\nP.m\n..h\nend\n");
    // Camera, player, enemy, its two children, then the potion: children directly follow their
    // enemy, ahead of what comes later in the map.
    ASSERT_EQ(files_.scene.size(), 6u);
    const Entity enemy = files_.scene[2];
    const Entity shadow = files_.scene[3];
    const Entity effect = files_.scene[4];
    const Entity potion = files_.scene[5];
    EXPECT_EQ(TypeOf(enemy), EntityType::Enemy);
    EXPECT_EQ(Get<TextureComponent>(enemy).TexturePath, "Assets\\Tiles\\T.png");
    for (const Entity child : {shadow, effect}) {
        EXPECT_EQ(Get<ParentChildComponent>(child).Parent, enemy);
        EXPECT_EQ(Get<TransformComponent>(child).Position, Get<TransformComponent>(enemy).Position);
        EXPECT_EQ(Get<TextureComponent>(child).TexturePath, "Assets\\Tiles\\T.png");
    }
    EXPECT_EQ(Get<RenderComponent>(shadow).Point1,
              tiles_.FrameUv(*tiles_.FindFrame("Tree")).point1);
    // With Point2 at zero the effect shows no part of the sheet yet, although its texture is
    // already set.
    EXPECT_EQ(Get<RenderComponent>(effect).Point2, glm::vec2(0, 0));
    EXPECT_EQ(TypeOf(potion), EntityType::Interactable);
    // The level has no 'cell' line, so this rests on a default of 32: the 3 x 2 map starts at
    // (-48, 32), and column 2, row 1 has its centre at -48 + 80 and 32 - 48.
    EXPECT_EQ(Get<TransformComponent>(potion).Position, glm::vec2(32, -16));
    EXPECT_EQ(Get<RenderComponent>(potion).Point1,
              tiles_.FrameUv(*tiles_.FindFrame("Trunk")).point1);
}

TEST_F(LevelBuilder, OriginPlacesTheMapsTopLeftCorner) {
    Build(Head("TESTLEVEL") + "cell 32\norigin 100 -200\nlegend\n. floor Grass\n" +
          "P player template=player.xml under=.\nend\nmap\nP..\n...\nend\n");
    // The origin is the top left corner, so the map hangs below it: y runs from -200 down to -200
    // - 2 x 32 = -264, and x from 100 to 100 + 3 x 32 = 196.
    EXPECT_EQ(files_.geometry.gridMin, glm::vec2(100, -264));
    EXPECT_EQ(files_.geometry.gridMax, glm::vec2(196, -200));
    // Cell 5 is column 2, row 1, with its centre 2.5 cells right of the origin and 1.5 below it:
    // 100 + 80 and -200 - 48.
    EXPECT_EQ(Get<TransformComponent>(files_.map[5]).Position, glm::vec2(180, -248));
}

// The editor's files: a prefab is its placed entities alone, a grid its
// painted cells around the grid's centre.
TEST_F(LevelBuilder, APrefabIsItsPlacedEntitiesAloneInThePrefabFolder) {
    Build("prefab WallPrefab\ntileset tiles.txt\ntemplates " KELVANE_SOURCE_DIR
          "/content/entities\nentities\nWall 0 0 size=32x32 tile=Tree\nend\n");
    // A scene would have a camera in front; a prefab must hold just the wall.
    ASSERT_EQ(files_.scene.size(), 1u);
    EXPECT_EQ(TypeOf(files_.scene[0]), EntityType::Wall);
    EXPECT_EQ(Get<RenderComponent>(files_.scene[0]).Point1,
              tiles_.FrameUv(*tiles_.FindFrame("Tree")).point1);
    SaveLevel(files_, folder_.Path());
    pugi::xml_document prefab;
    ASSERT_TRUE(prefab.load_file((folder_.Path() / "Assets/Prefabs/WallPrefab.xml").c_str()));
    EXPECT_TRUE(prefab.child("WallPrefab").child("Entity0"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "Scenes/WallPrefab.xml"));
}

TEST_F(LevelBuilder, AGridIsItsCellsAroundItsCentreInTheGridFolder) {
    Build("grid Room\ntileset tiles.txt\ntemplates " KELVANE_SOURCE_DIR
          "/content/entities\ncell 32\norigin 0 64\nlegend\n. floor Grass\nT wall Tree\nend\n"
          "map\nTTT\nT.T\nend\n");
    SaveLevel(files_, folder_.Path());
    pugi::xml_document grid;
    ASSERT_TRUE(grid.load_file((folder_.Path() / "GridData/Room.xml").c_str()));
    const pugi::xml_node root = grid.child("Room");
    // The origin (0, 64) plus half of 96 across and minus half of 64 down gives (48, 32). The text
    // must match exactly, so whole numbers are written without decimals.
    EXPECT_STREQ(root.child("MapCenter").attribute("CenterPoint").as_string(), "48 32");
    EXPECT_EQ(root.child("MapSize").attribute("Height").as_int(), 2);
    EXPECT_EQ(root.child("Entities").attribute("TotalCount").as_int(), 6);
    EXPECT_EQ(root.child("Entity4").child("EntityIndexOnGrid").attribute("Index").as_int(), 4);
}

TEST_F(LevelBuilder, RejectsMapsTheGameCouldNotLoad) {
    const std::string player = "P player template=player.xml under=.\n";
    // The grid and prefab cases name a template folder 'x' that the test never creates, so their
    // errors have to come before any template is read from it.
    const std::pair<std::string, std::string> cases[] = {
        {Head("S") + "legend\n. floor Grass\nend\nmap\n..\nend\n", "exactly one player"},
        {Head("S") + "legend\n. floor Grass\n" + player + "end\nmap\nPP\nend\n",
         "exactly one player"},
        {Head("S") + "legend\n. floor Grass\n" + player + "end\nmap\nP.\n.\nend\n", "same width"},
        {Head("S") + "legend\n. floor Grass\n" + player + "end\nmap\nP?\nend\n",
         "'?' is not in the legend"},
        {Head("S") +
             "legend\n. floor Grass\nP player template=player.xml under=T\nT wall Tree\nend\n"
             "map\nP.\nend\n",
         "needs under= a floor"},
        {Head("S") + "legend\n. floor Lava\n" + player + "end\nmap\nP.\nend\n", "no frame 'Lava'"},
        {"scene S\ntileset tiles.txt\nlegend\n. floor Grass\n" + player + "end\nmap\nP.\nend\n",
         "'templates'"},
        {Head("S") + "legend\n. floor Grass\n" + player + "m enemy under=.\nend\nmap\nPm\nend\n",
         "needs template="},
        {"grid G\ntileset tiles.txt\ntemplates x\nlegend\n. floor Grass\n" + player +
             "end\nmap\nP.\nend\n",
         "no player"},
        {"prefab F\ntileset tiles.txt\ntemplates x\nlegend\n. floor Grass\nend\nmap\n..\nend\n",
         "without a map"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Build(text);
            // Reached only if the level was accepted. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(LevelBuilder, AScreenIsTheCameraAndItsPlacedEntitiesWithoutAMap) {
    // Quotes let a value hold spaces, and '@Card' names an entity placed on an earlier line as the
    // parent.
    Build("scene SCREEN\ntemplates " KELVANE_SOURCE_DIR
          "/content/entities\nentities\n"
          "PinnedScriptPicture 0 0 name=Card size=80x48 texture=\"Assets\\A b.png\" "
          "offset=-262x132 hidden=true script=ForestInstruction\n"
          "PinnedScriptText 5 6 name=Caption text=\"two words\" parent=@Card flag=true "
          "script=ForestInstruction\n"
          "end\n");
    ASSERT_EQ(files_.scene.size(), 3u);
    EXPECT_EQ(TypeOf(files_.scene[0]), EntityType::Camera);
    const Entity card = files_.scene[1];
    const Entity caption = files_.scene[2];
    EXPECT_EQ(Get<TextureComponent>(card).TexturePath, "Assets\\A b.png");
    EXPECT_EQ(Get<TransformComponent>(card).Scale, glm::vec2(80, 48));
    EXPECT_EQ(Get<ParentChildComponent>(card).Offset, glm::vec2(-262, 132));
    // The option hidden= sets the render component's Invisible; flag= on the caption likewise ends
    // up in Placeholder1.
    EXPECT_TRUE(Get<RenderComponent>(card).Invisible);
    EXPECT_EQ(Get<ScriptComponent>(card).ScriptName, "ForestInstruction");
    EXPECT_EQ(Get<FontComponent>(caption).Content, "two words");
    // The parent is stored as the built entity and not as a name, so the card has to exist before
    // the link is made.
    EXPECT_EQ(Get<ParentChildComponent>(caption).Parent, card);
    EXPECT_TRUE(Get<ScriptComponent>(caption).Placeholder1);
    EXPECT_EQ(Get<TransformComponent>(caption).Position, glm::vec2(5, 6));

    SaveLevel(files_, folder_.Path());
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "Scenes/SCREEN.xml"));
    // Without a map section no map file may be written, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "MapData/SCREEN.xml"));
}

TEST_F(LevelBuilder, RejectsPlacedEntitiesItCannotBuild) {
    // Names no tile set, since none of the entities below asks for a tile. Used alone, it is also
    // the last case, a scene with nothing in it.
    const std::string head = "scene S\ntemplates " KELVANE_SOURCE_DIR "/content/entities\n";
    // The script= case shows that an option is tied to the kind of entity: Picture refuses it,
    // while PinnedScriptPicture takes it in the test above.
    const std::pair<std::string, std::string> cases[] = {
        {head + "entities\nPicture 0 0 colour=BLACK shine=9\nend\n", "unknown entity option"},
        {head + "entities\nPicture 0 0 script=CreditScript\nend\n", "ScriptComponent"},
        {head + "entities\nPinnedText 0 0 parent=@Nobody\nend\n", "no entity named 'Nobody'"},
        {head + "entities\nText 0 0 text=\"open\nend\n", "not closed"},
        {head, "neither a map nor entities"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Build(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace kelvane::content
