#pragma once

#include <array>
#include <deque>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;
class EntitySet;
class LineQueue;

// One frame's entities sorted into passes. Within a list the first entity is
// drawn first and so stays on top.
struct DrawLists {
    static constexpr int kLayerCount = 12;

    std::vector<Entity> text;
    std::vector<Entity> ui;
    // Objects on layer 1 go to the front (a later one above an earlier one),
    // objects on layer 3 to the back.
    std::deque<Entity> objects;
    // World layers 1 to 12.
    std::array<std::vector<Entity>, kLayerCount> layers;

    void Clear();
};

// Sorts the drawable entities (Transform, Render and Texture) into the lists,
// in ascending id order. Inactive entities are left out entirely. With
// `debugBoxes`, the collider and attack boxes of the entities met are queued
// as lines.
void ClassifyEntities(EcsCore& ecs, const EntitySet& entities, DrawLists& lists,
                      LineQueue* debugBoxes);

}  // namespace kelvane
