#pragma once

#include <functional>
#include <string>

namespace kelvane {

class GameInput;
class MenuScreen;
struct World;

// What the input actions and the scripts act on: the world, and the requests
// of the menus that only the engine above can carry out.
struct ActionContext {
    World& world;
    // Tears the current scene down and loads the named one, at once.
    std::function<void(const std::string&)> changeScene;
    // Asks the program to end after this frame.
    std::function<void()> exitGame;
    // The overlays and the full screen; only the menus need it.
    MenuScreen* screen = nullptr;
    // The player's keys, the controls page's wait for a key and the device
    // prompts name; only the menus and prompts need it.
    GameInput* input = nullptr;
    // Goes to the level of the world's progress, in the state it records.
    std::function<void()> continueGame;
};

}  // namespace kelvane
