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

void EcsCore::DestroyEntity(Entity entity) {
    entityManager_->DestroyEntity(entity);
    systemManager_->EntityDestroyed(entity);
    componentManager_->EntityDestroyed(entity);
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

void EcsCore::ChangeSignature(Entity entity, Signature signature) {
    entityManager_->SetSignature(entity, signature);
    systemManager_->EntitySignatureChanged(entity, signature);
}

}  // namespace kelvane
