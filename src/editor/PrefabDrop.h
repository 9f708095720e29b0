#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace kelvane {

struct World;

// Places the prefab under the key at the world point, as a drop on the Scene
// image does. A broken prefab file is reported in the console with its file,
// element and line, and the scene stays as it was. True when it was placed.
bool DropPrefab(World& world, const std::string& key, glm::vec2 at);

}  // namespace kelvane
