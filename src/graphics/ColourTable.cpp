#include "graphics/ColourTable.h"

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

}  // namespace

glm::vec3 ColourByName(std::string_view name) {
    for (const auto& [colourName, colour] : kColours) {
        if (colourName == name) {
            return colour;
        }
    }
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace kelvane
