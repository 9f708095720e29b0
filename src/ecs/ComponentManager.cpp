#include "ecs/ComponentManager.h"

namespace kelvane {

void ComponentManager::EntityDestroyed(Entity entity) {
    for (const auto& array : arrays_) {
        array->EntityDestroyed(entity);
    }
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
