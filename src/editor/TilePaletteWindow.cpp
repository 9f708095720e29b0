/*
 * Draws the palette window each frame and writes the designer's choices straight into the shared
 * palette state. Until a sheet is dropped there is only a hint and the Close button. After that
 * the controls run first and the cells second, so a changed palette size is cut into a new grid in
 * the same frame. The drop target is handled last, once the child window has ended.
 */
#include "editor/TilePaletteWindow.h"

#include <imgui.h>

#include <array>
#include <cstdint>

#include "core/Engine.h"
#include "editor/EditorMessage.h"

namespace kelvane {
namespace {

// typeIndex_ indexes this array, which also gives the combo's order. Each spelling must match one
// in TilePrefabOf, or painting with that type does nothing.
constexpr std::array<const char*, 4> kTypes = {"Floor", "BreakableWall", "Wall", "Object"};

// A key the registry doesn't hold falls back to the texture at index 0. The GL name is widened to
// pointer size before it becomes an ImGui texture handle.
ImTextureID TextureOf(const Renderer& renderer, const std::string& key) {
    const TextureRegistry& textures = renderer.Textures();
    const int index = textures.Contains(key) ? textures.IndexOf(key) : 0;
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(textures.At(index).glName));
}

}  // namespace

void TilePaletteWindow::Update() {
    TilePalette& palette = state_.palette;
    if (!palette.open) {
        return;
    }
    if (ImGui::Begin(Title().c_str(), nullptr, ImGuiWindowFlags_NoCollapse)) {
        const ImVec2 size = ImGui::GetContentRegionAvail();
        ImGui::BeginChild("TileSlicePreview", size);
        if (palette.sheet.empty()) {
            ImGui::TextUnformatted("Drag Image Files here!");
        } else {
            DrawControls(size.x);
            DrawCells(size.x, size.y);
            // The index is reset along with the palette because DrawControls rewrites tileType
            // from it whenever a sheet is shown.
            if (ImGui::Button("Clear")) {
                palette.Clear();
                typeIndex_ = 0;
            }
        }
        if (ImGui::Button("Close")) {
            palette.Clear();
            typeIndex_ = 0;
            palette.open = false;
        }
        // EndChild makes the child the last item, and that is the item AcceptSheet's drop target
        // attaches to.
        ImGui::EndChild();
        AcceptSheet();
    }
    // ImGui needs End for every Begin, even when Begin returns false.
    ImGui::End();
}

void TilePaletteWindow::DrawControls(float width) {
    TilePalette& palette = state_.palette;
    // A sheet seen for the first time starts at scale 1 by 1; a known one keeps its entry. The
    // sliders edit the map's value through this reference.
    glm::vec2& scale = palette.sheetScales.try_emplace(palette.sheet, 1.0f, 1.0f).first->second;
    const auto clamp = ImGuiSliderFlags_AlwaysClamp;
    ImGui::PushItemWidth(width * 0.4f);
    ImGui::TextUnformatted("Texture Size");
    ImGui::DragFloat("##TilesetTexSizeX", &scale.x, 0.005f, 1.0f, 2.0f, "%.1f", clamp);
    ImGui::SameLine();
    ImGui::DragFloat("##TilesetTexSizeY", &scale.y, 0.005f, 1.0f, 2.0f, "%.1f", clamp);
    ImGui::TextUnformatted("Palette Size");
    ImGui::DragInt("##TilesetPalSizeX", &palette.rows, 0.05f, 1, TilePalette::kMaxSide, "%d",
                   clamp);
    ImGui::SameLine();
    ImGui::DragInt("##TilesetPalSizeY", &palette.columns, 0.05f, 1, TilePalette::kMaxSide, "%d",
                   clamp);
    ImGui::PopItemWidth();
    // The type is read before the combo is drawn, so a new choice reaches the palette on the next
    // frame.
    palette.tileType = kTypes[static_cast<std::size_t>(typeIndex_)];
    ImGui::Text("Type %s", palette.tileType.c_str());
    ImGui::Combo("##TagStates", &typeIndex_, kTypes.data(), static_cast<int>(kTypes.size()));
    ImGui::Separator();
    ImGui::SetCursorPosX(width * 0.45f);
    ImGui::TextUnformatted("Edit: ");
    // Clicking the lit mode switches it off, and clicking the other replaces it: with Paint on,
    // Delete gives Erase and a second click on Delete gives None.
    const auto modeButton = [&](const char* icon, const char* tip, TilePalette::Mode mode) {
        ImGui::SameLine();
        const bool on = palette.mode == mode;
        if (ImGui::Selectable(icon, on, 0, {18.0f, 18.0f})) {
            // The Scene window drops its tools when a mode is switched on.
            palette.mode = on ? TilePalette::None : mode;
        }
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("%s", tip);
        }
    };
    modeButton("\uf1fc", "Paint", TilePalette::Paint);
    modeButton("\uf0c4", "Delete", TilePalette::Erase);
}

void TilePaletteWindow::DrawCells(float width, float height) {
    TilePalette& palette = state_.palette;
    // This must come before the built sizes are used: it leaves both at 1 or more, so the division
    // by builtRows below has no zero divisor.
    palette.FitGrid();
    ImGui::BeginChild("TileSliceEdit", {width, height * 0.7f});
    const UVFrame cell = palette.SelectedCell();
    ImGui::Text("Current UV Coordinates: (%.4f, %.4f), (%.4f, %.4f)", cell.uvMin.x, cell.uvMin.y,
                cell.uvMax.x, cell.uvMax.y);
    const glm::vec2 scale = palette.sheetScales[palette.sheet];
    // At scale 1, a width of 400 and three columns give 400 * 0.7 / 4 = 70 per button. The extra
    // column in the divisor leaves room for spacing.
    const ImVec2 button{width * 0.7f / static_cast<float>(palette.builtColumns + 1) * scale.x,
                        height * 0.7f / static_cast<float>(palette.builtRows) * scale.y};
    const ImTextureID texture = TextureOf(engine_.renderer, palette.sheet);
    // The last row of the grid comes first, as the sheet is drawn upright.
    for (int row = palette.builtRows - 1; row >= 0; --row) {
        const auto& frames = palette.grid[static_cast<std::size_t>(row)];
        for (int column = 0; column < palette.builtColumns; ++column) {
            const UVFrame& frame = frames[static_cast<std::size_t>(column)];
            const bool chosen =
                row == palette.highlightedRow && column == palette.highlightedColumn;
            // Columns stay below kMaxSide, so the ids are unique: row 0, column 39 gives 39 and
            // row 1, column 0 gives 40.
            ImGui::PushID(row * TilePalette::kMaxSide + column);
            if (ImGui::ImageButton(texture, button, {frame.uvMin.x, frame.uvMin.y},
                                   {frame.uvMax.x, frame.uvMax.y}, chosen ? 1 : 0,
                                   {0.0f, 0.0f, 0.0f, 1.0f})) {
                palette.Choose(row, column);
            }
            ImGui::PopID();
            if (column + 1 < palette.builtColumns) {
                ImGui::SameLine();
            }
        }
    }
    ImGui::EndChild();
}

void TilePaletteWindow::AcceptSheet() {
    // The child that fills the window takes the drop.
    if (!ImGui::BeginDragDropTarget()) {
        return;
    }
    // The payload is non-null only once the mouse is released. It serves just as the signal; the
    // sheet's key comes from the shared drop state.
    if (ImGui::AcceptDragDropPayload("Texture") != nullptr) {
        state_.palette.sheet = state_.drop.draggedText;
        EditorMessage("Texture dropped.");
    }
    ImGui::EndDragDropTarget();
}

}  // namespace kelvane
