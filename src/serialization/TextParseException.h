#pragma once

#include <exception>
#include <string>
#include <utility>

namespace kelvane {

// A data file is readable XML but does not hold what the loader asks for:
// a missing element or attribute, or a value of the wrong form. The message
// names the element, its line and column and the file.
class TextParseException : public std::exception {
public:
    explicit TextParseException(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace kelvane
