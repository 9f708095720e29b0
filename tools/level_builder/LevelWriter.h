#pragma once

#include <pugixml.hpp>

#include "LevelSource.h"
#include "SpriteSheet.h"

namespace kelvane::content {

// The two files a level is made of.
struct LevelFiles {
    pugi::xml_document scene;  // Scenes/<scene>.xml
    pugi::xml_document map;    // MapData/<scene>.xml
};

// Entity0 is the camera and Entity1 the player; triggers, props, enemies and
// breakable walls follow in map order. The map file holds one entity per cell
// in cell-index order: floors, walls with colliders, and bare wall blockers
// under breakable walls so enemies path around them.
void BuildLevel(const LevelSource& level, const SpriteSheet& tiles, LevelFiles& files);

}  // namespace kelvane::content
