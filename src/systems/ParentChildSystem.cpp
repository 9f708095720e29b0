/*
 * Points a child's link at the parent named by the event; children without the component are left
 * alone.
 */
#include "systems/ParentChildSystem.h"

#include "ecs/components/ParentChildComponent.h"
#include "systems/ComponentLookup.h"

namespace kelvane {

void ParentChildSystem::Update() {}

bool ParentChildSystem::OnSetParent(const SetParent& event) {
    if (auto* link = FindComponent<ParentChildComponent>(event.child)) {
        link->Parent = event.parent;
    }
    return false;
}

}  // namespace kelvane
