#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// The components the Inspector adds and erases, in the order its lists show
// them (the entity record is never offered).
std::span<const std::string_view> OfferedComponentNames();

// Adds the named component to the entity when the rules allow it, with the
// editor's starting values. Rules are tested in order and the first that
// fails gives the message; nothing is added then. Returns the console line.
std::string AddComponentByName(World& world, Entity entity, std::string_view name);

// Adds an animation component with the starting values to each entity that
// has none, without a message: the multi-selection's way.
void AddAnimationToEach(World& world, std::span<const Entity> entities);

// Removes the named component when the entity has it; no other component is
// checked. Returns the console line.
std::string EraseComponentByName(World& world, Entity entity, std::string_view name);

}  // namespace kelvane
