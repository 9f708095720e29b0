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

bool EcsCore::HasAnyComponent(Entity entity, Signature mask) const {
    return entity < MAX_ENTITIES && !(entityManager_->GetSignature(entity) & mask).None();
}

void EcsCore::ChangeSignature(Entity entity, Signature signature) {
    entityManager_->SetSignature(entity, signature);
    systemManager_->EntitySignatureChanged(entity, signature);
}

}  // namespace kelvane
