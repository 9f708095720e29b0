#include "systems/GridSystem.h"

namespace kelvane {

void GridSystem::Update() {}

}  // namespace kelvane
