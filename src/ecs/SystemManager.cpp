/*
 * Entity sets are updated along two routes. One tests every registered system against the full
 * signature; the other follows lists that Index fills at registration, one per component type and
 * one for systems requiring nothing. The narrow route relies on being told of each single change,
 * with the signature after an addition but before a destruction.
 */
#include "ecs/SystemManager.h"

#include <bit>

namespace kelvane {

void SystemManager::EntityDestroyed(Entity entity) {
    for (const Registered& registered : systems_) {
        registered.system->entities.Erase(entity);
    }
}

void SystemManager::EntitySignatureChanged(Entity entity, Signature signature) {
    for (const Registered& registered : systems_) {
        if ((signature & registered.signature) == registered.signature) {
            registered.system->entities.Insert(entity);
        } else {
            registered.system->entities.Erase(entity);
        }
    }
}

void SystemManager::ComponentAdded(Entity entity, ComponentType type, Signature signature) {
    for (const Member& member : requiring_[type]) {
        // Holding this type is not enough: a system requiring types 0 and 2 takes the entity only
        // once both bits are set.
        if (Covers(signature, member.signature)) {
            member.entities->Insert(entity);
        }
    }
    for (const Member& member : requiringNothing_) {
        member.entities->Insert(entity);
    }
}

void SystemManager::ComponentRemoved(Entity entity, ComponentType type) {
    // No cover test is needed, since each system listed here has just lost a component it
    // requires.
    for (const Member& member : requiring_[type]) {
        member.entities->Erase(entity);
    }
    for (const Member& member : requiringNothing_) {
        member.entities->Insert(entity);
    }
}

void SystemManager::EntityDestroyed(Entity entity, Signature signature) {
    // Visits the set bits from lowest to highest. A system requiring two of the types is met
    // twice, and its second Erase finds nothing to do.
    for (std::uint32_t bits = signature.Bits(); bits != 0; bits &= bits - 1) {
        for (const Member& member : requiring_[std::countr_zero(bits)]) {
            member.entities->Erase(entity);
        }
    }
    for (const Member& member : requiringNothing_) {
        member.entities->Erase(entity);
    }
}

void SystemManager::Index(const Registered& registered) {
    // The pointer leads into the system object itself, which stays put when systems_ grows and
    // moves its entries.
    const Member member{&registered.system->entities, registered.signature};
    if (registered.signature.None()) {
        requiringNothing_.push_back(member);
    }
    for (std::uint32_t bits = registered.signature.Bits(); bits != 0; bits &= bits - 1) {
        requiring_[std::countr_zero(bits)].push_back(member);
    }
}

void SystemManager::ClearAllEntities() {
    for (const Registered& registered : systems_) {
        registered.system->entities.Clear();
    }
}

}  // namespace kelvane
