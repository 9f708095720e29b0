#pragma once

#include <imgui.h>

#include "editor/EditorWindow.h"

namespace kelvane {

// The "Console Log" window: every editor message with its time, filtered,
// cleared and copied on demand; it follows new lines while at the bottom.
class ConsoleLogWindow : public EditorWindow {
public:
    ConsoleLogWindow() : EditorWindow("Console Log") {}
    void Update() override;

private:
    void DrawLines();

    ImGuiTextFilter filter_;
};

}  // namespace kelvane
