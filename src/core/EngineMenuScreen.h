#pragma once

#include "input/MenuScreen.h"

namespace kelvane {

class Engine;

// The engine's overlays, settings tab and window as the menus see them.
class EngineMenuScreen final : public MenuScreen {
public:
    explicit EngineMenuScreen(Engine& engine) : engine_(engine) {}

    void OpenOverlay(const std::string& name) override;
    void CloseOverlay() override;
    void Highlight(const std::string& group, int index, int count) override;
    Entity SwitchChannel() const override;
    void RequestPanelSwitch(const std::string& page) override;
    bool IsFullScreen() const override;
    void ToggleFullScreen() override;
    void SettingsChanged() override;

private:
    Engine& engine_;
};

}  // namespace kelvane
