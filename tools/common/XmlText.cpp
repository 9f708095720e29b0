/*
 * Serialises pugixml documents and formats numbers for them, so that generators sharing these
 * helpers agree on layout and spelling.
 */
#include "XmlText.h"

#include <fmt/format.h>

#include <sstream>

namespace kelvane::content {

std::string XmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    // pugixml adds the XML declaration itself here, because the flags do not include
    // format_no_declaration.
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

std::string Number(float value) {
    return fmt::format("{}", value);
}

std::string Vec2Text(glm::vec2 value) {
    return fmt::format("{} {}", value.x, value.y);
}

pugi::xml_node AddValue(pugi::xml_node parent, const char* name, const char* attribute,
                        const std::string& value) {
    pugi::xml_node child = parent.append_child(name);
    child.append_attribute(attribute).set_value(value.c_str());
    return child;
}

}  // namespace kelvane::content
