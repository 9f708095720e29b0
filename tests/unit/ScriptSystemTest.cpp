/*
 * Drives the script system inside a headless engine and checks which script operation an entity's
 * stage selects. A probe script, registered once for the suite, appends its calls to a shared list
 * and writes the entity's next stage, so a test creates entities in chosen stages, steps the
 * system and compares the list. The probe, the list and the engine outlive single tests, so SetUp
 * puts them back to a known state first. The last test leaves stages aside and checks that a level
 * change event becomes a scene request on the world.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessEngineTest.h"
#include "base/Log.h"
#include "ecs/components/ScriptComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/level/ScriptSystem.h"

namespace kelvane {
namespace {

// Every call a test script receives, as "<stage name> <entity>".
std::vector<std::string>& Calls() {
    // The list lives until the program ends, so calls from one test would show up in the next if
    // SetUp did not clear it.
    static std::vector<std::string> calls;
    return calls;
}

// Records its calls; what each call does next to the entity is left to the
// test through the members, which every entity naming the script shares.
class ProbeScript : public Script {
public:
    // The next stage comes from a member so that a test can make Init stay in Waiting and watch it
    // being called again.
    void Init(Entity entity) override { Record("Init", entity, initNextStage); }
    void Update(Entity entity) override {
        Record("Update", entity, ScriptStage::Running);
        ++updates;
        // The destruction comes after Record, which still needs the calling entity's component.
        // The member stays set, so a second Update would ask for the same destruction again.
        if (destroyOnUpdate != kNoEntity) {
            GetEngine().world.ecs.DestroyEntity(destroyOnUpdate);
        }
    }
    void End(Entity entity) override { Record("End", entity, ScriptStage::Finished); }

    int initNextStage = ScriptStage::Running;
    int updates = 0;
    Entity destroyOnUpdate = kNoEntity;

private:
    static void Record(const char* call, Entity entity, int nextStage) {
        Calls().push_back(std::string(call) + " " + std::to_string(entity));
        // Moving the stage on is the script's own job here. The entity must still exist and hold a
        // ScriptComponent when a call is recorded.
        GetEngine().world.ecs.GetComponent<ScriptComponent>(entity).Stage = nextStage;
    }
};

class ScriptSystemTest : public HeadlessEngineTest {
protected:
    // The engine and the registration serve the whole suite. The raw pointer is taken before the
    // move because the unique_ptr is empty afterwards and the system owns the probe from then on.
    static void SetUpTestSuite() {
        StartEngine("walk");
        auto probe = std::make_unique<ProbeScript>();
        probe_ = probe.get();
        Scripts().Register("Probe", std::move(probe));
    }

    void SetUp() override {
        World& world = GetEngine().world;
        world.ecs.DestroyAllEntities();
        // Steps run scripts only while the world is playing and not paused. One test flips both
        // flags, so they are set again here.
        world.playing = true;
        world.paused = false;
        *probe_ = ProbeScript{};
        Calls().clear();
    }

    static ScriptSystem& Scripts() { return *GetEngine().world.ecs.GetSystem<ScriptSystem>(); }
    static EcsCore& Ecs() { return GetEngine().world.ecs; }

    // Creates an entity whose script is enabled and about to get its Init, unless the test says
    // otherwise. Entities created first are called first, which several tests depend on.
    static Entity Scripted(const std::string& name, int stage = ScriptStage::Waiting,
                           bool enabled = true) {
        const Entity entity = Ecs().CreateEntity();
        Ecs().AddComponent(entity,
                           ScriptComponent{.ScriptName = name, .Stage = stage, .State = enabled});
        return entity;
    }

    static ScriptComponent& Component(Entity entity) {
        return Ecs().GetComponent<ScriptComponent>(entity);
    }

    static ProbeScript* probe_;
};

ProbeScript* ScriptSystemTest::probe_ = nullptr;

TEST_F(ScriptSystemTest, TheGameScriptsAreRegisteredInTableOrderEachWithItsOwnInstance) {
    const std::vector<std::string>& names = Scripts().Names();
    // The suite's own Probe is in the table too, so 59 is a lower bound. The assertion also guards
    // the reads up to index 58 below.
    ASSERT_GE(names.size(), 59u);
    const std::vector<std::pair<std::size_t, std::string>> rows{
        {0, "DungeonCollapse"},   {6, "EnemyVFXScript"}, {26, "UIHP"},
        {33, "ActivateEnemies"},  {35, "PlayerPotion"},  {51, "StartingGameTransition"},
        {53, "TransitionScript"}, {58, "UIHoverText5"}};
    for (const auto& [index, name] : rows) {
        EXPECT_EQ(names[index], name) << index;
    }
    // The set drops repeated pointers, so it reaches 59 only if no two names share an instance.
    std::set<Script*> instances;
    for (std::size_t index = 0; index < 59; ++index) {
        Script* script = Scripts().Find(names[index]);
        ASSERT_NE(script, nullptr) << names[index];
        instances.insert(script);
    }
    EXPECT_EQ(instances.size(), 59u);
    // Lookup is case sensitive: a small first letter makes it another name.
    EXPECT_EQ(Scripts().Find("dungeonCollapse"), nullptr);
}

TEST_F(ScriptSystemTest, EachStageCallsItsOperationOncePerStepInEntityOrder) {
    const Entity waiting = Scripted("Probe", ScriptStage::Waiting);
    const Entity running = Scripted("Probe", ScriptStage::Running);
    const Entity ending = Scripted("Probe", ScriptStage::Ending);
    const Entity finished = Scripted("Probe", ScriptStage::Finished);
    // A stage number outside the named ones leads to no call and leaves the script enabled.
    const Entity unknownStage = Scripted("Probe", 7);

    Scripts().Update();

    // The stage read before the call chooses it: Init moving to Running does
    // not also run Update in the same step.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Init " + std::to_string(waiting),
                                                 "Update " + std::to_string(running),
                                                 "End " + std::to_string(ending)}));
    EXPECT_EQ(Component(waiting).Stage, ScriptStage::Running);
    // The system disables a script in the same step as its End. The entity that was created as
    // Finished got no End, so it keeps its enabled state.
    EXPECT_FALSE(Component(ending).State);
    EXPECT_TRUE(Component(finished).State);
    EXPECT_TRUE(Component(unknownStage).State);
}

TEST_F(ScriptSystemTest, TwoEntitiesShareTheScriptsMembers) {
    Scripted("Probe", ScriptStage::Running);
    Scripted("Probe", ScriptStage::Running);
    Scripts().Update();
    Scripts().Update();
    // One counter serves both entities: two entities times two steps gives 4.
    EXPECT_EQ(probe_->updates, 4);
}

TEST_F(ScriptSystemTest, AnInitThatLeavesTheStageIsCalledAgainNextStep) {
    // With Init leaving the stage at Waiting, the second step finds the same stage and calls Init
    // again instead of Update.
    probe_->initNextStage = ScriptStage::Waiting;
    const Entity entity = Scripted("Probe");
    Scripts().Update();
    Scripts().Update();
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Component(entity).Stage, ScriptStage::Waiting);
}

TEST_F(ScriptSystemTest, TerminationEndsTheScriptAtTheNextStepAndThenDisablesIt) {
    const Entity entity = Scripted("Probe", ScriptStage::Running);
    // The event changes the stage at once but calls nothing; End waits for the next step. The
    // second step shows that End is not repeated.
    Publish(ScriptTermination{entity});
    EXPECT_EQ(Component(entity).Stage, ScriptStage::Ending);

    Scripts().Update();
    Scripts().Update();

    EXPECT_EQ(Calls(), std::vector<std::string>{"End " + std::to_string(entity)});
    EXPECT_EQ(Component(entity).Stage, ScriptStage::Finished);
    EXPECT_FALSE(Component(entity).State);
}

TEST_F(ScriptSystemTest, TerminationOfAnEntityWithoutAScriptDoesNothing) {
    const Entity bare = Ecs().CreateEntity();
    Publish(ScriptTermination{bare});
    Publish(ScriptTermination{kNoEntity});
    EXPECT_FALSE(Ecs().HasComponent<ScriptComponent>(bare));
}

TEST_F(ScriptSystemTest, NothingRunsWhenDisabledStoppedOrPaused) {
    // These are the stages that would lead to a call if the scripts were enabled.
    for (const int stage : {ScriptStage::Waiting, ScriptStage::Running, ScriptStage::Ending}) {
        Scripted("Probe", stage, false);
    }
    Scripts().Update();
    EXPECT_TRUE(Calls().empty());

    Scripted("Probe", ScriptStage::Running);
    World& world = GetEngine().world;
    world.paused = true;
    Scripts().Update();
    world.paused = false;
    world.playing = false;
    Scripts().Update();
    EXPECT_TRUE(Calls().empty());

    // One call is expected: the three disabled scripts are still in the world and stay silent.
    world.playing = true;
    Scripts().Update();
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(ScriptSystemTest, AnUnregisteredNameIsSkippedAndReportedOnce) {
    std::ostringstream output;
    // The sink keeps a reference to the local stream, so it has to leave the logger before the
    // stream is destroyed.
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(output);
    Log()->sinks().push_back(sink);

    Scripted("NoSuchScript", ScriptStage::Running);
    Scripted("NoSuchScript", ScriptStage::Running);
    const Entity known = Scripted("Probe", ScriptStage::Running);
    Scripts().Update();
    Scripts().Update();
    // Removed before the assertions, since a failed ASSERT returns at once and would leave the
    // logger writing to a dead stream.
    Log()->sinks().pop_back();

    // Two steps give two calls for the known script, so the unknown names ahead of it do not stop
    // the step.
    EXPECT_EQ(Calls(), (std::vector<std::string>(2, "Update " + std::to_string(known))));
    const std::string text = output.str();
    const auto first = text.find("NoSuchScript");
    ASSERT_NE(first, std::string::npos);
    // Two entities over two steps meet the unknown name four times, yet the log holds it once.
    EXPECT_EQ(text.find("NoSuchScript", first + 1), std::string::npos) << text;
}

TEST_F(ScriptSystemTest, AnEntityDestroyedByAnEarlierScriptIsNotCalled) {
    // The destroyer must be created first: calls follow entity order, so it runs while the victim
    // is still due in the same step.
    const Entity destroyer = Scripted("Probe", ScriptStage::Running);
    const Entity victim = Scripted("Probe", ScriptStage::Running);
    probe_->destroyOnUpdate = victim;
    Scripts().Update();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Update " + std::to_string(destroyer)});
}

TEST_F(ScriptSystemTest, ChangeLevelAsksTheSceneManagerForTheScene) {
    World& world = GetEngine().world;
    Publish(ChangeLevel{"DUNGEONSTAGE", true});
    EXPECT_EQ(world.requestedScene, "DUNGEONSTAGE");
    EXPECT_TRUE(world.sceneChangeRequested);
    // The world outlives this test and SetUp does not touch the scene request, so it is reset
    // here.
    world.RequestSceneChange("", false);
}

}  // namespace
}  // namespace kelvane
