#include "ecs/TypeSlot.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace kelvane::detail {

std::size_t NextTypeSlot() {
    static std::atomic<std::size_t> next{0};
    const std::size_t slot = next++;
    // Runs before main, where the logger may not exist yet.
    if (slot >= kMaxTypeSlots) {
        std::fputs("More component types than kMaxTypeSlots\n", stderr);
        std::abort();
    }
    return slot;
}

}  // namespace kelvane::detail
