#include "systems/AISystem.h"

namespace kelvane {

void AISystem::Update() {}

bool AISystem::OnPathFind(const PathFindEvent&) {
    return false;
}

}  // namespace kelvane
