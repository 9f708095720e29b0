#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "ecs/Entity.h"

namespace kelvane {

// The entities a system works on: a fixed bitset over every id, walked in
// ascending id order like a std::set<Entity>, with nothing allocated per entity.
// A walk may erase entities (the current one or any other): the iterator reads
// the live bits on every step, so erased ids not yet reached are skipped.
class EntitySet {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entity;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entity*;
        using reference = Entity;

        Iterator() = default;

        Entity operator*() const { return current_; }
        Iterator& operator++() {
            current_ = set_->FirstFrom(current_ + 1);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.current_ == b.current_;
        }

    private:
        friend class EntitySet;
        Iterator(const EntitySet* set, Entity current) : set_(set), current_(current) {}

        const EntitySet* set_ = nullptr;
        Entity current_ = MAX_ENTITIES;
    };

    // Both return whether the set changed, as std::set's insert and erase do.
    bool Insert(Entity entity);
    bool Erase(Entity entity);
    bool Contains(Entity entity) const;

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    void Clear();

    Iterator begin() const { return {this, FirstFrom(0)}; }
    Iterator end() const { return {this, MAX_ENTITIES}; }

private:
    // The smallest member >= first, or MAX_ENTITIES when there is none.
    Entity FirstFrom(Entity first) const;

    static constexpr std::size_t kWordBits = 64;
    static constexpr std::size_t kWordCount = (MAX_ENTITIES + kWordBits - 1) / kWordBits;

    std::array<std::uint64_t, kWordCount> words_{};
    std::size_t size_ = 0;
};

}  // namespace kelvane
