#pragma once

#include <string>

#include "scripts/ContextScript.h"

namespace kelvane {

struct AnimationComponent;

// What every animated pause widget shares: it stands frozen while the menu is
// closed, and waits for the animation it asked for to finish before it moves
// on. The script record's scratch flag remembers that the request was sent.
class PauseWidget : public ContextScript {
public:
    using ContextScript::ContextScript;

protected:
    // Play-once and stopped: nothing moves until the menu asks.
    void Freeze(Entity entity) const;
    // Asks for the animation once; true once it has played to its end, and
    // then ready to ask for the next one.
    bool PlayedOnce(Entity entity, const std::string& name) const;
    // Publishes the look when it differs from the one shown last (the
    // record's scratch integer).
    void ShowState(Entity entity, int state, const std::string& name) const;
};

// Entities without an animation record are never frozen or waited for.
AnimationComponent* FindAnimation(World& world, Entity entity);

}  // namespace kelvane
