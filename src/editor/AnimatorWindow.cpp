/*
 * Draws the sprite-animation editor with ImGui from the Animator record in the shared EditorState.
 * Update lays out the panels from top to bottom: settings beside the preview, then the timeline,
 * then the sheet's cells, with the one-frame editor as a window of its own. Widgets for plain
 * settings write straight into the record's fields, while changes to the frames go through the
 * Animator's methods, so that its two frame lists stay in step. A panel drawn later in the pass
 * already sees what an earlier one changed.
 */
#include "editor/AnimatorWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cstdint>

#include "core/Engine.h"
#include "editor/AnimatorNames.h"
#include "editor/EditorMessage.h"
#include "systems/presentation/AnimationSystem.h"

namespace kelvane {
namespace {

// Without this flag a value typed into a drag field with Ctrl+Click could leave the field's range.
constexpr auto kClamp = ImGuiSliderFlags_AlwaysClamp;
const ImVec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

// A key the registry does not hold falls back to texture 0, so the panels still have an image to
// draw. The GL name is widened to pointer size first because ImTextureID is as wide as a pointer.
ImTextureID TextureOf(const Renderer& renderer, const std::string& key) {
    const TextureRegistry& textures = renderer.Textures();
    const int index = textures.Contains(key) ? textures.IndexOf(key) : 0;
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(textures.At(index).glName));
}

ImVec2 Uv(glm::vec2 point) {
    return {point.x, point.y};
}

// The list must not be empty: size() - 1 would wrap around. An index past the end shows the last
// name but is left as it is until the user picks one. True only in the frame of a pick.
bool NameCombo(const char* id, const std::vector<std::string>& names, std::size_t& index) {
    bool chosen = false;
    if (ImGui::BeginCombo(id, names[std::min(index, names.size() - 1)].c_str())) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (ImGui::Selectable(names[i].c_str(), i == index)) {
                index = i;
                chosen = true;
            }
        }
        ImGui::EndCombo();
    }
    return chosen;
}

}  // namespace

// ImGui::End runs whatever Begin returned, as ImGui requires. The frame editor is drawn outside
// that condition, so it stays visible while this window is collapsed.
void AnimatorWindow::Update() {
    Animator& animator = state_.animator;
    if (!animator.open) {
        return;
    }
    if (ImGui::Begin(Title().c_str())) {
        const ImVec2 size = ImGui::GetContentRegionAvail();
        const glm::vec2 scale = animator.previewSize;
        // Taken before anything is drawn, while the cursor still stands at the top left of the
        // content; DrawMagnifier measures the mouse from here.
        origin_ = ImGui::GetCursorScreenPos();
        DrawSettings(size.x * 0.48f, size.y * 0.5f);
        ImGui::SameLine();
        // The scale counts twice here: with 800 pixels available and a preview size of 1.5, the
        // panel is 0.5 * 800 * 2.25 = 900 pixels wide. The timeline buttons and the sheet below
        // grow by the plain scale.
        DrawPreview(0.5f * size.x * scale.x * scale.x, 0.5f * size.y * scale.y * scale.y);
        ImGui::Separator();
        const ImGuiStyle& style = ImGui::GetStyle();
        const ImVec2 scaled{size.x * scale.x, size.y * scale.y};
        // The height is seven text rows and follows the font: size 13, padding 3 and spacing 4
        // give 7 * 20 = 140 pixels.
        DrawTimeline(size.x,
                     7.0f * (ImGui::GetFontSize() + style.FramePadding.y + style.ItemSpacing.y),
                     {0.1f * scaled.x, 0.1f * scaled.y});
        ImGui::Separator();
        DrawSheet(size.x * scale.x, size.y * scale.y * 0.5f);
        if (ImGui::Button("Close")) {
            animator.Close();
        }
    }
    ImGui::End();
    DrawFrameEdit();
}

void AnimatorWindow::DrawSettings(float width, float height) {
    Animator& animator = state_.animator;
    ImGui::BeginChild("Animation Settings", {width, height}, true);
    ImGui::TextUnformatted("Spritesheet:");
    ImGui::SameLine();
    // Shows the dropped sheet; typing here changes nothing.
    std::string shown = animator.sheetPath;
    ImGui::InputTextWithHint("##SpritesheetName", "Drag Spritesheets here", &shown);
    // Must directly follow the text field, since ImGui attaches a drop target to the last item
    // drawn.
    AcceptSheet();
    DrawNames();
    ImGui::TextUnformatted("Preview Size");
    ImGui::PushItemWidth(width * 0.4f);
    ImGui::DragFloat("##x", &animator.previewSize.x, 0.005f, 1.0f, 2.0f, "%.1f", kClamp);
    ImGui::SameLine();
    ImGui::DragFloat("##y", &animator.previewSize.y, 0.005f, 1.0f, 2.0f, "%.1f", kClamp);
    ImGui::PopItemWidth();
    ImGui::TextUnformatted("Rows & Columns");
    ImGui::InputInt("Row", &animator.rows, 1, 100);
    ImGui::InputInt("Column", &animator.columns, 1, 100);
    // InputInt has no lower bound of its own, so the counts are corrected before "Set" can use
    // them.
    animator.KeepCountsNonNegative();
    if (ImGui::Button("Set")) {
        animator.Set();
    }
    ImGui::TextUnformatted("Timer (All)");
    ImGui::DragFloat("##DragAnimationTimer", &animator.timerForAll, 0.005f, 0.0f,
                     Animator::kMaxDuration, "%.2f", kClamp);
    // Called on every pass, not just after a drag; the Animator compares the value with the one
    // last applied, so durations edited singly survive until the common timer changes.
    animator.ApplyTimerForAll();
    ImGui::Separator();
    if (ImGui::Button("Save Animation")) {
        if (SaveAnimation(animator, engine_.world.ecs.GetSystem<AnimationSystem>()->Library())) {
            // Raised only when a file was really written; a refused save leaves the flag alone.
            state_.assetsChanged = true;
        }
    }
    ImGui::EndChild();
}

void AnimatorWindow::DrawNames() {
    Animator& animator = state_.animator;
    ImGui::TextUnformatted("\nAnimation State Name");
    if (!animator.customState) {
        NameCombo("##AnimStates", AnimatorStateNames(), animator.stateIndex);
        // The branch for this pass is already chosen, so the text field replaces the list on the
        // next one. The list index and the typed name are separate fields, and switching loses
        // neither.
        if (ImGui::Button("Custom States")) {
            animator.customState = true;
        }
    } else {
        ImGui::InputTextWithHint("##AnimatorStateName", "Enter Custom State Name here",
                                 &animator.customStateName);
        if (ImGui::Button("Presets")) {
            animator.customState = false;
        }
    }
    ImGui::TextUnformatted("Entity Tag");
    NameCombo("##AnimFlags", AnimatorTagNames(), animator.tagIndex);
}

// Shows one of three things: the whole sheet with the magnifier while no frame is picked, the
// running animation, or the last frame of the timeline when stopped, which is the one most
// recently added.
void AnimatorWindow::DrawPreview(float width, float height) {
    Animator& animator = state_.animator;
    ImGui::BeginChild("AnimationPreview", {width, height}, true,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    const ImVec2 area = ImGui::GetContentRegionAvail();
    const ImTextureID sheet = TextureOf(engine_.renderer, animator.sheetPath);
    if (animator.timeline.empty()) {
        ImGui::Image(sheet, area);
        if (ImGui::IsItemHovered()) {
            DrawMagnifier(sheet, area);
        }
    } else if (animator.playing) {
        // Advance before drawing, so the image shows the cell that belongs to the new time. Each
        // drawn frame counts as one fixed step, whatever time really passed.
        animator.AdvancePreview(engine_.world.clock.fixedDeltaTime);
        ImGui::Image(sheet, {area.x, area.y * 0.98f}, Uv(animator.previewUvMin),
                     Uv(animator.previewUvMax));
        ImGui::PushItemWidth(area.x);
        // The bar shows seconds left, not a share of the duration: a 2.5 s frame keeps it full for
        // 1.5 s and drains it in the last second.
        ImGui::ProgressBar(std::clamp(animator.previewTimer, 0.0f, 1.0f), {area.x, 5.0f}, "");
        ImGui::PopItemWidth();
    } else {
        const UVFrame& last = animator.timeline.back();
        ImGui::Image(sheet, area, Uv(last.uvMin), Uv(last.uvMax));
    }
    ImGui::EndChild();
}

// A 32-pixel square of the sheet around the mouse, drawn large, with its
// corners in pixels of the preview: where to cut the sheet.
void AnimatorWindow::DrawMagnifier(ImTextureID sheet, ImVec2 area) const {
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const float x = mouse.x - origin_.x - 32.0f;
    const float y = mouse.y - origin_.y - 15.68f;
    ImGui::BeginTooltip();
    ImGui::Text("Min: (%.2f, %.2f)", x, y);
    ImGui::Text("Max: (%.2f, %.2f)", x + 32.0f, y + 32.0f);
    // Dividing by the area turns pixels into texture coordinates: at x = 80 in an area 320 wide,
    // the cut runs from 0.25 to 0.35. Drawing 32 pixels as 128 enlarges them four times.
    ImGui::Image(sheet, {128.0f, 128.0f}, {x / area.x, y / area.y},
                 {(x + 32.0f) / area.x, (y + 32.0f) / area.y});
    ImGui::EndTooltip();
}

void AnimatorWindow::DrawTimeline(float width, float height, ImVec2 button) {
    Animator& animator = state_.animator;
    ImGui::BeginChild("SpritesSelected", {width, height}, true,
                      ImGuiWindowFlags_AlwaysHorizontalScrollbar);
    ImGui::Text("Animation Timeline (Frame Count: %zu)", animator.timeline.size());
    if (!animator.timeline.empty()) {
        const ImTextureID sheet = TextureOf(engine_.renderer, animator.sheetPath);
        for (std::size_t i = 0; i < animator.timeline.size(); ++i) {
            const UVFrame& frame = animator.timeline[i];
            // The buttons all share one texture, from which ImGui derives their identity; without
            // the index they would collide and clicks would go astray.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::ImageButton(sheet, button, Uv(frame.uvMin), Uv(frame.uvMax), -1, kClear)) {
                animator.EditFrame(i);
            }
            ImGui::PopID();
            ImGui::SameLine();
        }
        ImGui::NewLine();
        ImGui::TextUnformatted("Play Animation");
        ImGui::SameLine();
        // The checkbox works on a copy, so that the change goes through SetPlaying, which also
        // resets the preview to its start.
        bool playing = animator.playing;
        if (ImGui::Checkbox("##PlayAnim", &playing)) {
            animator.SetPlaying(playing);
        }
        ImGui::SameLine();
        if (ImGui::Button("Clear")) {
            animator.ClearFrames();
        }
    }
    ImGui::EndChild();
}

void AnimatorWindow::DrawSheet(float width, float height) {
    Animator& animator = state_.animator;
    ImGui::BeginChild("SpritesSelection", {width, height}, true);
    const ImTextureID sheet = TextureOf(engine_.renderer, animator.sheetPath);
    const ImVec2 area = ImGui::GetContentRegionAvail();
    // After Close the grid is gone though it was once set: the whole sheet
    // shows until the next "Set".
    if (!animator.gridSet || animator.sheetGrid.empty()) {
        ImGui::Image(sheet, area);
        ImGui::EndChild();
        return;
    }
    const std::size_t rowCount = animator.sheetGrid.size();
    const std::size_t columnCount = animator.sheetGrid.front().size();
    // Dividing by one column more than there are leaves room for padding and gaps: 900 pixels and
    // 8 columns give buttons 100 wide. The column count comes from the first row, so the rows must
    // be equally long.
    const ImVec2 cell{area.x / static_cast<float>(columnCount + 1),
                      area.y / static_cast<float>(rowCount)};
    int id = 0;
    // Counts down to 0 inclusive without the unsigned index wrapping inside the body. The last
    // grid row is drawn on top, the same order in which PushAll adds the cells.
    for (std::size_t row = rowCount; row-- > 0;) {
        for (std::size_t column = 0; column < columnCount; ++column) {
            const UVFrame& frame = animator.sheetGrid[row][column];
            ImGui::PushID(id++);
            if (ImGui::ImageButton(sheet, cell, Uv(frame.uvMin), Uv(frame.uvMax), -1, kClear)) {
                animator.Pick(row, column);
            }
            ImGui::PopID();
            if (column + 1 < columnCount) {
                ImGui::SameLine();
            }
        }
    }
    if (ImGui::Button("Push All Frames")) {
        animator.PushAll();
    }
    ImGui::EndChild();
}

void AnimatorWindow::DrawFrameEdit() {
    Animator& animator = state_.animator;
    // Checked on every pass because "Clear", "Set", "Close" or a deletion may have shortened the
    // timeline since the frame was chosen; the index below relies on it.
    if (!animator.frameEditOpen || animator.editedFrame >= animator.timeline.size()) {
        animator.frameEditOpen = false;
        return;
    }
    ImGui::SetNextWindowSize({400.0f, 100.0f}, ImGuiCond_Always);
    if (ImGui::Begin("Frame Edit")) {
        const std::size_t frame = animator.editedFrame;
        ImGui::Text("Frame %zu Timer: ", frame + 1);
        ImGui::SameLine();
        float duration = animator.timeline[frame].duration;
        if (ImGui::DragFloat("##FrameTimer", &duration, 0.005f, 0.0f, Animator::kMaxDuration,
                             "%.2f", kClamp)) {
            animator.SetEditedDuration(duration);
        }
        // Only closes the window: a new duration was already stored while it was being dragged.
        if (ImGui::Button("Enter")) {
            animator.frameEditOpen = false;
        }
        ImGui::SameLine();
        if (ImGui::Button("Delete Frame")) {
            // The local index may be stale after this, so nothing below it may read the timeline;
            // the next pass checks the range again.
            animator.DeleteEditedFrame();
        }
    }
    ImGui::End();
}

// EndDragDropTarget may be called only when BeginDragDropTarget returned true, hence the early
// return.
void AnimatorWindow::AcceptSheet() {
    if (!ImGui::BeginDragDropTarget()) {
        return;
    }
    // The payload only signals that a texture was dropped; its path comes from the shared drop
    // state. The grid and the frames are not touched, so they now cut their cells from the new
    // sheet.
    if (ImGui::AcceptDragDropPayload("Texture") != nullptr) {
        state_.animator.sheetPath = state_.drop.draggedText;
        EditorMessage("Texture dropped.");
    }
    ImGui::EndDragDropTarget();
}

}  // namespace kelvane
