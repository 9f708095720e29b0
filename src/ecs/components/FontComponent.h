/*
 * Describes a piece of text by its content, a font kind and an offset that starts at 32.
 */
#pragma once

#include <string>
#include <string_view>

#include "ecs/components/Enums.h"

namespace kelvane {

struct FontComponent {
    static constexpr std::string_view kName = "FontComponent";

    std::string Content;
    int FontType = FontKind::Small;
    float Offset = 32.0f;

    bool operator==(const FontComponent&) const = default;
};

}  // namespace kelvane
