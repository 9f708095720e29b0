#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Assert.h"
#include "ecs/ComponentArray.h"
#include "ecs/Entity.h"
#include "ecs/IComponentArray.h"
#include "ecs/TypeSlot.h"

namespace kelvane {

// Owns one ComponentArray per registered component type and gives each type
// its signature bit, in registration order. Every record type carries a
// readable kName, since typeid names are mangled.
class ComponentManager {
public:
    template <typename T>
    void RegisterComponent() {
        KELVANE_ASSERT(FindType<T>() == kUnregistered,
                       "Line 37 in ComponentManager, Registering component type more than once.");
        KELVANE_ASSERT(arrays_.size() < MAX_COMPONENTS,
                       "Line 39 in ComponentManager, Too many component types.");
        const std::size_t slot = TypeSlot<T>();
        typeOfSlot_[slot] = static_cast<ComponentType>(arrays_.size());
        arrays_.push_back(std::make_unique<ComponentArray<T>>());
        arrayOfSlot_[slot] = arrays_.back().get();
        names_.push_back(T::kName);
    }

    template <typename T>
    ComponentType GetComponentType() const {
        const ComponentType type = FindType<T>();
        KELVANE_ASSERT(type != kUnregistered, "Line 51 in ComponentManager, No such component");
        return type;
    }

    // The signature with only T's bit set.
    template <typename T>
    Signature GetComponentSignature() const {
        const ComponentType type = FindType<T>();
        KELVANE_ASSERT(type != kUnregistered, "Line 80 in ComponentManager, No such component");
        Signature signature;
        signature.Set(type);
        return signature;
    }

    template <typename T>
    ComponentArray<T>& GetComponentArray() {
        IComponentArray* array = arrayOfSlot_[TypeSlot<T>()];
        KELVANE_ASSERT(array != nullptr, "Line 23 in ComponentManager, No such component");
        return static_cast<ComponentArray<T>&>(*array);
    }

    template <typename T>
    void AddComponent(Entity entity, T component) {
        GetComponentArray<T>().InsertData(entity, std::move(component));
    }

    template <typename T>
    void RemoveComponent(Entity entity) {
        GetComponentArray<T>().RemoveData(entity);
    }

    template <typename T>
    T& GetComponent(Entity entity) {
        return GetComponentArray<T>().GetData(entity);
    }

    // Drops the entity's record from every array that has one.
    void EntityDestroyed(Entity entity);
    // The same, visiting only the arrays of the entity's signature.
    void EntityDestroyed(Entity entity, Signature signature);
    // Empties every array.
    void ClearAll();

    // One copy per array, in component type order.
    std::vector<std::unique_ptr<ComponentRecordsCopy>> CopyAllRecords() const;
    void RestoreAllRecords(const std::vector<std::unique_ptr<ComponentRecordsCopy>>& copies);

    // Record names indexed by component type, i.e. in registration order.
    const std::vector<std::string_view>& GetComponentNames() const { return names_; }

private:
    static constexpr ComponentType kUnregistered = MAX_COMPONENTS;

    template <typename T>
    ComponentType FindType() const {
        return typeOfSlot_[TypeSlot<T>()];
    }

    static std::array<ComponentType, kMaxTypeSlots> NoTypes();

    // Component type of each TypeSlot, kUnregistered for other types.
    std::array<ComponentType, kMaxTypeSlots> typeOfSlot_ = NoTypes();
    // The array of each TypeSlot, null for other types: a look-up is one load.
    std::array<IComponentArray*, kMaxTypeSlots> arrayOfSlot_{};
    // Indexed by component type.
    std::vector<std::unique_ptr<IComponentArray>> arrays_;
    std::vector<std::string_view> names_;
};

}  // namespace kelvane
