// The editor's own files: the prefabs its palette paints with and the grid
// folder its settings list. The game never reads them, so only the editor
// would find them missing, and painting without the tile prefabs is fatal.
#include "Checks.h"

namespace kelvane::content {

namespace {

// One row of the table below. CheckPrefab looks for the file under Assets/Prefabs by name and
// holds its contents against the other fields.
struct PrefabRule {
    const char* name;
    const char* type;  // of Entity0
    std::size_t entities;
    bool solid;  // needs a collider with a Pivot
};

// Each row must ask for 1 entity or more, because CheckPrefab reads entities[0] as soon as the
// count matches.
constexpr PrefabRule kPrefabs[] = {
    {"WallPrefab", "Wall", 1, true},
    {"BreakableWallPrefab", "BreakableWall", 1, true},
    {"FloorPrefab", "Floor", 1, false},
    {"ObjectPrefab", "Object", 1, true},
    {"CharacterUIBarsPrefab", "Object", 9, false},
};

// The path must match exactly, folder and extension included. The tree keeps ownership of the
// file, and null means no such path was loaded.
const XmlFile* FindFile(const ContentTree& tree, const std::string& relative) {
    for (const auto& file : tree.entityFiles) {
        if (file->path == relative) return file.get();
    }
    return nullptr;
}

void CheckPrefab(const ContentTree& tree, const PrefabRule& rule, Report& report) {
    const std::string path = std::string("Assets/Prefabs/") + rule.name + ".xml";
    const XmlFile* file = FindFile(tree, path);
    if (file == nullptr) {
        report.Error(path, "is missing: the editor's palette paints with it");
        return;
    }
    const std::vector<pugi::xml_node> entities = Entities(file->Root());
    // Stop on a wrong count: with no entities at all, entities[0] below would be out of range.
    if (entities.size() != rule.entities) {
        report.Error(path, "must hold " + std::to_string(rule.entities) + " entities");
        return;
    }
    if (TypeOf(entities[0]) != rule.type) {
        report.Error(path, std::string("Entity0 must be a ") + rule.type);
    }
    // A missing Collider2D needs no test of its own, since pugixml answers a lookup on a null node
    // with another null node.
    if (rule.solid && !entities[0].child("Collider2D").child("Pivot")) {
        report.Error(path, "needs a collider with a Pivot, as walls in a map do");
    }
    if (std::string_view(rule.type) == "BreakableWall" &&
        (!entities[0].child("Animation") || !entities[0].child("Audio"))) {
        report.Error(path, "a breakable wall needs an Animation to break and an Audio to sound");
    }
}

void CheckGrids(const ContentTree& tree, Report& report) {
    int grids = 0;
    for (const auto& file : tree.entityFiles) {
        if (file->path.parent_path() != "GridData") continue;
        ++grids;
        const pugi::xml_node root = file->Root();
        // A missing MapSize, Width or Height reads as 0, so the product is 0 and the cells test
        // below reports it.
        const int cells = root.child("MapSize").attribute("Width").as_int() *
                          root.child("MapSize").attribute("Height").as_int();
        if (!root.child("MapCenter") || !root.child("TileXY") || cells <= 0) {
            report.Error(file->path, "needs MapCenter, MapSize and TileXY");
            continue;
        }
        for (pugi::xml_node entity : Entities(root)) {
            // Valid indices run from 0 to cells - 1: a grid of 4 by 3 takes 0 to 11. A missing
            // index reads as -1 and is reported too.
            const int index = entity.child("EntityIndexOnGrid").attribute("Index").as_int(-1);
            if (index < 0 || index >= cells) {
                report.Error(file->path, NameOf(entity) + " lies outside the grid");
            }
        }
    }
    // Grids with errors count as well, so this speaks up only when no loaded file sits directly in
    // GridData.
    if (grids == 0)
        report.Error("GridData", "needs one grid at least: the editor lists the folder");
}

}  // namespace

void CheckEditorFiles(const ContentTree& tree, Report& report) {
    for (const PrefabRule& rule : kPrefabs) CheckPrefab(tree, rule, report);
    CheckGrids(tree, report);
}

}  // namespace kelvane::content
