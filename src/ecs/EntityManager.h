#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "ecs/Entity.h"

namespace kelvane {

// Hands out entity ids and keeps each id's signature. Freed ids go to the back
// of the queue, so a destroyed id is handed out again only after every other
// free id; stale references to it stay harmless for as long as possible.
class EntityManager {
public:
    EntityManager();

    Entity CreateEntity();
    // Destroying an id that is not live only clears its signature: queuing it
    // a second time would hand the same id out twice. Returns the signature
    // it had.
    Signature DestroyEntity(Entity entity);

    void SetSignature(Entity entity, Signature signature);
    Signature GetSignature(Entity entity) const;

    bool IsAlive(Entity entity) const;
    std::uint32_t GetLivingEntityCount() const { return livingCount_; }

    void ResetLivingCount() { livingCount_ = 0; }
    // Refills the queue with 0..9999 ascending; every id is free afterwards.
    void ResetFreeQueue();

private:
    void PushFree(Entity entity);
    Entity PopFree();

    // A ring buffer over a fixed array: creating and destroying never allocate.
    std::array<Entity, MAX_ENTITIES> freeIds_{};
    std::size_t freeHead_ = 0;
    std::size_t freeCount_ = 0;

    std::array<Signature, MAX_ENTITIES> signatures_{};
    std::bitset<MAX_ENTITIES> live_;
    std::uint32_t livingCount_ = 0;
};

}  // namespace kelvane
