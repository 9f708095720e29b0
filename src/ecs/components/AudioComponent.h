/*
 * Holds two audio path strings for an entity as plain data, both empty by default and compared by
 * value.
 */
#pragma once

#include <string>
#include <string_view>

namespace kelvane {

struct AudioComponent {
    static constexpr std::string_view kName = "AudioComponent";

    std::string AudioPath;
    std::string AudioPath2;

    bool operator==(const AudioComponent&) const = default;
};

}  // namespace kelvane
