/*
 * Labels an entity with a type, a name and its current and previous state.
 */
#pragma once

#include <string>
#include <string_view>

#include "ecs/components/Enums.h"

namespace kelvane {

struct EntityComponent {
    static constexpr std::string_view kName = "EntityComponent";

    int Type = EntityType::Player;
    std::string Name = "Game Object";
    bool Selected = false;
    // Differs from CurrentState by default, so comparing the two on a new entity shows a change.
    int PreviousState = EntityState::MoveDown;
    int CurrentState = EntityState::Idle;

    bool operator==(const EntityComponent&) const = default;
};

}  // namespace kelvane
