#pragma once

#include <glm/vec2.hpp>

namespace kelvane {

struct ColliderComponent;
struct TransformComponent;

// A body that collision moves out of solids.
struct MovingBody {
    TransformComponent& transform;
    ColliderComponent& collider;
    glm::vec2 velocity;
};

// Sets the blocked coordinate back to just before the body entered the solid,
// judged from its previous box and velocity; the other coordinate keeps its
// new value, so bodies slide along walls. The velocity is left alone.
void ResolveAxisAligned(MovingBody& body, const ColliderComponent& solid, float dt);

// Pushes the body out along the diagonal that reached into the other box.
void ResolveRotated(MovingBody& body, const ColliderComponent& solid);

// The rotated resolution when either box counts as rotated, else the
// axis-aligned one. Each first re-tests overlap with the boxes as they are.
void Resolve(MovingBody& body, const ColliderComponent& solid, float dt);

}  // namespace kelvane
