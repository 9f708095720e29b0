/*
 * Checks the editor's asset side: which drag payload each file kind starts, how a scan of the
 * Assets folder is sorted into folders and sub-folders, and how an entity becomes a prefab file
 * and back. The fixture-based tests work on real files under a relative Assets path and on the
 * fixture's world. Prefab results are checked through the return value, the console text and the
 * files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EditorEngineFixture.h"
#include "editor/AssetCatalog.h"
#include "editor/ConsoleData.h"
#include "editor/PrefabGeneration.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

TEST(AssetPayloads, EachFileKindStartsItsOwnDrag) {
    const std::pair<int, const char*> rows[] = {
        {AssetKind::Sound, "Audio"},       {AssetKind::Texture, "Texture"},
        {AssetKind::Prefab, "Prefab"},     {AssetKind::Animation, "Animation"},
        {AssetKind::Playback, "Playback"}, {AssetKind::Other, nullptr},
    };
    for (const auto& [kind, payload] : rows) {
        // EXPECT_STREQ accepts null pointers and treats null as equal only to null, so the Other
        // row checks that there is no payload at all.
        EXPECT_STREQ(PayloadTypeOf(kind), payload) << kind;
    }
}

class EditorAssetsTest : public test::EditorEngineTest {
public:
    void SetUp() override {
        EditorEngineTest::SetUp();
        Console().Clear();
    }

    static void Touch(const std::filesystem::path& file) {
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    Entity Named(const std::string& name) {
        const Entity entity = CreateGameEntity(world(), EntityType::Wall);
        world().ecs.GetComponent<EntityComponent>(entity).Name = name;
        world().ecs.GetComponent<TransformComponent>(entity).Position = {12.0f, -7.0f};
        return entity;
    }

    bool Logged(const std::string& line) {
        // The added line break means the text must end a console line, so a longer message that
        // merely begins with it does not count.
        return Console().Text().find(line + "\n") != std::string::npos;
    }
};

TEST_F(EditorAssetsTest, TheScanSortsFoldersAndFilesAndSplitsSubFolders) {
    // Clears the folder first, so the lists below hold nothing but the four files made here.
    std::filesystem::remove_all("Assets");
    for (const char* file : {"Assets/Textures/b.png", "Assets/Textures/Enemies/Bat.png",
                             "Assets/Audio/hit.wav", "Assets/Textures/a.png"}) {
        Touch(file);
    }
    const AssetCatalog catalog = ScanAssets();
    EXPECT_EQ(catalog.folderNames, (std::vector<std::string>{"Audio", "Textures"}));
    std::vector<std::string> inTextures;
    for (const AssetEntry& entry : catalog.byFolder.at("Textures")) {
        inTextures.push_back(entry.subPath);
    }
    // Enemies appears as a single entry; the Bat.png inside it is listed only under the
    // sub-folder's own key.
    EXPECT_EQ(inTextures, (std::vector<std::string>{"a.png", "b.png", "Enemies"}));
    const auto& enemies = catalog.bySubFolder.at("Textures\\Enemies");
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].path, "Assets\\Textures\\Enemies\\Bat.png");
    EXPECT_EQ(enemies[0].kind, AssetKind::Texture);
    EXPECT_TRUE(IsSubFolder(catalog.byFolder.at("Textures")[2]));
    EXPECT_EQ(SubFolderKey(catalog.byFolder.at("Textures")[2]), "Textures\\Enemies");
}

TEST_F(EditorAssetsTest, AGeneratedPrefabIsNamedWithoutSpacesAndInstantiatesTheSameEntity) {
    const Entity wall = Named("Big Wall");
    ASSERT_TRUE(GeneratePrefab(world(), wall));
    EXPECT_TRUE(Logged("Prefab generated."));
    // The space is dropped from the file name only; the entity name read back below is still "Big
    // Wall".
    ASSERT_TRUE(std::filesystem::exists("Assets/Prefabs/BigWallPrefab.xml"));

    // Taken before instantiating, so exactly one new entity can be proven and back() is known to
    // be the copy.
    const std::size_t listed = world().gameEntities.size();
    InstantiatePrefab(world(), "Assets\\Prefabs\\BigWallPrefab.xml", {40.0f, 50.0f});
    ASSERT_EQ(world().gameEntities.size(), listed + 1);
    const Entity copy = world().gameEntities.back();
    EXPECT_EQ(world().ecs.GetComponent<EntityComponent>(copy).Name, "Big Wall");
    EXPECT_EQ(world().ecs.GetComponent<TransformComponent>(copy).Scale,
              world().ecs.GetComponent<TransformComponent>(wall).Scale);

    // Generating it again replaces the file, and says so.
    ASSERT_TRUE(GeneratePrefab(world(), wall));
    EXPECT_TRUE(Logged("Assets/Prefabs/BigWallPrefab.xml was overwritten."));
}

TEST_F(EditorAssetsTest, NoPrefabForAGoneEntityOrANameThatLeavesTheFolder) {
    const Entity gone = Named("Gone");
    DestroyGameEntity(world(), gone);
    // Covers an id that was valid once; the next call covers one that never is.
    EXPECT_FALSE(GeneratePrefab(world(), gone));
    EXPECT_FALSE(GeneratePrefab(world(), kNoEntity));
    // As part of a file path this name would climb out of the Prefabs folder, and "a/b" would
    // point into a sub-folder.
    EXPECT_FALSE(GeneratePrefab(world(), Named("../x")));
    EXPECT_FALSE(GeneratePrefab(world(), Named("a/b")));
    // The console was last cleared in SetUp, so this covers all the refused calls above.
    EXPECT_FALSE(Logged("Prefab generated."));
    EXPECT_FALSE(std::filesystem::exists("Assets/x.xml"));
    EXPECT_FALSE(std::filesystem::exists("Assets/Prefabs/GonePrefab.xml"));
}

}  // namespace
