#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Assert.h"
#include "ecs/Entity.h"
#include "ecs/System.h"

namespace kelvane {

// Owns the systems, in registration order, and keeps each one's entity set in
// step with entity signatures.
class SystemManager {
public:
    template <typename T>
    std::shared_ptr<T> RegisterSystem(Signature signature, auto&&... arguments) {
        const std::type_index key(typeid(T));
        KELVANE_ASSERT(!positions_.contains(key),
                       "Line 25 in SystemManager, Registering system more than once.");
        auto system = std::make_shared<T>(std::forward<decltype(arguments)>(arguments)...);
        positions_.emplace(key, systems_.size());
        systems_.push_back({system, signature});
        Index(systems_.back());
        return system;
    }

    template <typename T>
    std::shared_ptr<T> GetSystem() const {
        const auto found = positions_.find(std::type_index(typeid(T)));
        KELVANE_ASSERT(found != positions_.end(),
                       "Line 38 in SystemManager, Getting invalid system.");
        return std::static_pointer_cast<T>(systems_[found->second].system);
    }

    void EntityDestroyed(Entity entity);
    // Puts the entity in every system whose signature its signature covers,
    // and takes it out of every other.
    void EntitySignatureChanged(Entity entity, Signature signature);

    // The same results, visiting only the systems that can be concerned: those
    // requiring the component that changed or one the entity had, and those
    // requiring nothing.
    void ComponentAdded(Entity entity, ComponentType type, Signature signature);
    void ComponentRemoved(Entity entity, ComponentType type);
    void EntityDestroyed(Entity entity, Signature signature);
    // Empties every system's entity set.
    void ClearAllEntities();

private:
    struct Registered {
        std::shared_ptr<System> system;
        Signature signature;
    };

    // Owned through systems_; kept apart so that an update reads no
    // reference counts.
    struct Member {
        EntitySet* entities;
        Signature signature;
    };

    void Index(const Registered& registered);
    static bool Covers(Signature signature, Signature required) {
        return (signature & required) == required;
    }

    std::vector<Registered> systems_;
    // The systems whose signature holds each component type.
    std::array<std::vector<Member>, MAX_COMPONENTS> requiring_;
    // Systems with an empty signature: every signature covers theirs.
    std::vector<Member> requiringNothing_;
    std::unordered_map<std::type_index, std::size_t> positions_;
};

}  // namespace kelvane
