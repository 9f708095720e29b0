#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ecs/Entity.h"
#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

// The behaviour of one kind of scripted entity. One instance serves every
// entity that names it, so whatever it keeps in members is shared by them all;
// per-entity state lives in components.
class Script {
public:
    virtual ~Script() = default;

    // Called while the entity's script stage is Waiting; stays there (and is
    // called again next step) until it moves the stage on.
    virtual void Init(Entity) {}
    virtual void Update(Entity) {}
    virtual void End(Entity) {}
};

// Runs each enabled scripted entity's script once per fixed step, at the stage
// its component is in, while the scene is being played.
class ScriptSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // Names keep the order they were registered in; a name registered again
    // keeps its first script.
    void Register(std::string name, std::unique_ptr<Script> script);
    Script* Find(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }

    void Update() override;
    bool OnChangeLevel(ChangeLevel event);
    bool OnScriptTermination(const ScriptTermination& event);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    void Run(Entity entity);
    void ReportUnknown(const std::string& name);

    std::vector<std::string> names_;
    std::vector<std::unique_ptr<Script>> scripts_;
    std::unordered_map<std::string, Script*, NameHash, std::equal_to<>> byName_;
    // Unregistered names already reported, so a scene full of them logs each once.
    std::set<std::string> reportedUnknown_;
    // The walk's copy of the entity set, kept to reuse its storage.
    std::vector<Entity> snapshot_;
};

}  // namespace kelvane
