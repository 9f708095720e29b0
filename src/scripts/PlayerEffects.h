#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// Effects that follow the player's combat state. Each waits for a live
// player with a combat record.

// The adrenaline particles stream exactly while adrenaline is active.
class ActivateAdrenalineParticles : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

// The ice shield forms once when the skill starts, shimmers while it holds
// and breaks when it ends, then hides.
class IceShieldScript : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;

private:
    // Shared by every shield entity and kept from scene to scene.
    bool shown_ = false;
};

// The glow of a potion just drunk: it plays once per potion while the
// player's potion timer runs down, and hides when it has run out.
class PlayerPotionVFXScript : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;

private:
    // Shared by every glow entity and kept from scene to scene.
    bool played_ = false;
};

}  // namespace kelvane
