/*
 * Names an entity's texture by a string, which starts as "WHITE" rather than empty.
 */
#pragma once

#include <string>
#include <string_view>

namespace kelvane {

struct TextureComponent {
    static constexpr std::string_view kName = "TextureComponent";

    std::string TexturePath = "WHITE";

    bool operator==(const TextureComponent&) const = default;
};

}  // namespace kelvane
