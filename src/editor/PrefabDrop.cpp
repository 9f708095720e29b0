/*
 * Places a prefab in the world and turns a parse failure into a console error and a false result.
 */
#include "editor/PrefabDrop.h"

#include "editor/EditorMessage.h"
#include "serialization/TextParseException.h"
#include "world/EntityFactory.h"

namespace kelvane {

bool DropPrefab(World& world, const std::string& key, glm::vec2 at) {
    try {
        // Only TextParseException is handled; another exception would pass on to the caller.
        InstantiatePrefab(world, key, at);
    } catch (const TextParseException& broken) {
        EditorError(std::string("The prefab was not loaded: ") + broken.what());
        return false;
    }
    EditorMessage("Prefab dropped.");
    return true;
}

}  // namespace kelvane
