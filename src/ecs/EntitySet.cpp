#include "ecs/EntitySet.h"

#include <bit>

#include "base/Assert.h"

namespace kelvane {
namespace {

std::uint64_t BitOf(Entity entity) {
    return std::uint64_t{1} << (entity % 64);
}

}  // namespace

bool EntitySet::Insert(Entity entity) {
    KELVANE_ASSERT(entity < MAX_ENTITIES, "Line 15 in EntitySet, Entity out of Range!");
    std::uint64_t& word = words_[entity / kWordBits];
    if ((word & BitOf(entity)) != 0) {
        return false;
    }
    word |= BitOf(entity);
    ++size_;
    return true;
}

bool EntitySet::Erase(Entity entity) {
    if (!Contains(entity)) {
        return false;
    }
    words_[entity / kWordBits] &= ~BitOf(entity);
    --size_;
    return true;
}

bool EntitySet::Contains(Entity entity) const {
    return entity < MAX_ENTITIES && (words_[entity / kWordBits] & BitOf(entity)) != 0;
}

void EntitySet::Clear() {
    words_.fill(0);
    size_ = 0;
}

Entity EntitySet::FirstFrom(Entity first) const {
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
