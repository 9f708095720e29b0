#pragma once

#include <string>
#include <string_view>

#include "ecs/components/Enums.h"

namespace kelvane {

struct ScriptComponent {
    static constexpr std::string_view kName = "ScriptComponent";

    std::string ScriptName;
    int Stage = ScriptStage::Waiting;
    // Whether the script is enabled.
    bool State = false;
    bool Placeholder1 = false;
    // Free for the script's own use.
    int Scratch = 0;

    bool operator==(const ScriptComponent&) const = default;
};

}  // namespace kelvane
