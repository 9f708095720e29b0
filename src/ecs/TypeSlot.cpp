#include "ecs/TypeSlot.h"

#include <atomic>

namespace kelvane::detail {

std::size_t NextTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace kelvane::detail
