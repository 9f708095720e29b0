#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelvane {

// Every music event of the game, in the order the scene music is switched.
inline constexpr std::array<std::string_view, 3> kMusicEvents = {"event:/MainMenu", "event:/Level1",
                                                                 "event:/Forest"};

// The music event that plays in the named scene; empty for a silent scene.
std::string_view SceneMusic(const std::string& scene);

}  // namespace kelvane
