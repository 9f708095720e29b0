/*
 * Update has an empty body, so a step changes nothing here.
 */
#include "systems/level/GridSystem.h"

namespace kelvane {

void GridSystem::Update() {}

}  // namespace kelvane
