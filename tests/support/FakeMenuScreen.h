#pragma once

#include <string>
#include <vector>

#include "input/MenuScreen.h"

namespace kelvane::test {

// Stands in for the engine's overlays and window: lists every request as a
// line ("open AUDIOSETTINGS", "highlight Boundary0 2/5", "close", "switch GRAPHICSETTINGS",
// "fullscreen", "settings changed") and keeps the full-screen flag.
class FakeMenuScreen : public MenuScreen {
public:
    void OpenOverlay(const std::string& name) override { calls.push_back("open " + name); }
    void CloseOverlay() override { calls.push_back("close"); }
    void Highlight(const std::string& group, int index, int count) override {
        calls.push_back("highlight " + group + " " + std::to_string(index) + "/" +
                        std::to_string(count));
    }
    Entity SwitchChannel() const override { return switchChannel; }
    void RequestPanelSwitch(const std::string& page) override { calls.push_back("switch " + page); }
    bool IsFullScreen() const override { return fullScreen; }
    void ToggleFullScreen() override {
        fullScreen = !fullScreen;
        calls.push_back("fullscreen");
    }
    void SettingsChanged() override { calls.push_back("settings changed"); }

    std::vector<std::string> calls;
    bool fullScreen = false;
    Entity switchChannel = kNoEntity;
};

}  // namespace kelvane::test
