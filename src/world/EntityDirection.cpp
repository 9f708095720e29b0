/*
 * Folds the move and attack states of a direction into one word. The returned views point at
 * string literals, so they stay valid for the whole run without being copied.
 */
#include "world/EntityDirection.h"

#include "ecs/components/Enums.h"

namespace kelvane {

std::string_view DirectionOfState(int state) {
    switch (state) {
        case EntityState::MoveLeft:
        case EntityState::AttackLeft:
            return "Left";
        case EntityState::MoveRight:
        case EntityState::AttackRight:
            return "Right";
        case EntityState::MoveUp:
        case EntityState::AttackUp:
            return "Up";
        case EntityState::MoveDown:
        case EntityState::AttackDown:
            return "Down";
        default:
            return "";
    }
}

}  // namespace kelvane
