#pragma once

#include <charconv>
#include <type_traits>

// libc++ before version 20 reads no floating point with from_chars;
// fast_float's does, to the same rounding as libstdc++'s, which uses it.
#if !defined(__cpp_lib_to_chars)
#include <fast_float/fast_float.h>
#endif

namespace kelvane {

// std::from_chars, for integers and floating point alike on every standard
// library the program is built with.
template <typename Number>
std::from_chars_result ReadNumber(const char* first, const char* last, Number& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<Number>) {
        const auto [stop, error] = fast_float::from_chars(first, last, value);
        return {stop, error};
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

}  // namespace kelvane
