/*
 * Loads, clears and saves the UI entities of a preset and keeps track of which of them act as
 * buttons. Loading passes each entity that has an animation name to OfferButton, which matches it
 * against kButtonRules under the open preset's name and records it in buttons_ or switchChannel_.
 * ButtonAnimationName reads the same table backwards when a preset is saved. Both directions
 * depend on currentPreset_, so it must be set before entities are offered and still be set when
 * they are saved.
 */
#include "scene/UIPresetManager.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "ecs/ComponentLookup.h"
#include "ecs/RegisterComponents.h"
#include "ecs/components/RenderComponent.h"
#include "format/EntityWriter.h"
#include "format/PlainName.h"
#include "graphics/UVGrid.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"
#include "serialization/WellFormedFile.h"
#include "world/EntityLoader.h"
#include "world/World.h"

namespace kelvane {
namespace {

struct ButtonRule {
    // Up to four presets share a rule; a shorter list leaves null entries at the end, which
    // AppliesTo skips.
    std::array<const char*, 4> presets;
    const char* animationName;
    const char* group;  // null: the entity becomes the switch-channel entity
    int index;
};

// Which preset entities are buttons, and of which group.
constexpr ButtonRule kButtonRules[] = {
    {{"AUDIOSETTINGS"}, "Boundary01", "Boundary0", 0},
    {{"AUDIOSETTINGS"}, "Boundary02", "Boundary0", 1},
    {{"AUDIOSETTINGS"}, "Boundary03", "Boundary0", 2},
    {{"AUDIOSETTINGS"}, "Boundary04", "Boundary0", 3},
    {{"AUDIOSETTINGS"}, "Boundary05", "Boundary0", 4},
    {{"GRAPHICSETTINGS"}, "Boundary11", "Boundary1", 0},
    {{"GRAPHICSETTINGS"}, "Boundary12", "Boundary1", 1},
    {{"GRAPHICSETTINGS"}, "Boundary13", "Boundary1", 2},
    {{"GRAPHICSETTINGS"}, "Boundary14", "Boundary1", 3},
    {{"AUDIOSETTINGS", "GRAPHICSETTINGS"}, "SwitchChannel", nullptr, 0},
    {{"CONTROLSETTINGS", "OPTIONSETTINGS"}, "SwitchChannel", nullptr, 0},
    {{"QUITBOX", "QUITBOXBLUE", "QUITBOXBLUE2", "NEWGAMEBOX"}, "YesBoundary", "QuitBoxBoundary", 0},
    {{"QUITBOX", "QUITBOXBLUE", "QUITBOXBLUE2", "NEWGAMEBOX"}, "NoBoundary", "QuitBoxBoundary", 1},
};

bool AppliesTo(const ButtonRule& rule, const std::string& preset) {
    for (const char* name : rule.presets) {
        if (name != nullptr && preset == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UIPresetManager::LoadUIPreset(const std::string& name, bool clearFirst) {
    // The name is checked before anything is cleared, so a refused name leaves the open preset as
    // it was.
    const auto path = DataFilePath(kFolder, name);
    if (!path) {
        Log()->error("UI preset name '{}' is not a plain name; nothing is loaded", name);
        return;
    }
    if (clearFirst) {
        ClearUIPreset();
    }
    // Must follow the clearing, which empties the name, and come before the OfferButton calls,
    // which pick rules by it. Without clearFirst the new name replaces the old one while
    // presetEntities_ keeps the entities of both files.
    currentPreset_ = name;
    TextDeserializer reader;
    reader.LoadFile(path->string());
    const std::uint64_t count = ReadTotalCount(reader, name);
    const LoadedEntities loaded = LoadEntities(world_, reader, name, count, LoadMode::UIPreset);
    presetEntities_.insert(loaded.entities.begin(), loaded.entities.end());
    for (std::size_t i = 0; i < loaded.entities.size(); ++i) {
        if (!loaded.animationNames[i].empty()) {
            OfferButton(loaded.animationNames[i], loaded.entities[i]);
        }
    }
    Log()->info("UI preset {} loaded", name);
}

void UIPresetManager::ReadAhead(const std::string& name) {
    if (const auto path = DataFilePath(kFolder, name)) {
        CheckWellFormed(path->string());
    }
    // The trial load runs in a local world with a temporary manager, so the entities it makes and
    // the buttons it registers vanish on return or on a throw, and the open preset is not touched.
    World staging;
    RegisterAllComponents(staging.ecs);
    UIPresetManager(staging).LoadUIPreset(name, true);
}

// Leaves buttons_ and switchChannel_ alone; ResetPerPresetState is what empties those.
void UIPresetManager::ClearUIPreset() {
    for (const Entity entity : world_.uiEntities) {
        world_.entityTypes.erase(entity);
        world_.ecs.DestroyEntity(entity);
    }
    world_.uiEntities.clear();
    world_.selectedUIEntity = 0;
    currentPreset_.clear();
    presetEntities_.clear();
}

bool UIPresetManager::SaveUIPreset(const std::string& name) {
    const auto path = DataFilePath(kFolder, name);
    if (!path) {
        Log()->error("UI preset not saved: '{}' is not a plain name", name);
        return false;
    }
    EntityFileExtras extras;
    // The name is worked out from the open preset's rules, not from the name being saved under.
    extras.animationName = [this](Entity entity) { return ButtonAnimationName(entity); };
    for (const Entity entity : world_.gameEntities) {
        extras.outsideLinks[entity] = entity;
    }
    TextSerializer writer;
    WriteEntities(writer, world_.ecs, name, world_.uiEntities, extras);
    return writer.Save(path->string());
}

// For example, "Boundary03" while AUDIOSETTINGS is open becomes button 2 of group "Boundary0";
// under QUITBOX the same name matches no rule and is ignored.
void UIPresetManager::OfferButton(const std::string& animationName, Entity entity) {
    for (const ButtonRule& rule : kButtonRules) {
        if (animationName != rule.animationName || !AppliesTo(rule, currentPreset_)) {
            continue;
        }
        if (rule.group == nullptr) {
            switchChannel_ = entity;
        } else {
            Register(rule.group, rule.index, entity);
        }
    }
}

void UIPresetManager::Register(const std::string& group, int index, Entity entity) {
    // Creates the group on first use; a later entity with the same group and index replaces the
    // earlier one.
    buttons_[group][index] = entity;
}

void UIPresetManager::HighlightPresetButton(const std::string& group, int index, int count) {
    const UVGrid cells = BuildUVGrid(1, 4);
    for (int button = 0; button < count; ++button) {
        auto* render = FindComponent<RenderComponent>(world_.ecs, Button(group, button));
        if (render == nullptr) {
            continue;
        }
        // With index 1 and count 2, button 0 gets cell 0 and button 1 gets cell 1. An index
        // outside 0 to count - 1 leaves the whole group plain.
        const UVFrame& cell = cells[0][button == index ? 1 : 0];
        render->Point1 = cell.uvMin;
        render->Point2 = cell.uvMax;
        render->Timer = cell.duration;
    }
}

Entity UIPresetManager::Button(const std::string& group, int index) const {
    const auto found = buttons_.find(group);
    if (found == buttons_.end()) {
        return kNoEntity;
    }
    const auto button = found->second.find(index);
    return button == found->second.end() ? kNoEntity : button->second;
}

// Destroys no entities and keeps the carried health and adrenaline, which have to outlast the
// change of level.
void UIPresetManager::ResetPerPresetState() {
    currentPreset_.clear();
    presetEntities_.clear();
    buttons_.clear();
    switchChannel_ = kNoEntity;
}

std::string UIPresetManager::ButtonAnimationName(Entity entity) const {
    const auto& scenesButtons = world_.uiButtons;
    // The scene's own buttons are looked for first, so they get their name whichever preset is
    // open.
    if (std::find(scenesButtons.begin(), scenesButtons.end(), entity) != scenesButtons.end()) {
        return "UIButton";
    }
    for (const ButtonRule& rule : kButtonRules) {
        if (!AppliesTo(rule, currentPreset_)) {
            continue;
        }
        const Entity registered =
            rule.group == nullptr ? switchChannel_ : Button(rule.group, rule.index);
        if (registered == entity) {
            return rule.animationName;
        }
    }
    return {};
}

UIPresetManager::Contents UIPresetManager::Keep() const {
    // Filled by position: the order must match the fields of Contents, so a field added there
    // needs its value at the same place here.
    return {currentPreset_, switchChannel_,    buttons_,
            carriedHealth,  carriedAdrenaline, presetEntities_};
}

// Restores only the manager's records. The entity ids in them mean something only if the world
// they were kept with is put back too.
void UIPresetManager::PutBack(const Contents& contents) {
    currentPreset_ = contents.currentPreset;
    switchChannel_ = contents.switchChannel;
    buttons_ = contents.buttons;
    carriedHealth = contents.carriedHealth;
    carriedAdrenaline = contents.carriedAdrenaline;
    presetEntities_ = contents.presetEntities;
}

}  // namespace kelvane
