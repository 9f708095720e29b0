#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "ecs/Entity.h"

namespace kelvane {

struct ParentChildComponent {
    static constexpr std::string_view kName = "ParentChildComponent";

    Entity Parent = kNoEntity;
    glm::vec2 Offset{0.0f, 0.0f};
    // While set, editing does not recompute the offset from where the child stands.
    bool OffsetLocked = false;

    bool operator==(const ParentChildComponent&) const = default;
};

}  // namespace kelvane
