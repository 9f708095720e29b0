#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "ecs/Entity.h"

namespace kelvane {

struct ParentChildComponent {
    static constexpr std::string_view kName = "ParentChildComponent";

    Entity Parent = kNoEntity;
    glm::vec2 Offset{0.0f, 0.0f};
    bool Linked = false;

    bool operator==(const ParentChildComponent&) const = default;
};

}  // namespace kelvane
