/*
 * Draws the Settings window anew each frame and passes what the user changes on to the engine, its
 * world and the editor's commands. Init lists the saved names; Update draws the sections first and
 * the dialogs after them. The buttons for the grid and name dialogs only set an open flag, which
 * the dialog reads later in the same Update. Actions that replace or reshape what the undo steps
 * describe also clear the history, a load or a resize only once it has succeeded.
 */
#include "editor/SettingsWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "core/Engine.h"
#include "editor/EditorCommands.h"
#include "editor/EditorMessage.h"
#include "editor/SettingsActions.h"
#include "serialization/TextParseException.h"
#include "serialization/WellFormedFile.h"
#include "systems/presentation/AudioSystem.h"
#include "systems/presentation/RenderSystem.h"

namespace kelvane {
namespace {

constexpr float kDialogWidth = 400.0f;

// Draws the label as separate text because ImGui would put its own label to the right of the box.
// An id that starts with "##" is not shown but still tells the boxes apart. True only in the frame
// of the click, when value already holds the new state.
bool LabelledCheckbox(const char* label, const char* id, bool& value) {
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    return ImGui::Checkbox(id, &value);
}

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

}  // namespace

// Reads both folders once. After that the lists change only through the save functions, which
// refresh them, so a file copied into a folder while the editor runs is not known to the load
// dialogs.
void SettingsWindow::Init() {
    gridNames_ = DataFileNames(TileGrid::kFolder);
    presetNames_ = DataFileNames(UIPresetManager::kFolder);
}

void SettingsWindow::Update() {
    if (ImGui::Begin(Title().c_str())) {
        if (ImGui::CollapsingHeader("Tools")) {
            DrawTools();
        }
        if (ImGui::CollapsingHeader("Configuration Details")) {
            DrawConfiguration();
        }
        DrawExit();
    }
    // ImGui wants End for every Begin, even one that returned false. The dialogs come after it as
    // windows of their own, so they stay visible while Settings is collapsed.
    ImGui::End();
    DrawGridResize();
    DrawGridMove();
    World& world = engine_.world;
    // The callback runs inside NameDialog, so what it captures by reference is still alive. Saving
    // leaves the undo history alone, and the refreshed names let the new grid be loaded at once.
    NameDialog("Save Grid", "Grid Name", "##SaveGrid", "Enter Grid Name",
               "Note: Save grid in this format -> <filename>", saveGridOpen_, saveGridName_,
               [&] { SaveGridAs(world, saveGridName_, gridNames_); });
    NameDialog("Load Grid", "Grid Name", "##LoadGrid", "Enter Grid Name", nullptr, loadGridOpen_,
               loadGridName_, [&] {
                   if (LoadGridNamed(world, loadGridName_, gridNames_)) {
                       // The kept steps describe the scene before the load. A refused name returns
                       // false and leaves them in place.
                       commands_.history.Clear();
                   }
               });
    NameDialog("Save UI", "UI Filename", "##UIFile", "Enter filename",
               "Note: Save UI Preset in this format -> <filename>", saveUIOpen_, saveUIName_,
               [&] { SaveUIAs(engine_.uiPresets, saveUIName_, presetNames_); });
    NameDialog("Load UI", "UI Filename", "##LoadUI", "Enter filename", nullptr, loadUIOpen_,
               loadUIName_, [&] {
                   if (LoadUINamed(engine_.uiPresets, loadUIName_, presetNames_)) {
                       commands_.history.Clear();
                   }
               });
}

void SettingsWindow::DrawTools() {
    DrawGridRow();
    // The pointer is dereferenced at once, so a RenderSystem must be registered before this
    // section is drawn.
    RenderSystem& render = *engine_.world.ecs.GetSystem<RenderSystem>();
    LabelledCheckbox("Debug Box", "##DebugBox", render.showDebugBoxes);
    // The box works on a copy, so the swap interval is set only in the frame of a click and not on
    // every frame.
    bool vsync = engine_.vsync;
    if (LabelledCheckbox("Enable VSYNC", "##VSYNC", vsync)) {
        engine_.vsync = vsync;
        engine_.window->SetSwapInterval(vsync);
    }
    LabelledCheckbox("Open Palette", "##Pal", state_.palette.open);
    LabelledCheckbox("Load Map Disabled", "##Map", engine_.sceneManager.mapLoadingDisabled);
    DrawUIRow();
    DrawCameraConfiguration();
    DrawVolumes();
    LabelledCheckbox("Enable Gameplay Controls", "##EGC", engine_.gameInput.gameplayControls);
    DrawPlayback();
}

// Hiding the grid hides the four buttons, but a dialog that is already open stays, since its flag
// is not touched here.
void SettingsWindow::DrawGridRow() {
    TileGrid& grid = engine_.world.tileGrid;
    LabelledCheckbox("Render Grids", "##Grid", grid.show);
    if (!grid.show) {
        return;
    }
    if (ImGui::Button("Resize Grid")) {
        resizeOpen_ = true;
    }
    ImGui::SameLine();
    if (ImGui::Button("Move Grid")) {
        moveOpen_ = true;
    }
    if (ImGui::Button("Save Grid")) {
        saveGridOpen_ = true;
    }
    ImGui::SameLine();
    if (ImGui::Button("Load Grid")) {
        loadGridOpen_ = true;
    }
}

void SettingsWindow::DrawUIRow() {
    // Taken from the shared state each frame, so a change of mode made elsewhere shows here too.
    // The test below uses the value after the click, so the buttons appear in the same frame.
    bool uiMode = state_.editMode == EditorState::UIEntities;
    if (LabelledCheckbox("UI Mode", "##UIMode", uiMode)) {
        state_.editMode = uiMode ? EditorState::UIEntities : EditorState::SceneEntities;
    }
    if (!uiMode) {
        return;
    }
    if (ImGui::Button("Save UI")) {
        saveUIOpen_ = true;
    }
    ImGui::SameLine();
    if (ImGui::Button("Load UI")) {
        loadUIOpen_ = true;
    }
    ImGui::SameLine();
    if (ImGui::Button("Clear UI")) {
        engine_.uiPresets.ClearUIPreset();
        commands_.history.Clear();
    }
}

void SettingsWindow::DrawCameraConfiguration() {
    LabelledCheckbox("Camera Configurations", "##Cam", cameraShown_);
    if (!cameraShown_) {
        return;
    }
    ImGui::TextUnformatted("Cam Sensitivity: ");
    ImGui::SameLine();
    // Without AlwaysClamp, a number typed into the slider after Ctrl+click could leave the range;
    // with it, 20000 becomes 10000.
    ImGui::SliderFloat("##CamSen", &engine_.editorCamera.sensitivity, 0.0f, 10000.0f, "%.0f",
                       ImGuiSliderFlags_AlwaysClamp);
}

void SettingsWindow::DrawVolumes() {
    LabelledCheckbox("Adjust Volume", "##Vol", volumesShown_);
    if (!volumesShown_) {
        return;
    }
    AudioSystem& audio = *engine_.world.ecs.GetSystem<AudioSystem>();
    // The sliders move copies of the system's volumes, and a setter is called only when its slider
    // has changed.
    float music = audio.BgmVolume();
    float effects = audio.SfxVolume();
    const auto clamp = ImGuiSliderFlags_AlwaysClamp;
    ImGui::TextUnformatted("BGM ");
    ImGui::SameLine();
    if (ImGui::SliderFloat("##BGM", &music, 0.0f, 1.0f, "%.3f", clamp)) {
        audio.SetBgmVolume(music);
    }
    ImGui::TextUnformatted("SFX ");
    ImGui::SameLine();
    if (ImGui::SliderFloat("##SFX", &effects, 0.0f, 1.0f, "%.3f", clamp)) {
        audio.SetSfxVolume(effects);
    }
}

void SettingsWindow::DrawPlayback() {
    PlaybackManager& playback = engine_.playback;
    // The manager may have been disabled by other means.
    playbackShown_ = playbackShown_ && playback.IsEnabled();
    if (LabelledCheckbox("Enable Playback", "##EP", playbackShown_)) {
        playback.SetPlaybackEnabled(playbackShown_);
    }
    if (!playbackShown_) {
        return;
    }
    const bool playingBack = playback.IsPlayingBack();
    ImGui::Text("Playback Mode: %s", playback.IsRecording() ? "Recording"
                                     : playingBack          ? "Playing"
                                                            : "Stopped");
    if (playingBack) {
        // The field edits a copy that is thrown away, so typing has no effect: only a drop sets
        // playbackFile_.
        std::string shown = playbackFile_;
        ImGui::InputTextWithHint("##PlaybackFile", "Drag Playback Files here", &shown);
        if (ImGui::BeginDragDropTarget()) {
            if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("Playback")) {
                // The path is taken by its length, not up to a terminating zero, so the drag
                // source must send exactly the characters of the path.
                playbackFile_.assign(static_cast<const char*>(payload->Data),
                                     static_cast<std::size_t>(payload->DataSize));
                EditorMessage("Playback Data dropped.");
            }
            ImGui::EndDragDropTarget();
        }
        // The button is drawn during play as well, but a click then does nothing.
        if (ImGui::Button("Play") && !engine_.world.playing) {
            if (playbackFile_.empty()) {
                EditorMessage("Drag a playback file in first.");
            } else {
                try {
                    // The check comes first, so a file it refuses never reaches LoadRecording, and
                    // Play runs only after both have returned.
                    CheckWellFormed(playbackFile_);
                    playback.LoadRecording(playbackFile_);
                    commands_.Play();
                    EditorMessage("Playing recording...");
                } catch (const TextParseException& broken) {
                    EditorError(std::string("The recording was not played: ") + broken.what());
                }
                // Reached after a start and after a caught parse error alike, so the next attempt
                // needs a new drop.
                playbackFile_.clear();
            }
        }
    }
    if (ImGui::Button("Toggle")) {
        // Only playing back turns into recording; from recording or stopped, the button goes to
        // playing.
        playback.SetPlaybackMode(playingBack ? PlaybackManager::Recording
                                             : PlaybackManager::Playing);
    }
}

void SettingsWindow::DrawConfiguration() {
    const Window& window = *engine_.window;
    ImGui::Text("Window Width: %d", window.CurrentWidth());
    ImGui::Text("Window Height: %d", window.CurrentHeight());
    ImGui::Text("Editor State: %s", TrueFalse(engine_.world.editorEnabled));
    ImGui::Text("VSYNC: %s", TrueFalse(engine_.vsync));
    ImGui::Text("Fullscreen: %s", TrueFalse(window.IsFullScreen()));
}

void SettingsWindow::DrawExit() {
    // OpenPopup only marks the popup as open. BeginPopupModal below must use the same name in the
    // same window, as ImGui builds the popup's id from both.
    if (ImGui::Button("Exit Kelvane Engine...")) {
        ImGui::OpenPopup("Exit?");
    }
    const ImVec2 centre = ImGui::GetMainViewport()->GetCenter();
    // The pivot of one half puts the popup's middle, not its corner, on the viewport's centre. Set
    // only on appearing, so the popup can be dragged afterwards.
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal("Exit?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        return;
    }
    ImGui::TextUnformatted(
        "Are you sure you want to exit the engine?\nAll unsaved work cannot be recovered.\n\n");
    ImGui::Separator();
    if (ImGui::Button("OK", {120.0f, 0.0f})) {
        commands_.Exit();
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel", {120.0f, 0.0f})) {
        ImGui::CloseCurrentPopup();
    }
    // Unlike End, EndPopup may be called only when its Begin returned true, hence the early return
    // above.
    ImGui::EndPopup();
}

void SettingsWindow::DrawGridResize() {
    if (!resizeOpen_) {
        return;
    }
    // Filled from the map the first time the dialog opens. Later openings show the numbers last
    // typed.
    if (!sizesTaken_) {
        const GameMap& map = engine_.world.gameMap;
        gridWidth_ = map.width;
        gridHeight_ = map.height;
        tileWidth_ = map.tileX;
        tileHeight_ = map.tileY;
        sizesTaken_ = true;
    }
    ImGui::SetNextWindowSize({kDialogWidth, 150.0f}, ImGuiCond_Always);
    if (ImGui::Begin("Grid Resize", &resizeOpen_)) {
        ImGui::TextUnformatted("Grid Width");
        ImGui::InputInt("##GWidth", &gridWidth_, 1, 100);
        ImGui::TextUnformatted("Grid Height");
        ImGui::InputInt("##GHeight", &gridHeight_, 1, 100);
        ImGui::TextUnformatted("Tile Width");
        ImGui::InputFloat("##TWidth", &tileWidth_);
        ImGui::TextUnformatted("Tile Height");
        ImGui::InputFloat("##THeight", &tileHeight_);
        // ResizeGrid runs only on a click, as && stops at a false left side; a refused size keeps
        // the history.
        if (ImGui::Button("Enter") &&
            ResizeGrid(engine_.world, gridWidth_, gridHeight_, tileWidth_, tileHeight_)) {
            // Painted tiles are forgotten: their steps no longer fit the grid.
            commands_.history.Clear();
        }
        ImGui::SameLine();
        if (ImGui::Button("Close")) {
            resizeOpen_ = false;
        }
    }
    ImGui::End();
}

void SettingsWindow::DrawGridMove() {
    if (!moveOpen_) {
        return;
    }
    if (!centreTaken_) {
        // The start values come from the tile grid, not from the map as in the resize dialog, and
        // are likewise taken only once.
        const glm::vec2 centre = engine_.world.tileGrid.Shape().centre;
        centreX_ = centre.x;
        centreY_ = centre.y;
        centreTaken_ = true;
    }
    ImGui::SetNextWindowSize({kDialogWidth, 100.0f}, ImGuiCond_Always);
    if (ImGui::Begin("Grid Move", &moveOpen_)) {
        ImGui::TextUnformatted("X Coordinates");
        // The resize dialog uses the same two ids. They do not clash, because ImGui combines an id
        // with that of its window.
        ImGui::InputFloat("##TWidth", &centreX_);
        ImGui::TextUnformatted("Y Coordinates");
        ImGui::InputFloat("##THeight", &centreY_);
        if (ImGui::Button("Enter")) {
            engine_.world.tileGrid.MoveGrid({centreX_, centreY_});
            EditorMessage("Grid moved.");
        }
        ImGui::SameLine();
        if (ImGui::Button("Close")) {
            moveOpen_ = false;
        }
    }
    ImGui::End();
}

// Does nothing until a button has set open. Running enter does not close the dialog, so after a
// refused name the user can correct it and try again.
template <typename Enter>
void SettingsWindow::NameDialog(const char* title, const char* label, const char* field,
                                const char* hint, const char* tip, bool& open, std::string& name,
                                Enter&& enter) {
    if (!open) {
        return;
    }
    ImGui::SetNextWindowSize({kDialogWidth, 100.0f}, ImGuiCond_Always);
    if (ImGui::Begin(title, &open)) {
        ImGui::TextUnformatted(label);
        // The field has the keyboard while typed in; Enter confirms.
        const bool entered =
            ImGui::InputTextWithHint(field, hint, &name, ImGuiInputTextFlags_EnterReturnsTrue);
        // IsItemHovered asks about the item drawn last, so this has to follow the field directly.
        // The load dialogs pass no tip.
        if (tip != nullptr && ImGui::IsItemHovered()) {
            ImGui::SetTooltip("%s", tip);
        }
        // The button stands on the left of || so that it is drawn in every frame; after a true
        // entered it would be skipped for that frame.
        if (ImGui::Button("Enter") || entered) {
            enter();
        }
        ImGui::SameLine();
        if (ImGui::Button("Close")) {
            // Close forgets the typed name, while the cross in the title bar only clears open and
            // keeps the name for the next time.
            name.clear();
            open = false;
        }
    }
    ImGui::End();
}

}  // namespace kelvane
