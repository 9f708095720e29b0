/*
 * Runs ParticleSystem frame by frame on one emitter and checks spawning, direction, lifetime,
 * counting and the editor's box outline. MakeEmitter builds the emitter from Settings, Frame runs
 * one update, and the tests then read the particle slots and NumberOfActive straight from the
 * component. The frame length is fixed at Dt(), so spawns and deaths fall on known frames. The
 * renderer is shared through the engine, so its frame is ended around each test to keep drawn
 * lines and particles from reaching the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SimulationFixture.h"
#include "graphics/Renderer.h"
#include "systems/presentation/ParticleSystem.h"
#include "world/LoadedParticles.h"

namespace kelvane::test {
namespace {

class ParticleSystemTest : public SimulationTest {
protected:
    void SetUp() override {
        SimulationTest::SetUp();
        GetEngine().world.clock.deltaTime = Dt();
        GetEngine().renderer.EndFrame(false);
    }

    void TearDown() override {
        // The editor test stops play on the shared world, so play is switched back on here.
        GetEngine().world.playing = true;
        GetEngine().renderer.EndFrame(false);
    }

    static void Frame() { Ecs().GetSystem<ParticleSystem>()->Update(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // The emitter fields the tests set, at the emitter's defaults.
    struct Settings {
        // The defaults are read from the component itself, so a test names only what it changes
        // and follows along if a default is altered.
        bool Gravity = ParticleEmitterComponent{}.Gravity;
        bool BoxSpawn = ParticleEmitterComponent{}.BoxSpawn;
        float BoxWidth = ParticleEmitterComponent{}.BoxWidth;
        float BoxHeight = ParticleEmitterComponent{}.BoxHeight;
        float ForceFactor = ParticleEmitterComponent{}.ForceFactor;
        float Lifetime = ParticleEmitterComponent{}.Lifetime;
        float EmitterRate = ParticleEmitterComponent{}.EmitterRate;
        float EmitterTimer = ParticleEmitterComponent{}.EmitterTimer;
        float Angle1 = ParticleEmitterComponent{}.Angle1;
        float Angle2 = ParticleEmitterComponent{}.Angle2;
    };

    // An active emitter at (100, 200) with the given number of slots.
    static Entity MakeEmitter(const Settings& settings, std::size_t slots = 1000) {
        const Entity entity = MakeEntity(EntityType::Particle, {100.0f, 200.0f});
        Ecs().AddComponent(entity, RigidBodyComponent{});
        ParticleEmitterComponent emitter;
        emitter.Gravity = settings.Gravity;
        emitter.BoxSpawn = settings.BoxSpawn;
        emitter.BoxWidth = settings.BoxWidth;
        emitter.BoxHeight = settings.BoxHeight;
        emitter.ForceFactor = settings.ForceFactor;
        emitter.Lifetime = settings.Lifetime;
        emitter.EmitterRate = settings.EmitterRate;
        emitter.EmitterTimer = settings.EmitterTimer;
        emitter.Angle1 = settings.Angle1;
        emitter.Angle2 = settings.Angle2;
        emitter.Active = true;
        // The slot count caps how many particles can live at once, as a spawn needs a free slot.
        emitter.Particles.resize(slots);
        Ecs().AddComponent(entity, emitter);
        return entity;
    }

    static ParticleEmitterComponent& Emitter(Entity entity) {
        return Get<ParticleEmitterComponent>(entity);
    }

    // The first particle's direction in degrees, from its velocity.
    static double FirstDirection(Entity entity) {
        const glm::vec2 v = Emitter(entity).Particles[0].Velocity;
        return std::atan2(v.y, v.x) * 180.0 / 3.14152654;
    }
};

TEST_F(ParticleSystemTest, WithTheDefaultRateEverySecondFrameSpawnsOne) {
    const Entity entity = MakeEmitter({});
    for (int frame = 1; frame <= 6; ++frame) {
        Frame();
        // Integer division gives the expected counts 0, 1, 1, 2, 2, 3 for frames 1 to 6; no
        // particle may die within them.
        EXPECT_EQ(Emitter(entity).NumberOfActive, static_cast<std::uint64_t>(frame / 2)) << frame;
    }
    EXPECT_TRUE(GetEngine().renderer.HasParticles());
}

TEST_F(ParticleSystemTest, DirectionsComeFromTheAnglesOrAtRandom) {
    // A single angle gives that direction exactly.
    for (const float angle : {90.0f, 180.0f, 30.0f}) {
        SetUp();
        const Entity entity = MakeEmitter({.Angle1 = angle});
        // Two frames, since the default rate spawns its first particle on the second.
        Frames(2);
        ASSERT_EQ(Emitter(entity).NumberOfActive, 1u);
        // The drawn speed can be 0, and then there is no direction to compare.
        if (glm::length(Emitter(entity).Particles[0].Velocity) > 0.0f) {
            EXPECT_NEAR(FirstDirection(entity), angle, 1e-3) << angle;
        }
    }
    // A range above angle 1 keeps every particle inside it.
    SetUp();
    // Angle 2 is the width of the range, not its end: the draw adds at most 89 whole degrees to
    // 45, hence the upper bound of 134. The long lifetime keeps the particles of all 400 frames
    // alive for the check.
    const Entity ranged = MakeEmitter({.Lifetime = 100.0f, .Angle1 = 45.0f, .Angle2 = 90.0f});
    Frames(400);
    for (const Particle& p : Emitter(ranged).Particles) {
        if (p.Active && glm::length(p.Velocity) > 0.0f) {
            const double degrees = std::atan2(p.Velocity.y, p.Velocity.x) * 180.0 / 3.14152654;
            EXPECT_GE(degrees, 45.0 - 1e-3);
            EXPECT_LE(degrees, 134.0 + 1e-3);
        }
    }
    // Without angle 1 the range is ignored; each axis draws its own angle in
    // radians, so x and y do not share one direction.
    SetUp();
    const Entity random = MakeEmitter({.Lifetime = 100.0f, .Angle2 = 90.0f});
    Frames(400);
    bool unshared = false;
    for (const Particle& p : Emitter(random).Particles) {
        const float speed = std::hypot(p.Velocity.x, p.Velocity.y);
        // With one angle for both axes, the squares of cosine and sine add up to 1 and the length
        // is the drawn speed, a whole number. A length more than 0.01 away from one therefore
        // shows two separate angles; a single such particle is enough.
        unshared =
            unshared || (p.Active && speed > 0.0f && std::abs(speed - std::round(speed)) > 0.01f);
    }
    EXPECT_TRUE(unshared);
}

TEST_F(ParticleSystemTest, GravityDropsNewParticlesStraightDown) {
    const Entity entity = MakeEmitter({.Gravity = true, .ForceFactor = 2.0f, .Lifetime = 100.0f});
    Frames(20);
    for (const Particle& p : Emitter(entity).Particles) {
        if (p.Active) {
            // The particles were spawned between frames 2 and 20, yet all have the same speed: it
            // is set at the spawn and does not grow with age.
            EXPECT_EQ(p.Velocity.y, -196.0f);
        }
    }
}

TEST_F(ParticleSystemTest, ABoxSpawnsInsideItAndABoxUnderAUnitAtItsCentre) {
    const Entity boxed =
        MakeEmitter({.BoxSpawn = true, .BoxWidth = 40.0f, .BoxHeight = 10.0f, .Lifetime = 100.0f});
    Frames(2);
    const Particle& first = Emitter(boxed).Particles[0];
    ASSERT_TRUE(first.Active);
    // Moved once by its velocity after spawning, by at most 99 x h.
    EXPECT_NEAR(first.Position.x, 100.0f, 20.0f + 99.0f * Dt());
    EXPECT_NEAR(first.Position.y, 200.0f, 5.0f + 99.0f * Dt());

    SetUp();
    const Entity thin =
        MakeEmitter({.BoxSpawn = true, .BoxWidth = 0.5f, .BoxHeight = 10.0f, .ForceFactor = 0.0f});
    Frames(2);
    // A width below 1 is enough to drop the box, even with a height of 10. The force factor of 0
    // leaves the particle without speed, so its spawn point can be compared exactly.
    EXPECT_EQ(Emitter(thin).Particles[0].Position, glm::vec2(100, 200));
}

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndTheCountNeverWraps) {
    // One particle at once, then none for a long while.
    const Entity entity =
        MakeEmitter({.Lifetime = 0.1f, .EmitterRate = 1000.0f, .EmitterTimer = 1e9f}, 3);
    Frame();
    ASSERT_EQ(Emitter(entity).NumberOfActive, 1u);
    // A count that lies below the live slots stops at 0.
    Emitter(entity).NumberOfActive = 0;
    Frames(10);
    EXPECT_EQ(Emitter(entity).NumberOfActive, 0u);
    for (const Particle& p : Emitter(entity).Particles) {
        EXPECT_FALSE(p.Active);
    }
    // With every slot taken nothing spawns and the timer keeps its value.
    SetUp();
    const Entity full = MakeEmitter({.Lifetime = 100.0f}, 2);
    // Spawns on frames 2 and 4 fill both slots. The next would be due on frame 6, within the three
    // frames that follow.
    Frames(4);
    EXPECT_EQ(Emitter(full).NumberOfActive, 2u);
    const float timer = Emitter(full).EmitterTimer;
    Frames(3);
    EXPECT_EQ(Emitter(full).NumberOfActive, 2u);
    EXPECT_GE(Emitter(full).EmitterTimer, timer);
}

TEST_F(ParticleSystemTest, ALoadedEmitterCountsItsLiveSlotsWhateverTheFileSays) {
    const Entity entity = MakeEmitter({.Lifetime = 0.05f, .EmitterRate = 1000.0f}, 4);
    // Slots 1 and 3 leave a gap at the front, so the recount has to look through all slots and not
    // stop at the first free one.
    Emitter(entity).Particles[1].Active = true;
    Emitter(entity).Particles[1].Lifetime = 0.05f;
    Emitter(entity).Particles[3].Active = true;
    Emitter(entity).Particles[3].Lifetime = 0.05f;
    Emitter(entity).NumberOfActive = 0;
    RecountLoadedParticles(Ecs(), entity);
    EXPECT_EQ(Emitter(entity).NumberOfActive, 2u);
    // A lifetime of 0.05 s is three frames, so both die within five, and the high rate keeps new
    // ones from spawning meanwhile.
    Frames(5);
    EXPECT_EQ(Emitter(entity).NumberOfActive, 0u);
    Emitter(entity).EmitterTimer = 1e9f;
    Frame();
    EXPECT_EQ(Emitter(entity).NumberOfActive, 1u) << "the emitter still spawns";
}

TEST_F(ParticleSystemTest, TheStoppedEditorOutlinesTheBoxAndSpawnsNothing) {
    const Entity entity = MakeEmitter({.BoxSpawn = true, .BoxWidth = 40.0f, .BoxHeight = 20.0f});
    GetEngine().world.playing = false;
    Frame();
    EXPECT_EQ(Emitter(entity).NumberOfActive, 0u);
    const auto& lines = GetEngine().renderer.Lines().Vertices();
    // Four edges of two points each. Around (100, 200) the box reaches 20 to either side and 10 up
    // and down, so the first point is (80, 190) and the end of the second edge is the opposite
    // corner, (120, 210).
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(glm::vec2(lines[0]), glm::vec2(80, 190));
    EXPECT_EQ(glm::vec2(lines[3]), glm::vec2(120, 210));

    // Drops the outline just drawn, so the last check sees only lines from the paused frames.
    GetEngine().renderer.EndFrame(false);
    GetEngine().world.playing = true;
    GetEngine().world.paused = true;
    Frames(4);
    EXPECT_EQ(Emitter(entity).NumberOfActive, 0u) << "the editor's pause stops everything";
    EXPECT_TRUE(GetEngine().renderer.Lines().Vertices().empty());
}

}  // namespace
}  // namespace kelvane::test
