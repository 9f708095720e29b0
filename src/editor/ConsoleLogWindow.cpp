/*
 * Draws the console as an ImGui window: a row of controls above a scrolling child that holds the
 * lines. The buttons are read first, but clearing and copying wait until the child is open,
 * because copying works by capturing the text while the lines are drawn. Lines go through the
 * filter when one is set and through a list clipper otherwise.
 */
#include "editor/ConsoleLogWindow.h"

#include "editor/ConsoleData.h"

namespace kelvane {
namespace {

// Strong enough to read on the light themes and the dark ones alike.
const ImVec4 kWarningColour{0.80f, 0.50f, 0.00f, 1.00f};
const ImVec4 kErrorColour{0.85f, 0.10f, 0.10f, 1.00f};

void DrawLine(const ConsoleData& console, std::size_t k) {
    const std::string_view line = console.Line(k);
    const ConsoleLevel level = console.LevelOf(k);
    if (level == ConsoleLevel::Info) {
        ImGui::TextUnformatted(line.data(), line.data() + line.size());
        return;
    }
    ImGui::PushStyleColor(ImGuiCol_Text,
                          level == ConsoleLevel::Error ? kErrorColour : kWarningColour);
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
    ImGui::PopStyleColor();
}

}  // namespace

void ConsoleLogWindow::Update() {
    bool shown = true;
    // The close box has no effect: the console is always there.
    if (!ImGui::Begin(Title().c_str(), &shown)) {
        // ImGui wants End after each Begin, even when Begin returns false for a folded window.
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
    // Clearing comes before drawing, so the old lines are gone in this same frame.
    if (clear) {
        console.Clear();
    }
    // Text drawn between LogToClipboard and LogFinish goes to the clipboard, so with a filter set
    // the lines it rejects are not copied.
    if (copy) {
        ImGui::LogToClipboard();
    }
    DrawLines();
    if (copy) {
        ImGui::LogFinish();
    }
    // Scrolls only when the view already stands at the bottom; a user who has scrolled up to read
    // keeps the place.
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
        // The clipper needs to know how many rows there are, which a filter leaves unknown until
        // each line is tested, so this branch visits them all.
        for (std::size_t k = 0; k < count; ++k) {
            const std::string_view line = console.Line(k);
            if (filter_.PassFilter(line.data(), line.data() + line.size())) {
                DrawLine(console, k);
            }
        }
    } else {
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(count));
        while (clipper.Step()) {
            for (int k = clipper.DisplayStart; k < clipper.DisplayEnd; ++k) {
                DrawLine(console, static_cast<std::size_t>(k));
            }
        }
        clipper.End();
    }
    ImGui::PopStyleVar();
}

}  // namespace kelvane
