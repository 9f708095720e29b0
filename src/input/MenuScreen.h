#pragma once

#include <string>

#include "ecs/Entity.h"

namespace kelvane {

// What the menus change on screen beyond the world: the overlays loaded on
// top of a scene, their highlighted rows, the settings tab and the window's
// full screen, and keeping what a player chose. The engine above owns all of these.
class MenuScreen {
public:
    virtual ~MenuScreen() = default;

    // Loads the named overlay on top of the scene.
    virtual void OpenOverlay(const std::string& name) = 0;
    // Removes the open overlay's entities and forgets its name.
    virtual void CloseOverlay() = 0;
    // Gives row `index` of the overlay's group its highlighted look and the
    // other rows of the `count` their plain look.
    virtual void Highlight(const std::string& group, int index, int count) = 0;
    // The settings overlays' tab strip, or kNoEntity.
    virtual Entity SwitchChannel() const = 0;
    // Opens the named settings page in place of the open one a quarter
    // second from now.
    virtual void RequestPanelSwitch(const std::string& page) = 0;

    virtual bool IsFullScreen() const = 0;
    virtual void ToggleFullScreen() = 0;

    // A player changed a setting the next run should keep (a volume, a key,
    // an option, the full screen).
    virtual void SettingsChanged() = 0;
};

}  // namespace kelvane
