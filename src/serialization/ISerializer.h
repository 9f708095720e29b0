#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace kelvane {

// Builds a data file through a cursor that mirrors IDeserializer's: push a
// child element to enter it, write values as attributes of the element the
// cursor stands on, pop back out, save.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    // Appends a child element to the current one and enters it.
    virtual void PushChild(const std::string& name) = 0;
    // Appends name followed by the decimal index, e.g. ("Entity", 3) -> "Entity3".
    virtual void PushIndexedChild(const std::string& name, std::uint64_t index) = 0;
    // Returns to the parent of the current element.
    virtual void Pop() = 0;
    // Returns to the document.
    virtual void Reset() = 0;

    // Writing an attribute twice keeps the last value.
    virtual void WriteVec2(const std::string& attribute, glm::vec2 value) = 0;
    virtual void WriteFloat(const std::string& attribute, float value) = 0;
    virtual void WriteUnsigned(const std::string& attribute, std::uint64_t value) = 0;
    virtual void WriteInt(const std::string& attribute, int value) = 0;
    virtual void WriteBool(const std::string& attribute, bool value) = 0;
    virtual void WriteString(const std::string& attribute, const std::string& value) = 0;

    // Replaces the file at path in one step; false when it could not.
    virtual bool Save(const std::string& path) = 0;
    // Starts a new, empty document.
    virtual void Clear() = 0;
};

}  // namespace kelvane
