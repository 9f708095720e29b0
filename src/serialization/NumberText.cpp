#include "serialization/NumberText.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <optional>
#include <string>

#include "serialization/ReadNumber.h"

namespace kelvane {
namespace {

// The number from_chars finds at the start of text, if any; next receives the
// character after it ('\0' at the end).
template <typename Number>
std::optional<Number> FromChars(std::string_view text, char& next) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = ReadNumber(text.data(), end, value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    next = stop == end ? '\0' : *stop;
    return value;
}

}  // namespace

NumberText::NumberText() {
    stream_.imbue(std::locale::classic());
}

float NumberText::ExtractFloat(const char* text) {
    char next = '\0';
    const std::optional<float> value = FromChars<float>(text, next);
    // Stream extraction reads neither "inf" nor "nan", and fails on an
    // unfinished exponent ("1e") that from_chars leaves unread.
    if (value && std::isfinite(*value) && next != 'e' && next != 'E') {
        return *value;
    }
    return ExtractFromStream<float>(text);
}

int NumberText::ExtractInt(const char* text) {
    char next = '\0';
    const std::optional<int> value = FromChars<int>(text, next);
    return value ? *value : ExtractFromStream<int>(text);
}

std::uint64_t NumberText::ExtractUnsigned(const char* text) {
    char next = '\0';
    const std::optional<std::uint64_t> value = FromChars<std::uint64_t>(text, next);
    return value ? *value : ExtractFromStream<std::uint64_t>(text);
}

float NumberText::Stof(std::string_view token) {
    char next = '\0';
    const std::optional<float> value = FromChars<float>(token, next);
    // std::stof also reads hexadecimal, where from_chars stops at the 'x' of
    // "0x", and reports a subnormal result as out of range.
    if (value && std::fpclassify(*value) != FP_SUBNORMAL && next != 'x' && next != 'X') {
        return *value;
    }
    return std::stof(std::string(token));
}

template <typename Number>
Number NumberText::ExtractFromStream(const char* text) {
    stream_.clear();
    stream_.str(text);
    // A failed extraction stores 0, or the nearest limit when out of range.
    Number value{};
    stream_ >> value;
    return value;
}

}  // namespace kelvane
