#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessEngineTest.h"
#include "RecordingAudioBackend.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/level/ScriptSystem.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane::test {

// The game's own scripts run by the script system of a headless engine, one
// fixed step at a time, with the sounds they play and the renderer events
// they publish recorded.
class FlowScriptTest : public HeadlessEngineTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    static void SetUpTestSuite() {
        StartEngine("audio");
        Subscribe<SwitchTexture>([](const SwitchTexture& e) { Textures().push_back(e); });
        Subscribe<AnimationChange>([](const AnimationChange& e) { Animations().push_back(e); });
        Subscribe<ChangeInvisibility>(
            [](const ChangeInvisibility& e) { Visibility().push_back(e); });
    }

    void SetUp() override {
        World& world = GetEngine().world;
        world.ecs.DestroyAllEntities();
        world.ecs.SetPlayer(kNoEntity);
        world.gameFlow = GameFlowState{};
        world.playing = true;
        world.paused = false;
        world.clock.fixedDeltaTime = kStep;
        world.clock.deltaTime = kStep;
        world.requestedScene.clear();
        world.sceneChangeRequested = false;
        world.gameMap.ClearBreakableWalls();
        world.gameMap.collapsing = false;
        auto backend = std::make_unique<RecordingAudioBackend>();
        fake_ = backend.get();
        GetEngine().world.ecs.GetSystem<AudioSystem>()->Start(std::move(backend));
        Textures().clear();
        Animations().clear();
        Visibility().clear();
    }

    static World& TheWorld() { return GetEngine().world; }
    static GameFlowState& Flow() { return GetEngine().world.gameFlow; }
    static EcsCore& Ecs() { return GetEngine().world.ecs; }

    template <typename Kind>
    static Kind& Registered(const std::string& name) {
        return dynamic_cast<Kind&>(*Ecs().GetSystem<ScriptSystem>()->Find(name));
    }

    // An entity running the named script from its first stage.
    static Entity Scripted(const std::string& name, const std::string& entityName = "Scripted") {
        const Entity entity = Ecs().CreateEntity();
        EntityComponent identity;
        identity.Name = entityName;
        identity.Type = EntityType::Object;
        Ecs().AddComponent(entity, identity);
        Ecs().AddComponent(entity, ScriptComponent{.ScriptName = name, .State = true});
        return entity;
    }

    // A trigger box running the named script; Touch() puts the player in it.
    static Entity Trigger(const std::string& name) {
        const Entity trigger = Scripted(name);
        ColliderComponent collider;
        collider.IsTrigger = true;
        Ecs().AddComponent(trigger, collider);
        return trigger;
    }

    static void Touch(Entity trigger, bool inside, Entity player = 1) {
        auto& contacts = Ecs().GetComponent<ColliderComponent>(trigger).Contacts;
        contacts.erase(EntityType::Player);
        if (inside) contacts.emplace(EntityType::Player, player);
    }

    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            Ecs().GetSystem<ScriptSystem>()->Update();
        }
    }

    static int StageOf(Entity entity) { return Ecs().GetComponent<ScriptComponent>(entity).Stage; }

    // The scene asked for so far, empty when none.
    static std::string Requested() {
        return TheWorld().sceneChangeRequested ? TheWorld().requestedScene : "";
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> played;
        for (const auto& play : fake_->soundPlays)
            played.push_back(fake_->soundLoads[play.sound].path);
        return played;
    }

    static std::vector<SwitchTexture>& Textures() {
        static std::vector<SwitchTexture> events;
        return events;
    }
    static std::vector<AnimationChange>& Animations() {
        static std::vector<AnimationChange> events;
        return events;
    }
    static std::vector<ChangeInvisibility>& Visibility() {
        static std::vector<ChangeInvisibility> events;
        return events;
    }

    RecordingAudioBackend* fake_ = nullptr;
};

// The number of fixed steps a timer starting at `start` takes, counted down
// in the same float steps the scripts use, to first satisfy the test.
template <typename Reached>
int StepsUntil(float start, Reached reached) {
    int steps = 0;
    for (float timer = start; !reached(timer); timer -= 1.0f / 60.0f) ++steps;
    return steps;
}

}  // namespace kelvane::test
