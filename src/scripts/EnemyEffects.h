#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// Effects on the children of enemies and other entities. A parent may have
// been removed earlier in the same step (a corpse), so an effect whose
// parent is gone hides and does nothing else.

// The sparks of an enemy being hit, while it is hurt and not dying.
class EnemyVFXscript : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

// The flash of a hit landing on an enemy, once per hit.
class EnemyHitDetectionscript : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

// A shadow goes dormant with its owner.
class ShadowScript : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

// An enemy that is neither hurt nor attacking stands or walks facing the
// way it was going, with its kind's animations.
class ChangeEnemyAnimationState : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

// Hides an effect: its animation blanks, or without one it turns invisible.
void HideEffect(World& world, Entity entity);

}  // namespace kelvane
