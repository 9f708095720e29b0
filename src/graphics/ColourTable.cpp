/*
 * Looks up tint colours by exact, case-sensitive name in a small fixed table. Both public
 * functions go through Find, so they agree on which names exist.
 */
#include "graphics/ColourTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelvane {
namespace {

constexpr std::array<std::pair<std::string_view, glm::vec3>, 6> kColours{{
    {"WHITE", {1.0f, 1.0f, 1.0f}},
    {"BLACK", {0.0f, 0.0f, 0.0f}},
    {"RED", {1.0f, 0.0f, 0.0f}},
    {"BLUE", {0.0f, 0.0f, 1.0f}},
    {"GREEN", {0.0f, 1.0f, 0.0f}},
    {"GREY", {0.5f, 0.5f, 0.5f}},
}};

// The pointer refers to the static table and stays valid. Null keeps an unknown name distinct from
// "BLACK", a difference that ColourByName's result no longer shows and IsColourName does.
const glm::vec3* Find(std::string_view name) {
    const auto found = std::find_if(kColours.begin(), kColours.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    return found == kColours.end() ? nullptr : &found->second;
}

}  // namespace

glm::vec3 ColourByName(std::string_view name) {
    const glm::vec3* colour = Find(name);
    return colour != nullptr ? *colour : glm::vec3{0.0f, 0.0f, 0.0f};
}

bool IsColourName(std::string_view name) {
    return Find(name) != nullptr;
}

}  // namespace kelvane
