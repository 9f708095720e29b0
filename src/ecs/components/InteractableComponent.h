/*
 * Describes an interactable item by its kind, weapon and health amount; all three values are
 * present whatever the kind.
 */
#pragma once

#include <string_view>

#include "ecs/components/Enums.h"

namespace kelvane {

struct InteractableComponent {
    static constexpr std::string_view kName = "InteractableComponent";

    int InteractableType = InteractableKind::Weapon;
    int WeaponType = WeaponKind::Sword;
    int Health = 5;

    bool operator==(const InteractableComponent&) const = default;
};

}  // namespace kelvane
