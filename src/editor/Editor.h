#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/EditorFrontEnd.h"
#include "editor/ConsoleSink.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "editor/EditorWindow.h"
#include "editor/HotReload.h"
#include "editor/ImGuiLayer.h"
#include "editor/MainMenu.h"

namespace kelvane {

class Engine;

// The in-engine level editor: its interface layer, the main menu, the
// shortcuts and the nine windows, in the engine's window.
class Editor : public EditorFrontEnd {
public:
    // Needs the engine's window and graphics context. The designer's own
    // files (the recent scenes) are kept in userFolder, when there is one.
    Editor(Engine& engine, std::optional<std::filesystem::path> userFolder);
    ~Editor() override;
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void BeginFrame() override;
    void Update() override;
    void Render() override;
    void Shutdown() override;

private:
    void GiveKeysToTheGame();
    void ShowTitle();
    void RunShortcuts();
    void RunDebugKeys();
    void PlaceNextWindow(const EditorWindow& window);
    void FocusStep(int step);

    Engine& engine_;
    // First, so that the windows' set-up already shows its warnings.
    ConsoleSinkAttachment consoleSink_;
    ImGuiLayer layer_;
    EditorCommands commands_;
    EditorState state_;
    HotReload hotReload_{engine_, commands_.history};
    std::vector<std::unique_ptr<EditorWindow>> windows_;
    MenuRequests requests_;
    // Set for the frame that puts every window back in the default layout.
    bool placeAlways_ = false;
    std::size_t focused_ = 0;
    bool gameHadKeys_ = false;
};

}  // namespace kelvane
