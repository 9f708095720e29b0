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

}  // namespace kelvane
