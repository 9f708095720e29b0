/*
 * Both methods only pass their own name to ReportNotBuiltYet; OnPathFind then returns false.
 */
#include "systems/AISystem.h"

#include "systems/NotBuiltYet.h"

namespace kelvane {

void AISystem::Update() {
    ReportNotBuiltYet("AISystem::Update");
}

bool AISystem::OnPathFind(const PathFindEvent&) {
    ReportNotBuiltYet("AISystem::OnPathFind");
    return false;
}

}  // namespace kelvane
