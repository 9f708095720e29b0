/*
 * Membership is decided in the bitset, and a stale sorted array is rebuilt from it when a walk
 * begins. Running iterators watch changes_: while it stands still they step through the array, and
 * once it moves they ask FirstFrom for the next member.
 */
#include "ecs/EntitySet.h"

#include <bit>

#include "base/Assert.h"

namespace kelvane {

EntitySet::EntitySet() {
    // Reserved whole so that appending never moves the array under a walk.
    sorted_.reserve(MAX_ENTITIES + 1);
    sorted_.push_back(MAX_ENTITIES);
}

bool EntitySet::Insert(Entity entity) {
    KELVANE_ASSERT(entity < MAX_ENTITIES, "Line 15 in EntitySet, Entity out of Range!");
    std::uint64_t& word = words_[entity / kWordBits];
    if ((word & BitOf(entity)) != 0) {
        return false;
    }
    word |= BitOf(entity);
    ++size_;
    // The last slot holds MAX_ENTITIES, so end()[-2] is the greatest member and size 1 means none.
    // With 3 and 7 stored, 9 replaces the end mark and a walk standing on 7 reads it next, while 5
    // forces a re-sort.
    if (!stale_ && (sorted_.size() == 1 || entity > sorted_.end()[-2])) {
        sorted_.back() = entity;
        sorted_.push_back(MAX_ENTITIES);
    } else {
        MarkStale();
    }
    return true;
}

bool EntitySet::Erase(Entity entity) {
    if (!Contains(entity)) {
        return false;
    }
    words_[entity / kWordBits] &= ~BitOf(entity);
    --size_;
    if (!stale_ && sorted_.end()[-2] == entity) {
        // A walk standing on it must not take a later append for its next.
        sorted_.pop_back();
        sorted_.back() = MAX_ENTITIES;
        ++changes_;
    } else {
        MarkStale();
    }
    return true;
}

void EntitySet::Clear() {
    words_.fill(0);
    size_ = 0;
    sorted_.assign(1, MAX_ENTITIES);
    stale_ = false;
    ++changes_;
}

EntitySet::Iterator EntitySet::begin() const {
    // Resort moves changes_, so it must run before the iterator copies the count.
    if (stale_) {
        Resort();
    }
    return {this, sorted_.data()};
}

void EntitySet::MarkStale() {
    stale_ = true;
    ++changes_;
}

void EntitySet::Resort() const {
    sorted_.clear();
    for (std::size_t index = 0; index < kWordCount; ++index) {
        for (std::uint64_t word = words_[index]; word != 0; word &= word - 1) {
            sorted_.push_back(static_cast<Entity>(index * kWordBits + std::countr_zero(word)));
        }
    }
    sorted_.push_back(MAX_ENTITIES);
    stale_ = false;
    ++changes_;
}

Entity EntitySet::FirstFrom(Entity first) const {
    // For 70 this is word 1, with its low 6 bits masked off below. 10000 still lands in word 156,
    // where no bit from 16 up is ever set, so the search ends in MAX_ENTITIES.
    std::size_t index = first / kWordBits;
    if (index >= kWordCount) {
        return MAX_ENTITIES;
    }
    // Bits below `first` in its word are masked off; later words count whole.
    std::uint64_t word = words_[index] & (~std::uint64_t{0} << (first % kWordBits));
    while (word == 0) {
        if (++index == kWordCount) {
            return MAX_ENTITIES;
        }
        word = words_[index];
    }
    return static_cast<Entity>(index * kWordBits + std::countr_zero(word));
}

}  // namespace kelvane
