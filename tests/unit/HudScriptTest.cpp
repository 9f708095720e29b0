/*
 * Drives the HUD bar, cooldown, pause gauge and effect scripts by hand and checks what they leave
 * in the sprites' components. A test writes the player's or an enemy's combat values, calls a
 * script's Init, Update or End on a sprite entity, then reads the sprite's texture window, colour,
 * stage or animation flags. Animation requests don't reach a sprite directly: they are published
 * as events, which a handler subscribed for the whole suite gathers by name. The engine is shared
 * between tests, so its entities, flow state and the gathered names are reset before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMenuScreen.h"
#include "HeadlessEngineTest.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "scripts/EnemyEffects.h"
#include "scripts/HudBar.h"
#include "scripts/PauseGauge.h"
#include "scripts/PlayerEffects.h"
#include "scripts/SkillCooldownUI.h"

namespace kelvane {
namespace {

using test::FakeMenuScreen;

// The HUD and effect scripts, each built afresh for its test so that what a
// script keeps (the shield's and the potion's flags) starts clean.
class HudScriptTest : public HeadlessEngineTest {
protected:
    // Runs once, before the first fixture object exists. The context member below reads the
    // engine's world while the fixture is being built, so the engine has to be started here rather
    // than in SetUp. Subscribing here also keeps one handler for the suite; subscribing for each
    // test would record every request several times.
    static void SetUpTestSuite() {
        StartEngine("engine");
        Subscribe<AnimationChange>(
            [](const AnimationChange& e) { requested.push_back(e.animationName); });
    }

    // Empties the shared world before building the player, so no sprite or enemy of an earlier
    // test is left. The names are cleared as well, because the tests compare the whole list and
    // not just its last entry.
    void SetUp() override {
        World& world = GetEngine().world;
        world.ecs.DestroyAllEntities();
        world.gameFlow = GameFlowState{};
        requested.clear();
        player = Ecs().CreateEntity();
        Ecs().AddComponent(player, PlayerCombatComponent{.Health = 100});
        Ecs().SetPlayer(player);
    }

    static EcsCore& Ecs() { return GetEngine().world.ecs; }
    // Returns a reference into the component store, so tests set health, timers and cooldowns by
    // assigning through it. It needs a living player and is not used once a test has destroyed
    // that entity.
    PlayerCombatComponent& Combat() { return Ecs().GetComponent<PlayerCombatComponent>(player); }

    // A scripted sprite; `tag` gives it an animation record in that state.
    static Entity Sprite(const std::string& tag = "") {
        // An empty tag leaves the entity without an AnimationComponent, so AnimationOf is meant
        // only for sprites made with a tag. The bar scripts also tell their parts apart by this
        // tag: caps carry names such as "StartHealthBuffer", while the bar's body has none.
        const Entity entity = Ecs().CreateEntity();
        Ecs().AddComponent(entity, EntityComponent{.Type = EntityType::Object});
        Ecs().AddComponent(entity, RenderComponent{});
        Ecs().AddComponent(entity, TextureComponent{});
        Ecs().AddComponent(entity, ScriptComponent{.State = true});
        if (!tag.empty()) {
            Ecs().AddComponent(entity, AnimationComponent{.AnimationState = tag});
        }
        return entity;
    }

    static RenderComponent& RenderOf(Entity e) { return Ecs().GetComponent<RenderComponent>(e); }
    static AnimationComponent& AnimationOf(Entity e) {
        return Ecs().GetComponent<AnimationComponent>(e);
    }
    static int StageOf(Entity e) { return Ecs().GetComponent<ScriptComponent>(e).Stage; }

    static Entity ChildOf(Entity parent, const std::string& tag) {
        const Entity child = Sprite(tag);
        Ecs().AddComponent(child, ParentChildComponent{.Parent = parent});
        return child;
    }

    Entity player = kNoEntity;
    FakeMenuScreen screen;
    // Holds a pointer to the fixture's own menu screen and a reference to the engine's world; the
    // two callbacks do nothing.
    ActionContext context{GetEngine().world, [](const std::string&) {}, [] {}, &screen};
    // Static because the handler is subscribed without a fixture object and captures nothing, yet
    // has to reach the list from any test.
    static inline std::vector<std::string> requested;
};

TEST_F(HudScriptTest, TheHealthBarShowsTheWindowOfItsTenth) {
    // Each row is health, left edge, right edge. The values sit on both sides of a step: 81 still
    // shows the full window ending at 0.6, while 80 moves the right edge to 0.675. From 40 down
    // the right edge rests at 0.9 and the left one moves instead. 10, 0 and -5 share the last
    // window, so health below zero must not push it further.
    const std::vector<std::tuple<int, float, float>> rows{
        {100, 0.3f, 0.6f}, {81, 0.3f, 0.6f},    {80, 0.3f, 0.675f},
        {41, 0.3f, 0.9f},  {40, 0.3875f, 0.9f}, {11, 0.5625f, 0.9f},
        {10, 0.65f, 0.9f}, {0, 0.65f, 0.9f},    {-5, 0.65f, 0.9f}};
    HPBehaviour bar(context);
    const Entity body = Sprite();
    bar.Init(body);
    for (const auto& [health, left, right] : rows) {
        Combat().Health = health;
        bar.Update(body);
        EXPECT_FLOAT_EQ(RenderOf(body).Point1.x, left) << health;
        EXPECT_FLOAT_EQ(RenderOf(body).Point2.x, right) << health;
    }
}

TEST_F(HudScriptTest, BarCapsShowAboveZeroAndAboveNineTenths) {
    HPBehaviour health(context);
    AdrenalineMeterBehaviour adrenaline(context);
    const Entity start = Sprite("StartHealthBuffer");
    const Entity end = Sprite("EndHealthBuffer");
    const Entity adrenalineEnd = Sprite("EndAdrenalineBuffer");
    const Entity adrenalineBody = Sprite();
    RenderOf(adrenalineBody).Point1.x = 0.55f;
    health.Init(start);
    adrenaline.Init(adrenalineEnd);

    // 91 is the first whole value above nine tenths, so the end caps show; at 90 the health cap
    // must already be gone. A hidden cap is one whose Point2 is zero, which leaves its window
    // without any extent.
    Combat().Health = 91;
    Combat().Adrenaline = 91.0f;
    for (const Entity cap : {start, end}) health.Update(cap);
    adrenaline.Update(adrenalineEnd);
    EXPECT_EQ(RenderOf(end).Point1, glm::vec2(0.1f, 0.286f));
    EXPECT_EQ(RenderOf(adrenalineEnd).Point2, glm::vec2(0.571f, 0.2f));

    Combat().Health = 90;
    health.Update(end);
    EXPECT_EQ(RenderOf(end).Point2, glm::vec2(0.0f));
    Combat().Health = 0;
    health.Update(start);
    EXPECT_EQ(RenderOf(start).Point2, glm::vec2(0.0f));

    Combat().Adrenaline = 0.0f;
    // A marker written by hand, so that a window left alone can be told from one computed again.
    // At 0 adrenaline it survives; at 1 the script replaces it with 0.7.
    RenderOf(adrenalineBody).Point2.x = 0.123f;
    adrenaline.Update(adrenalineBody);
    EXPECT_FLOAT_EQ(RenderOf(adrenalineBody).Point2.x, 0.123f) << "an empty meter keeps its window";
    Combat().Adrenaline = 1.0f;
    adrenaline.Update(adrenalineBody);
    EXPECT_FLOAT_EQ(RenderOf(adrenalineBody).Point2.x, 0.7f);
}

TEST_F(HudScriptTest, TheAdrenalineBarFlashesRedWhileARefusedSkillIsCued) {
    AdrenalineMeterBehaviour adrenaline(context);
    const Entity body = Sprite();
    const Entity cap = Sprite("StartAdrenalineBuffer");
    adrenaline.Init(body);
    // Each row is a value of the refusal timer and the colour expected at that moment. As the
    // timer falls from 0.55 to 0.1 the bar goes red, white, red, and at 0 it rests at white. Body
    // and cap are checked together so that the two flash in step.
    const std::vector<std::pair<float, const char*>> rows{{0.55f, "RED"},   {0.45f, "RED"},
                                                          {0.35f, "WHITE"}, {0.25f, "WHITE"},
                                                          {0.1f, "RED"},    {0.0f, "WHITE"}};
    for (const auto& [cue, colour] : rows) {
        Combat().RefusedSkillTimer = cue;
        for (const Entity part : {body, cap}) {
            adrenaline.Update(part);
            EXPECT_EQ(RenderOf(part).Colour, colour) << cue;
        }
    }
}

TEST_F(HudScriptTest, CooldownIconsCountDownByTenthsOfTheirSkill) {
    struct Row {
        float remaining, full;
        bool affordable;
        int cell;
    };
    // The cell is the number of whole tenths of the cooldown that have passed, held at 9. With 1.5
    // of 10 left, 8.5 tenths are over, which gives cell 8; with nothing left it would be 10, so it
    // stays at 9. The same 1.5 of 15 gives 9, since the skill's own full time counts. A skill that
    // can't be paid for shows cell 0 even with no cooldown left.
    const std::vector<Row> rows{
        {10.0f, 10.0f, true, 0}, {9.5f, 10.0f, true, 0},  {9.0f, 10.0f, true, 1},
        {1.5f, 10.0f, true, 8},  {1.0f, 10.0f, true, 9},  {0.0f, 10.0f, true, 9},
        {0.0f, 10.0f, false, 0}, {13.5f, 15.0f, true, 1}, {1.5f, 15.0f, true, 9},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CooldownCell(row.remaining, row.full, row.affordable), row.cell)
            << row.remaining << " of " << row.full;
    }
    SkillCooldownUI fire(context, SkillCooldownUI::kFire);
    const Entity icon = Sprite();
    fire.Init(icon);
    // Enough adrenaline for the skill, since an unaffordable one would show cell 0 and hide what
    // the cooldown does. With 9 left the icon is in cell 1, and as a cell is a tenth of the
    // texture wide, its left edge is 0.1.
    Combat().Adrenaline = 50.0f;
    Combat().FireTornadoCooldown = 9.0f;
    fire.Update(icon);
    EXPECT_FLOAT_EQ(RenderOf(icon).Point1.x, 0.1f) << "cell 1";
    EXPECT_FLOAT_EQ(RenderOf(icon).Point1.y, 0.0f) << "fire is the lower row";
}

TEST_F(HudScriptTest, PauseGaugesShowOnTheCharacterPageAndFollowFractions) {
    PauseGauge health(context, PauseGauge::kHealth);
    PauseGauge adrenaline(context, PauseGauge::kAdrenaline);
    const Entity healthGauge = Sprite();
    const Entity adrenalineGauge = Sprite();
    // With the pause menu closed, Init leaves the gauge waiting. It has to be called again after
    // the menu and the character window are opened, as happens below.
    health.Init(healthGauge);
    EXPECT_EQ(StageOf(healthGauge), ScriptStage::Waiting);
    GameFlowState& flow = GetEngine().world.gameFlow;
    flow.PauseMenuOpen = true;
    flow.CharacterWindowShown = true;
    health.Init(healthGauge);
    adrenaline.Init(adrenalineGauge);
    Combat().Health = 50;
    Combat().Adrenaline = 50.0f;
    health.Update(healthGauge);
    adrenaline.Update(adrenalineGauge);
    EXPECT_FLOAT_EQ(RenderOf(healthGauge).Point1.x, 0.34f + 0.13125f);
    EXPECT_FLOAT_EQ(RenderOf(adrenalineGauge).Point1.x, 0.45f);

    // Leaving the character page makes Update set the Ending stage and no more. Hiding the gauge
    // and going back to Waiting is End's work, which the test calls itself.
    flow.PausePage = 2;
    health.Update(healthGauge);
    EXPECT_EQ(StageOf(healthGauge), ScriptStage::Ending);
    health.End(healthGauge);
    EXPECT_EQ(RenderOf(healthGauge).Point2, glm::vec2(0.0f));
    EXPECT_EQ(StageOf(healthGauge), ScriptStage::Waiting);
}

TEST_F(HudScriptTest, WithoutALivePlayerTheHudStaysAsItIs) {
    Ecs().DestroyEntity(player);
    HPBehaviour bar(context);
    AdrenalineMeterBehaviour meter(context);
    PlayerPotionVFXScript potion(context);
    const Entity body = Sprite();
    const Entity glow = Sprite("Idle");
    // Another marker: neither bar script may touch the window when there is no player whose values
    // it could show.
    RenderOf(body).Point2.x = 0.42f;
    bar.Init(body);
    bar.Update(body);
    meter.Init(body);
    potion.Init(glow);
    potion.Update(glow);
    EXPECT_FLOAT_EQ(RenderOf(body).Point2.x, 0.42f);
    EXPECT_TRUE(requested.empty());
}

TEST_F(HudScriptTest, EffectsOfAParentThatIsGoneHide) {
    const Entity enemy = Ecs().CreateEntity();
    Ecs().AddComponent(enemy, EntityComponent{.Type = EntityType::Enemy});
    Ecs().AddComponent(enemy, EnemyCombatComponent{.Hurt = true});
    EnemyVFXscript sparks(context);
    EnemyHitDetectionscript flash(context);
    ShadowScript shadow(context);
    const Entity spark = ChildOf(enemy, "Idle");
    const Entity hit = ChildOf(enemy, "Idle");
    const Entity shade = ChildOf(enemy, "");
    // Run once with the hurt enemy alive, to show that the effect does play then. Without this,
    // the hidden state after the enemy's destruction would prove little.
    sparks.Update(spark);
    EXPECT_FALSE(AnimationOf(spark).Blank);
    EXPECT_EQ(requested, std::vector<std::string>{"EnemyHitImpact"});

    Ecs().DestroyEntity(enemy);
    requested.clear();
    sparks.Update(spark);
    flash.Update(hit);
    shadow.Update(shade);
    EXPECT_TRUE(AnimationOf(spark).Blank);
    EXPECT_TRUE(AnimationOf(hit).Blank);
    // The shadow was made without a tag and has no animation record to blank, so it hides through
    // its render component.
    EXPECT_TRUE(RenderOf(shade).Invisible);
    EXPECT_TRUE(requested.empty());
}

TEST_F(HudScriptTest, EnemiesStandAndWalkWithTheirKindsAnimations) {
    struct Row {
        int kind, state, previous;
        bool hurt;
        const char* requested;
    };
    // The kind picks the prefix: none for Melee, "Ranged" or "Suicide" for the others. An idle
    // enemy takes its side from the previous state, so idling after AttackRight gives
    // "RangedIdleRight". A hurt or inactive enemy must request nothing, written as an empty name.
    const std::vector<Row> rows{
        {EnemyKind::Melee, EntityState::Idle, EntityState::MoveLeft, false, "IdleLeft"},
        {EnemyKind::Ranged, EntityState::Idle, EntityState::AttackRight, false, "RangedIdleRight"},
        {EnemyKind::Other, EntityState::MoveLeft, EntityState::Idle, false, "SuicideMoveLeft"},
        {EnemyKind::Melee, EntityState::MoveRight, EntityState::Idle, true, ""},
        {EnemyKind::Melee, EntityState::Inactive, EntityState::Idle, false, ""},
    };
    ChangeEnemyAnimationState script(context);
    for (const Row& row : rows) {
        requested.clear();
        const Entity enemy = Sprite("Idle");
        auto& identity = Ecs().GetComponent<EntityComponent>(enemy);
        identity.CurrentState = row.state;
        identity.PreviousState = row.previous;
        Ecs().AddComponent(enemy, EnemyCombatComponent{.EnemyType = row.kind, .Hurt = row.hurt});
        script.Update(enemy);
        EXPECT_EQ(requested.empty() ? "" : requested.front(), std::string(row.requested));
    }
}

TEST_F(HudScriptTest, TheIceShieldFormsHoldsAndBreaksOnce) {
    IceShieldScript script(context);
    const Entity shield = Sprite("Idle");
    AnimationOf(shield).Blank = true;
    Combat().IceShieldActive = true;
    // The first update shows the sprite and requests the spawn, the second the holding animation.
    // Once the shield is off, the third requests the break and the fourth must not repeat it. The
    // script remembers where it is between calls, so the same object has to be used throughout.
    script.Update(shield);
    EXPECT_FALSE(AnimationOf(shield).Blank);
    script.Update(shield);
    Combat().IceShieldActive = false;
    script.Update(shield);
    script.Update(shield);
    EXPECT_EQ(requested,
              (std::vector<std::string>{"SpawnIceShield", "IceShieldActive", "IceShieldBreak"}));
    EXPECT_FALSE(AnimationOf(shield).Blank);
    // No animation is played in this test, so the end of the break is set by hand; until then the
    // sprite must stay visible.
    AnimationOf(shield).Ended = true;
    script.Update(shield);
    EXPECT_TRUE(AnimationOf(shield).Blank) << "hidden once the break has played";
}

TEST_F(HudScriptTest, APotionGlowsOnceWhileItsTimerRunsDown) {
    PlayerPotionVFXScript script(context);
    const Entity glow = Sprite("Idle");
    script.Init(glow);
    EXPECT_TRUE(AnimationOf(glow).Blank);
    Combat().PotionTimer = 0.05f;
    script.Update(glow);
    EXPECT_FALSE(AnimationOf(glow).Blank);
    script.Update(glow);
    script.Update(glow);
    script.Update(glow);
    EXPECT_TRUE(AnimationOf(glow).Blank);
    // The comparison is exact, so the timer must stop at zero and not run below it. The glow is
    // requested by the first update only, though the timer is still running at the next.
    EXPECT_EQ(Combat().PotionTimer, 0.0f);
    EXPECT_EQ(requested, std::vector<std::string>{"UsePotion"});
}

}  // namespace
}  // namespace kelvane
