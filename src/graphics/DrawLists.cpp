/*
 * Sorts a frame's entities into draw lists by type, render layer and whether their chain of
 * parents reaches the camera. ClassifyEntities skips inactive entities, picks the world, overlay
 * or pinned lists for each remaining one, then a list within them by type. It only adds to the
 * lists, so they must be cleared between frames or the last frame's entities pile up. Debug boxes
 * go to the line queue on the way.
 */
#include "graphics/DrawLists.h"

#include "ecs/EcsCore.h"
#include "ecs/Entity.h"
#include "ecs/components/Components.h"
#include "graphics/LineQueue.h"

namespace kelvane {
namespace {

// Layers whose Objects join the object pass.
constexpr int kFrontObjectLayer = 1;
constexpr int kBackObjectLayer = 3;

// Joins four corners into a closed outline: edges 0-1, 1-2, 2-3 and, through the modulo, 3-0.
void QueueBox(const BoundingBox& box, LineQueue& lines) {
    if (!box.BoundingBoxSetup || box.Corners.size() < 4) {
        return;
    }
    for (std::size_t corner = 0; corner < 4; ++corner) {
        lines.Push(LineQueue::kLineKind, box.Corners[corner].Position,
                   box.Corners[(corner + 1) % 4].Position);
    }
}

void QueueDebugBoxes(EcsCore& ecs, Entity entity, LineQueue& lines) {
    if (ecs.HasComponent<ColliderComponent>(entity)) {
        QueueBox(ecs.GetComponent<ColliderComponent>(entity).Box, lines);
    }
    if (ecs.HasComponent<PlayerCombatComponent>(entity)) {
        QueueBox(ecs.GetComponent<PlayerCombatComponent>(entity).AttackBox, lines);
    }
    if (ecs.HasComponent<EnemyCombatComponent>(entity)) {
        QueueBox(ecs.GetComponent<EnemyCombatComponent>(entity).AttackBox, lines);
    }
}

// Layers count from 1 and the array from 0: layer 12 lands at index 11, while layer 0 or 13 is
// dropped silently.
void AppendToLayer(PassLists& lists, Entity entity, int layer) {
    if (layer >= 1 && layer <= PassLists::kLayerCount) {
        lists.layers[static_cast<std::size_t>(layer - 1)].push_back(entity);
    }
}

// Links deeper than this are taken for a loop and pin nothing.
constexpr int kMaxPinDepth = 8;

bool IsPinned(EcsCore& ecs, Entity entity, Entity camera) {
    // Without this test a parent of kNoEntity would equal the absent camera and count as pinned.
    if (camera == kNoEntity) {
        return false;
    }
    auto& links = ecs.GetComponentArray<ParentChildComponent>();
    for (int depth = 0; depth < kMaxPinDepth && links.HasData(entity); ++depth) {
        entity = links.GetData(entity).Parent;
        if (entity == camera) {
            return true;
        }
        // A parent that is out of range or dead ends the climb before its own link is looked up.
        if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity)) {
            return false;
        }
    }
    return false;
}

}  // namespace

void PassLists::Clear() {
    text.clear();
    ui.clear();
    objects.clear();
    for (auto& layer : layers) {
        layer.clear();
    }
}

void DrawLists::Clear() {
    PassLists::Clear();
    overlay.Clear();
    pinned.Clear();
}

void ClassifyEntities(EcsCore& ecs, const EntitySet& entities, DrawLists& all,
                      LineQueue* debugBoxes, const PinRule& pins) {
    auto& renders = ecs.GetComponentArray<RenderComponent>();
    auto& identities = ecs.GetComponentArray<EntityComponent>();
    for (const Entity entity : entities) {
        // Data may leave out the entity record: such an entity is of no
        // listed type and in the first state.
        const EntityComponent* identity =
            identities.HasData(entity) ? &identities.GetData(entity) : nullptr;
        const int type = identity ? identity->Type : EntityType::None;
        if (identity && identity->CurrentState == EntityState::Inactive) {
            continue;
        }
        // Boxes are queued before the visibility checks below, so a hidden entity still shows its
        // outline.
        if (debugBoxes) {
            QueueDebugBoxes(ecs, entity, *debugBoxes);
        }
        const RenderComponent& render = renders.GetData(entity);
        if (type == EntityType::GameFont && pins.hideSceneText) {
            continue;
        }
        const bool pinned = IsPinned(ecs, entity, pins.camera);
        if (pinned && render.Invisible) {
            continue;
        }
        const bool overlay = type == EntityType::UIObject || type == EntityType::Font;
        PassLists& lists = !pinned ? all : overlay ? all.overlay : all.pinned;
        switch (type) {
            case EntityType::Font:
            case EntityType::GameFont:
                lists.text.push_back(entity);
                break;
            case EntityType::Object:
                if (render.Layer == kBackObjectLayer) {
                    lists.objects.push_back(entity);
                } else if (render.Layer == kFrontObjectLayer) {
                    if (!render.Invisible) {
                        // Pushing to the front reverses id order: Objects 5 and 6 on layer 1 and 7
                        // on layer 3 give 6, 5, 7.
                        lists.objects.push_front(entity);
                    }
                } else {
                    AppendToLayer(lists, entity, render.Layer);
                }
                break;
            case EntityType::UIObject:
                if (!render.Invisible) {
                    lists.ui.push_back(entity);
                }
                break;
            default:
                // Invisible is not tested here: an unpinned hidden entity still enters its layer's
                // list.
                AppendToLayer(lists, entity, render.Layer);
                break;
        }
    }
}

}  // namespace kelvane
