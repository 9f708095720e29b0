#pragma once

#include <string>

#include "ecs/ComponentLookup.h"
#include "input/ActionContext.h"
#include "systems/level/ScriptSystem.h"
#include "world/World.h"

namespace kelvane {

struct PlayerCombatComponent;
struct ScriptComponent;

// A script of the game: it works on the world and the menus' screen through
// the context it is built with.
class ContextScript : public Script {
public:
    explicit ContextScript(ActionContext& context) : context_(context) {}

protected:
    World& TheWorld() const { return context_.world; }
    GameFlowState& Flow() const { return context_.world.gameFlow; }

    template <typename Component>
    Component* Find(Entity entity) const {
        return FindComponent<Component>(context_.world.ecs, entity);
    }

    // The running entity's own script record; the script system calls only
    // entities that have one.
    ScriptComponent& ScriptOf(Entity entity) const;
    void SetStage(Entity entity, int stage) const;

    ActionContext& context_;
};

// Switches the entity to the named animation.
void PlayAnimation(Entity entity, const std::string& name);

// The player's combat record, or null while the kept player id names no live
// player: it outlives the scene it was set in.
PlayerCombatComponent* FindPlayerCombat(World& world);

}  // namespace kelvane
