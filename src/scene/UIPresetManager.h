#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// UI presets are files of UI entities loaded on top of a scene: menus,
// overlays and dialogue panels. The manager knows which one is open and which
// of its entities act as buttons.
class UIPresetManager {
public:
    static constexpr const char* kFolder = "Game/UIPresets";

    explicit UIPresetManager(World& world) : world_(world) {}

    // Loads "Game/UIPresets/<name>.xml"; with clearFirst, the UI entities of
    // the open preset go first. A name that is not a plain name is refused
    // with a log line and loads nothing.
    void LoadUIPreset(const std::string& name, bool clearFirst);
    // Reads the named preset into a world of its own: the editor finds a
    // broken file, one that is not XML included, before the open preset is
    // cleared. Throws TextParseException naming the file, element and line.
    static void ReadAhead(const std::string& name);
    // Destroys every UI entity and forgets the open preset.
    void ClearUIPreset();
    // Writes the UI entities as preset "Game/UIPresets/<name>.xml"; false
    // (after logging why) when the name is not plain or the file cannot be
    // written.
    bool SaveUIPreset(const std::string& name);

    // Every loaded preset entity that has an animation name is offered; the
    // open preset decides whether it is a button and of which group.
    void OfferButton(const std::string& animationName, Entity entity);
    // Gives button `index` of the group its highlighted cell and the other
    // buttons of the `count` their plain cell (cells 1 and 0 of a 1 by 4
    // sheet). Buttons that are not registered, or gone, are skipped.
    void HighlightPresetButton(const std::string& group, int index, int count);

    // What a scene change resets: the open preset's name, its buttons and
    // its switch-channel entity.
    void ResetPerPresetState();

    // The animation name that made the entity a button of the open preset
    // or the scene ("UIButton"), or empty.
    std::string ButtonAnimationName(Entity entity) const;

    const std::string& CurrentPreset() const { return currentPreset_; }
    // Whether a preset file made the entity: it belongs to that file, not to
    // the scene it was loaded over.
    bool HoldsEntity(Entity entity) const { return presetEntities_.contains(entity); }
    Entity SwitchChannel() const { return switchChannel_; }
    // The entity registered under a group and index, or kNoEntity.
    Entity Button(const std::string& group, int index) const;

    // What the manager holds for the open scene, kept aside while the game
    // is tried out in the editor and put back when it stops.
    struct Contents {
        std::string currentPreset;
        Entity switchChannel = kNoEntity;
        std::unordered_map<std::string, std::map<int, Entity>> buttons;
        int carriedHealth = 0;
        float carriedAdrenaline = 0.0f;
        std::set<Entity> presetEntities;
    };
    Contents Keep() const;
    void PutBack(const Contents& contents);

    // Health and adrenaline the player carries from one level to the next.
    int carriedHealth = 0;
    float carriedAdrenaline = 0.0f;

private:
    World& world_;

    void Register(const std::string& group, int index, Entity entity);

    std::string currentPreset_;
    Entity switchChannel_ = kNoEntity;
    std::unordered_map<std::string, std::map<int, Entity>> buttons_;
    std::set<Entity> presetEntities_;
};

}  // namespace kelvane
