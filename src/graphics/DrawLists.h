#pragma once

#include <array>
#include <deque>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;
class EntitySet;
class LineQueue;

// Entities sorted into passes. Within a list the first entity is drawn first
// and so stays on top.
struct PassLists {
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

// One frame's entities: the world's passes, and apart from them what rides on
// the camera, drawn above the world in steady views of its own: the menu
// overlays' pictures and words (UIObject and Font) on top, then the level's
// own pinned pieces (the HUD, dialogue boxes, tutorial panels).
struct DrawLists : PassLists {
    PassLists overlay;
    PassLists pinned;

    void Clear();
};

// Which entities ride on the camera, and which are left out for a frame.
struct PinRule {
    // The camera entity: an entity whose chain of parents reaches it is
    // pinned. kNoEntity pins nothing.
    Entity camera = kNoEntity;
    // The scene's own text (type GameFont) steps aside while an overlay is open.
    bool hideSceneText = false;
};

// Sorts the drawable entities (Transform, Render and Texture) into the lists,
// in ascending id order. Inactive entities are left out entirely, and so are
// hidden pinned pictures on any layer. With `debugBoxes`, the collider and
// attack boxes of the entities met are queued as lines.
void ClassifyEntities(EcsCore& ecs, const EntitySet& entities, DrawLists& lists,
                      LineQueue* debugBoxes, const PinRule& pins = {});

}  // namespace kelvane
