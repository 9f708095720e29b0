#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ecs/ComponentManager.h"
#include "ecs/Entity.h"
#include "ecs/EntityManager.h"
#include "ecs/SystemManager.h"

namespace kelvane {

// The one entry point to entities, components and systems. Adding or removing
// a component updates the entity's signature and its system memberships in
// the same call.
class EcsCore {
public:
    EcsCore() { Init(); }

    // Starts over with empty managers: no entities, components or systems.
    void Init();

    Entity CreateEntity();
    // Frees the id and drops the entity from every system and array.
    void DestroyEntity(Entity entity);
    // Leaves no entity anywhere; the next created entity is 0 again.
    void DestroyAllEntities();

    // Everything that makes up the entities: live ids, signatures, the order
    // free ids are handed out in, every record at its packed position and
    // the player id. Systems' member sets follow from the signatures.
    struct Snapshot {
        EntityManager entities;
        std::vector<std::unique_ptr<ComponentRecordsCopy>> records;
        Entity player = kNoEntity;
    };

    Snapshot TakeSnapshot() const;
    // Puts back exactly the snapshot's entities; ids created afterwards come
    // in the same order as they would have after the snapshot was taken.
    void RestoreSnapshot(const Snapshot& snapshot);

    // Ids kept across frames must be checked before use: the entity may be gone.
    bool IsAlive(Entity entity) const { return entityManager_->IsAlive(entity); }
    std::uint32_t GetLivingEntityCount() const { return entityManager_->GetLivingEntityCount(); }

    Entity GetPlayer() const { return player_; }
    void SetPlayer(Entity player) { player_ = player; }

    template <typename T>
    void RegisterComponent() {
        componentManager_->RegisterComponent<T>();
    }

    template <typename T>
    void AddComponent(Entity entity, T component) {
        componentManager_->AddComponent<T>(entity, std::move(component));
        const ComponentType type = componentManager_->GetComponentType<T>();
        Signature signature = entityManager_->GetSignature(entity);
        signature.Set(type);
        entityManager_->SetSignature(entity, signature);
        systemManager_->ComponentAdded(entity, type, signature);
    }

    template <typename T>
    void RemoveComponent(Entity entity) {
        componentManager_->RemoveComponent<T>(entity);
        const ComponentType type = componentManager_->GetComponentType<T>();
        Signature signature = entityManager_->GetSignature(entity);
        signature.Clear(type);
        entityManager_->SetSignature(entity, signature);
        systemManager_->ComponentRemoved(entity, type);
    }

    template <typename T>
    T& GetComponent(Entity entity) {
        return componentManager_->GetComponent<T>(entity);
    }

    // For walking every record of one type at once.
    template <typename T>
    ComponentArray<T>& GetComponentArray() {
        return componentManager_->GetComponentArray<T>();
    }

    template <typename T>
    ComponentType GetComponentType() const {
        return componentManager_->GetComponentType<T>();
    }

    template <typename T>
    Signature GetComponentSignature() const {
        return componentManager_->GetComponentSignature<T>();
    }

    // Whether the entity has at least one of the components in the mask. Ids
    // outside the id range (such as kNoEntity) have none.
    bool HasAnyComponent(Entity entity, Signature mask) const;

    template <typename T>
    bool HasComponent(Entity entity) const {
        return HasAnyComponent(entity, GetComponentSignature<T>());
    }

    template <typename T>
    std::shared_ptr<T> RegisterSystem(Signature signature, auto&&... arguments) {
        return systemManager_->RegisterSystem<T>(signature,
                                                 std::forward<decltype(arguments)>(arguments)...);
    }

    template <typename T>
    std::shared_ptr<T> GetSystem() const {
        return systemManager_->GetSystem<T>();
    }

    const std::vector<std::string_view>& GetComponentNames() const {
        return componentManager_->GetComponentNames();
    }

private:
    std::unique_ptr<SystemManager> systemManager_;
    std::unique_ptr<EntityManager> entityManager_;
    std::unique_ptr<ComponentManager> componentManager_;
    Entity player_ = 0;
};

}  // namespace kelvane
