#pragma once

#include <cstddef>

namespace kelvane {

// Types that may ever ask for a slot; tables keyed by slot are this long.
inline constexpr std::size_t kMaxTypeSlots = 256;

namespace detail {
std::size_t NextTypeSlot();

// Set once while the program starts, so reading it needs no guard: a
// function-local static would check its guard on every component look-up.
template <typename T>
inline const std::size_t kTypeSlot = NextTypeSlot();
}  // namespace detail

// A small number of its own for each type, below kMaxTypeSlots and fixed for
// the whole run. Tables keyed by type index an array with it: looking a type
// up through std::type_index hashes its mangled name on every call, which
// dominated a system pass that fetches two components per entity.
template <typename T>
std::size_t TypeSlot() {
    return detail::kTypeSlot<T>;
}

}  // namespace kelvane
