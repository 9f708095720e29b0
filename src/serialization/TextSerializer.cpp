/*
 * Builds an XML document in memory and writes it out on Save. Push calls append an element and
 * move current_ onto it, Pop steps back to the parent, and Write calls turn a value into text and
 * store it through Attribute on the current element. Save keeps the document and the cursor, so
 * Clear has to come before an unrelated file is built.
 */
#include "serialization/TextSerializer.h"

#include <fmt/format.h>

#include <sstream>

#include "base/Assert.h"
#include "base/Log.h"
#include "platform/AtomicFile.h"

namespace kelvane {

// Never reuses an element: pushing one name twice under the same parent makes two siblings.
void TextSerializer::PushChild(const std::string& name) {
    current_ = current_.append_child(name.c_str());
}

void TextSerializer::PushIndexedChild(const std::string& name, std::uint64_t index) {
    PushChild(name + std::to_string(index));
}

void TextSerializer::Pop() {
    KELVANE_ASSERT(current_ != document_,
                   "Line 22 in TextSerializer, Pop without a matching push.");
    current_ = current_.parent();
}

void TextSerializer::Reset() {
    current_ = document_;
}

void TextSerializer::WriteVec2(const std::string& attribute, glm::vec2 value) {
    // One blank between the numbers is what ReadVec2 splits at: (1.5, -2.5) becomes "1.5 -2.5".
    Attribute(attribute).set_value(fmt::format("{} {}", value.x, value.y).c_str());
}

void TextSerializer::WriteFloat(const std::string& attribute, float value) {
    // fmt writes the shortest text that reads back to the same float.
    Attribute(attribute).set_value(fmt::format("{}", value).c_str());
}

void TextSerializer::WriteUnsigned(const std::string& attribute, std::uint64_t value) {
    Attribute(attribute).set_value(static_cast<unsigned long long>(value));
}

void TextSerializer::WriteInt(const std::string& attribute, int value) {
    Attribute(attribute).set_value(value);
}

// pugixml writes "true" or "false", and "true" is the one spelling ReadBool accepts as true.
void TextSerializer::WriteBool(const std::string& attribute, bool value) {
    Attribute(attribute).set_value(value);
}

void TextSerializer::WriteString(const std::string& attribute, const std::string& value) {
    Attribute(attribute).set_value(value.c_str());
}

bool TextSerializer::Save(const std::string& path) {
    std::ostringstream text;
    document_.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string error;
    if (!platform::WriteFileAtomically(path, text.str(), &error)) {
        Log()->error("Unable to save XML file '{}': {}", path, error);
        return false;
    }
    return true;
}

// The reset frees the nodes, so the cursor must be set again before its next use.
void TextSerializer::Clear() {
    document_.reset();
    current_ = document_;
}

// Looks for the attribute before adding it, since appending alone would leave two with the same
// name.
pugi::xml_attribute TextSerializer::Attribute(const std::string& name) {
    KELVANE_ASSERT(current_.type() == pugi::node_element,
                   "Line 73 in TextSerializer, Writing a value outside of any element.");
    const pugi::xml_attribute existing = current_.attribute(name.c_str());
    return existing ? existing : current_.append_attribute(name.c_str());
}

}  // namespace kelvane
