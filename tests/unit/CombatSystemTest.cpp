/*
 * Checks the rest of CombatSystem step by step: where the sword's box and the shot point lie, the
 * timing of the combo, damage and the adrenaline meter, skills, and the player's death. Input is
 * given as events, Step advances the system by one update, and the tests read the player's and
 * enemies' components. Sword checks are seen through AttackBoxCollisionEvent, which a handler for
 * the whole suite counts in boxChecks. DamageEvent is published by hand where a test needs the hit
 * itself. As the engine is reached through a global accessor, some tests put back the light, scene
 * or sound they changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingAudioBackend.h"
#include "SimulationFixture.h"
#include "graphics/Renderer.h"
#include "systems/combat/CombatSystem.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane::test {
namespace {

// Keeps the event counter beside the usual helpers. SetUp must run before each count, and table
// tests call it again for each row.
class CombatSystemTest : public SimulationTest {
protected:
    static void SetUpTestSuite() {
        SimulationTest::SetUpTestSuite();
        // Subscribed once for the suite, because SetUp runs many times and a handler added in each
        // run could count one check several times. The handler only counts and deals no damage.
        Subscribe<AttackBoxCollisionEvent>([](const AttackBoxCollisionEvent&) { ++boxChecks; });
    }

    void SetUp() override {
        SimulationTest::SetUp();
        boxChecks = 0;
        GetEngine().world.sceneChangeRequested = false;
    }

    static void Step() { Ecs().GetSystem<CombatSystem>()->Update(); }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    // Rounds to the nearest whole step, so a time that is not an exact multiple of the step length
    // in floating point does not lose one.
    static int StepsFor(float seconds) { return static_cast<int>(seconds / Dt() + 0.5f); }

    static PlayerCombatComponent& Combat(Entity player) {
        return Get<PlayerCombatComponent>(player);
    }

    // An enemy standing in the sword's way.
    static Entity MakeEnemy(int health) {
        const Entity enemy = MakeEntity(EntityType::Enemy, {150.0f, 0.0f});
        EnemyCombatComponent combat;
        combat.Health = health;
        Ecs().AddComponent(enemy, combat);
        return enemy;
    }

    // Static because the handler belongs to the suite and has no test object to write to.
    static inline int boxChecks = 0;

    // The state before matters only to a player standing idle, whose facing is taken from it.
    static Entity MakePlayer(glm::vec2 position, int state, int previous = EntityState::Idle) {
        const Entity player = MakeEntity(EntityType::Player, position);
        Get<EntityComponent>(player).CurrentState = state;
        Get<EntityComponent>(player).PreviousState = previous;
        Ecs().AddComponent(player, MovementComponent{});
        PlayerCombatComponent combat;
        // The two parts of each offset, and of the scale, differ on purpose in size: a turn that
        // swaps them wrongly or forgets to swap them gives other numbers.
        combat.Sequences[0].SwordTransformOffset = {50.0f, 4.0f};
        combat.Sequences[0].SwordColliderScale = {10.0f, 32.0f};
        combat.Sequences[0].BowShotpointOffset = {30.0f, -16.0f};
        Ecs().AddComponent(player, combat);
        return player;
    }
};

TEST_F(CombatSystemTest, TheLitLevelsSwitchTheRenderersLightingOn) {
    Renderer& renderer = GetEngine().renderer;
    MakePlayer({0.0f, 0.0f}, EntityState::Idle);
    for (const auto& [scene, lit] :
         {std::pair{"FORESTSTAGE", false}, {"DUNGEONSTAGE", true}, {"NEWCRYSTALMAP4", true}}) {
        // Light switched on for one scene must not carry over, or an unlit scene after a lit one
        // would pass or fail by its place in the list.
        renderer.ResetLight();
        GetEngine().world.currentScene = scene;
        Step();
        EXPECT_EQ(renderer.IsLightingOn(), lit) << scene;
    }
    // Renderer and scene name are put back so that a later test does not begin in a lit level.
    renderer.ResetLight();
    GetEngine().world.currentScene.clear();
}

// The sword box and the shot point follow the facing: the offsets are given
// for the right and turned a quarter for up and down.
TEST_F(CombatSystemTest, TheSwordBoxAndShotPointFollowTheFacing) {
    struct Row {
        int state;
        int previous;
        glm::vec2 pivot;
        glm::vec2 scale;
        glm::vec2 shotPoint;
    };
    // From (100, 200) the box offset (50, 4) gives (150, 204) to the right. Left mirrors only the
    // first part, giving (50, 204). Up turns the offset to (4, 50), hence (104, 250), and the 10
    // by 32 box becomes 32 by 10. The shot offset (30, -16) turns the same way, to (84, 230) for
    // up.
    const glm::vec2 p{100.0f, 200.0f};
    const Row rows[] = {
        {EntityState::MoveRight, EntityState::Idle, {150, 204}, {10, 32}, {130, 184}},
        {EntityState::MoveLeft, EntityState::Idle, {50, 204}, {10, 32}, {70, 184}},
        {EntityState::MoveUp, EntityState::Idle, {104, 250}, {32, 10}, {84, 230}},
        {EntityState::MoveDown, EntityState::Idle, {104, 150}, {32, 10}, {84, 170}},
        // Idle faces by the state before it.
        {EntityState::Idle, EntityState::MoveLeft, {50, 204}, {10, 32}, {70, 184}},
        // An attack state moves the box but not the shot point.
        {EntityState::AttackRight, EntityState::Idle, {150, 204}, {10, 32}, {0, 0}},
        // Standing idle only rescales the box where it was set up.
        {EntityState::Idle, EntityState::Idle, p, {10, 32}, {0, 0}},
    };
    for (const Row& row : rows) {
        SetUp();
        const Entity player = MakePlayer(p, row.state, row.previous);
        Step();
        const auto& combat = Get<PlayerCombatComponent>(player);
        EXPECT_EQ(combat.AttackBox.Pivot, row.pivot) << row.state << " after " << row.previous;
        EXPECT_EQ(combat.AttackBox.BBScale, row.scale) << row.state;
        // Pivot and scale could be right while the corners are stale, so the size is measured from
        // the corners as well.
        EXPECT_EQ(combat.AttackBox.Max_Position - combat.AttackBox.Min_Position, row.scale)
            << "the box is placed with its scale, " << row.state;
        EXPECT_EQ(combat.ShotPoint, row.shotPoint) << row.state;
    }
}

TEST_F(CombatSystemTest, AFacingOutsideTheDirectionsLeavesTheBoxAlone) {
    // IdleLeft is a state of its own and not one of the facings handled here. The box is set up at
    // the player but gets neither the offset nor the 10 by 32 scale that plain Idle would give it.
    const Entity player = MakePlayer({100.0f, 200.0f}, EntityState::IdleLeft);
    Step();
    const auto& box = Get<PlayerCombatComponent>(player).AttackBox;
    EXPECT_EQ(box.Pivot, glm::vec2(100, 200)) << "set up at the player, no further";
    EXPECT_EQ(box.BBScale, glm::vec2(1, 1));
}

TEST_F(CombatSystemTest, TheSwordComboChecksWhilePhasesPlayAndClosesAfterItsWindow) {
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::MoveRight);
    PlayerCombatComponent& combat = Combat(player);
    Publish(SwitchPhaseEvent{player});
    EXPECT_TRUE(combat.Sequences[0].PhaseActive);
    // Phase lifetime 0.1 s with no wind-up: checked in every step until the
    // phase timer reaches it.
    Steps(StepsFor(0.1f));
    // The step in which the timer reaches the lifetime ends the phase without a check, hence one
    // fewer than the steps taken. If 0.1 s were 6 steps, there would be 5 checks.
    EXPECT_EQ(boxChecks, StepsFor(0.1f) - 1);
    // The timer is held exactly at the lifetime, and that value is how a finished phase waiting
    // for the next press is told from a running one.
    EXPECT_EQ(combat.PhaseTimer, combat.Sequences[0].SwordPhaseLifetime);

    // The first phase has just ended, so this press falls into the window and moves the combo on.
    Publish(SwitchPhaseEvent{player});
    EXPECT_EQ(combat.CurrentPhase, 1) << "the window is open";
    Step();
    Publish(SwitchPhaseEvent{player});
    EXPECT_EQ(combat.CurrentPhase, 1) << "a press while the phase plays is ignored";

    // Covers the rest of the second phase, then the three seconds in which a press would continue
    // the combo, and two steps to spare.
    Steps(StepsFor(0.1f) + StepsFor(3.0f) + 2);
    EXPECT_EQ(combat.CurrentPhase, 0) << "the window has closed";
    EXPECT_FALSE(combat.Sequences[0].PhaseActive);
    EXPECT_FALSE(combat.Sequences[1].PhaseActive);

    // The plus sign turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one list.
    for (const auto block : {+[](PlayerCombatComponent& c) { c.Dashing = true; },
                             +[](PlayerCombatComponent& c) { c.Casting = true; },
                             +[](PlayerCombatComponent& c) { c.Hurt = true; }}) {
        PlayerCombatComponent blocked = combat;
        block(blocked);
        Combat(player) = blocked;
        Publish(SwitchPhaseEvent{player});
        EXPECT_FALSE(Combat(player).Sequences[0].PhaseActive);
    }
}

TEST_F(CombatSystemTest, EachSwordPhaseIsPresentedByDirectionAndNumber) {
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::MoveUp);
    Ecs().AddComponent(player, AnimationComponent{});
    const char* names[] = {"UpSwordStyleP1", "UpSwordStyleP2", "UpSwordStyleP3"};
    for (const char* name : names) {
        // Emptied for each phase, so that the first entry is the one this press caused.
        animations.clear();
        Publish(SwitchPhaseEvent{player});
        // Lets the phase play to its end, since a press during it would be ignored and the loop
        // would never reach the next name.
        Steps(StepsFor(0.1f));
        ASSERT_FALSE(animations.empty()) << name;
        EXPECT_EQ(animations.front().animationName, name);
        EXPECT_EQ(Get<EntityComponent>(player).CurrentState, EntityState::AttackUp);
    }
}

TEST_F(CombatSystemTest, TheThirdSwordPhaseChecksTwiceAtOnceThenTwiceMoreApart) {
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::MoveRight);
    PlayerCombatComponent& combat = Combat(player);
    // Much longer than the four checks need, so the phase cannot end by its own time before the
    // last of them.
    combat.Sequences[2].SwordPhaseLifetime = 2.0f;
    combat.CurrentPhase = 1;
    combat.Sequences[1].PhaseActive = true;
    // Puts the combo where the second phase has just finished, so the press is accepted and leads
    // to the third phase without playing the first two.
    combat.PhaseTimer = combat.Sequences[1].SwordPhaseLifetime;
    Publish(SwitchPhaseEvent{player});
    ASSERT_EQ(combat.CurrentPhase, 2);
    // The first two checks come in the first two steps, with no interval between them.
    Steps(2);
    EXPECT_EQ(boxChecks, 2);
    // One step less than the interval, so a third check here would be too early. The two steps
    // after it cross the limit.
    Steps(StepsFor(0.3f) - 1);
    EXPECT_EQ(boxChecks, 2) << "the interval has not passed";
    Steps(2);
    EXPECT_EQ(boxChecks, 3);
    Steps(StepsFor(0.3f));
    EXPECT_EQ(boxChecks, 4);
    // Only about 0.6 s have passed, so the timer did not get to 2 by counting: the last check sets
    // it to the lifetime.
    EXPECT_EQ(combat.PhaseTimer, 2.0f) << "the fourth check ends the phase";
    Steps(StepsFor(0.6f));
    EXPECT_EQ(boxChecks, 4);
}

TEST_F(CombatSystemTest, SwordDamageIsBoostedAndFillsTheMeterUpToItsCap) {
    struct Row {
        const char* name;
        bool god;
        bool adrenaline;
        int health;
        int expected;
    };
    // The plain 7 leaves 23 of 30, and a boosted hit takes 10. The two boosts do not add up: with
    // both, the health left is 20 as with either one.
    const Row rows[] = {{"plain", false, false, 30, 23},
                        {"god mode", true, false, 30, 20},
                        {"adrenaline", false, true, 30, 20},
                        {"both", true, true, 30, 20}};
    for (const Row& row : rows) {
        SetUp();
        const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::AttackRight);
        Combat(player).Sequences[0].SwordDamage = 7;
        Combat(player).Invulnerable = row.god;
        Combat(player).AdrenalineActive = row.adrenaline;
        Combat(player).Adrenaline = 50.0f;
        const Entity enemy = MakeEnemy(row.health);
        Publish(DamageEvent{player, enemy});
        EXPECT_EQ(Get<EnemyCombatComponent>(enemy).Health, row.expected) << row.name;
        EXPECT_TRUE(Get<EnemyCombatComponent>(enemy).Hurt) << row.name;
        // The phase keeps a list of those it has hit, and the enemy must be in it exactly once.
        EXPECT_EQ(Combat(player).Sequences[0].EnemiesHit, std::vector<Entity>{enemy});
    }

    SetUp();
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::AttackRight);
    PlayerCombatComponent& combat = Combat(player);
    combat.Sequences[0].SwordDamage = 1;
    combat.Adrenaline = 99.0f;
    const Entity first = MakeEnemy(30);
    Publish(DamageEvent{player, first});
    // 99 is below the cap, so the full 2 points are added and nothing is cut off until the next
    // gain.
    EXPECT_EQ(combat.Adrenaline, 101.0f) << "a gain below the cap may run over it";
    // The enemy is still marked as hurt by the hit before, so the second one is lost and its
    // health stays at 30 - 1 = 29.
    Publish(DamageEvent{player, first});
    EXPECT_EQ(Get<EnemyCombatComponent>(first).Health, 29) << "a hurt enemy takes no more";
    // One point of health makes this a kill, yet the meter stands at 101, so the gain brings it
    // down to 100 and not up.
    const Entity second = MakeEnemy(1);
    Publish(DamageEvent{player, second});
    EXPECT_EQ(combat.Adrenaline, 100.0f) << "a gain at the cap sets it back";

    const Entity fresh = MakeEnemy(30);
    Get<EnemyCombatComponent>(fresh).SpawnTimer = 0.5f;
    Publish(DamageEvent{player, fresh});
    EXPECT_EQ(Get<EnemyCombatComponent>(fresh).Health, 30) << "spawn protection";
    const Entity dead = MakeEnemy(30);
    // Its health is still full, which shows that the state alone is enough to turn the hit away.
    Get<EntityComponent>(dead).CurrentState = EntityState::Death;
    Publish(DamageEvent{player, dead});
    EXPECT_EQ(Get<EnemyCombatComponent>(dead).Health, 30);
}

TEST_F(CombatSystemTest, SkillsAreRefusedUnlessPaidForAndFree) {
    struct Row {
        const char* name;
        void (*prepare)(PlayerCombatComponent&);
    };
    const Row refusals[] = {
        {"9 points", [](PlayerCombatComponent& c) { c.Adrenaline = 9.0f; }},
        {"dashing", [](PlayerCombatComponent& c) { c.Dashing = true; }},
        {"hurt", [](PlayerCombatComponent& c) { c.Hurt = true; }},
        {"casting", [](PlayerCombatComponent& c) { c.Casting = true; }},
        {"cooling down", [](PlayerCombatComponent& c) { c.IceShieldCooldown = 0.1f; }},
    };
    for (const Row& row : refusals) {
        SetUp();
        const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::MoveLeft);
        // The exact price of the skill, so the one change made by the row is what causes the
        // refusal.
        Combat(player).Adrenaline = 10.0f;
        row.prepare(Combat(player));
        // Read after the row's change, because one row begins with a cast already running. A
        // refusal must leave the flag as it was, whichever value that is.
        const bool casting = Combat(player).Casting;
        Publish(ActivateIceShieldEvent{player});
        EXPECT_EQ(Combat(player).Casting, casting) << row.name;
        EXPECT_EQ(Combat(player).CastSkill, CastSkill::None) << row.name;
    }

    SetUp();
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::MoveLeft);
    Ecs().AddComponent(player, AnimationComponent{});
    PlayerCombatComponent& combat = Combat(player);
    combat.Adrenaline = 10.0f;
    Publish(ActivateIceShieldEvent{player});
    EXPECT_TRUE(combat.Casting);
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.back().animationName, "IceCastLeft");
    // The shield comes at the end of the cast and not with the key press. This stops just before
    // 1.5 s, and the next three steps go past it.
    Steps(StepsFor(1.5f) - 2);
    EXPECT_FALSE(combat.IceShieldActive) << "the cast takes 1.5 s";
    Steps(3);
    EXPECT_TRUE(combat.IceShieldActive);
    EXPECT_FALSE(combat.Casting);
    EXPECT_EQ(combat.Adrenaline, 0.0f);
    // A lower bound and not an exact value, to leave room for time that has run off since the
    // shield went up.
    EXPECT_GT(combat.IceShieldCooldown, 14.9f);
}

// A meter that cannot pay is the one refusal the player is told of: the
// gauge flashes for a moment and a short sound plays, for either skill.
TEST_F(CombatSystemTest, ASkillTheMeterCannotPayForIsSeenAndHeard) {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // The reference is taken before the pointer is moved away. The audio system then owns the
    // object, and the reference holds until another backend is started at the end of the test.
    const RecordingAudioBackend& sounds = *backend;
    Ecs().GetSystem<AudioSystem>()->Start(std::move(backend));
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::MoveLeft);
    PlayerCombatComponent& combat = Combat(player);
    combat.Adrenaline = 9.0f;
    Publish(ActivateIceShieldEvent{player});
    EXPECT_GT(combat.RefusedSkillTimer, 0.0f);
    Steps(StepsFor(1.0f));
    EXPECT_EQ(combat.RefusedSkillTimer, 0.0f) << "the cue is short";
    Publish(ShootTornadoEvent{player});
    EXPECT_GT(combat.RefusedSkillTimer, 0.0f);
    ASSERT_EQ(sounds.soundPlays.size(), 2u);
    for (const auto& play : sounds.soundPlays) {
        // A play refers to its sound by an index into the list of loaded sounds, and the path is
        // found there.
        EXPECT_EQ(sounds.soundLoads[play.sound].path, "Assets/SFX/PlayerSounds/NoAdrenaline.wav");
    }

    // Lets the cue of the second refusal run out first. Otherwise a timer above 0 below could be
    // left over from it.
    Steps(StepsFor(1.0f));
    // The meter can pay now, so the cooldown is the only thing in the way, and that refusal must
    // be silent.
    combat.Adrenaline = 10.0f;
    combat.IceShieldCooldown = 1.0f;
    Publish(ActivateIceShieldEvent{player});
    EXPECT_EQ(combat.RefusedSkillTimer, 0.0f) << "a cooldown has its own icon";
    EXPECT_EQ(sounds.soundPlays.size(), 2u);
    // The audio system lives on after this test, so the recording backend is replaced. The sounds
    // reference must not be used after this line.
    Ecs().GetSystem<AudioSystem>()->Start(std::make_unique<NullBackend>());
}

TEST_F(CombatSystemTest, AdrenalineStartsOnlyAtAFullMeterAndDrains) {
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::Idle);
    PlayerCombatComponent& combat = Combat(player);
    // The meter must be at exactly 100. Even 101, which a gain can leave behind, is refused until
    // the next gain sets it back to the cap.
    for (const float meter : {99.0f, 101.0f}) {
        combat.Adrenaline = meter;
        Publish(ActivateAdrenalineEvent{player});
        EXPECT_FALSE(combat.AdrenalineActive) << meter;
    }
    combat.Adrenaline = 100.0f;
    Publish(ActivateAdrenalineEvent{player});
    ASSERT_TRUE(combat.AdrenalineActive);
    Steps(StepsFor(1.0f) + 1);
    // Still exactly 90 although a little more than a second has passed, so the meter falls by 10
    // at a time and not by a small part in each step.
    EXPECT_EQ(combat.Adrenaline, 90.0f);
    // Nine more falls empty the meter. The 20 steps to spare take up the rounding that may add up
    // over the intervals.
    Steps(StepsFor(9.0f) + 20);
    EXPECT_EQ(combat.Adrenaline, 0.0f);
    EXPECT_FALSE(combat.AdrenalineActive);

    Publish(SwitchGodmodeEvent{player});
    EXPECT_TRUE(combat.Invulnerable);
    Publish(SwitchGodmodeEvent{player});
    EXPECT_FALSE(combat.Invulnerable);
}

TEST_F(CombatSystemTest, DeathLeadsToTheDefeatSceneOnceItsAnimationHasPlayed) {
    const Entity player = MakePlayer({0.0f, 0.0f}, EntityState::MoveRight);
    Ecs().AddComponent(player, AnimationComponent{});
    // The first update starts the death; the change of scene waits for the animation, so the two
    // need separate steps.
    Combat(player).Health = 0;
    Step();
    EXPECT_EQ(Get<EntityComponent>(player).CurrentState, EntityState::Death);
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.back().animationName, "DeathRight");
    EXPECT_FALSE(GetEngine().world.sceneChangeRequested) << "the animation is still playing";
    // Set by hand, since these steps update only the combat system and nothing here plays the
    // animation to its end.
    Get<AnimationComponent>(player).Ended = true;
    Step();
    EXPECT_TRUE(GetEngine().world.sceneChangeRequested);
    EXPECT_EQ(GetEngine().world.requestedScene, "NEWDEFEAT2");
    GetEngine().world.sceneChangeRequested = false;

    SetUp();
    const Entity healthy = MakePlayer({0.0f, 0.0f}, EntityState::MoveLeft);
    // Health above the limit is cut down to 100 in the next update, and the player does not count
    // as dead.
    Combat(healthy).Health = 150;
    Step();
    EXPECT_EQ(Combat(healthy).Health, 100);
}

}  // namespace
}  // namespace kelvane::test
