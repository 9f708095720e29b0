/*
 * Checks the parts of the editor's frame that can be worked out without opening a window: where
 * the panels lie, which command a key gives, and what a theme writes into an ImGuiStyle. The
 * layout is tested as plain rectangles for a given display size and menu bar height. Shortcuts and
 * themes are compared with tables of expected results, one row a case. Themes write into a style
 * the test owns, so no ImGui context is set up here.
 */
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "editor/EditorLayout.h"
#include "editor/Shortcuts.h"
#include "editor/Themes.h"

using namespace kelvane;

namespace {

constexpr float kMenuBar = 19.0f;
// The Scene window's title bar, which the image sits below.
constexpr float kTitleBar = 19.0f;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one that ends
// at x = 10 and one that starts at 10 are neighbours. Tiled panels depend on this.
bool Overlap(const PanelRect& a, const PanelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The parameter is the display's width and height.
class DefaultLayoutTest : public ::testing::TestWithParam<std::pair<float, float>> {};

// Three checks together prove a tiling without gaps: the tiled panels lie inside the display, no
// two overlap, and their areas add up to all the space below the menu bar. For 1280 by 720 that is
// 1280 * 701 = 897280.
TEST_P(DefaultLayoutTest, TilesTheDisplayAroundALargestScene) {
    const auto [width, height] = GetParam();
    const auto layout = DefaultLayout(width, height, kMenuBar);
    ASSERT_EQ(layout.size(), 9u);
    const PanelRect& scene = layout.at("Scene");
    float tiledArea = 0.0f;
    for (const auto& [title, rect] : layout) {
        SCOPED_TRACE(title);
        EXPECT_GE(rect.x, 0.0f);
        EXPECT_GE(rect.y, kMenuBar);
        EXPECT_LE(rect.x + rect.width, width);
        EXPECT_LE(rect.y + rect.height, height);
        EXPECT_GT(rect.width, 100.0f);
        EXPECT_GT(rect.height, 100.0f);
        // Floating panels must fit the display and have a usable size too, but they lie over
        // others, so they take no part in the area and overlap checks.
        if (IsFloatingPanel(title)) {
            continue;
        }
        tiledArea += rect.width * rect.height;
        if (title != "Scene") {
            EXPECT_LT(rect.width * rect.height, scene.width * scene.height);
        }
        for (const auto& [other, otherRect] : layout) {
            // A panel overlaps itself, so it is left out by its title.
            if (other != title && !IsFloatingPanel(other)) {
                EXPECT_FALSE(Overlap(rect, otherRect)) << other;
            }
        }
    }
    // Together the tiled windows cover the display below the menu bar.
    EXPECT_FLOAT_EQ(tiledArea, width * (height - kMenuBar));
}

INSTANTIATE_TEST_SUITE_P(Displays, DefaultLayoutTest,
                         ::testing::Values(std::pair{1280.0f, 720.0f}, std::pair{800.0f, 600.0f}));

TEST(DefaultLayout, SceneImageIsAtLeastHalfOfA1280By720Display) {
    const PanelRect scene = DefaultLayout(1280.0f, 720.0f, kMenuBar).at("Scene");
    EXPECT_GE(scene.width, 640.0f);
    // The title bar takes 19 of the window's height, so the window must be at least 379 high for
    // the image to reach 360, half of 720.
    EXPECT_GE(scene.height - kTitleBar, 360.0f);
}

TEST(DefaultLayout, PlacesEachWindowOnItsSide) {
    const auto layout = DefaultLayout(1280.0f, 720.0f, kMenuBar);
    const PanelRect& scene = layout.at("Scene");
    EXPECT_LT(layout.at("Hierarchy").x, scene.x);
    EXPECT_GT(layout.at("Inspector").x, scene.x);
    // Both are looked up by title; at() throws if the layout lacks one, which fails the test.
    EXPECT_LT(layout.at("Inspector").y, layout.at("Settings").y);
    // The bottom panels may start exactly at the scene's lower edge, hence not less than instead
    // of greater than.
    for (const char* bottom : {"Assets", "Console Log", "Profiler"}) {
        EXPECT_GE(layout.at(bottom).y, scene.y + scene.height) << bottom;
    }
    for (const char* floating : {"Tile Palette", "Animator"}) {
        EXPECT_TRUE(Overlap(layout.at(floating), scene)) << floating;
    }
}

// Letters need Ctrl while the function keys work without it, and typing in a text field turns both
// off. Shift changes Ctrl+Z from Undo to Redo, which Ctrl+Y gives as well.
TEST(Shortcuts, MapKeysToCommandsUnlessTyping) {
    struct Row {
        int key;
        bool ctrl;
        bool shift;
        bool typing;
        // Empty when the keys give no command.
        std::optional<EditorCommand> command;
    };
    const Row rows[] = {
        {GLFW_KEY_S, true, false, false, EditorCommand::Save},
        {GLFW_KEY_S, false, false, false, std::nullopt},
        {GLFW_KEY_S, true, false, true, std::nullopt},
        {GLFW_KEY_Z, true, false, false, EditorCommand::Undo},
        {GLFW_KEY_Z, true, true, false, EditorCommand::Redo},
        {GLFW_KEY_Z, false, false, false, std::nullopt},
        {GLFW_KEY_Z, true, false, true, std::nullopt},
        {GLFW_KEY_Y, true, false, false, EditorCommand::Redo},
        {GLFW_KEY_Y, false, false, false, std::nullopt},
        {GLFW_KEY_F5, false, false, false, EditorCommand::Play},
        {GLFW_KEY_F6, false, false, false, EditorCommand::Pause},
        {GLFW_KEY_F7, false, false, false, EditorCommand::Step},
        {GLFW_KEY_F8, false, false, false, EditorCommand::Stop},
        {GLFW_KEY_F8, false, false, true, std::nullopt},
        {GLFW_KEY_F9, false, false, false, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ShortcutCommand(row.key, row.ctrl, row.shift, row.typing), row.command)
            << "key " << row.key << " ctrl " << row.ctrl << " shift " << row.shift << " typing "
            << row.typing;
    }
    // A key added to ShortcutKeys without a command under Ctrl fails here. The function keys, if
    // listed, must therefore still answer while Ctrl is held.
    for (const int key : ShortcutKeys()) {
        EXPECT_TRUE(ShortcutCommand(key, true, false, false).has_value()) << key;
    }
}

// Exact comparison is enough, because the colours are expected to be stored as the same float
// literals and not computed.
bool Same(const ImVec4& a, const ImVec4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

TEST(Themes, ListedInMenuOrderWithTheirMessages) {
    const std::vector<std::string> expected = {"Dark",      "Robot Blue",     "Cartoon", "Classic",
                                               "Light",     "Cherry",         "Crimson", "Army",
                                               "Corporate", "Gold And Black", "Wooden"};
    // The order counts as well as the names, since whole vectors are compared.
    EXPECT_EQ(ThemeNames(), expected);
    ImGuiStyle style;
    // The message has its own spelling, with a small "and", so it cannot be built from the theme's
    // name.
    EXPECT_EQ(ApplyTheme("Gold And Black", style), "Style changed to Gold and Black Theme.");
    EXPECT_EQ(ApplyTheme("Robot Blue", style), "Style changed to Robot Blue Theme.");
    // An unknown name is answered with an empty message.
    EXPECT_EQ(ApplyTheme("Purple", style), "");
}

TEST(Themes, SetTheirCharacteristicColours) {
    struct Row {
        const char* theme;
        // The order of these fields is the order of the colours in each row below; the loop pairs
        // them with Text, WindowBg, TitleBgActive, Button and Header.
        ImVec4 text, window, title, button, header;
    };
    const Row rows[] = {
        {"Robot Blue",
         {0, 1, 1, 1},
         {0, 0, 0, 1},
         {0, 1, 1, .27f},
         {0, .65f, .65f, .46f},
         {0, 1, 1, .33f}},
        {"Cherry",
         {.86f, .93f, .89f, .78f},
         {.13f, .14f, .17f, 1},
         {.50f, .08f, .26f, 1},
         {.47f, .77f, .83f, .14f},
         {.46f, .20f, .30f, .76f}},
        {"Crimson",
         {1, 1, 1, 1},
         {.09f, .09f, .09f, .94f},
         {.47f, .22f, .22f, 1},
         {.47f, .22f, .22f, .65f},
         {.71f, .39f, .39f, .54f}},
        {"Army",
         {1, 1, 1, 1},
         {.29f, .34f, .26f, 1},
         {.29f, .34f, .26f, 1},
         {.29f, .34f, .26f, .40f},
         {.35f, .42f, .31f, 1}},
        {"Corporate",
         {1, 1, 1, 1},
         {.25f, .25f, .25f, 1},
         {.22f, .22f, .22f, 1},
         {.54f, .54f, .54f, .35f},
         {.38f, .38f, .38f, 1}},
        {"Gold And Black",
         {.92f, .92f, .92f, 1},
         {.06f, .06f, .06f, 1},
         {.91f, .64f, .13f, 1},
         {.51f, .36f, .15f, 1},
         {.51f, .36f, .15f, 1}},
        {"Wooden",
         {0, 0, 0, 1},
         {.86f, .75f, .61f, 1},
         {.57f, .46f, .33f, 1},
         {.99f, .93f, .83f, 1},
         {1, .97f, .96f, .80f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.theme);
        // A new style for each row, so that a colour left over from the theme before cannot pass
        // for one this theme sets.
        ImGuiStyle style;
        ApplyTheme(row.theme, style);
        EXPECT_TRUE(Same(style.Colors[ImGuiCol_Text], row.text));
        EXPECT_TRUE(Same(style.Colors[ImGuiCol_WindowBg], row.window));
        EXPECT_TRUE(Same(style.Colors[ImGuiCol_TitleBgActive], row.title));
        EXPECT_TRUE(Same(style.Colors[ImGuiCol_Button], row.button));
        EXPECT_TRUE(Same(style.Colors[ImGuiCol_Header], row.header));
    }
}

// Cartoon sets only part of the colours. After Dark and after Light its Button is the same, but
// PopupBg and Tab still differ, so the result depends on the theme applied before it.
TEST(Themes, CartoonKeepsWhatTheThemeBeforeItSet) {
    ImGuiStyle afterDark;
    ApplyTheme("Dark", afterDark);
    ApplyTheme("Cartoon", afterDark);
    ImGuiStyle afterLight;
    ApplyTheme("Light", afterLight);
    ApplyTheme("Cartoon", afterLight);
    EXPECT_TRUE(Same(afterDark.Colors[ImGuiCol_Button], afterLight.Colors[ImGuiCol_Button]));
    EXPECT_FALSE(Same(afterDark.Colors[ImGuiCol_PopupBg], afterLight.Colors[ImGuiCol_PopupBg]));
    EXPECT_FALSE(Same(afterDark.Colors[ImGuiCol_Tab], afterLight.Colors[ImGuiCol_Tab]));
}

TEST(Themes, SetTheirSizes) {
    // One style goes through all three themes, so each size is checked straight after the theme
    // that sets it and before the next one can change it.
    ImGuiStyle style;
    ApplyTheme("Gold And Black", style);
    EXPECT_EQ(style.WindowMenuButtonPosition, ImGuiDir_Right);
    EXPECT_FLOAT_EQ(style.WindowTitleAlign.x, 1.0f);
    ApplyTheme("Army", style);
    EXPECT_FLOAT_EQ(style.FrameBorderSize, 1.0f);
    EXPECT_FLOAT_EQ(style.TabRounding, 0.0f);
    ApplyTheme("Wooden", style);
    EXPECT_FLOAT_EQ(style.FrameRounding, 5.0f);
}

}  // namespace
