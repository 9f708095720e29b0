#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace kelvane {

// A list of types known at compile time, so that every table built over the
// component records can be derived from one list and checked against it.
template <typename... Types>
struct TypeList {
    static constexpr std::size_t kCount = sizeof...(Types);

    template <typename T>
    static constexpr std::size_t Occurrences() {
        return (std::size_t{std::is_same_v<T, Types>} + ... + 0);
    }

    template <typename T>
    static constexpr bool Contains() {
        return Occurrences<T>() > 0;
    }

    // The position of T's first occurrence, or kCount when it is not there.
    template <typename T>
    static constexpr std::size_t IndexOf() {
        constexpr std::array<bool, kCount> matches{std::is_same_v<T, Types>...};
        for (std::size_t i = 0; i < kCount; ++i) {
            if (matches[i]) {
                return i;
            }
        }
        return kCount;
    }

    // Calls f.template operator()<T>() for each type, in list order.
    template <typename F>
    static constexpr void ForEach(F&& f) {
        (f.template operator()<Types>(), ...);
    }
};

// The types of both lists, the first's before the second's; for decltype.
template <typename... As, typename... Bs>
constexpr TypeList<As..., Bs...> operator+(TypeList<As...>, TypeList<Bs...>) {
    return {};
}

namespace detail {
template <template <typename...> typename Target, typename List>
struct Rebound;

template <template <typename...> typename Target, typename... Types>
struct Rebound<Target, TypeList<Types...>> {
    using Type = Target<Types...>;
};
}  // namespace detail

// Target<Types...> for the list's types, e.g. Rebind<std::tuple, List>.
template <template <typename...> typename Target, typename List>
using Rebind = typename detail::Rebound<Target, List>::Type;

// Whether the two lists hold the same types, each exactly once, in any order.
template <typename A, typename B>
inline constexpr bool kSameTypes = false;

template <typename... As, typename... Bs>
inline constexpr bool kSameTypes<TypeList<As...>, TypeList<Bs...>> =
    sizeof...(As) == sizeof...(Bs) && ((TypeList<As...>::template Occurrences<Bs>() == 1) && ...) &&
    ((TypeList<Bs...>::template Occurrences<Bs>() == 1) && ...);

}  // namespace kelvane
