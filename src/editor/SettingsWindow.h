#pragma once

#include <string>
#include <vector>

#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class EditorCommands;
class Engine;

// The "Settings" window: the tile grid's display and its resize, move, save
// and load dialogs, the collider boxes, vsync, the UI editing mode with its
// presets, the volumes, the gameplay controls, the input recording and
// playback, the configuration summary and the exit confirmation.
class SettingsWindow : public EditorWindow {
public:
    SettingsWindow(Engine& engine, EditorCommands& commands, EditorState& state)
        : EditorWindow("Settings"), engine_(engine), commands_(commands), state_(state) {}

    void Init() override;
    void Update() override;

private:
    void DrawTools();
    void DrawGridRow();
    void DrawUIRow();
    void DrawCameraConfiguration();
    void DrawVolumes();
    void DrawPlayback();
    void DrawConfiguration();
    void DrawExit();
    void DrawGridResize();
    void DrawGridMove();
    // A dialog of one name field: Enter (the key or the button) runs `enter`.
    template <typename Enter>
    void NameDialog(const char* title, const char* label, const char* field, const char* hint,
                    const char* tip, bool& open, std::string& name, Enter&& enter);

    Engine& engine_;
    EditorCommands& commands_;
    EditorState& state_;
    std::vector<std::string> gridNames_;
    std::vector<std::string> presetNames_;
    std::string playbackFile_;
    bool resizeOpen_ = false;
    bool moveOpen_ = false;
    bool saveGridOpen_ = false;
    bool loadGridOpen_ = false;
    bool saveUIOpen_ = false;
    bool loadUIOpen_ = false;
    bool volumesShown_ = false;
    bool cameraShown_ = false;
    bool playbackShown_ = false;
    std::string saveGridName_;
    std::string loadGridName_;
    std::string saveUIName_;
    std::string loadUIName_;
    // The dialogs' values, taken from the map and the grid on first use.
    bool sizesTaken_ = false;
    int gridWidth_ = 0;
    int gridHeight_ = 0;
    float tileWidth_ = 0.0f;
    float tileHeight_ = 0.0f;
    bool centreTaken_ = false;
    float centreX_ = 0.0f;
    float centreY_ = 0.0f;
};

}  // namespace kelvane
