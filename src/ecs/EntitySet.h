#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

// The entities a system works on, walked in ascending id order like a
// std::set<Entity>. A bitset over every id says who is a member; a sorted
// array of the members makes a walk a plain run over memory. Joining past the
// last member and leaving as the last member keep the array in place; any
// other change only marks it stale, and the next walk re-sorts it from the
// bitset once, so add-remove churn between walks costs a bit flip each.
// A walk may erase entities (the current one or any other) or insert them:
// after such a change the iterator reads the bitset on every step, so erased
// ids not yet reached are skipped and inserted ids beyond it are visited.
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
            if (changes_ == set_->changes_) {
                current_ = *++at_;
            } else {
                current_ = set_->FirstFrom(current_ + 1);
            }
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
        Iterator(const EntitySet* set, const Entity* at)
            : set_(set), at_(at), current_(*at), changes_(set->changes_) {}

        const EntitySet* set_ = nullptr;
        const Entity* at_ = nullptr;
        Entity current_ = MAX_ENTITIES;
        // The set's change count when the walk began; once they differ the
        // sorted array may have moved under the walk.
        std::uint64_t changes_ = 0;
    };

    EntitySet();

    // Both return whether the set changed, as std::set's insert and erase do.
    bool Insert(Entity entity);
    bool Erase(Entity entity);
    bool Contains(Entity entity) const {
        return entity < MAX_ENTITIES && (words_[entity / kWordBits] & BitOf(entity)) != 0;
    }

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    void Clear();

    Iterator begin() const;
    Iterator end() const { return {}; }

private:
    static constexpr std::size_t kWordBits = 64;
    static constexpr std::size_t kWordCount = (MAX_ENTITIES + kWordBits - 1) / kWordBits;

    static std::uint64_t BitOf(Entity entity) { return std::uint64_t{1} << (entity % kWordBits); }

    // The smallest member >= first, or MAX_ENTITIES when there is none.
    // Pure: it only reads the set, so a walk whose body changes nothing the
    // compiler cannot see keeps its look-ups out of the loop even with this
    // call on the loop's slow path.
    [[gnu::pure]] Entity FirstFrom(Entity first) const;
    void MarkStale();
    void Resort() const;

    std::array<std::uint64_t, kWordCount> words_{};
    std::size_t size_ = 0;
    // Every member in ascending order, unless stale_, then MAX_ENTITIES, so
    // that a walk stops on the value it reads without checking the size.
    mutable std::vector<Entity> sorted_;
    mutable bool stale_ = false;
    // Counts the changes that may move members within sorted_ or take away
    // the one a walk stands on.
    mutable std::uint64_t changes_ = 0;
};

}  // namespace kelvane
