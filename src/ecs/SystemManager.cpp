#include "ecs/SystemManager.h"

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

void SystemManager::ClearAllEntities() {
    for (const Registered& registered : systems_) {
        registered.system->entities.Clear();
    }
}

}  // namespace kelvane
