/*
 * Shows the frame rate, then a histogram and a table of the timing records kept by the shared
 * Profile(). DrawSections empties that store once it has drawn it, so while its header is folded
 * or the window collapsed nothing here clears the records.
 */
#include "editor/ProfilerWindow.h"

#include <imgui.h>

#include <vector>

#include "core/Profiler.h"
#include "editor/ProfilerRows.h"
#include "world/FrameClock.h"

namespace kelvane {
namespace {

constexpr float kHistogramMaxMs = 20.0f;
constexpr float kHistogramHeight = 80.0f;

}  // namespace

void ProfilerWindow::Update() {
    if (ImGui::Begin(Title().c_str())) {
        const float width = ImGui::GetContentRegionAvail().x;
        if (ImGui::CollapsingHeader("FPS")) {
            ImGui::Text("%.1f FPS", static_cast<double>(clock_.framesPerSecond));
        }
        if (ImGui::CollapsingHeader("Engine Performance")) {
            DrawSections(width);
        }
    }
    ImGui::End();
}

void ProfilerWindow::DrawSections(float width) {
    const auto& records = Profile().Records();
    std::vector<float> values;
    float total = 0.0f;
    for (const ProfileRecord& record : records) {
        values.push_back(record.elapsed);
        total += record.elapsed;
    }
    ImGui::PushItemWidth(width);
    // The scale is fixed from 0 to 20 ms, so bar heights can be compared from one frame to the
    // next.
    ImGui::PlotHistogram("##SystemsHistogram", values.data(), static_cast<int>(values.size()), 0,
                         nullptr, 0.0f, kHistogramMaxMs, {width, kHistogramHeight});
    ImGui::PopItemWidth();
    ImGui::TextUnformatted("No");
    ImGui::SameLine(38.0f);
    ImGui::TextUnformatted("CPU");
    ImGui::SameLine(100.0f);
    ImGui::TextUnformatted("%");
    ImGui::SameLine(150.0f);
    ImGui::TextUnformatted("System");
    ImGui::Separator();
    int row = 0;
    for (const ProfileRecord& record : records) {
        ImGui::Text("%d", row++);
        ImGui::SameLine(30.0f);
        // The share is of the sum of all records, not of the frame time: 2 ms out of 8 ms recorded
        // shows as 25.00.
        const std::string text =
            FormatProfilerRow(record.elapsed, record.elapsed / total * 100.0f, record.label);
        ImGui::TextUnformatted(text.c_str());
    }
    // Comes last, after both loops have read the records.
    Profile().Clear();
}

}  // namespace kelvane
