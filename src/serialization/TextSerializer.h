#pragma once

#include <pugixml.hpp>

#include "serialization/ISerializer.h"

namespace kelvane {

// Writes XML data files that TextDeserializer reads back: values are
// attributes, floats use the shortest text that reads back to the same bits.
class TextSerializer : public ISerializer {
public:
    void PushChild(const std::string& name) override;
    void PushIndexedChild(const std::string& name, std::uint64_t index) override;
    void Pop() override;
    void Reset() override;

    void WriteVec2(const std::string& attribute, glm::vec2 value) override;
    void WriteFloat(const std::string& attribute, float value) override;
    void WriteUnsigned(const std::string& attribute, std::uint64_t value) override;
    void WriteInt(const std::string& attribute, int value) override;
    void WriteBool(const std::string& attribute, bool value) override;
    void WriteString(const std::string& attribute, const std::string& value) override;

    bool Save(const std::string& path) override;
    void Clear() override;

private:
    pugi::xml_attribute Attribute(const std::string& name);

    pugi::xml_document document_;
    pugi::xml_node current_ = document_;
};

}  // namespace kelvane
