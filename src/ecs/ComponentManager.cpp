/*
 * Applies whole-entity and whole-world operations to the component arrays, whose index is the
 * component type.
 */
#include "ecs/ComponentManager.h"

#include <bit>

namespace kelvane {

void ComponentManager::EntityDestroyed(Entity entity) {
    for (const auto& array : arrays_) {
        array->EntityDestroyed(entity);
    }
}

void ComponentManager::EntityDestroyed(Entity entity, Signature signature) {
    // Visits the set bits from lowest to highest, clearing each in turn: bits 1010 reach array 1,
    // then array 3.
    for (std::uint32_t bits = signature.Bits(); bits != 0; bits &= bits - 1) {
        arrays_[std::countr_zero(bits)]->EntityDestroyed(entity);
    }
}

std::array<ComponentType, kMaxTypeSlots> ComponentManager::NoTypes() {
    std::array<ComponentType, kMaxTypeSlots> types;
    // Type 0 is a real component type, so empty slots need a value that no type can have.
    types.fill(kUnregistered);
    return types;
}

void ComponentManager::ClearAll() {
    for (const auto& array : arrays_) {
        array->ClearAll();
    }
}

std::vector<std::unique_ptr<ComponentRecordsCopy>> ComponentManager::CopyAllRecords() const {
    std::vector<std::unique_ptr<ComponentRecordsCopy>> copies;
    copies.reserve(arrays_.size());
    for (const auto& array : arrays_) {
        // Arrays without records are copied too, which keeps each copy at its type's index for the
        // restore.
        copies.push_back(array->CopyRecords());
    }
    return copies;
}

void ComponentManager::RestoreAllRecords(
    const std::vector<std::unique_ptr<ComponentRecordsCopy>>& copies) {
    // Copies come from this manager, so they match its arrays one to one.
    for (std::size_t type = 0; type < arrays_.size() && type < copies.size(); ++type) {
        arrays_[type]->RestoreRecords(*copies[type]);
    }
}

}  // namespace kelvane
