#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kelvane {

// A scene of the game and its game-script index, which selects the scene's
// key bindings and camera.
struct GameScene {
    std::string_view name;
    std::uint64_t scriptIndex;
};

// Every scene of the game, in the game script's order.
std::span<const GameScene> GameScenes();

// The cutscenes of the intro and the ending; a cutscene's position in the
// list is its kind.
std::span<const std::string_view> Cutscenes();

// Whether an AnimationState that names no animation means something all the
// same: a tag the game reads, or a resting state. Such names must never have
// an animation file, which would overwrite what the scripts set.
bool IsAnimationTag(std::string_view state);

}  // namespace kelvane
