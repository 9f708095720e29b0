#pragma once

#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// Whether the enemy lies dead with one of its death animations played out.
bool IsFinishedCorpse(World& world, Entity enemy);

// Removes the corpses, each with a 3 in 10 chance of leaving an item where
// it fell. The ids are collected before anything is destroyed, and an id
// that is already gone is passed over.
void RemoveCorpses(World& world, const std::vector<Entity>& corpses);

}  // namespace kelvane
