#pragma once

#include <functional>
#include <string>

namespace kelvane {

struct World;

// What the input actions act on: the world, and the two requests of the menus
// that only the engine above can carry out.
struct ActionContext {
    World& world;
    // Tears the current scene down and loads the named one, at once.
    std::function<void(const std::string&)> changeScene;
    // Asks the program to end after this frame.
    std::function<void()> exitGame;
};

}  // namespace kelvane
