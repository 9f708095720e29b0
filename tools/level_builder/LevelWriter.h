#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EntityTemplate.h"
#include "LevelSource.h"
#include "SpriteSheet.h"
#include "format/MapGeometry.h"

namespace kelvane::content {

// The entities of a level's two files, built in an ECS with every component
// registered, as the game loads them.
struct LevelFiles {
    LevelFiles();

    std::string name;
    OutputKind output = OutputKind::Scene;
    EcsCore ecs;
    std::vector<Entity> scene;  // Scenes/<name>.xml, in file order
    std::vector<Entity> map;    // MapData/<name>.xml, in cell-index order
    std::map<Entity, int> cells;
    MapGeometry geometry;
    // The template each entity was placed from, which decides the value
    // elements it is written with.
    std::map<Entity, const EntityTemplate*> placedFrom;
    std::map<std::filesystem::path, std::unique_ptr<EntityTemplate>> templates;
};

// Entity0 is the camera and Entity1 the player; triggers, props, enemies and
// breakable walls follow in map order, then the placed entities in source
// order (a scene without a map has only the camera and those). The map file holds one entity per
// cell in cell-index order: floors, walls with colliders, and bare wall blockers under breakable
// walls so enemies path around them. Every entity is a copy of a template: the legend's for players
// and enemies, the level's template folder's for the rest.
void BuildLevel(const LevelSource& level, const SpriteSheet& tiles, LevelFiles& files);

// Writes root/Scenes/<name>.xml and, for a level with a map,
// root/MapData/<name>.xml; a prefab goes to root/Assets/Prefabs/<name>.xml
// and a grid to root/GridData/<name>.xml.
void SaveLevel(LevelFiles& files, const std::filesystem::path& root);

}  // namespace kelvane::content
