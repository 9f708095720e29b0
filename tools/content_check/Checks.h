#pragma once

#include "ContentTree.h"
#include "Report.h"

namespace kelvane::content {

// Entity documents: roots, counts, element layout, names and enumerations.
void CheckEntityDocuments(const ContentTree& tree, Report& report);
// Game scripts, the scene folder, configuration and music banks.
void CheckGameFlow(const ContentTree& tree, Report& report);
// Animation files, textures and PNG rules, sounds.
void CheckAssets(const ContentTree& tree, Report& report);
// Scripts per scene: what each needs on its entity, the timer scripts at
// most once, the scripts each scene needs, the tutorial's named entities.
void CheckScripts(const ContentTree& tree, Report& report);
// Per level: camera, player, triggers, named entities, enemies; map
// geometry and cells.
void CheckLevels(const ContentTree& tree, Report& report);
// Per level with a map, walked from the start: the way out and everything
// placed can be reached, the dungeon's walls and tutorial order, sleeping
// enemies wake, the camera stays on the map, the shortcut lands on floor.
void CheckRoutes(const ContentTree& tree, Report& report);
// The editor's prefabs and grids.
void CheckEditorFiles(const ContentTree& tree, Report& report);

}  // namespace kelvane::content
