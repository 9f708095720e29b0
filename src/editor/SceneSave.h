#pragma once

#include <string>

namespace kelvane {

class Engine;

// The file "Save" writes: the open scene's, or "Default" when no scene file is
// open (a new scene, an unlisted name), so that a save never writes over
// another scene's file.
std::string SaveTargetName(const Engine& engine);

// The editor's Save: the scene's own entities written as
// Scenes/<target>.xml, game entities then UI entities, and the level's map,
// when one is open, as MapData/<target>.xml. Refused while the game plays,
// since the world then holds the simulation and not the edits. True when
// every file was written.
bool SaveOpenScene(Engine& engine);

// The same save under a name the designer chose, whatever file it replaces;
// whoever asks for it has asked about that first.
bool SaveSceneAs(Engine& engine, const std::string& name);

}  // namespace kelvane
