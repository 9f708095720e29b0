#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

// Children follow their parent at a fixed offset while the game plays; while
// the designer edits, the offset follows where the child has been put. A
// child whose parent is gone is destroyed.
class ParentChildSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // Once per frame, whatever the engine's state.
    void Update() override;
    bool OnSetParent(const SetParent& event);

    // Puts every child at its parent's position plus its offset; the scene
    // manager runs it once after loading a scene. Links to a parent that is
    // gone or has no transform are left alone.
    void LinkChildren();
};

}  // namespace kelvane
