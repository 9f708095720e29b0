/*
 * Decides which components may be added to or erased from an entity by name, and carries it out.
 * One table holds, for each component, its names, the conditions for adding it and the functions
 * that test, add and erase it. The table is first built as a tuple that keeps the record types,
 * checked against the full component list at compile time, then flattened into a vector that the
 * lookups by name search. Adding and erasing report their outcome as a message for the user, which
 * is empty when the name is unknown or the entity is dead.
 */
#include "editor/ComponentRules.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <tuple>

#include "ecs/components/Components.h"
#include "world/LoadedBoxes.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kAlreadyThere = "Current entity already has this component!";
constexpr const char* kNeedsRigidBody = "Entity needs RigidBody Component first.";
constexpr const char* kNeedsTransform = "Entity needs Transform Component first.";
constexpr const char* kNotThere =
    "Current entity does not have this component so nothing is removed.";

// An entity without a recorded type counts as None, so a type rule that does not list None rejects
// it.
int TypeOf(const World& world, Entity entity) {
    const auto found = world.entityTypes.find(entity);
    return found == world.entityTypes.end() ? EntityType::None : found->second;
}

// A rule beyond "not present yet": the message when it fails, or none.
using Rule = std::function<std::optional<std::string>(World&, Entity)>;

// The rule keeps only the pointer to the message, which must therefore live as long as the table;
// string literals do.
template <typename Needed>
Rule Needs(const char* message) {
    return [message](World& world, Entity entity) -> std::optional<std::string> {
        if (world.ecs.HasComponent<Needed>(entity)) {
            return std::nullopt;
        }
        return message;
    };
}

// The types are copied into a vector because an initializer list's storage ends with the calling
// expression, while the rule lives on in the table.
Rule OfType(std::initializer_list<int> types, const char* message) {
    const std::vector<int> allowed(types);
    return [allowed, message](World& world, Entity entity) -> std::optional<std::string> {
        if (std::find(allowed.begin(), allowed.end(), TypeOf(world, entity)) != allowed.end()) {
            return std::nullopt;
        }
        return message;
    };
}

struct Entry {
    std::string_view name;
    std::string_view shortName;  // what the erase message calls it
    std::string_view addedName;  // what the add message calls it
    // Tested in order, and the first failure supplies the message: an entity with neither a rigid
    // body nor the Enemy type that asks for AI is told about the rigid body.
    std::vector<Rule> rules;
    std::function<bool(const EcsCore&, Entity)> has;
    std::function<void(World&, Entity)> add;
    std::function<void(EcsCore&, Entity)> erase;
};

// An entry that knows its record type, so that the table's types can be
// checked against the list of every record.
template <typename Record>
struct TypedEntry : Entry {
    using Type = Record;
};

// Hides the record type behind three functions, so that entries of different records fit into one
// vector. The start function runs at each addition, with the entity at hand, and its result is
// stored as the new component. The names are kept as views and must outlive the table.
template <typename Record>
TypedEntry<Record> Make(std::string_view shortName, std::string_view addedName,
                        std::vector<Rule> rules, std::function<Record(World&, Entity)> start) {
    return {{Record::kName, shortName, addedName, std::move(rules),
             [](const EcsCore& ecs, Entity entity) { return ecs.HasComponent<Record>(entity); },
             [start](World& world, Entity entity) {
                 world.ecs.AddComponent(entity, start(world, entity));
             },
             [](EcsCore& ecs, Entity entity) { ecs.RemoveComponent<Record>(entity); }}};
}

// For records whose default values are a fit start, whatever entity they go to.
template <typename Record>
TypedEntry<Record> Plain(std::string_view shortName, std::string_view addedName,
                         std::vector<Rule> rules = {}) {
    return Make<Record>(shortName, addedName, std::move(rules),
                        [](World&, Entity) { return Record{}; });
}

// Starts the box at the entity's position, scale and rotation. It reads the transform without a
// check, so the entry must keep its Transform rule, which is tested before this runs.
ColliderComponent ColliderAround(World& world, Entity entity) {
    const auto& transform = world.ecs.GetComponent<TransformComponent>(entity);
    ColliderComponent collider;
    collider.Box.Pivot = transform.Position;
    collider.Box.BBScale = transform.Scale;
    collider.Box.BBRotation = transform.Rotation;
    return collider;
}

// In the order the Inspector's lists show them.
auto MakeEntries() {
    const Rule rigidBody = Needs<RigidBodyComponent>(kNeedsRigidBody);
    const Rule enemy = OfType({EntityType::Enemy}, "Only for Enemy-Type entities.");
    return std::tuple{
        Plain<TransformComponent>("Transform", "Transform"),
        Make<ColliderComponent>("Collider", "Collider",
                                {Needs<TransformComponent>(kNeedsTransform)}, ColliderAround),
        Plain<ScriptComponent>("Script", "Script"),
        Plain<RigidBodyComponent>("RigidBody", "RigidBody"),
        Plain<GridComponent>("Grid", "Grid"),
        Plain<RenderComponent>("Render", "Render"),
        Plain<MovementComponent>("Movement", "Movement", {rigidBody}),
        Plain<AnimationComponent>("Animation", "Animation"),
        Plain<PlayerCombatComponent>(
            "Player Combat", "Player combat",
            {OfType({EntityType::Player}, "Only for Player-Type entities.")}),
        Plain<AIComponent>("AI", "AI", {rigidBody, enemy}),
        Plain<TextureComponent>("Texture", "Texture"),
        Plain<PointLightComponent>("PointLight", "PointLight"),
        Plain<AudioComponent>("Audio", "Audio"),
        Plain<EnemyCombatComponent>("Enemy Combat", "Enemy Combat", {rigidBody, enemy}),
        Plain<InteractableComponent>("Interactable", "Interactable"),
        Plain<ParentChildComponent>("ParentChild", "ParentChild"),
        Make<ParticleEmitterComponent>("ParticleEmitter", "ParticleEmitter", {},
                                       [](World&, Entity) {
                                           ParticleEmitterComponent emitter;
                                           // Sized before the record is stored, so the entity has
                                           // its 1000 particles from the moment of adding.
                                           emitter.Particles.resize(1000);
                                           return emitter;
                                       }),
        Plain<SliderComponent>("Slider", "Slider",
                               {OfType({EntityType::UIObject}, "Only UIObject-Type entities!")}),
        Plain<FontComponent>(
            "Font", "Font",
            {OfType({EntityType::Font, EntityType::GameFont}, "Only Font-Type entities!")}),
    };
}

// Unpacks the tuple type into a plain list of its record types. The assertion below adds the
// entity record and compares the result with ComponentTypes, so a new component without an entry
// in MakeEntries stops the build.
template <typename Entries>
struct RecordsOf;

template <typename... Entries>
struct RecordsOf<std::tuple<Entries...>> {
    using Type = TypeList<typename Entries::Type...>;
};

// The entity record is what makes an entity: it is never added or erased here.
static_assert(kSameTypes<decltype(typename RecordsOf<decltype(MakeEntries())>::Type{} +
                                  TypeList<EntityComponent>{}),
                         ComponentTypes>,
              "every component but the entity record must be offered exactly once");

const std::vector<Entry>& Entries() {
    // Built on the first call and unchanged afterwards, so pointers and views into it stay valid.
    // Storing a TypedEntry as an Entry drops only its Type alias, since it adds no data of its
    // own.
    static const std::vector<Entry> entries = std::apply(
        [](auto&&... typed) { return std::vector<Entry>{std::move(typed)...}; }, MakeEntries());
    return entries;
}

// Matches the record's kName exactly, not the shorter names used in messages. The pointer refers
// into the static table, so callers need not copy the entry.
const Entry* Find(std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// The list is static because the returned span owns nothing. It keeps the order of MakeEntries, so
// moving an entry there moves it here.
std::span<const std::string_view> OfferedComponentNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const Entry& entry : Entries()) {
            list.push_back(entry.name);
        }
        return list;
    }();
    return names;
}

std::string AddComponentByName(World& world, Entity entity, std::string_view name) {
    const Entry* entry = Find(name);
    // Liveness is tested before anything asks about the entity's components.
    if (entry == nullptr || !world.ecs.IsAlive(entity)) {
        return {};
    }
    // Comes before the rules, so a component already present is reported as such even if its
    // conditions no longer hold.
    if (entry->has(world.ecs, entity)) {
        return kAlreadyThere;
    }
    for (const Rule& rule : entry->rules) {
        if (auto failure = rule(world, entity)) {
            return *failure;
        }
    }
    entry->add(world, entity);
    // A new collider needs the setup that loaded ones get. The call receives only the entity, so
    // the component must already be stored.
    if (name == ColliderComponent::kName) {
        SetUpLoadedBoxes(world.ecs, entity);
    }
    return std::string(entry->addedName) + " component added to current entity.";
}

// Dead entities are skipped, and those already animated keep their component untouched. An entity
// listed twice is therefore harmless: the second time it already has one. Nothing is reported.
void AddAnimationToEach(World& world, std::span<const Entity> entities) {
    for (const Entity entity : entities) {
        if (world.ecs.IsAlive(entity) && !world.ecs.HasComponent<AnimationComponent>(entity)) {
            world.ecs.AddComponent(entity, AnimationComponent{});
        }
    }
}

// The rules are not consulted here: they apply at the moment of adding. Erasing a component the
// entity lacks changes nothing and returns a message saying so.
std::string EraseComponentByName(World& world, Entity entity, std::string_view name) {
    const Entry* entry = Find(name);
    if (entry == nullptr || !world.ecs.IsAlive(entity)) {
        return {};
    }
    if (!entry->has(world.ecs, entity)) {
        return kNotThere;
    }
    entry->erase(world.ecs, entity);
    return std::string(entry->shortName) + " component removed from current entity.";
}

}  // namespace kelvane
