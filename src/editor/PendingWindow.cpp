/*
 * Draws a placeholder and reports its title on every update, leaving repeats to ReportNotBuiltYet.
 */
#include "editor/PendingWindow.h"

#include <imgui.h>

#include "editor/NotBuiltYet.h"

namespace kelvane {

void PendingWindow::Update() {
    if (ImGui::Begin(Title().c_str())) {
        ImGui::TextDisabled("Not built yet.");
    }
    ImGui::End();
    ReportNotBuiltYet(Title());
}

}  // namespace kelvane
