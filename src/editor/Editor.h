#pragma once

#include <memory>
#include <vector>

#include "core/EditorFrontEnd.h"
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
    // Needs the engine's window and graphics context.
    explicit Editor(Engine& engine);

    void BeginFrame() override;
    void Update() override;
    void Render() override;
    void Shutdown() override;

private:
    void RunShortcuts();
    void RunDebugKeys();
    void PlaceNextWindow(const EditorWindow& window);
    void FocusStep(int step);

    Engine& engine_;
    ImGuiLayer layer_;
    EditorCommands commands_;
    EditorState state_;
    HotReload hotReload_{engine_, commands_.history};
    std::vector<std::unique_ptr<EditorWindow>> windows_;
    MenuRequests requests_;
    // Set for the frame that puts every window back in the default layout.
    bool placeAlways_ = false;
    std::size_t focused_ = 0;
};

}  // namespace kelvane
