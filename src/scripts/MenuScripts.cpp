/*
 * Builds the menu script that belongs to a name. MakeMenuScript tries the numbered families first,
 * through NumberAfter, then compares the remaining names one by one, and returns null when nothing
 * matches so that the caller can try another maker. The caller owns the script it gets.
 */
#include "scripts/MenuScripts.h"

#include "scripts/ControlsPage.h"
#include "scripts/FullscreenCheckBox.h"
#include "scripts/HowToPlayKeys.h"
#include "scripts/OptionsPage.h"
#include "scripts/QuitConfirmation.h"
#include "scripts/SettingsSlider.h"
#include "scripts/SettingsWidget.h"
#include "scripts/UIButton.h"
#include "scripts/UIHoverText.h"
#include "scripts/UISlider.h"
#include "scripts/UIWindow.h"

namespace kelvane {
namespace {

// Indexed by the button's number less one, so the order matters: UIButton3 takes "Instruction".
// The five entries must cover the digits that NumberAfter accepts.
constexpr const char* kButtonPrefixes[] = {"Back", "Character", "Instruction", "Settings", "Quit"};
constexpr std::string_view kButtonName = "UIButton";
constexpr std::string_view kHoverTextName = "UIHoverText";

// The digit 1 to 5 that ends a numbered script name, or 0.
int NumberAfter(std::string_view name, std::string_view stem) {
    // The size test demands exactly one character after the stem, which also guarantees that
    // back() has a character to read. "UIButton" and "UIButton12" both give 0.
    if (name.size() != stem.size() + 1 || !name.starts_with(stem)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

}  // namespace

std::unique_ptr<Script> MakeMenuScript(std::string_view name, ActionContext& context) {
    // Zero means no match and falls through to the next test. Buttons are passed an index from 0,
    // captions the number itself: UIButton1 gets 0, UIHoverText1 gets 1.
    if (const int button = NumberAfter(name, kButtonName)) {
        return std::make_unique<UIButton>(context, button - 1, kButtonPrefixes[button - 1]);
    }
    if (const int caption = NumberAfter(name, kHoverTextName)) {
        return std::make_unique<UIHoverText>(context, caption);
    }
    if (name == "SettingsSlider") return std::make_unique<SettingsSlider>(context);
    if (name == "FullscreenCheckBox") return std::make_unique<FullscreenCheckBox>(context);
    if (name == "ControlsPage") return std::make_unique<ControlsPage>(context);
    if (name == "OptionsPage") return std::make_unique<OptionsPage>(context);
    if (name == "HowToPlayKeys") return std::make_unique<HowToPlayKeys>(context);
    if (name == "UISlider") return std::make_unique<UISlider>(context);
    if (name == "UIWindow") return std::make_unique<UIWindow>(context);
    if (name == "UIFullScreen") return std::make_unique<SettingsRowLabel>(context, 0, "Fullscreen");
    if (name == "UIBGM") return std::make_unique<SettingsRowLabel>(context, 1, "BGM");
    if (name == "SFX") return std::make_unique<SettingsRowLabel>(context, 2, "SFX");
    if (name == "UIAudio") return std::make_unique<UIAudio>(context);
    if (name == "UICheckbox") return std::make_unique<UICheckbox>(context);
    if (name == "UIQuitYes") return std::make_unique<UIQuitYes>(context);
    if (name == "UIQuitNo") return std::make_unique<UIQuitNo>(context);
    if (name == "UIQuitText") return std::make_unique<UIQuitText>(context);
    return nullptr;
}

}  // namespace kelvane
