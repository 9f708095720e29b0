#pragma once

#include <cstddef>

namespace kelvane {

namespace detail {
std::size_t NextTypeSlot();
}  // namespace detail

// A small number of its own for each type, fixed for the whole run. Tables
// keyed by type index a vector with it: looking a type up through
// std::type_index hashes its mangled name on every call, which dominated a
// system pass that fetches two components per entity.
template <typename T>
std::size_t TypeSlot() {
    static const std::size_t slot = detail::NextTypeSlot();
    return slot;
}

}  // namespace kelvane
