/*
 * Entity ids circulate through a fixed ring: creation pops the one at the head, destruction pushes
 * it behind the last free one. A live bit per id guards that push, while signatures are stored by
 * id whether or not it is live.
 */
#include "ecs/EntityManager.h"

#include "base/Assert.h"

namespace kelvane {

EntityManager::EntityManager() {
    ResetFreeQueue();
}

Entity EntityManager::CreateEntity() {
    KELVANE_ASSERT(freeCount_ > 0, "Line 24 in EntityManager, No free entity id!");
    const Entity entity = PopFree();
    live_.set(entity);
    ++livingCount_;
    return entity;
}

Signature EntityManager::DestroyEntity(Entity entity) {
    KELVANE_ASSERT(entity < MAX_ENTITIES, "Line 31 in EntityManager, Entity out of Range!");
    const Signature had = signatures_[entity];
    signatures_[entity].Reset();
    if (!live_.test(entity)) {
        return had;
    }
    live_.reset(entity);
    PushFree(entity);
    --livingCount_;
    return had;
}

void EntityManager::SetSignature(Entity entity, Signature signature) {
    KELVANE_ASSERT(entity < MAX_ENTITIES, "Line 39 in EntityManager, Entity out of Range!");
    signatures_[entity] = signature;
}

Signature EntityManager::GetSignature(Entity entity) const {
    KELVANE_ASSERT(entity < MAX_ENTITIES, "Line 45 in EntityManager, Entity out of Range!");
    return signatures_[entity];
}

bool EntityManager::IsAlive(Entity entity) const {
    return entity < MAX_ENTITIES && live_.test(entity);
}

// Leaves signatures_ and livingCount_ as they were; EcsCore::DestroyAllEntities clears those
// through separate calls.
void EntityManager::ResetFreeQueue() {
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        freeIds_[entity] = entity;
    }
    freeHead_ = 0;
    freeCount_ = MAX_ENTITIES;
    live_.reset();
}

void EntityManager::PushFree(Entity entity) {
    // The slot after the last free id, wrapped: with freeHead_ 9998 and freeCount_ 5 it is 10003 %
    // 10000 = 3. Only an id that was live comes here, so freeCount_ stays within MAX_ENTITIES.
    freeIds_[(freeHead_ + freeCount_) % MAX_ENTITIES] = entity;
    ++freeCount_;
}

Entity EntityManager::PopFree() {
    const Entity entity = freeIds_[freeHead_];
    freeHead_ = (freeHead_ + 1) % MAX_ENTITIES;
    --freeCount_;
    return entity;
}

}  // namespace kelvane
