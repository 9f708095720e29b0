#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;
struct World;

// Creating and destroying entities together with the world's registry: the
// game and UI entity lists, the type map and the editor's selections.

// What making an entity of the type logs: a UI entity, Font or not, is
// logged as a UIObject.
std::string CreationMessage(int type);

// A new entity of the type with an entity record and a transform, listed as
// a game entity and selected. A Player becomes the player entity.
Entity CreateGameEntity(World& world, int type);

// A new UIObject or Font entity, listed as a UI entity.
Entity CreateUIEntity(World& world, int type);

// The scene's Camera entity: a game entity with a transform and a rigid body.
Entity CreateCameraEntity(World& world);

// Removes a game entity from the map, the registry and the world; the
// selection moves to the entity that took its place.
void DestroyGameEntity(World& world, Entity entity);
void DestroyUIEntity(World& world, Entity entity);

// The prefab an entity is saved as: its name without spaces, then "Prefab".
std::string PrefabNameOf(std::string_view entityName);

// The prefab name a prefab key stands for: the file name up to ".xml". Keys
// use backslashes; a forward-slash path keeps its folders in the name.
std::string PrefabNameOfKey(std::string_view key);

// Loads a prefab's entity, placed at `placement` (the prefab of the
// character bars holds nine entities and keeps their positions). Only the
// editor loads prefabs, and it keeps its scene when one is broken: a file
// that is missing, not XML or holds a value that does not read throws
// TextParseException with the world as it was.
void InstantiatePrefab(World& world, std::string_view key, glm::vec2 placement);

// Writes the entity as "Assets/Prefabs/<name without spaces>Prefab.xml".
// False (after logging why) when the entity is gone, its name does not make
// a plain prefab name, or the file cannot be written.
bool SavePrefab(EcsCore& ecs, Entity entity);

}  // namespace kelvane
