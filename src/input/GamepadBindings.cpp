/*
 * Builds the table that ties pad buttons and axes to keys, either from built-in defaults or from
 * an XML file. LoadGamepadBindings reads and parses the file and hands its root to ReadBindings,
 * which returns a full table or names the first bad element in fault. Any such fault discards the
 * whole file in favour of the defaults, so the two are never mixed. A bad threshold is the
 * exception: it alone is replaced, and the file's bindings stay.
 */
#include "input/GamepadBindings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "platform/FileRead.h"

namespace kelvane {
namespace {

// Controls in the order of the standard layout (platform/Gamepad.h).
constexpr std::array<std::string_view, 15> kButtonNames{
    "A",     "B",         "X",          "Y",      "LeftBumper", "RightBumper", "Back",    "Start",
    "Guide", "LeftThumb", "RightThumb", "DpadUp", "DpadRight",  "DpadDown",    "DpadLeft"};
// A name's position is the number stored in a binding, and GamepadKeySource uses it to index the
// pad reading. Reordering either list would move bindings to other controls: "Start" must stay 7
// and "LeftTrigger" 4.
constexpr std::array<std::string_view, 6> kAxisNames{"LeftX",  "LeftY",       "RightX",
                                                     "RightY", "LeftTrigger", "RightTrigger"};

// The keys a binding may name besides the letters, which are their capitals.
constexpr std::array<std::pair<std::string_view, KeyCode>, 10> kKeyNames{{
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Back", Key::Back},
    {"Space", Key::Space},
    {"Left", Key::Left},
    {"Up", Key::Up},
    {"Right", Key::Right},
    {"Down", Key::Down},
    {"LeftShift", Key::LeftShift},
    {"LeftCtrl", Key::LeftCtrl},
}};

// The match is exact, so "lefty" is not found as "LeftY".
template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

// A capital letter is its own key code, so "Q" gives 81. A lowercase "q" matches neither the range
// nor the table and gives nothing, which callers treat as a fault.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<KeyCode>(name[0]);
    }
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

// An absent side binds nothing.
std::optional<KeyCode> OptionalKey(const pugi::xml_node& node, const char* attribute) {
    // Three outcomes: no attribute gives key 0, a known name gives its code, and an unknown name
    // gives nullopt, which makes the axis a fault.
    const pugi::xml_attribute side = node.attribute(attribute);
    return side ? KeyFromName(side.as_string()) : std::optional<KeyCode>(KeyCode{0});
}

// A stick pushed past the threshold presses its key: one of 0 or less (or
// no number) would press keys on the slightest drift, one of 1 or more never.
float ReadThreshold(const pugi::xml_node& root, const std::string& path, float fallback) {
    const pugi::xml_attribute attribute = root.attribute("Threshold");
    if (!attribute) {
        return fallback;
    }
    // Text that is no number converts to 0 and is refused by the lower limit. The isfinite test is
    // needed for NaN, which would pass both comparisons.
    const float threshold = attribute.as_float(-1.0f);
    if (!std::isfinite(threshold) || threshold <= 0.0f || threshold >= 1.0f) {
        Log()->warn("{}: Threshold '{}' is not a number between 0 and 1; {} is used", path,
                    attribute.value(), fallback);
        return fallback;
    }
    return threshold;
}

// The bindings of the document, or the first element that makes no sense.
std::optional<GamepadBindings> ReadBindings(const pugi::xml_node& root, const std::string& path,
                                            std::string& fault) {
    // Starts with no bindings, not with the defaults: a file that lists only button A leaves every
    // other control unbound.
    GamepadBindings bindings;
    bindings.threshold = ReadThreshold(root, path, bindings.threshold);
    // With its default options pugixml drops comments and the white space between elements, so
    // neither reaches the unknown-element branch.
    for (const pugi::xml_node& node : root.children()) {
        const std::string_view element = node.name();
        const std::string_view name = node.attribute("Name").as_string();
        if (element == "Button") {
            const auto button = IndexOf(kButtonNames, name);
            std::istringstream keys(node.attribute("Keys").as_string());
            std::string keyName;
            bool any = false;
            // Keys is a list split at white space: "Enter Space" on button A adds {0, Enter} and
            // {0, Space}. For an unknown button the loop is skipped and the check below reports
            // it.
            while (button && keys >> keyName) {
                const auto key = KeyFromName(keyName);
                if (!key) {
                    fault = "key \"" + keyName + "\" of button " + std::string(name);
                    return std::nullopt;
                }
                bindings.buttons.push_back({*button, *key});
                any = true;
            }
            if (!button || !any) {
                fault = "button \"" + std::string(name) + "\"";
                return std::nullopt;
            }
        } else if (element == "Axis") {
            const auto axis = IndexOf(kAxisNames, name);
            const auto negative = OptionalKey(node, "Negative");
            const auto positive = OptionalKey(node, "Positive");
            // One side is enough: LeftTrigger with only Positive="Q" becomes {4, 0, Q}.
            if (!axis || !negative || !positive) {
                fault = "axis \"" + std::string(name) + "\"";
                return std::nullopt;
            }
            bindings.axes.push_back({*axis, *negative, *positive});
        } else {
            fault = "element <" + std::string(element) + ">";
            return std::nullopt;
        }
    }
    return bindings;
}

}  // namespace

GamepadBindings DefaultGamepadBindings() {
    GamepadBindings bindings;
    // The numbers are positions in kButtonNames. A control may press several keys and a key may
    // have several controls. Buttons 6, 8, 9 and 10 are left unbound.
    bindings.buttons = {
        {0, Key::Enter}, {0, Key::Space},    {1, Key::Back},      {2, Key::C},
        {3, Key::Z},     {4, Key::LeftCtrl}, {5, Key::LeftShift}, {7, Key::P},
        {11, Key::Up},   {12, Key::Right},   {13, Key::Down},     {14, Key::Left},
    };
    bindings.axes = {
        {0, Key::Left, Key::Right},
        {1, Key::Up, Key::Down},
        {4, 0, Key::Q},
        {5, 0, Key::W},
    };
    return bindings;
}

GamepadBindings LoadGamepadBindings(const std::string& path) {
    std::string text;
    try {
        text = platform::ReadFileText(path);
    } catch (const platform::FileReadError& unread) {
        // A missing file is a normal case and stays silent; any other read failure is logged.
        if (!unread.Missing()) {
            Log()->warn("{}; the gamepad uses its default bindings", unread.what());
        }
        return DefaultGamepadBindings();
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    std::string fault = parsed ? "" : parsed.description();
    const pugi::xml_node root = document.child("GamepadBindings");
    // Looks for the root only after a good parse, so that the parser's own message isn't
    // overwritten. After a failed parse the tree isn't used.
    if (parsed && !root) {
        fault = "no <GamepadBindings> element";
    }
    if (fault.empty()) {
        if (auto bindings = ReadBindings(root, path, fault)) {
            return *std::move(bindings);
        }
    }
    // Each way to this line has filled fault: the parser, the root check or ReadBindings.
    Log()->warn("{}: {}; the gamepad uses its default bindings", path, fault);
    return DefaultGamepadBindings();
}

}  // namespace kelvane
