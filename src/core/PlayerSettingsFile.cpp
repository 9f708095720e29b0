/*
 * Turns PlayerSettings into an XML document and back. Reading fills a copy of the defaults while
 * one PlayerFileValues gathers failures across the sections, so the outcome is all or nothing.
 * Writing builds the elements and attributes that reading looks up by name, so a name changed on
 * one side must change on the other too.
 */
#include "core/PlayerSettingsFile.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/EngineConfig.h"
#include "format/PlayerFileXml.h"

namespace kelvane {
namespace {

constexpr const char* kRoot = "PlayerSettings";
constexpr int kMaxSide = static_cast<int>(kMaxWindowSide);
// Key codes are one byte; 0 is no key.
constexpr int kLastKeyCode = 0xFF;

// Walks the attributes the file has, not the actions, so an action the file leaves out keeps the
// key it came with. The check for shared keys runs on that merged result: a file that binds just
// one action to 65 fails when another action already has 65 by default.
void ReadKeys(pugi::xml_node node, KeyBindings& keys, PlayerFileValues& values) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const auto action = PlayerActionNamed(attribute.name());
        if (!action) {
            values.Fail(fmt::format("Keys names no action '{}'", attribute.name()));
            return;
        }
        int code = keys.KeyOf(*action);
        // The range starts at 1, so a file cannot leave an action without a key; 300 is refused as
        // well, being above 255.
        values.Read(node, attribute.name(), code, 1, kLastKeyCode);
        keys.keys[static_cast<std::size_t>(*action)] = static_cast<KeyCode>(code);
    }
    // One key doing two things would leave one of them out of reach.
    auto sorted = keys.keys;
    // adjacent_find compares neighbours only, so equal keys must be brought together first: 65,
    // 32, 65 becomes 32, 65, 65. A copy is sorted because the position in keys.keys is the action.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        values.Fail("Keys binds two actions to one key");
    }
}

// fmt writes the shortest text that reads back as the same float, so 0.7f is stored as 0.7 and not
// as 0.699999988.
std::string Number(float value) {
    return fmt::format("{}", value);
}

}  // namespace

PlayerSettings ReadPlayerSettingsFile(const std::filesystem::path& file,
                                      const PlayerSettings& defaults, std::string& problem) {
    pugi::xml_document document;
    if (LoadPlayerFile(file, kRoot, document, problem) != PlayerFileLoad::Loaded) {
        return defaults;
    }
    const pugi::xml_node root = document.child(kRoot);
    PlayerSettings settings = defaults;
    PlayerFileValues values;
    const pugi::xml_node audio = root.child("Audio");
    values.Read(audio, "Music", settings.musicVolume, 0.0f, 1.0f);
    values.Read(audio, "Effects", settings.effectsVolume, 0.0f, 1.0f);
    const pugi::xml_node window = root.child("Window");
    values.Read(window, "Width", settings.windowWidth, 1, kMaxSide);
    values.Read(window, "Height", settings.windowHeight, 1, kMaxSide);
    values.Read(window, "FullScreen", settings.fullScreen);
    values.Read(window, "VSync", settings.vsync);
    ReadKeys(root.child("Keys"), settings.keys, values);
    const pugi::xml_node options = root.child("Options");
    values.Read(options, "Assist", settings.options.assist);
    values.Read(options, "ScreenShake", settings.options.screenShake);
    values.Read(options, "EnemyHealthBars", settings.options.enemyHealthBars);
    // One check covers every section above. By now settings may hold some of the file's values, so
    // defaults is returned instead: a good Music of 0.5 is dropped along with a bad Width of 0.
    if (!values.Ok()) {
        problem = file.string() + ": " + values.Problem();
        return defaults;
    }
    return settings;
}

bool WritePlayerSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings,
                             std::string& error) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    pugi::xml_node audio = root.append_child("Audio");
    audio.append_attribute("Music") = Number(settings.musicVolume).c_str();
    audio.append_attribute("Effects") = Number(settings.effectsVolume).c_str();
    pugi::xml_node window = root.append_child("Window");
    window.append_attribute("Width") = settings.windowWidth;
    window.append_attribute("Height") = settings.windowHeight;
    window.append_attribute("FullScreen") = settings.fullScreen;
    window.append_attribute("VSync") = settings.vsync;
    pugi::xml_node keys = root.append_child("Keys");
    // Writes all actions, also those still on their default key. The cast relies on the actions
    // being numbered from 0 without gaps, and the names must be ones PlayerActionNamed knows, or
    // the next read fails.
    for (std::size_t i = 0; i < kPlayerActionCount; ++i) {
        const auto action = static_cast<PlayerAction>(i);
        keys.append_attribute(std::string(PlayerActionName(action)).c_str()) =
            static_cast<int>(settings.keys.KeyOf(action));
    }
    pugi::xml_node options = root.append_child("Options");
    options.append_attribute("Assist") = settings.options.assist;
    options.append_attribute("ScreenShake") = settings.options.screenShake;
    options.append_attribute("EnemyHealthBars") = settings.options.enemyHealthBars;
    return SavePlayerFile(file, document, error);
}

}  // namespace kelvane
