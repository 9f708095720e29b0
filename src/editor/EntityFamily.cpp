/*
 * Walks the parent links from a root to gather its family, and destroys that family except for the
 * root itself. The root always stands first in the gathered list, which lets the destruction skip
 * it by position.
 */
#include "editor/EntityFamily.h"

#include <algorithm>

#include "ecs/components/ParentChildComponent.h"
#include "world/EntityDestruction.h"
#include "world/World.h"

namespace kelvane {

std::vector<Entity> WithDescendants(World& world, Entity root) {
    std::vector<Entity> family{root};
    const auto& links = world.ecs.GetComponentArray<ParentChildComponent>();
    const auto known = [&](Entity entity) {
        return std::find(family.begin(), family.end(), entity) != family.end();
    };
    // Each pass adds the next generation; a loop of links ends once its
    // members are all known.
    for (bool grew = true; grew;) {
        // Links may be stored child first: with C under B listed before B under A, root A finds B
        // in pass one, C in pass two, and pass three ends the loop.
        grew = false;
        for (std::size_t i = 0; i < links.Size(); ++i) {
            const Entity child = links.Entities()[i];
            if (!known(child) && known(links.Records()[i].Parent) && world.ecs.IsAlive(child)) {
                family.push_back(child);
                grew = true;
            }
        }
    }
    return family;
}

void DestroyDescendants(World& world, Entity root) {
    // The family is gathered in full before anything is destroyed, so the walk never reads links
    // that are changing.
    const std::vector<Entity> family = WithDescendants(world, root);
    for (auto member = family.begin() + 1; member != family.end(); ++member) {
        if (world.ecs.IsAlive(*member)) {
            DestroyListedEntity(world, *member);
        }
    }
}

}  // namespace kelvane
