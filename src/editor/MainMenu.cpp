/*
 * Draws the editor's main menu bar with ImGui, built anew on each call, and turns a clicked item
 * into an action. Scene, undo and play items call EditorCommands directly, while Cut to Delete
 * only leave a value in its selectionRequest, and the Window items only write into MenuRequests
 * for other code to act on. A theme is applied on the spot. Every submenu follows the ImGui rule
 * that its End call is made only when its Begin call returned true, which is why each function
 * returns early.
 */
#include "editor/MainMenu.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "editor/EditorCommands.h"
#include "editor/EditorMessage.h"
#include "editor/Themes.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kCredits[] = {
    "Kelvane",
    "Made by the Kelvane team:",
    "engine, game, editor, art, sound and levels.",
};

// The recent scenes, newest first; one no longer in this data folder's
// Scenes is shown greyed.
void OpenRecentMenu(EditorCommands& commands, const World& world) {
    // A copy: opening a scene puts it first in the list.
    const std::vector<std::string> names = commands.Recent().Names();
    // With no recent scenes the entry stays visible but greyed and cannot be opened, so the loop
    // below runs only on a list with names.
    if (!ImGui::BeginMenu("Open Recent", !names.empty())) {
        return;
    }
    for (const std::string& name : names) {
        const bool listed = std::find(world.sceneNames.begin(), world.sceneNames.end(), name) !=
                            world.sceneNames.end();
        if (ImGui::MenuItem(name.c_str(), nullptr, false, listed)) {
            commands.AskOpenScene(name);
        }
    }
    ImGui::EndMenu();
}

void FileMenu(EditorCommands& commands, const World& world) {
    if (!ImGui::BeginMenu("File")) {
        return;
    }
    if (ImGui::MenuItem("New Scene")) {
        commands.AskNewScene();
    }
    if (ImGui::BeginMenu("Open Scene")) {
        for (std::size_t i = 0; i < world.sceneNames.size(); ++i) {
            if (ImGui::MenuItem(world.sceneNames[i].c_str())) {
                // Passes the position in world.sceneNames, where the recent menu passes the name
                // itself, so the index has meaning only for the list as it stands now.
                commands.AskOpenScene(i);
            }
        }
        ImGui::EndMenu();
    }
    OpenRecentMenu(commands, world);
    // ImGui only displays the shortcut text and does not listen for the key, so changing "Ctrl+S"
    // here changes the label alone. The same holds for the other shortcuts in these menus.
    if (ImGui::MenuItem("Save", "Ctrl+S")) {
        commands.Save();
    }
    if (ImGui::MenuItem("Exit")) {
        commands.AskExit();
    }
    ImGui::EndMenu();
}

void EditMenu(EditorCommands& commands) {
    if (!ImGui::BeginMenu("Edit")) {
        return;
    }
    // Greyed when there is nothing to take back or to do again.
    if (ImGui::MenuItem("Undo", "Ctrl+Z", false, commands.CanUndo())) {
        commands.Undo();
    }
    if (ImGui::MenuItem("Redo", "Ctrl+Y", false, commands.CanRedo())) {
        commands.Redo();
    }
    // The Scene window carries them out on its selection.
    using Selection = EditorCommands::SelectionCommand;
    const std::pair<const char*, Selection> onSelection[] = {{"Cut", Selection::Cut},
                                                             {"Copy", Selection::Copy},
                                                             {"Paste", Selection::Paste},
                                                             {"Duplicate", Selection::Duplicate},
                                                             {"Delete", Selection::Delete}};
    // The request holds a single command, so a later click replaces one that has not been taken
    // yet. A new entry in the table above is enough to add another item of this sort.
    for (const auto& [label, command] : onSelection) {
        if (ImGui::MenuItem(label)) {
            commands.selectionRequest = command;
        }
    }
    if (ImGui::MenuItem("Play", "F5")) {
        commands.Play();
    }
    if (ImGui::MenuItem("Pause", "F6")) {
        commands.Pause();
    }
    if (ImGui::MenuItem("Stop", "F8")) {
        commands.Stop();
    }
    ImGui::EndMenu();
}

void WindowMenu(MenuRequests& requests) {
    if (!ImGui::BeginMenu("Window")) {
        return;
    }
    if (ImGui::MenuItem("Next Window")) {
        // Written only on a click and not put back to 0 here, so the value stays in the caller's
        // struct until other code clears it.
        requests.focusStep = 1;
    }
    if (ImGui::MenuItem("Previous Window")) {
        requests.focusStep = -1;
    }
    if (ImGui::MenuItem("Layouts")) {
        requests.resetLayout = true;
    }
    ImGui::EndMenu();
}

void HelpMenu() {
    if (!ImGui::BeginMenu("Help")) {
        return;
    }
    if (ImGui::BeginMenu("About Kelvane")) {
        for (const char* line : kCredits) {
            ImGui::TextUnformatted(line);
        }
        ImGui::EndMenu();
    }
    ImGui::EndMenu();
}

void StyleMenu() {
    if (!ImGui::BeginMenu("Style")) {
        return;
    }
    // GetStyle returns a reference to the live ImGui style, so ApplyTheme works on the style in
    // use, and what it returns is shown as an editor message.
    for (const std::string& name : ThemeNames()) {
        if (ImGui::MenuItem(name.c_str())) {
            EditorMessage(ApplyTheme(name, ImGui::GetStyle()));
        }
    }
    ImGui::EndMenu();
}

}  // namespace

void DrawMainMenu(EditorCommands& commands, const World& world, MenuRequests& requests) {
    if (!ImGui::BeginMainMenuBar()) {
        return;
    }
    // The order of these calls is the order of the menus from left to right.
    FileMenu(commands, world);
    EditMenu(commands);
    WindowMenu(requests);
    HelpMenu();
    StyleMenu();
    ImGui::EndMainMenuBar();
}

}  // namespace kelvane
