#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// What a body made during play (a shot, a tornado, a pick-up) is made of.
struct BodySpec {
    int type = 0;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 scale{64.0f, 64.0f};
    // The collider is a square set up at the position and scaled by this.
    glm::vec2 colliderScale{1.0f, 1.0f};
    std::string texture = "WHITE";
    int layer = 1;
    // Bodies that fly get a rigid body pushed by this force.
    bool moves = true;
    glm::vec2 maxVelocity{100.0f, 100.0f};
    glm::vec2 force{0.0f, 0.0f};
    // Bodies whose look changes by animation name get an animation record.
    bool animated = false;
};

// Makes the body and lists it as a game entity of its type; the editor's
// selection stays where it was.
Entity SpawnBody(World& world, const BodySpec& spec);

// Whether a kept id still names a live entity; ids restart with every scene,
// so a kept one may have gone or name something else by now.
bool IsLive(const World& world, Entity entity);

}  // namespace kelvane
