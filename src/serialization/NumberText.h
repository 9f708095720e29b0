#pragma once

#include <cstdint>
#include <sstream>
#include <string_view>

namespace kelvane {

// Converts attribute text to numbers by the rules of `stream >> value` in the
// classic locale, and vector components by the rules of std::stof. Scene files
// hold tens of thousands of numbers and the standard paths cost ten times more
// than std::from_chars, so plain decimal text takes from_chars; any text the
// two could read differently takes the standard path.
class NumberText {
public:
    NumberText();

    // Leading blanks are skipped, characters after the number ignored, and
    // text that does not start with a number gives 0.
    float ExtractFloat(const char* text);
    int ExtractInt(const char* text);
    std::uint64_t ExtractUnsigned(const char* text);

    // Throws std::invalid_argument when there is no number and
    // std::out_of_range when it does not fit a float, as std::stof does.
    static float Stof(std::string_view token);

private:
    template <typename Number>
    Number ExtractFromStream(const char* text);

    std::istringstream stream_;
};

}  // namespace kelvane
