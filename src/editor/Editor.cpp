/*
 * Runs the level editor's frame around the engine's. BeginFrame decides whether the keyboard
 * belongs to the game and starts the interface frame; Update then draws the menu, acts on its
 * requests, runs shortcuts and debug keys, and updates the windows. Hot reload and the open
 * question come last, after everything that can change the scene or ask something in that Update.
 * The commands and the editor state are shared by reference with the windows, which the editor
 * owns.
 */
#include "editor/Editor.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "core/Engine.h"
#include "editor/AnimatorWindow.h"
#include "editor/AssetsWindow.h"
#include "editor/ConsoleLogWindow.h"
#include "editor/DebugKeys.h"
#include "editor/EditorLayout.h"
#include "editor/EditorMessage.h"
#include "editor/HierarchyWindow.h"
#include "editor/InspectorWindow.h"
#include "editor/ProfilerWindow.h"
#include "editor/QuestionBox.h"
#include "editor/SceneViewport.h"
#include "editor/SettingsWindow.h"
#include "editor/TilePaletteWindow.h"

namespace kelvane {

Editor::Editor(Engine& engine, std::optional<std::filesystem::path> userFolder)
    : engine_(engine), layer_(engine.window->Handle()), commands_(engine, std::move(userFolder)) {
    // This order is also the order in which FocusStep walks through the windows and in which
    // Update draws them.
    windows_.push_back(std::make_unique<SceneViewport>(engine, commands_, state_));
    windows_.push_back(std::make_unique<InspectorWindow>(engine, commands_, state_));
    windows_.push_back(std::make_unique<HierarchyWindow>(engine, commands_, state_));
    windows_.push_back(std::make_unique<ProfilerWindow>(engine.world.clock));
    windows_.push_back(std::make_unique<AssetsWindow>(engine, state_));
    windows_.push_back(std::make_unique<SettingsWindow>(engine, commands_, state_));
    windows_.push_back(std::make_unique<ConsoleLogWindow>());
    windows_.push_back(std::make_unique<AnimatorWindow>(engine, state_));
    windows_.push_back(std::make_unique<TilePaletteWindow>(engine, state_));
    // Init runs in a second pass, when all the windows exist.
    for (const auto& window : windows_) {
        window->Init();
    }
    // Closing the window with unsaved edits asks first; a signal still
    // closes at once.
    engine.window->closeGuard = [this] { return commands_.AllowClose(); };
    EditorMessage("Editor Initialized!");
}

Editor::~Editor() {
    // The guard captures this editor, so the window must not keep it once the editor is gone.
    engine_.window->closeGuard = nullptr;
}

void Editor::BeginFrame() {
    GiveKeysToTheGame();
    layer_.NewFrame();
}

void Editor::GiveKeysToTheGame() {
    const bool playing = engine_.world.playing;
    // The game reads the arrow keys, Space and Enter; the editor's buttons
    // must not move or press with them meanwhile.
    layer_.SetKeyboardNavigation(!playing);
    // gameHadKeys_ limits this to the first frame of play. Repeating it each frame would take the
    // focus from any window the designer clicks while the game runs.
    if (playing && !gameHadKeys_) {
        // Nor may a field or button that had the keyboard keep it.
        ImGui::SetWindowFocus(nullptr);
    }
    gameHadKeys_ = playing;
}

void Editor::ShowTitle() {
    // The star marks unsaved edits, as in "Level* - " followed by the window's own title.
    const std::string unsaved = commands_.HasUnsavedEdits() ? "*" : "";
    engine_.window->ShowTitle(commands_.OpenSceneName() + unsaved + " - " +
                              engine_.window->Title());
}

void Editor::Update() {
    ShowTitle();
    DrawMainMenu(commands_, engine_.world, requests_);
    if (requests_.resetLayout) {
        placeAlways_ = true;
    }
    if (requests_.focusStep != 0) {
        FocusStep(requests_.focusStep);
    }
    // The requests hold for one frame; left set, a focus step would move on again in the next
    // frame.
    requests_ = {};
    RunShortcuts();
    RunDebugKeys();
    for (const auto& window : windows_) {
        PlaceNextWindow(*window);
        window->Update();
    }
    // Reset only after the loop, since PlaceNextWindow reads it for each window.
    placeAlways_ = false;
    hotReload_.Poll(ImGui::GetTime());
    hotReload_.DrawSceneQuestion();
    DrawEditorQuestion(commands_);
}

void Editor::Render() {
    layer_.Render();
}

void Editor::Shutdown() {
    layer_.Shutdown();
}

void Editor::RunShortcuts() {
    const ImGuiIO& io = ImGui::GetIO();
    for (const int key : ShortcutKeys()) {
        // The false turns off key repeat, so holding a key runs its command once.
        if (!ImGui::IsKeyPressed(key, false)) {
            continue;
        }
        // ShortcutCommand also gets the modifiers and whether a text field wants the keyboard, and
        // gives nothing when the key stands for no command.
        if (const auto command = ShortcutCommand(key, io.KeyCtrl, io.KeyShift, io.WantTextInput)) {
            commands_.Run(*command);
        }
    }
}

void Editor::RunDebugKeys() {
    const ImGuiIO& io = ImGui::GetIO();
    for (const int key : {GLFW_KEY_TAB, GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_SHIFT}) {
        if (!ImGui::IsKeyPressed(key, false)) {
            continue;
        }
        // The same press test as for the shortcuts, but here the playing state decides too: these
        // keys act on the stopped scene.
        if (const auto debugKey = DebugKeyFor(key, engine_.world.playing, io.WantTextInput)) {
            RunDebugKey(engine_, *debugKey);
        }
    }
}

void Editor::PlaceNextWindow(const EditorWindow& window) {
    const ImGuiViewport& screen = *ImGui::GetMainViewport();
    const float menuBar = ImGui::GetFrameHeight();
    // The layout is worked out from the present screen size and looked up by title; a window whose
    // title is not in it is left where ImGui puts it.
    const auto layout = DefaultLayout(screen.Size.x, screen.Size.y, menuBar);
    const auto place = layout.find(window.Title());
    if (place == layout.end()) {
        return;
    }
    // What the user moved is kept in imgui.ini; the default applies to a
    // window that has no saved place, or to all of them on "Layouts".
    const ImGuiCond when = placeAlways_ ? ImGuiCond_Always : ImGuiCond_FirstUseEver;
    const PanelRect& rect = place->second;
    // The SetNextWindow calls apply to the next Begin, so this must run directly before that
    // window's Update. The rectangle is relative to the viewport, hence the added screen position.
    ImGui::SetNextWindowPos({screen.Pos.x + rect.x, screen.Pos.y + rect.y}, when);
    ImGui::SetNextWindowSize({rect.width, rect.height}, when);
    if (IsFloatingPanel(window.Title())) {
        // Floating windows start folded, so that they do not hide the scene.
        ImGui::SetNextWindowCollapsed(true, when);
    }
}

void Editor::FocusStep(int step) {
    const auto count = static_cast<int>(windows_.size());
    // Adding the count keeps the sum from going negative, as C++'s remainder would then be
    // negative too. With nine windows, a step of -1 from 0 gives (0 - 1 + 9) % 9 = 8, the last
    // window, and +1 from 8 gives 0. A step below -count would break this.
    focused_ = static_cast<std::size_t>((static_cast<int>(focused_) + step + count) % count);
    ImGui::SetWindowFocus(windows_[focused_]->Title().c_str());
}

}  // namespace kelvane
