/*
 * Copies entities with their families into items that no longer depend on the originals, and
 * builds new entities from them. Copy replaces ids inside the family with positions in items_, and
 * Paste turns those positions into the new ids. Paste leaves the items unchanged, so one copy can
 * be pasted many times.
 */
#include "editor/SelectionClipboard.h"

#include <algorithm>
#include <glm/common.hpp>
#include <tuple>

#include "editor/ViewportMove.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Paste calls this for each component slot of an item; an empty slot adds nothing.
template <typename Record>
void AddCopy(EcsCore& ecs, Entity entity, const std::optional<Record>& copy) {
    if (copy) {
        ecs.AddComponent(entity, *copy);
    }
}

}  // namespace

void SelectionClipboard::Copy(World& world, const std::vector<Entity>& roots) {
    std::vector<Entity> liveRoots;
    for (const Entity root : roots) {
        if (root < MAX_ENTITIES && world.ecs.IsAlive(root)) {
            liveRoots.push_back(root);
        }
    }
    // With no live root the earlier contents stay on the clipboard.
    if (liveRoots.empty()) {
        return;
    }
    const std::vector<Entity> family = FamiliesOf(world, liveRoots);
    items_.clear();
    scene_ = world.currentScene;
    for (const Entity entity : family) {
        const EntityCopy copy = CaptureEntity(world, entity);
        Item item;
        item.components = copy.components;
        // A grid tile belongs to the grid it was painted on.
        std::get<std::optional<GridComponent>>(item.components).reset();
        item.type = copy.type;
        item.ui = copy.list == EntityCopy::List::UI;
        item.root = std::find(liveRoots.begin(), liveRoots.end(), entity) != liveRoots.end();
        // Ids change on pasting, positions don't. In the family 7, 9, 12, a child 9 of parent 7
        // stores position 0; pasted as 20, 21, 22, entity 21 gets parent 20.
        if (const auto& link = std::get<std::optional<ParentChildComponent>>(copy.components)) {
            const auto parent = std::find(family.begin(), family.end(), link->Parent);
            if (parent != family.end()) {
                item.parent = static_cast<std::size_t>(parent - family.begin());
            } else {
                item.outsideParent = link->Parent;
            }
        }
        items_.push_back(std::move(item));
    }
}

std::vector<Entity> SelectionClipboard::Paste(World& world, glm::vec2 at) const {
    EcsCore& ecs = world.ecs;
    std::vector<Entity> made;
    std::vector<Entity> roots;
    for (const Item& item : items_) {
        const Entity entity = ecs.CreateEntity();
        std::apply([&](const auto&... copies) { (AddCopy(ecs, entity, copies), ...); },
                   item.components);
        (item.ui ? world.uiEntities : world.gameEntities).push_back(entity);
        if (item.type) {
            world.entityTypes[entity] = *item.type;
        }
        made.push_back(entity);
        if (item.root) {
            roots.push_back(entity);
        }
    }
    // A second pass, because a parent's new id must exist before a child can be linked to it,
    // whatever their order in the items.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!ecs.HasComponent<ParentChildComponent>(made[i])) {
            continue;
        }
        const Item& item = items_[i];
        auto& link = ecs.GetComponent<ParentChildComponent>(made[i]);
        // A parent outside the copy is kept if it is still alive in the same scene, so the pasted
        // entity becomes another child of it.
        if (item.parent != kNoParent) {
            link.Parent = made[item.parent];
        } else if (world.currentScene != scene_ || item.outsideParent >= MAX_ENTITIES ||
                   !ecs.IsAlive(item.outsideParent)) {
            // The parent stayed behind in another scene, where its id names
            // some other entity.
            ecs.RemoveComponent<ParentChildComponent>(made[i]);
        }
    }
    // The first root lands on the rounded point and the rest keep their places around it. From
    // (10, 4), pasting at (100.4, 49.8) moves everything by (90, 46). If that root has no
    // transform, nothing is moved.
    if (!roots.empty() && ecs.HasComponent<TransformComponent>(roots.front())) {
        const glm::vec2 lead = ecs.GetComponent<TransformComponent>(roots.front()).Position;
        MoveBy(world, made, glm::round(at) - lead);
    }
    return roots;
}

}  // namespace kelvane
