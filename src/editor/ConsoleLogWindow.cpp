/*
 * Draws the console's lines in a scrolling child under a row of buttons and a filter. Update reads
 * the buttons first and acts on them inside the child: a clear empties the console before
 * DrawLines reads it, and a copy wraps DrawLines in ImGui's log capture, so that the buttons' own
 * labels stay out of the clipboard.
 */
#include "editor/ConsoleLogWindow.h"

#include "editor/ConsoleData.h"

namespace kelvane {

void ConsoleLogWindow::Update() {
    bool shown = true;
    // The close box has no effect: the console is always there.
    if (!ImGui::Begin(Title().c_str(), &shown)) {
        // ImGui wants End after Begin even when Begin returns false for a folded window.
        ImGui::End();
        return;
    }
    ConsoleData& console = Console();
    if (ImGui::BeginPopup("Options")) {
        ImGui::Checkbox("Auto-scroll", &console.autoScroll);
        ImGui::EndPopup();
    }
    if (ImGui::Button("Options")) {
        ImGui::OpenPopup("Options");
    }
    ImGui::SameLine();
    const bool clear = ImGui::Button("Clear");
    ImGui::SameLine();
    const bool copy = ImGui::Button("Copy");
    ImGui::SameLine();
    filter_.Draw("Filter", -100.0f);
    ImGui::Separator();
    ImGui::BeginChild("scrolling", {0.0f, 0.0f}, false, ImGuiWindowFlags_HorizontalScrollbar);
    if (clear) {
        console.Clear();
    }
    if (copy) {
        ImGui::LogToClipboard();
    }
    DrawLines();
    if (copy) {
        ImGui::LogFinish();
    }
    // Follows the text only if the view already stands at the bottom, so a user who has scrolled
    // up to read is not pulled down by new lines.
    if (console.autoScroll && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
    ImGui::End();
}

void ConsoleLogWindow::DrawLines() {
    const ConsoleData& console = Console();
    const std::size_t count = console.LineStarts().size();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0.0f, 0.0f});
    if (filter_.IsActive()) {
        // Which lines pass is known only by testing them, so the filtered view walks the whole
        // console and cannot use the clipper.
        for (std::size_t k = 0; k < count; ++k) {
            const std::string_view line = console.Line(k);
            if (filter_.PassFilter(line.data(), line.data() + line.size())) {
                ImGui::TextUnformatted(line.data(), line.data() + line.size());
            }
        }
    } else {
        // Unfiltered lines are equally high, so the clipper can work out the visible range and
        // skip the rest of a long log.
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(count));
        while (clipper.Step()) {
            for (int k = clipper.DisplayStart; k < clipper.DisplayEnd; ++k) {
                const std::string_view line = console.Line(static_cast<std::size_t>(k));
                ImGui::TextUnformatted(line.data(), line.data() + line.size());
            }
        }
        clipper.End();
    }
    ImGui::PopStyleVar();
}

}  // namespace kelvane
