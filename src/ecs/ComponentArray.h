#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/Assert.h"
#include "ecs/IComponentArray.h"

namespace kelvane {

// Packed records of one component type: the first Size() records each have an
// owner, with no holes, so a walk over them touches only real data.
// Ids are below MAX_ENTITIES, so both directions of the entity/position
// mapping are flat arrays rather than hash maps.
template <typename T>
class ComponentArray final : public IComponentArray {
public:
    // Room for every record is allocated up front, so adding never moves the
    // records and a reference to one stays good. Only the first Size() slots
    // hold records: making an array, and so a world (a scene change's staging
    // world among them), constructs none.
    ComponentArray() : records_(Storage().allocate(MAX_ENTITIES)) {
        positionOf_.fill(kNoPosition);
        entityAt_.fill(kNoEntity);
    }
    ~ComponentArray() override {
        std::destroy_n(records_, size_);
        Storage().deallocate(records_, MAX_ENTITIES);
    }
    ComponentArray(const ComponentArray&) = delete;
    ComponentArray& operator=(const ComponentArray&) = delete;

    void InsertData(Entity entity, T component) {
        KELVANE_ASSERT(entity < MAX_ENTITIES, "Line 31 in ComponentArray, Entity out of Range!");
        KELVANE_ASSERT(!HasData(entity),
                       "Line 34 in ComponentArray, Component added to same entity more than once.");
        positionOf_[entity] = static_cast<std::uint32_t>(size_);
        entityAt_[size_] = entity;
        std::construct_at(records_ + size_, std::move(component));
        ++size_;
    }

    // Moves the last record into the hole and ends the last slot's record.
    void RemoveData(Entity entity) {
        KELVANE_ASSERT(HasData(entity),
                       "Line 46 in ComponentArray, Removing non-existent component.");
        const std::uint32_t hole = positionOf_[entity];
        const std::size_t last = size_ - 1;
        const Entity lastEntity = entityAt_[last];
        if (hole != last) {
            records_[hole] = std::move(records_[last]);
        }
        std::destroy_at(records_ + last);
        entityAt_[hole] = lastEntity;
        positionOf_[lastEntity] = hole;
        positionOf_[entity] = kNoPosition;
        entityAt_[last] = kNoEntity;
        --size_;
    }

    // Ids past kNoEntity are checked only in debug builds: a look-up is one
    // load of the position and one of the record.
    T& GetData(Entity entity) {
        assert(entity <= kNoEntity);
        KELVANE_ASSERT(positionOf_[entity] != kNoPosition,
                       "Line 68 in ComponentArray, Retrieving non-existent component.");
        return records_[positionOf_[entity]];
    }

    bool HasData(Entity entity) const {
        return entity < MAX_ENTITIES && positionOf_[entity] != kNoPosition;
    }

    std::size_t Size() const { return size_; }

    // Position of the entity's record in Records(), or kNoPosition.
    std::uint32_t PositionOf(Entity entity) const {
        return entity < MAX_ENTITIES ? positionOf_[entity] : kNoPosition;
    }

    // The packed records and, at the same positions, their owners.
    std::span<T> Records() { return {records_, size_}; }
    std::span<const T> Records() const { return {records_, size_}; }
    std::span<const Entity> Entities() const { return {entityAt_.data(), size_}; }

    void EntityDestroyed(Entity entity) override {
        if (HasData(entity)) {
            RemoveData(entity);
        }
    }

    void ClearAll() override {
        for (std::size_t position = 0; position < size_; ++position) {
            positionOf_[entityAt_[position]] = kNoPosition;
            entityAt_[position] = kNoEntity;
        }
        std::destroy_n(records_, size_);
        size_ = 0;
    }

    std::unique_ptr<ComponentRecordsCopy> CopyRecords() const override {
        auto copy = std::make_unique<PackedCopy>();
        copy->owners.assign(entityAt_.begin(), entityAt_.begin() + size_);
        copy->records.assign(records_, records_ + size_);
        return copy;
    }

    void RestoreRecords(const ComponentRecordsCopy& copy) override {
        const auto& packed = static_cast<const PackedCopy&>(copy);
        ClearAll();
        for (std::size_t position = 0; position < packed.owners.size(); ++position) {
            InsertData(packed.owners[position], packed.records[position]);
        }
    }

    static constexpr std::uint32_t kNoPosition = UINT32_MAX;

private:
    struct PackedCopy final : ComponentRecordsCopy {
        std::vector<Entity> owners;
        std::vector<T> records;
    };

    static std::allocator<T> Storage() { return {}; }

    T* records_;
    // Reaches kNoEntity, which never has a record, so the id that stands
    // for "no entity" is caught without a range check.
    std::array<std::uint32_t, kNoEntity + 1> positionOf_;
    std::array<Entity, MAX_ENTITIES> entityAt_;
    std::size_t size_ = 0;
};

}  // namespace kelvane
