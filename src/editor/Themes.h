#pragma once

#include <string>
#include <vector>

struct ImGuiStyle;

namespace kelvane {

// The "Style" menu's items, in menu order.
const std::vector<std::string>& ThemeNames();

// Sets the named theme's colours (and sizes, for some) on the style and
// returns the message that announces it; empty for a name that is no theme.
std::string ApplyTheme(const std::string& name, ImGuiStyle& style);

// The theme the editor starts in.
inline constexpr const char* kStartTheme = "Wooden";

}  // namespace kelvane
