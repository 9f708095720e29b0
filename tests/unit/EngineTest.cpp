/*
 * Checks the assembled engine: what it registers and subscribes, how a frame is cut into sections
 * and fixed steps, and how events change an entity's records. The engine is started once, and
 * SetUp puts the shared world, the pause flags and the window back before each test, so a test
 * that changes further shared state must undo it or add it there. Time is made up: RunFrame moves
 * now_ on and passes it to Engine::Frame, after which tests read the world's clock, the profiler
 * or the counters of audio pause events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "HeadlessEngineTest.h"
#include "core/Engine.h"
#include "core/Profiler.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "platform/FileSystem.h"
#include "systems/combat/CombatSystem.h"
#include "systems/enemies/AISystem.h"
#include "systems/enemies/EnemyCombatSystem.h"
#include "systems/level/GridSystem.h"
#include "systems/level/InteractableSystem.h"
#include "systems/level/ScriptSystem.h"
#include "systems/motion/CollisionSystem.h"
#include "systems/motion/MovementSystem.h"
#include "systems/motion/ParentChildSystem.h"
#include "systems/motion/PhysicsSystem.h"
#include "systems/presentation/AnimationSystem.h"
#include "systems/presentation/AudioSystem.h"
#include "systems/presentation/ParticleSystem.h"
#include "systems/presentation/RenderSystem.h"

namespace kelvane {
namespace {

// One headless engine for the whole suite, as in the program: the event
// tables and the engine instance are process-wide.
class EngineTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() {
        StartEngine("engine");
        // Subscribed once for the suite, because the handler table outlives a single test. In
        // SetUp it would add another handler for each test, which would count events more than
        // once and upset the handler count checked below.
        Subscribe<SetPausedAudio>([](const SetPausedAudio& event) {
            (event.paused ? pausedAudioFrames : resumedAudioFrames) += 1;
        });
    }

    void SetUp() override {
        Engine& engine = GetEngine();
        engine.world.ecs.DestroyAllEntities();
        engine.world.playing = true;
        engine.world.paused = false;
        engine.stepOnce = false;
        engine.world.gameFlow = GameFlowState{};
        engine.window->SimulateMinimised(false);
        now_ = 100.0;
        // The engine starts from the same time that now_ holds, so the first RunFrame measures
        // just its own seconds, not the distance from where an earlier test stopped.
        engine.Start(now_);
        pausedAudioFrames = 0;
        resumedAudioFrames = 0;
    }

    // Runs one frame that took `seconds` of wall time.
    void RunFrame(double seconds) {
        // Frame takes a point in time and not a length, so the seconds are added up here and the
        // engine works out the difference.
        now_ += seconds;
        GetEngine().Frame(now_);
    }

    static inline int pausedAudioFrames = 0;
    static inline int resumedAudioFrames = 0;
    double now_ = 0.0;
};

TEST_F(EngineTest, ReadsTheConfigurationAsWritten) {
    const Engine& engine = GetEngine();
    EXPECT_EQ(engine.window->Title(), "Kelvane tests");
    EXPECT_EQ(engine.window->ConfiguredWidth(), 1600) << "1600px reads as 1600";
    EXPECT_EQ(engine.window->ConfiguredHeight(), 900);
    EXPECT_EQ(engine.window->ViewWidth(), 1600);
    EXPECT_FALSE(engine.world.editorEnabled) << "only the exact text true turns the editor on";
    EXPECT_TRUE(engine.vsync);
    EXPECT_EQ(engine.world.currentSceneIndex, World::kNoSceneIndex);
}

TEST_F(EngineTest, RegistersTheComponentTypesInTheirFixedOrder) {
    EcsCore& ecs = GetEngine().world.ecs;
    // The numbers are places in the order of registration, counted from 0, so the last of 20 types
    // is 19. A type put in before the end shifts those after it and fails the samples that follow.
    EXPECT_EQ(ecs.GetComponentType<TransformComponent>(), 0);
    EXPECT_EQ(ecs.GetComponentType<RigidBodyComponent>(), 2);
    EXPECT_EQ(ecs.GetComponentType<TextureComponent>(), 9);
    EXPECT_EQ(ecs.GetComponentType<ParticleEmitterComponent>(), 15);
    EXPECT_EQ(ecs.GetComponentType<PointLightComponent>(), 19);
    EXPECT_EQ(ecs.GetComponentNames().size(), 20u);
}

// An entity with exactly the system's components belongs to it, and loses
// its membership when any one of them is removed.
template <typename SystemType, typename... Required>
void ExpectRequires() {
    EcsCore& ecs = GetEngine().world.ecs;
    const auto system = ecs.GetSystem<SystemType>();
    const Entity entity = ecs.CreateEntity();
    (ecs.AddComponent(entity, Required{}), ...);
    EXPECT_TRUE(system->entities.Contains(entity)) << typeid(SystemType).name();
    // The component type cannot be deduced from an argument, which is why the fold below names the
    // lambda's operator() with the type written out.
    const auto expectLeavesWithout = [&]<typename Component>() {
        ecs.RemoveComponent<Component>(entity);
        EXPECT_FALSE(system->entities.Contains(entity))
            << typeid(SystemType).name() << " without " << Component::kName;
        // Put back at once, so that the next round again lacks exactly one component. Otherwise
        // later rounds would find the entity already outside the system and prove nothing.
        ecs.AddComponent(entity, Component{});
    };
    (expectLeavesWithout.template operator()<Required>(), ...);
    ecs.DestroyEntity(entity);
}

TEST_F(EngineTest, RegistersEverySystemWithItsSignature) {
    // The check works in both directions: a system that needs more than the listed components
    // fails at the first membership test, and one that needs fewer fails when the surplus one is
    // removed.
    ExpectRequires<PhysicsSystem, TransformComponent, RigidBodyComponent>();
    ExpectRequires<CollisionSystem, TransformComponent, ColliderComponent>();
    ExpectRequires<RenderSystem, TransformComponent, RenderComponent, TextureComponent>();
    ExpectRequires<AnimationSystem, EntityComponent, RenderComponent, AnimationComponent,
                   TextureComponent>();
    ExpectRequires<MovementSystem, RigidBodyComponent, AnimationComponent>();
    ExpectRequires<CombatSystem, TransformComponent, MovementComponent, PlayerCombatComponent>();
    ExpectRequires<AISystem, AIComponent>();
    ExpectRequires<AudioSystem, AudioComponent>();
    ExpectRequires<EnemyCombatSystem, MovementComponent, EnemyCombatComponent>();
    ExpectRequires<InteractableSystem, InteractableComponent>();
    ExpectRequires<ParentChildSystem, ParentChildComponent>();
    ExpectRequires<ScriptSystem, ScriptComponent>();
    ExpectRequires<ParticleSystem, TransformComponent, RigidBodyComponent,
                   ParticleEmitterComponent>();
    ExpectRequires<GridSystem, TransformComponent, GridComponent>();
}

// The suite listens to SetPausedAudio itself, so that type has one more.
template <typename Event>
void ExpectOneEngineHandler() {
    const std::size_t expected = std::is_same_v<Event, SetPausedAudio> ? 2 : 1;
    // An exact count catches a forgotten subscription as well as a repeated one, which would run
    // the handler twice for one event.
    EXPECT_EQ(EventHandlerTable<Event>::Instance().HandlerCount(), expected)
        << typeid(Event).name();
}

template <typename... Events>
void ExpectOneEngineHandlerEach() {
    // Checked when compiling, so the list of events in the test below cannot gain or lose an entry
    // unless this number is changed with it.
    static_assert(sizeof...(Events) == 39);
    (ExpectOneEngineHandler<Events>(), ...);
}

TEST_F(EngineTest, SubscribesOneHandlerToEachOfTheThirtyNineEvents) {
    ExpectOneEngineHandlerEach<
        ActivateAdrenalineEvent, ActivateIceShieldEvent, AnimationChange, ApplyForceEvent,
        AttackBoxCollisionEvent, BreakWallEvent, ChangeEntityStateEvent, ChangeInvisibility,
        ChangeLevel, ChangeTextureUV, CleanseEnemyDebuffEvent, CollideBreakableWallEvent,
        CollideInteractableEvent, DamageEvent, EnemyAttackBoxCollisionEvent, EnemyDamageEvent,
        ExplosionEvent, ForceAnimationUpdate, PathFindEvent, PhaseResetEvent, PickupItemEvent,
        PickupWeaponEvent, PostUpdateEvent, RemoveArrowEvent, ScriptTermination,
        SelfDestructEnemiesEvent, SetEnemyDebuffEvent, SetForceEvent, SetParent, SetPausedAudio,
        ShootTornadoEvent, SpawnInteractableEvent, SwitchColour, SwitchGodmodeEvent, SwitchLayer,
        SwitchPhaseEvent, SwitchTexture, SwitchWeaponEvent, breakIceShieldEvent>();
}

std::vector<std::string> LabelsOf(const std::deque<ProfileRecord>& records) {
    std::vector<std::string> labels;
    for (const auto& record : records) {
        labels.emplace_back(record.label);
    }
    return labels;
}

TEST_F(EngineTest, TimesThirteenSectionsInFrameOrder) {
    // Drops what earlier tests have timed, so the list starts with this frame's first section.
    Profile().Clear();
    RunFrame(1.0 / 60.0);
    const std::vector<std::string> expected = {
        "Window",      "EditorSystem",      "GameInput",      "SceneManager",     "PlaybackManager",
        "Camera",      "MovementSystem",    "ParticleSystem", "FixedTimeSystems", "AISystem",
        "AudioSystem", "ParentChildSystem", "RenderSystem"};
    EXPECT_EQ(LabelsOf(Profile().Records()), expected);

    RunFrame(1.0 / 60.0);
    // Still 13 and not 26, so the second frame has replaced the timings of the first.
    EXPECT_EQ(Profile().Records().size(), 13u) << "the game keeps one frame of timings";
}

TEST_F(EngineTest, ALongFrameRunsAtMostTenSteps) {
    // At 60 steps a second, 0.2 seconds would come to 12 steps, of which the limit lets 10 run.
    RunFrame(0.2);
    EXPECT_EQ(GetEngine().world.clock.fixedSteps, 10);
    // A frame of no length brings no time of its own, so any step run here would have to come from
    // time left over.
    RunFrame(0.0);
    EXPECT_EQ(GetEngine().world.clock.fixedSteps, 0) << "the dropped steps are not put back";
}

TEST_F(EngineTest, StepOnceWhilePausedRunsOneStepThenPausesAgain) {
    Engine& engine = GetEngine();
    engine.world.paused = true;
    // With this flag the paused engine runs one step whatever time has passed, and the flag is
    // used up by that frame.
    engine.stepOnce = true;
    RunFrame(0.001);  // far less than a step of time
    EXPECT_EQ(engine.world.clock.fixedSteps, 1);
    EXPECT_TRUE(engine.world.paused);
    EXPECT_FALSE(engine.stepOnce);

    RunFrame(0.1);
    EXPECT_TRUE(engine.world.paused) << "the next frame is paused again";
}

TEST_F(EngineTest, AMinimisedWindowOnlyPausesAudioUntilRestored) {
    Engine& engine = GetEngine();
    // SetUp does not set the total itself, so the test compares with the value found here and not
    // with zero.
    const float totalBefore = engine.world.clock.totalTime;
    engine.window->SimulateMinimised(true);
    Profile().Clear();
    for (int frame = 0; frame < 5; ++frame) {
        RunFrame(1.0);
    }
    EXPECT_EQ(pausedAudioFrames, 5);
    // Each minimised frame ends after its window section. Its record is added to the earlier ones,
    // whereas a full frame leaves only its own timings.
    EXPECT_EQ(LabelsOf(Profile().Records()), std::vector<std::string>(5, "Window"));
    EXPECT_EQ(engine.world.clock.totalTime, totalBefore);

    engine.window->SimulateMinimised(false);
    RunFrame(0.0);
    EXPECT_EQ(resumedAudioFrames, 1);
    // No time passes between the last minimised frame and this one, so the 5 seconds are those of
    // the five skipped frames, which arrive together. The limit on steps still holds them to 10.
    EXPECT_NEAR(engine.world.clock.deltaTime, 5.0f, 1e-3f);
    EXPECT_EQ(engine.world.clock.fixedSteps, 10);
}

TEST_F(EngineTest, StateEventsChangeOnlyEntitiesThatHaveTheRecord) {
    EcsCore& ecs = GetEngine().world.ecs;
    const Entity walker = ecs.CreateEntity();
    ecs.AddComponent(walker, EntityComponent{});
    const Entity bare = ecs.CreateEntity();

    Publish(ChangeEntityStateEvent{walker, EntityState::MoveLeft});
    // Sent twice on purpose: the first event moves Idle to PreviousState, and a second one that
    // did the same without comparing would overwrite it with MoveLeft.
    Publish(ChangeEntityStateEvent{walker, EntityState::MoveLeft});
    // Neither this entity nor kNoEntity has the record, so these two events must pass without
    // effect.
    Publish(ChangeEntityStateEvent{bare, EntityState::MoveLeft});
    Publish(ChangeEntityStateEvent{kNoEntity, EntityState::MoveLeft});
    const auto& record = ecs.GetComponent<EntityComponent>(walker);
    EXPECT_EQ(record.CurrentState, EntityState::MoveLeft);
    EXPECT_EQ(record.PreviousState, EntityState::Idle) << "a repeated state keeps the previous";
}

TEST_F(EngineTest, RenderEventsChangeTheRenderRecord) {
    EcsCore& ecs = GetEngine().world.ecs;
    const Entity sprite = ecs.CreateEntity();
    ecs.AddComponent(sprite, RenderComponent{});
    ecs.AddComponent(sprite, TextureComponent{});

    Publish(SwitchLayer{sprite, 7});
    Publish(SwitchColour{sprite, "RED"});
    Publish(ChangeTextureUV{sprite, {0.5f, 0.0f}, {1.0f, 0.5f}});
    Publish(ChangeInvisibility{sprite, true});
    Publish(SwitchTexture{sprite, "Assets\\Textures\\a.png"});
    // Comes after the valid change, so a handler that applied it to the sprite would turn the 7
    // checked below into 3.
    Publish(SwitchLayer{kNoEntity, 3});

    const auto& render = ecs.GetComponent<RenderComponent>(sprite);
    EXPECT_EQ(render.Layer, 7);
    EXPECT_EQ(render.Colour, "RED");
    EXPECT_EQ(render.Point1, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(render.Point2, glm::vec2(1.0f, 0.5f));
    EXPECT_TRUE(render.Invisible);
    EXPECT_EQ(ecs.GetComponent<TextureComponent>(sprite).TexturePath, "Assets\\Textures\\a.png");
}

}  // namespace
}  // namespace kelvane
