#include "ecs/EcsCore.h"

namespace kelvane {

void EcsCore::Init() {
    systemManager_ = std::make_unique<SystemManager>();
    entityManager_ = std::make_unique<EntityManager>();
    componentManager_ = std::make_unique<ComponentManager>();
}

Entity EcsCore::CreateEntity() {
    return entityManager_->CreateEntity();
}

// The signature names every array holding a record of the entity and every
// system listing it, so nothing else is visited.
void EcsCore::DestroyEntity(Entity entity) {
    const Signature signature = entityManager_->DestroyEntity(entity);
    systemManager_->EntityDestroyed(entity, signature);
    componentManager_->EntityDestroyed(entity, signature);
}

// Destroying id by id through every system and array would cost
// ids x (systems + arrays) calls; emptying each set and array once leaves the
// same state.
void EcsCore::DestroyAllEntities() {
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        entityManager_->DestroyEntity(entity);
    }
    entityManager_->ResetLivingCount();
    entityManager_->ResetFreeQueue();
    systemManager_->ClearAllEntities();
    componentManager_->ClearAll();
}

EcsCore::Snapshot EcsCore::TakeSnapshot() const {
    return Snapshot{*entityManager_, componentManager_->CopyAllRecords(), player_};
}

void EcsCore::RestoreSnapshot(const Snapshot& snapshot) {
    *entityManager_ = snapshot.entities;
    componentManager_->RestoreAllRecords(snapshot.records);
    systemManager_->ClearAllEntities();
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        if (entityManager_->IsAlive(entity)) {
            systemManager_->EntitySignatureChanged(entity, entityManager_->GetSignature(entity));
        }
    }
    player_ = snapshot.player;
}

bool EcsCore::HasAnyComponent(Entity entity, Signature mask) const {
    return entity < MAX_ENTITIES && !(entityManager_->GetSignature(entity) & mask).None();
}

}  // namespace kelvane
