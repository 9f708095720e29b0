#pragma once

namespace kelvane {

class EditorCommands;
struct World;

// What a menu asks of the editor's own windows.
struct MenuRequests {
    bool resetLayout = false;
    // +1 focuses the next window of the list, -1 the one before.
    int focusStep = 0;
};

// The main menu bar: File, Edit, Window, Help and Style.
void DrawMainMenu(EditorCommands& commands, const World& world, MenuRequests& requests);

}  // namespace kelvane
