#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace kelvane {

// Reads a data file through a cursor that starts at the document, walks down
// through child elements by name and reads typed values from the attributes
// of the element it stands on. The cursor never moves up: Reset returns it to
// the document.
class IDeserializer {
public:
    virtual ~IDeserializer() = default;

    // Ends the program when the file is missing or malformed.
    virtual void LoadFile(const std::string& path) = 0;

    // Enters name followed by the decimal index, e.g. ("Entity", 3) -> "Entity3".
    virtual void EnterIndexedChild(std::string_view name, std::uint64_t index) = 0;
    virtual void EnterChild(std::string_view name) = 0;
    // Enter the child when it exists; otherwise return false and stay.
    virtual bool TryEnterIndexedChild(std::string_view name, std::uint64_t index) = 0;
    virtual bool TryEnterChild(std::string_view name) = 0;
    // Child nodes other than comments; text content counts as one.
    virtual std::size_t CountChildren() = 0;

    virtual void ReadVec2(const char* attribute, glm::vec2& out) = 0;
    virtual void ReadFloat(const char* attribute, float& out) = 0;
    virtual void ReadUnsigned(const char* attribute, std::uint64_t& out) = 0;
    virtual void ReadInt(const char* attribute, int& out) = 0;
    virtual void ReadBool(const char* attribute, bool& out) = 0;
    // Leaves out unchanged when the value is empty or only digits.
    virtual void ReadName(const char* attribute, std::string& out) = 0;
    virtual void ReadString(const char* attribute, std::string& out) = 0;

    virtual void Reset() = 0;
};

}  // namespace kelvane
