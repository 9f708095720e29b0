/*
 * Holds NumberText to the standard library's answers by sending the same texts through both and
 * comparing. Extraction is measured against a stream in the classic locale, Stof against
 * std::stof, down to the exception thrown. Floats are compared by their bits, which tells -0 from
 * 0 and lets a NaN match itself.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "serialization/NumberText.h"

namespace kelvane {
namespace {

// Texts where a fast conversion could part from the standard one: blanks,
// signs, words, unfinished exponents, hexadecimal, limits, subnormals.
const char* const kTexts[] = {
    "1600",
    "1600px",
    "-17",
    "+5",
    "  42",
    "\t-3.5",
    "abc",
    "",
    "-",
    ".",
    ".5",
    "-.5",
    "1.",
    "1e",
    "1e+",
    "1E5",
    "1e5x",
    "1.5.2",
    "0",
    "-0",
    "0x1p3",
    "0x10",
    "inf",
    "-inf",
    "nan",
    "infinity",
    "1e99",
    "-1e99",
    "1e-40",
    "1e-50",
    "1e-45",
    "3.4028236e38",
    "007",
    "2147483648",
    "-2147483649",
    "18446744073709551615",
    "18446744073709551616",
    "0.016666668",
    "123456.79",
    "1e-05",
};

template <typename Number>
Number StreamExtraction(const char* text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // Text without a number stores 0 and an overflow stores the nearest limit: "2147483648" read
    // as int gives 2147483647. The stream's failure flag is not passed on, just the value.
    Number value{};
    stream >> value;
    return value;
}

// The float std::stof gives, or the name of the exception it throws.
std::string StofOutcome(float (*stof)(const std::string&), const std::string& text) {
    try {
        // Bits printed as digits cannot be mistaken for an exception's name, so one string
        // comparison covers both outcomes.
        return std::to_string(std::bit_cast<std::uint32_t>(stof(text)));
    } catch (const std::invalid_argument&) {
        return "invalid_argument";
    } catch (const std::out_of_range&) {
        return "out_of_range";
    }
}

// std::stof is overloaded and has a second parameter, so it needs this wrapper to fit
// StofOutcome's function pointer.
float StandardStof(const std::string& text) {
    return std::stof(text);
}
float FastStof(const std::string& text) {
    return NumberText::Stof(text);
}

TEST(NumberTextTest, ExtractsExactlyAsStreamExtraction) {
    // One object converts the whole list, so a leftover from one text would show in the next.
    NumberText numbers;
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(numbers.ExtractFloat(text)),
                  std::bit_cast<std::uint32_t>(StreamExtraction<float>(text)));
        EXPECT_EQ(numbers.ExtractInt(text), StreamExtraction<int>(text));
        EXPECT_EQ(numbers.ExtractUnsigned(text), StreamExtraction<std::uint64_t>(text));
    }
}

TEST(NumberTextTest, ConvertsWordsExactlyAsStof) {
    for (const char* text : kTexts) {
        if (*text == '\0' || std::string(text).find_first_of(" \t") != std::string::npos) {
            continue;  // vector components are single non-empty words
        }
        EXPECT_EQ(StofOutcome(FastStof, text), StofOutcome(StandardStof, text)) << text;
    }
}

}  // namespace
}  // namespace kelvane
