#include <gtest/gtest.h>

#include "LevelWriter.h"
#include "ScratchDir.h"
#include "XmlText.h"

namespace kelvane::content {
namespace {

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

constexpr const char* kPlayer =
    R"(<Player><EntityType><Type Value="Player"/></EntityType>
<Transform><Position X="0" Y="0"/><Scale X="96" Y="96"/><Rotation Value="0"/></Transform></Player>)";

// A 4 x 3 map of 32-unit cells: GridMin (-64, -48), GridMax (64, 48).
constexpr const char* kLevel = R"(scene TESTLEVEL
tileset tiles.txt
cell 32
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
    void Build(const std::string& level) {
        folder_.Write("tiles.txt", kTiles);
        folder_.Write("player.xml", kPlayer);
        const auto file = folder_.Write("level.txt", level);
        tiles_ = LoadSpriteSheet(folder_.Path() / "tiles.txt");
        BuildLevel(ParseLevel(SourceText::Load(file)), tiles_, files_);
    }

    pugi::xml_node Scene(const char* entity) {
        return files_.scene.child("TESTLEVEL").child(entity);
    }
    pugi::xml_node Map(const char* entity) { return files_.map.child("TESTLEVEL").child(entity); }

    test::ScratchDir folder_;
    SpriteSheet tiles_;
    LevelFiles files_;
};

TEST_F(LevelBuilder, SceneStartsWithCameraAndPlayerAndMergesTriggerCells) {
    Build(kLevel);
    EXPECT_STREQ(Scene("Entities").attribute("TotalCount").as_string(), "3");
    EXPECT_STREQ(Scene("Entity0").child("EntityType").child("Type").attribute("Value").as_string(),
                 "Camera");
    const pugi::xml_node at = Scene("Entity1").child("Transform").child("Position");
    EXPECT_FLOAT_EQ(at.attribute("X").as_float(), -48);     // column 0 centre
    EXPECT_FLOAT_EQ(at.attribute("Y").as_float(), 0 + 10);  // row 1 centre plus the offset
    const pugi::xml_node trigger = Scene("Entity2");
    EXPECT_STREQ(trigger.child("EntityType").child("Type").attribute("Value").as_string(),
                 "TriggerBox");
    EXPECT_STREQ(trigger.child("Collider2D").child("IsTrigger").attribute("bool").as_string(),
                 "true");
    EXPECT_STREQ(trigger.child("Collider2D").child("BBScale").attribute("X").as_string(), "64");
    EXPECT_STREQ(trigger.child("Transform").child("Position").attribute("X").as_string(), "32");
    EXPECT_STREQ(trigger.child("Transform").child("Position").attribute("Y").as_string(), "-16");
    EXPECT_STREQ(trigger.child("Script").child("State").attribute("Bool").as_string(), "true");
}

TEST_F(LevelBuilder, MapCoversEveryCellInIndexOrder) {
    Build(kLevel);
    const pugi::xml_node root = files_.map.child("TESTLEVEL");
    EXPECT_STREQ(root.child("Entities").attribute("TotalCount").as_string(), "12");
    EXPECT_STREQ(root.child("GridMin").attribute("GridMinX").as_string(), "-64");
    EXPECT_STREQ(root.child("GridMax").attribute("GridMaxY").as_string(), "48");
    for (int i = 0; i < 12; ++i) {
        const pugi::xml_node cell = root.child(("Entity" + std::to_string(i)).c_str());
        EXPECT_EQ(cell.child("EntityIndexOnGrid").attribute("Index").as_int(), i);
        const bool wall = i < 4;
        EXPECT_STREQ(cell.child("EntityType").child("Type").attribute("Value").as_string(),
                     wall ? "Wall" : "Floor");
        EXPECT_EQ(static_cast<bool>(cell.child("Collider2D").child("Pivot")), wall) << i;
    }
    // The player's and the trigger's cells still get their floor.
    EXPECT_STREQ(Map("Entity4").child("Texture").child("TexturePath").attribute("Name").as_string(),
                 "Assets\\Tiles\\T.png");
}

TEST_F(LevelBuilder, EdgeTilesShowWhereTheNeighbourDiffers) {
    Build(
        "scene TESTLEVEL\ntileset tiles.txt\nlegend\n. floor Grass\nT wall Tree edge-s=Trunk\n"
        "P player template=player.xml under=.\nend\nmap\nTT\nT.\n.P\nend\n");
    const auto uv = [&](const char* entity) {
        return std::string(
            Map(entity).child("Render").child("Animation").attribute("Point1").as_string());
    };
    const std::string tree = Vec2Text(tiles_.FrameUv(*tiles_.FindFrame("Tree")).point1);
    const std::string trunk = Vec2Text(tiles_.FrameUv(*tiles_.FindFrame("Trunk")).point1);
    EXPECT_EQ(uv("Entity0"), tree);   // a tree below
    EXPECT_EQ(uv("Entity1"), trunk);  // grass below
    EXPECT_EQ(uv("Entity2"), trunk);
}

TEST_F(LevelBuilder, RejectsMapsTheGameCouldNotLoad) {
    const std::pair<std::string, std::string> cases[] = {
        {"scene S\ntileset tiles.txt\nlegend\n. floor Grass\nend\nmap\n..\nend\n",
         "exactly one player"},
        {"scene S\ntileset tiles.txt\nlegend\n. floor Grass\nP player template=player.xml "
         "under=.\nend\n"
         "map\nPP\nend\n",
         "exactly one player"},
        {"scene S\ntileset tiles.txt\nlegend\n. floor Grass\nP player template=player.xml "
         "under=.\nend\n"
         "map\nP.\n.\nend\n",
         "same width"},
        {"scene S\ntileset tiles.txt\nlegend\n. floor Grass\nP player template=player.xml "
         "under=.\nend\n"
         "map\nP?\nend\n",
         "'?' is not in the legend"},
        {"scene S\ntileset tiles.txt\nlegend\n. floor Grass\nP player template=player.xml under=T\n"
         "T wall Tree\nend\nmap\nP.\nend\n",
         "needs under= a floor"},
        {"scene S\ntileset tiles.txt\nlegend\n. floor Lava\nP player template=player.xml "
         "under=.\nend\n"
         "map\nP.\nend\n",
         "no frame 'Lava'"},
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
