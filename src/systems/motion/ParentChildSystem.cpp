#include "systems/motion/ParentChildSystem.h"

#include <bitset>
#include <memory>
#include <vector>

#include "ecs/ComponentLookup.h"
#include "ecs/components/ParentChildComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/EntityDestruction.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Which ids the world lists, marked once per frame: asking the lists for each
// child would cost children x entities. Nothing joins or leaves the lists
// during the walk, since orphans are destroyed after it.
class ListedEntities {
public:
    explicit ListedEntities(const World& world) : world_(world) {}

    bool IsAlive(Entity parent) {
        if (!listed_) {
            Mark();
        }
        return world_.ecs.IsAlive(parent) && listed_->test(parent);
    }

private:
    void Mark() {
        listed_ = std::make_unique<std::bitset<MAX_ENTITIES>>();
        for (const auto* list : {&world_.gameEntities, &world_.uiEntities}) {
            for (const Entity entity : *list) {
                if (entity < MAX_ENTITIES) {
                    listed_->set(entity);
                }
            }
        }
    }

    const World& world_;
    std::unique_ptr<std::bitset<MAX_ENTITIES>> listed_;
};

}  // namespace

void ParentChildSystem::Update() {
    const bool following = world_.IsSimulating();
    // Destroying a child while walking would change the set (and, through the
    // child's own children, other links) under the walk, so orphans are
    // collected and destroyed afterwards.
    std::vector<Entity> orphans;
    ListedEntities listed(world_);
    for (const Entity child : entities) {
        auto& link = world_.ecs.GetComponent<ParentChildComponent>(child);
        if (link.Parent == kNoEntity || (!following && link.OffsetLocked)) {
            continue;
        }
        if (!listed.IsAlive(link.Parent)) {
            link.Parent = kNoEntity;
            orphans.push_back(child);
            continue;
        }
        auto* position = FindComponent<TransformComponent>(world_.ecs, child);
        const auto* parentPosition = FindComponent<TransformComponent>(world_.ecs, link.Parent);
        if (position == nullptr || parentPosition == nullptr) {
            continue;
        }
        const glm::vec2 linked = parentPosition->Position + link.Offset;
        if (following) {
            position->Position = linked;
        } else if (position->Position != linked) {
            // Only a child the designer moved takes a new offset: recomputing
            // every offset from the positions would round them, and a save
            // would write offsets nobody changed.
            link.Offset = position->Position - parentPosition->Position;
        }
    }
    for (const Entity orphan : orphans) {
        DestroyListedEntity(world_, orphan);
    }
}

bool ParentChildSystem::OnSetParent(const SetParent& event) {
    if (auto* link = FindComponent<ParentChildComponent>(world_.ecs, event.child)) {
        link->Parent = event.parent;
    }
    return false;
}

void ParentChildSystem::LinkChildren() {
    EcsCore& ecs = world_.ecs;
    for (const Entity child : entities) {
        const auto& link = ecs.GetComponent<ParentChildComponent>(child);
        auto* position = FindComponent<TransformComponent>(world_.ecs, child);
        const auto* parentPosition = FindComponent<TransformComponent>(world_.ecs, link.Parent);
        if (position != nullptr && parentPosition != nullptr) {
            position->Position = parentPosition->Position + link.Offset;
        }
    }
}

}  // namespace kelvane
