#pragma once

#include <string>

namespace kelvane {

struct ActionContext;

// The main menu's settings pages in the order of their tabs: Left and Right
// on a page's tab row go round them.
std::string NeighbourSettingsPage(const std::string& page, int direction);

// Left is -1, right +1: the tab strip shows the key pressed, and the page
// beside `page` on that side follows a moment later.
void PressSettingsTab(ActionContext& context, int direction, const std::string& page);

}  // namespace kelvane
