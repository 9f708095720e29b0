/*
 * Pins down the values that other code reads from the component and enum definitions: the
 * registration order, the default field values, and the texts that the enums turn into and back. A
 * component's type index is its place in the registration order, and the name functions answer
 * unknown input with a fallback instead of failing.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "ecs/EcsCore.h"
#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"

namespace kelvane {
namespace {

// Scene files and systems depend on these indices.
TEST(EcsComponents, RegisterAllComponentsFixesTheOrder) {
    EcsCore ecs;
    RegisterAllComponents(ecs);
    const std::vector<std::string_view> expected = {
        "TransformComponent",    "ColliderComponent",
        "RigidBodyComponent",    "EntityComponent",
        "RenderComponent",       "MovementComponent",
        "AnimationComponent",    "PlayerCombatComponent",
        "AIComponent",           "TextureComponent",
        "AudioComponent",        "EnemyCombatComponent",
        "InteractableComponent", "ParentChildComponent",
        "ScriptComponent",       "ParticleEmitterComponent",
        "GridComponent",         "SliderComponent",
        "FontComponent",         "PointLightComponent",
    };
    // The whole list is compared, so a component added, removed or moved shows up here. Indices
    // count from 0, which puts ParentChildComponent, the fourteenth name, at 13.
    EXPECT_EQ(ecs.GetComponentNames(), expected);
    EXPECT_EQ(ecs.GetComponentType<TransformComponent>(), 0);
    EXPECT_EQ(ecs.GetComponentType<ParentChildComponent>(), 13);
    EXPECT_EQ(ecs.GetComponentType<PointLightComponent>(), 19);
}

TEST(EcsComponents, DefaultsThatOtherCodeReliesOn) {
    EXPECT_EQ(TransformComponent{}.Scale, glm::vec2(64.0f, 64.0f));
    EXPECT_EQ(EntityComponent{}.PreviousState, EntityState::MoveDown);
    EXPECT_EQ(EntityComponent{}.CurrentState, EntityState::Idle);
    // kNoEntity marks a reference that points at nothing, so a new component does not claim a
    // parent.
    EXPECT_EQ(ParentChildComponent{}.Parent, kNoEntity);
    EXPECT_TRUE(ParticleEmitterComponent{}.Decelerate);
    EXPECT_FALSE(ParticleEmitterComponent{}.Active);
    EXPECT_EQ(PlayerCombatComponent{}.ExplosiveArrow, kNoEntity);
    EXPECT_EQ(PlayerCombatComponent{}.Sequences[2].BowShotCount, 3);
}

// A defaulted == silently turns deleted when a member type lacks one; scene
// round trips compare whole records.
template <typename... Records>
struct AllComparable : std::bool_constant<(std::equality_comparable<Records> && ...)> {};
// Rebind hands the list of component types to the template as its arguments, so a type without ==
// stops the build here.
static_assert(Rebind<AllComparable, ComponentTypes>::value);

TEST(EcsEnums, EntityStateNamesRoundTrip) {
    // None is inside this loop because its name reads back as None. The type loop in the next test
    // leaves its own None out, since that one is named NULL.
    for (int state = EntityState::Idle; state <= EntityState::None; ++state) {
        EXPECT_EQ(EntityStateFromName(EntityStateName(state)), state);
    }
    struct Case {
        int state;
        std::string_view name;
    };
    for (const Case& c :
         {Case{9, "MoveDown"}, Case{18, "Death"}, Case{-1, "None"}, Case{22, "None"}}) {
        EXPECT_EQ(EntityStateName(c.state), c.name) << c.state;
    }
    EXPECT_EQ(EntityStateFromName("Sleeping"), EntityState::None);
}

TEST(EcsEnums, EntityTypeNamesRoundTrip) {
    for (int type = EntityType::Player; type < EntityType::None; ++type) {
        EXPECT_EQ(EntityTypeFromName(EntityTypeName(type)), type);
    }
    EXPECT_EQ(EntityTypeName(EntityType::GameFont), "GameFont");
    EXPECT_EQ(EntityTypeFromName("Dragon"), EntityType::None);
    EXPECT_EQ(EntityTypeFromName(""), EntityType::None);
    // The name of None also serves for a number such as -1 that matches no type.
    EXPECT_EQ(EntityTypeName(EntityType::None), "NULL");
    EXPECT_EQ(EntityTypeName(-1), "NULL");
}

TEST(EcsEnums, KindNamesForFileNames) {
    EXPECT_EQ(WeaponName(WeaponKind::Staff), "Staff");
    EXPECT_EQ(EnemyKindName(EnemyKind::Ranged), "EnemyRanged");
    // Other has no name of its own, and the empty text lets a caller tell it apart from the named
    // kinds.
    EXPECT_EQ(EnemyKindName(EnemyKind::Other), "");
    EXPECT_EQ(InteractableKindName(InteractableKind::HealthPotion), "InteractableHealthPotion");
    EXPECT_EQ(BoundingBoxKindName(BoundingBoxKind::Oriented), "OBB");
    EXPECT_EQ(FontKindName(FontKind::Small), "FontSmall");
    EXPECT_EQ(FontKindName(FontKind::Other), "");
}

}  // namespace
}  // namespace kelvane
