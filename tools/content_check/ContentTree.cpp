/*
 * Loads the content folders under a root into a ContentTree and answers lookups on the result.
 * LoadContentTree takes a fixed list of files first and the folders after it; both ways lead
 * through Load, which reports a document that does not parse and returns null, so it is left out.
 * The lookups search what was stored, except Exists, which asks the disk. Nodes handed out are
 * handles into documents the tree owns, so the tree must outlive them.
 */
#include "ContentTree.h"

#include <algorithm>
#include <string_view>

#include "platform/FileSystem.h"

namespace kelvane::content {

namespace {

std::unique_ptr<XmlFile> Load(const std::filesystem::path& root,
                              const std::filesystem::path& relative, Report& report) {
    auto file = std::make_unique<XmlFile>();
    file->path = relative;
    const pugi::xml_parse_result result = file->document.load_file((root / relative).c_str());
    if (!result) {
        report.Error(relative, std::string("does not parse: ") + result.description());
        return nullptr;
    }
    return file;
}

void LoadFolder(const ContentTree& tree, const std::string& folder, bool recursive,
                std::vector<std::unique_ptr<XmlFile>>& into, Report& report) {
    for (const auto& path : platform::ListDirectory(tree.root / folder, recursive)) {
        // A folder can have .xml in its name too, so only regular files go on to the parser.
        if (!std::filesystem::is_regular_file(path)) continue;
        // The animation loader takes every path containing ".xml".
        if (path.string().find(".xml") == std::string::npos) continue;
        // Load joins the path to the root again and stores it for the reports, so it has to be
        // relative here.
        if (auto file = Load(tree.root, std::filesystem::relative(path, tree.root), report)) {
            into.push_back(std::move(file));
        }
    }
}

}  // namespace

const XmlFile* ContentTree::Fixed(const std::string& path) const {
    const auto found = fixed.find(path);
    return found == fixed.end() ? nullptr : found->second.get();
}

// Matches the file name without its extension: MapData/FORESTSTAGE.xml answers to "FORESTSTAGE".
// The pointer stays owned by the tree.
const XmlFile* ContentTree::Map(const std::string& scene) const {
    for (const auto& map : maps) {
        if (map->path.stem() == scene) return map.get();
    }
    return nullptr;
}

std::vector<pugi::xml_node> ContentTree::SceneTraitRows() const {
    std::vector<pugi::xml_node> rows;
    if (const XmlFile* traits = Fixed("Game/SceneTraits.xml")) {
        for (pugi::xml_node row : traits->Root().child("Scenes").children()) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool ContentTree::IsLevel(const std::string& scene) const {
    const auto rows = SceneTraitRows();
    // Only the exact text "true" counts. Without a readable traits file there are no rows, and no
    // scene is a level.
    return std::any_of(rows.begin(), rows.end(), [&](pugi::xml_node row) {
        return row.attribute("Name").as_string() == scene &&
               std::string_view(row.attribute("PauseMenu").as_string()) == "true";
    });
}

bool ContentTree::Exists(const std::string& relative) const {
    return std::filesystem::is_regular_file(root / relative);
}

ContentTree LoadContentTree(const std::filesystem::path& root, Report& report) {
    ContentTree tree;
    tree.root = root;
    for (const char* path :
         {"Config/EngineConfig.xml", "Config/SoundConfig.xml", "Game/GameScript.xml",
          "Game/CutsceneIntroScript.xml", "Game/SceneTraits.xml", "Assets/Audio/Master Bank.bank",
          "Assets/Audio/Master Bank.strings.bank"}) {
        if (!tree.Exists(path)) {
            report.Error(path, "is missing");
        } else if (auto file = Load(root, path, report)) {
            // A file that is missing or does not parse gets no entry, so Fixed returns null for it
            // and callers must test for that.
            tree.fixed[path] = std::move(file);
        }
    }
    tree.sceneFolder = platform::ListDirectory(root / "Scenes");
    LoadFolder(tree, "Scenes", false, tree.scenes, report);
    LoadFolder(tree, "MapData", false, tree.maps, report);
    LoadFolder(tree, "Assets/Animation", true, tree.animations, report);
    LoadFolder(tree, "Game/UIPresets", false, tree.entityFiles, report);
    LoadFolder(tree, "Assets/Prefabs", false, tree.entityFiles, report);
    LoadFolder(tree, "GridData", false, tree.entityFiles, report);
    return tree;
}

std::vector<pugi::xml_node> Entities(pugi::xml_node root) {
    std::vector<pugi::xml_node> entities;
    // Counting ends at the first number that is absent: with Entity0, Entity1 and Entity3 the
    // result holds two entities.
    for (int i = 0;; ++i) {
        pugi::xml_node entity = root.child(("Entity" + std::to_string(i)).c_str());
        if (!entity) return entities;
        entities.push_back(entity);
    }
}

std::string TypeOf(pugi::xml_node entity) {
    return entity.child("EntityType").child("Type").attribute("Value").as_string();
}

std::string NameOf(pugi::xml_node entity) {
    return entity.child("EntityType").child("EntityID").attribute("Name").as_string();
}

std::string KeyToRelative(std::string key) {
    std::replace(key.begin(), key.end(), '\\', '/');
    return key;
}

}  // namespace kelvane::content
