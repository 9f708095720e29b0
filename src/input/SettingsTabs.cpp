/*
 * Works out which settings page lies beside the current one and starts the switch to it.
 * PressSettingsTab ticks, publishes the texture band that shows the pressed side, and then asks
 * the menu screen for the page that NeighbourSettingsPage names.
 */
#include "input/SettingsTabs.h"

#include <algorithm>
#include <array>
#include <glm/vec2.hpp>
#include <string_view>

#include "events/EventBus.h"
#include "events/Events.h"
#include "input/ActionContext.h"
#include "input/MenuScreen.h"
#include "input/MenuSounds.h"

namespace kelvane {
namespace {

// The array order is the tab order, so adding or moving a page here changes what Left and Right
// reach.
constexpr std::array<std::string_view, 4> kPages{"AUDIOSETTINGS", "GRAPHICSETTINGS",
                                                 "CONTROLSETTINGS", "OPTIONSETTINGS"};

// The tab strip's bands: Left pressed, Right pressed.
constexpr glm::vec2 kLeftBandMin{0.0f, 0.0f};
constexpr glm::vec2 kLeftBandMax{1.0f, 0.3333f};
constexpr glm::vec2 kRightBandMin{0.0f, 0.333f};
constexpr glm::vec2 kRightBandMax{1.0f, 0.6667f};

}  // namespace

std::string NeighbourSettingsPage(const std::string& page, int direction) {
    const auto found = std::find(kPages.begin(), kPages.end(), page);
    const int index = found == kPages.end() ? 0 : static_cast<int>(found - kPages.begin());
    const int count = static_cast<int>(kPages.size());
    // Left adds count - 1 instead of subtracting, so the index never goes negative: from the first
    // page, (0 + 3) % 4 = 3, the options page. An unknown page counts as the first.
    return std::string(kPages[(index + (direction < 0 ? count - 1 : 1)) % count]);
}

void PressSettingsTab(ActionContext& context, int direction, const std::string& page) {
    PlayTick(context.world);
    const bool left = direction < 0;
    Publish(ChangeTextureUV{context.screen->SwitchChannel(), left ? kLeftBandMin : kRightBandMin,
                            left ? kLeftBandMax : kRightBandMax});
    context.screen->RequestPanelSwitch(NeighbourSettingsPage(page, direction));
}

}  // namespace kelvane
