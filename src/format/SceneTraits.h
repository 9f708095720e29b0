#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

inline constexpr const char* kSceneTraitsPath = "Game/SceneTraits.xml";

// What a scene is beyond its entities, as the engine treats it. Every trait
// may be left out of a scene's row; the defaults are those of a scene that
// has no row.
struct SceneTraits {
    // Drawn with the scene light and point lights while a player lives.
    bool lit = false;
    // Keeps the lighting of the scene before it instead of starting unlit.
    bool keepsLighting = false;
    bool pauseMenu = false;
    // Starts with the health and adrenaline the last level left.
    bool carriesIn = false;
    // Hands its player's health and adrenaline to the next level.
    bool carriesOut = false;
    // The music event that plays; empty for a silent scene.
    std::string music;
    // Where the transition screen leads after this scene; empty for nowhere.
    std::string next;
    // A defeat here leads back into this scene through the transition screen.
    bool retryAfterDefeat = false;
    // Where the way out leads; empty for the transition screen.
    std::string exit;
    // Where the shortcut puts the player; none for the usual place.
    std::optional<glm::vec2> shortcut;

    bool operator==(const SceneTraits&) const = default;
};

// One row of traits per scene; a scene without a row has none of them.
class SceneTraitTable {
public:
    void Set(const std::string& scene, SceneTraits traits);
    const SceneTraits& Of(std::string_view scene) const;
    // Every music event a scene names, once each, in row order: what a scene
    // change must stop when its own music is another.
    const std::vector<std::string>& MusicEvents() const { return musicEvents_; }

private:
    std::map<std::string, SceneTraits, std::less<>> rows_;
    std::vector<std::string> musicEvents_;
};

// Reads "Game/SceneTraits.xml"; without that file no scene has a trait. A
// file that does not read throws TextParseException naming it.
SceneTraitTable ReadSceneTraits();

}  // namespace kelvane
