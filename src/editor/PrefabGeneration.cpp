/*
 * Writes a dragged entity to a prefab file, after checking that it is still there and that its
 * name gives a plain file name. Each way out reports its reason in the console, and the folder is
 * made only once both checks have passed.
 */
#include "editor/PrefabGeneration.h"

#include <filesystem>
#include <system_error>

#include "ecs/components/EntityComponent.h"
#include "editor/EditorMessage.h"
#include "format/PlainName.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {

bool GeneratePrefab(World& world, Entity dragged) {
    // The drag may outlive the entity: a kept id is checked before use.
    if (!world.ecs.IsAlive(dragged) || !world.ecs.HasComponent<EntityComponent>(dragged)) {
        EditorMessage("Prefab not generated: the dragged entity is gone.");
        return false;
    }
    const std::string name = PrefabNameOf(world.ecs.GetComponent<EntityComponent>(dragged).Name);
    const auto path = DataFilePath("Assets/Prefabs", name);
    if (!path) {
        EditorError("Prefab not generated: '" + name +
                    "' is not a plain name (letters, digits, '_' and '-').");
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    // Asked before SavePrefab runs, since afterwards the file would exist in either case.
    const bool replacing = std::filesystem::exists(*path, ignored);
    // SavePrefab is given no path, so the messages hold only while it writes to the path worked
    // out above.
    if (!SavePrefab(world.ecs, dragged)) {
        EditorError("Prefab not generated: " + path->string() + " could not be written.");
        return false;
    }
    if (replacing) {
        EditorMessage(path->string() + " was overwritten.");
    }
    EditorMessage("Prefab generated.");
    return true;
}

}  // namespace kelvane
