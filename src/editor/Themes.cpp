/*
 * Restyles the editor by writing colours and measures into an ImGuiStyle. Most themes written here
 * hand five base colours to SetAllColours, which blends them into the full set, and then adjust
 * roundings and spacings; Cartoon writes its colours directly, and three entries call ImGui's own
 * styles. One table ties each name to its message and function, and both the list of names and the
 * lookup read it. Nothing resets the style between themes, so whatever a theme does not set keeps
 * its former value.
 */
#include "editor/Themes.h"

#include <imgui.h>

#include <algorithm>
#include <functional>

namespace kelvane {
namespace {

// A theme's character: the colours its other colours are made from.
struct Palette {
    // Also blended into the window colour for borders, scrollbars and popups, so it should
    // contrast with it.
    ImVec4 text;
    // The base that frames, title bars and tabs are blended from.
    ImVec4 window;
    ImVec4 title;
    // Its alpha shows on resting buttons, while frames and slider grabs made from it are forced
    // opaque.
    ImVec4 button;
    // Also the colour of pressed buttons, active separators and, thinned to 0.35, selected text.
    ImVec4 header;
};

// Linear blend of all four channels, alpha included: t of 0 gives a, 1 gives b. Cherry's disabled
// text is halfway between its text and window colours, so red is 0.86 + (0.13 - 0.86) * 0.5 =
// 0.495 and alpha is 0.89. t is not clamped, so callers keep it between 0 and 1.
ImVec4 Mix(const ImVec4& a, const ImVec4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
}

// Replaces the alpha outright, whatever a blend before it produced.
ImVec4 WithAlpha(const ImVec4& colour, float alpha) {
    return {colour.x, colour.y, colour.z, alpha};
}

// The added 0.05 brightens even a channel of 0, and the cap keeps each channel at 1 or below.
// Robot Blue's button of 0, 0.65, 0.65 with alpha 0.46 becomes 0.05, 0.83, 0.83 with alpha 0.66.
ImVec4 Lighter(const ImVec4& colour) {
    return {std::min(1.0f, colour.x * 1.2f + 0.05f), std::min(1.0f, colour.y * 1.2f + 0.05f),
            std::min(1.0f, colour.z * 1.2f + 0.05f), std::min(1.0f, colour.w + 0.2f)};
}

// Every colour the themes share with ImGui's own styles; the table colours
// stay as the style had them.
void SetAllColours(ImGuiStyle& style, const Palette& p) {
    ImVec4* c = style.Colors;
    // Shared with the separators below. In Robot Blue, cyan text over black gives 0, 0.4, 0.4 at
    // half alpha.
    const ImVec4 border = WithAlpha(Mix(p.text, p.window, 0.6f), 0.5f);
    c[ImGuiCol_Text] = p.text;
    c[ImGuiCol_TextDisabled] = Mix(p.text, p.window, 0.5f);
    c[ImGuiCol_WindowBg] = p.window;
    // Fully transparent, so a child area shows the window behind it.
    c[ImGuiCol_ChildBg] = WithAlpha(p.window, 0.0f);
    // Five hundredths of the way to the text colour: slightly lighter than a dark window, slightly
    // darker than a light one.
    c[ImGuiCol_PopupBg] = WithAlpha(Mix(p.window, p.text, 0.05f), 0.96f);
    c[ImGuiCol_Border] = border;
    c[ImGuiCol_BorderShadow] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The three frame states move from the window colour to the button colour by 0.5, 0.75 and 1.
    // Alpha is forced to 1 because a faint button colour would show through: Cherry's button alpha
    // of 0.14 would otherwise blend to 0.57.
    c[ImGuiCol_FrameBg] = WithAlpha(Mix(p.window, p.button, 0.5f), 1.0f);
    c[ImGuiCol_FrameBgHovered] = WithAlpha(Mix(p.window, p.button, 0.75f), 1.0f);
    c[ImGuiCol_FrameBgActive] = WithAlpha(p.button, 1.0f);
    // The alpha is blended too, so a translucent title colour gives a translucent bar: in Robot
    // Blue 1 + (0.27 - 1) * 0.6 = 0.562.
    c[ImGuiCol_TitleBg] = Mix(p.window, p.title, 0.6f);
    c[ImGuiCol_TitleBgActive] = p.title;
    c[ImGuiCol_TitleBgCollapsed] = WithAlpha(Mix(p.window, p.title, 0.6f), 0.75f);
    c[ImGuiCol_MenuBarBg] = WithAlpha(Mix(p.window, p.title, 0.3f), 1.0f);
    c[ImGuiCol_ScrollbarBg] = WithAlpha(Mix(p.window, p.text, 0.05f), 0.6f);
    // The grab moves closer to the text colour with each state, by 0.3, 0.45 and 0.6.
    c[ImGuiCol_ScrollbarGrab] = WithAlpha(Mix(p.window, p.text, 0.3f), 1.0f);
    c[ImGuiCol_ScrollbarGrabHovered] = WithAlpha(Mix(p.window, p.text, 0.45f), 1.0f);
    c[ImGuiCol_ScrollbarGrabActive] = WithAlpha(Mix(p.window, p.text, 0.6f), 1.0f);
    c[ImGuiCol_CheckMark] = WithAlpha(Mix(p.text, p.header, 0.5f), 1.0f);
    c[ImGuiCol_SliderGrab] = WithAlpha(p.button, 1.0f);
    c[ImGuiCol_SliderGrabActive] = WithAlpha(p.header, 1.0f);
    c[ImGuiCol_Button] = p.button;
    c[ImGuiCol_ButtonHovered] = Lighter(p.button);
    c[ImGuiCol_ButtonActive] = WithAlpha(p.header, 1.0f);
    c[ImGuiCol_Header] = p.header;
    // A little more solid than at rest: Robot Blue goes from 0.33 to 0.48, while a header that is
    // already opaque stays at 1.
    c[ImGuiCol_HeaderHovered] = WithAlpha(p.header, std::min(1.0f, p.header.w + 0.15f));
    c[ImGuiCol_HeaderActive] = WithAlpha(p.header, 1.0f);
    c[ImGuiCol_Separator] = border;
    c[ImGuiCol_SeparatorHovered] = p.header;
    c[ImGuiCol_SeparatorActive] = WithAlpha(p.header, 1.0f);
    c[ImGuiCol_ResizeGrip] = WithAlpha(p.button, 0.25f);
    c[ImGuiCol_ResizeGripHovered] = WithAlpha(p.button, 0.67f);
    c[ImGuiCol_ResizeGripActive] = WithAlpha(p.button, 0.95f);
    c[ImGuiCol_Tab] = Mix(p.window, p.title, 0.7f);
    // Reads the entry written above, so it must stay after the HeaderHovered line.
    c[ImGuiCol_TabHovered] = c[ImGuiCol_HeaderHovered];
    c[ImGuiCol_TabActive] = p.title;
    c[ImGuiCol_TabUnfocused] = Mix(p.window, p.title, 0.4f);
    c[ImGuiCol_TabUnfocusedActive] = Mix(p.window, p.title, 0.8f);
    c[ImGuiCol_PlotLines] = Mix(p.text, p.window, 0.3f);
    c[ImGuiCol_PlotLinesHovered] = WithAlpha(p.header, 1.0f);
    c[ImGuiCol_PlotHistogram] = WithAlpha(Mix(p.button, p.text, 0.2f), 1.0f);
    c[ImGuiCol_PlotHistogramHovered] = WithAlpha(p.title, 1.0f);
    c[ImGuiCol_TextSelectedBg] = WithAlpha(p.header, 0.35f);
    // This and the last three entries are fixed colours, the same whatever the palette.
    c[ImGuiCol_DragDropTarget] = {1.0f, 1.0f, 0.0f, 0.9f};
    c[ImGuiCol_NavHighlight] = WithAlpha(p.header, 1.0f);
    c[ImGuiCol_NavWindowingHighlight] = {1.0f, 1.0f, 1.0f, 0.7f};
    c[ImGuiCol_NavWindowingDimBg] = {0.8f, 0.8f, 0.8f, 0.2f};
    c[ImGuiCol_ModalWindowDimBg] = {0.2f, 0.2f, 0.2f, 0.35f};
}

// The palette is given in field order: text, window, title, button, header. Measures not set here
// stay as they were; after Cherry, for instance, the indent remains 6.
void RobotBlue(ImGuiStyle& style) {
    SetAllColours(style, {{0.00f, 1.00f, 1.00f, 1.00f},
                          {0.00f, 0.00f, 0.00f, 1.00f},
                          {0.00f, 1.00f, 1.00f, 0.27f},
                          {0.00f, 0.65f, 0.65f, 0.46f},
                          {0.00f, 1.00f, 1.00f, 0.33f}});
    style.Alpha = 1.0f;
    style.WindowRounding = 3.0f;
    style.FrameRounding = 3.0f;
    style.GrabMinSize = 20.0f;
    style.GrabRounding = 1.0f;
}

// Cartoon sets only some colours, so what it leaves shows the theme before it.
void Cartoon(ImGuiStyle& style) {
    // Disabled text, popup backgrounds and tabs are among the entries left out here.
    ImVec4* c = style.Colors;
    const ImVec4 text{0.31f, 0.25f, 0.24f, 1.00f};
    const ImVec4 window{0.94f, 0.94f, 0.94f, 1.00f};
    const ImVec4 title{0.42f, 0.75f, 1.00f, 0.53f};
    const ImVec4 button{1.00f, 0.79f, 0.18f, 0.78f};
    const ImVec4 header{0.65f, 0.78f, 0.84f, 0.80f};
    c[ImGuiCol_Text] = text;
    c[ImGuiCol_WindowBg] = window;
    c[ImGuiCol_Border] = {0.50f, 0.50f, 0.50f, 0.60f};
    c[ImGuiCol_BorderShadow] = {0.00f, 0.00f, 0.00f, 0.00f};
    c[ImGuiCol_FrameBg] = {0.74f, 0.74f, 0.94f, 1.00f};
    c[ImGuiCol_FrameBgHovered] = {0.68f, 0.68f, 0.68f, 1.00f};
    c[ImGuiCol_FrameBgActive] = {0.50f, 0.50f, 0.50f, 1.00f};
    c[ImGuiCol_TitleBg] = title;
    c[ImGuiCol_TitleBgActive] = WithAlpha(title, 1.0f);
    c[ImGuiCol_MenuBarBg] = {0.40f, 0.62f, 0.80f, 0.15f};
    c[ImGuiCol_ScrollbarBg] = {0.39f, 0.39f, 0.39f, 0.25f};
    c[ImGuiCol_ScrollbarGrab] = {1.00f, 1.00f, 1.00f, 0.62f};
    c[ImGuiCol_ScrollbarGrabHovered] = {0.50f, 0.50f, 0.50f, 0.83f};
    c[ImGuiCol_ScrollbarGrabActive] = {0.40f, 0.40f, 0.40f, 0.95f};
    c[ImGuiCol_CheckMark] = {0.31f, 0.25f, 0.24f, 1.00f};
    c[ImGuiCol_SliderGrabActive] = {0.80f, 0.50f, 0.50f, 1.00f};
    c[ImGuiCol_Button] = button;
    // Red is capped: 1.00, 0.79, 0.18 with alpha 0.78 becomes 1.00, 0.998, 0.266 with alpha 0.98.
    c[ImGuiCol_ButtonHovered] = Lighter(button);
    c[ImGuiCol_ButtonActive] = {0.86f, 0.60f, 0.10f, 1.00f};
    c[ImGuiCol_Header] = header;
    c[ImGuiCol_HeaderHovered] = {0.44f, 0.61f, 0.86f, 1.00f};
    c[ImGuiCol_HeaderActive] = {0.38f, 0.62f, 0.83f, 1.00f};
    c[ImGuiCol_ResizeGrip] = {0.00f, 0.00f, 0.00f, 0.00f};
    c[ImGuiCol_ResizeGripHovered] = {1.00f, 1.00f, 1.00f, 0.60f};
    c[ImGuiCol_ResizeGripActive] = {1.00f, 1.00f, 1.00f, 0.90f};
    c[ImGuiCol_TextSelectedBg] = {0.00f, 0.00f, 1.00f, 0.35f};
    style.Alpha = 1.0f;
    style.FrameRounding = 4.0f;
    style.IndentSpacing = 12.0f;
}

// The button colour is nearly transparent at 0.14, so resting buttons are faint, and hovering
// raises the alpha to 0.34.
void Cherry(ImGuiStyle& style) {
    SetAllColours(style, {{0.86f, 0.93f, 0.89f, 0.78f},
                          {0.13f, 0.14f, 0.17f, 1.00f},
                          {0.50f, 0.08f, 0.26f, 1.00f},
                          {0.47f, 0.77f, 0.83f, 0.14f},
                          {0.46f, 0.20f, 0.30f, 0.76f}});
    style.WindowPadding = {6.0f, 4.0f};
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = 1.0f;
    // Only the horizontal alignment is set, which centres the title; the vertical one keeps its
    // value.
    style.WindowTitleAlign.x = 0.5f;
    style.FramePadding = {5.0f, 2.0f};
    style.FrameRounding = 3.0f;
    style.FrameBorderSize = 0.0f;
    style.ItemSpacing = {7.0f, 1.0f};
    style.ItemInnerSpacing = {1.0f, 1.0f};
    style.TouchExtraPadding = {0.0f, 0.0f};
    style.IndentSpacing = 6.0f;
    style.ScrollbarSize = 12.0f;
    style.ScrollbarRounding = 16.0f;
    style.GrabMinSize = 20.0f;
    style.GrabRounding = 2.0f;
}

void Crimson(ImGuiStyle& style) {
    SetAllColours(style, {{1.00f, 1.00f, 1.00f, 1.00f},
                          {0.09f, 0.09f, 0.09f, 0.94f},
                          {0.47f, 0.22f, 0.22f, 1.00f},
                          {0.47f, 0.22f, 0.22f, 0.65f},
                          {0.71f, 0.39f, 0.39f, 0.54f}});
    style.WindowBorderSize = 0.0f;
    style.PopupBorderSize = 0.0f;
    style.FrameRounding = 4.0f;
    style.GrabRounding = 4.0f;
}

// Window, title and button have the same red, green and blue, so blends between them change
// nothing and input frames match the window in each state.
void Army(ImGuiStyle& style) {
    SetAllColours(style, {{1.00f, 1.00f, 1.00f, 1.00f},
                          {0.29f, 0.34f, 0.26f, 1.00f},
                          {0.29f, 0.34f, 0.26f, 1.00f},
                          {0.29f, 0.34f, 0.26f, 0.40f},
                          {0.35f, 0.42f, 0.31f, 1.00f}});
    // With frames the colour of the window, this border is what outlines them.
    style.FrameBorderSize = 1.0f;
    style.WindowRounding = 0.0f;
    style.ChildRounding = 0.0f;
    style.PopupRounding = 0.0f;
    style.FrameRounding = 0.0f;
    style.ScrollbarRounding = 0.0f;
    style.GrabRounding = 0.0f;
    style.TabRounding = 0.0f;
}

// The title grey is darker than the window, so tabs come out darker too: 0.25 + (0.22 - 0.25) *
// 0.7 = 0.229.
void Corporate(ImGuiStyle& style) {
    SetAllColours(style, {{1.00f, 1.00f, 1.00f, 1.00f},
                          {0.25f, 0.25f, 0.25f, 1.00f},
                          {0.22f, 0.22f, 0.22f, 1.00f},
                          {0.54f, 0.54f, 0.54f, 0.35f},
                          {0.38f, 0.38f, 0.38f, 1.00f}});
    style.WindowPadding = {4.0f, 4.0f};
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = 1.0f;
    style.ChildRounding = 3.0f;
    style.ChildBorderSize = 1.0f;
    style.PopupRounding = 3.0f;
    style.PopupBorderSize = 1.0f;
    style.FramePadding = {6.0f, 4.0f};
    style.FrameRounding = 3.0f;
    style.FrameBorderSize = 0.0f;
    style.ItemSpacing = {6.0f, 2.0f};
    style.ScrollbarSize = 18.0f;
    style.ScrollbarRounding = 2.0f;
    style.GrabRounding = 3.0f;
    style.TabRounding = 3.0f;
    style.TabBorderSize = 0.0f;
}

// Button and header are the same opaque colour, so a pressed button looks as it does at rest; only
// hovering lightens it, from 0.51, 0.36, 0.15 to 0.662, 0.482, 0.23.
void GoldAndBlack(ImGuiStyle& style) {
    SetAllColours(style, {{0.92f, 0.92f, 0.92f, 1.00f},
                          {0.06f, 0.06f, 0.06f, 1.00f},
                          {0.91f, 0.64f, 0.13f, 1.00f},
                          {0.51f, 0.36f, 0.15f, 1.00f},
                          {0.51f, 0.36f, 0.15f, 1.00f}});
    style.WindowRounding = 4.0f;
    // A horizontal value of 1 puts the title at the right end of its bar.
    style.WindowTitleAlign = {1.0f, 0.5f};
    style.WindowMenuButtonPosition = ImGuiDir_Right;
    style.PopupRounding = 4.0f;
    style.FramePadding = {4.0f, 2.0f};
    style.FrameRounding = 4.0f;
    style.ItemSpacing = {10.0f, 2.0f};
    style.IndentSpacing = 12.0f;
    style.ScrollbarSize = 10.0f;
    style.ScrollbarRounding = 6.0f;
    style.GrabRounding = 4.0f;
    style.TabRounding = 4.0f;
    style.DisplaySafeAreaPadding = {4.0f, 4.0f};
}

// Dark text on a light window, so blends towards the text darken here. The button is so pale that
// each channel of its hover colour hits the cap, giving pure white.
void Wooden(ImGuiStyle& style) {
    SetAllColours(style, {{0.00f, 0.00f, 0.00f, 1.00f},
                          {0.86f, 0.75f, 0.61f, 1.00f},
                          {0.57f, 0.46f, 0.33f, 1.00f},
                          {0.99f, 0.93f, 0.83f, 1.00f},
                          {1.00f, 0.97f, 0.96f, 0.80f}});
    style.FrameRounding = 5.0f;
}

struct Theme {
    // Serves as both the listed name and the lookup key, so it must be unique: the first match
    // wins.
    std::string name;
    std::string message;
    // Holds plain functions and lambdas alike; the lambdas adapt ImGui's style functions, which
    // take a pointer.
    std::function<void(ImGuiStyle&)> apply;
};

// Built on the first call and kept until the program ends, so the reference stays valid. The order
// here is the order of ThemeNames.
const std::vector<Theme>& Themes() {
    static const std::vector<Theme> themes = {
        {"Dark", "Style changed to Dark Theme.", [](ImGuiStyle& s) { ImGui::StyleColorsDark(&s); }},
        {"Robot Blue", "Style changed to Robot Blue Theme.", RobotBlue},
        {"Cartoon", "Style changed to Cartoon Theme.", Cartoon},
        {"Classic", "Style changed to Classic Theme.",
         [](ImGuiStyle& s) { ImGui::StyleColorsClassic(&s); }},
        {"Light", "Style changed to Light Theme.",
         [](ImGuiStyle& s) { ImGui::StyleColorsLight(&s); }},
        {"Cherry", "Style changed to Cherry Theme.", Cherry},
        {"Crimson", "Style changed to Crimson Theme.", Crimson},
        {"Army", "Style changed to Army Theme.", Army},
        {"Corporate", "Style changed to Corporate Theme.", Corporate},
        {"Gold And Black", "Style changed to Gold and Black Theme.", GoldAndBlack},
        {"Wooden", "Style changed to Wooden Theme.", Wooden},
    };
    return themes;
}

}  // namespace

const std::vector<std::string>& ThemeNames() {
    // Filled once by a lambda that is called on the spot, so the names cannot drift from the theme
    // table.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Theme& theme : Themes()) {
            list.push_back(theme.name);
        }
        return list;
    }();
    return names;
}

std::string ApplyTheme(const std::string& name, ImGuiStyle& style) {
    for (const Theme& theme : Themes()) {
        // Compared exactly, case included: "cherry" does not find "Cherry".
        if (theme.name == name) {
            theme.apply(style);
            return theme.message;
        }
    }
    // An unknown name leaves the style untouched and gives an empty message.
    return {};
}

}  // namespace kelvane
