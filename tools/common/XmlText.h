#pragma once

#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>

namespace kelvane::content {

// The text of a generated XML file: declaration, two-space indent, so every
// tool writes the same layout and regenerating gives the same bytes.
std::string XmlText(const pugi::xml_document& document);

// Numbers as the engine's writer prints them: the shortest text that reads back
// to the same float.
std::string Number(float value);
std::string Vec2Text(glm::vec2 value);

// <parent><name attribute="value"/></parent>, returning the new child.
pugi::xml_node AddValue(pugi::xml_node parent, const char* name, const char* attribute,
                        const std::string& value);

}  // namespace kelvane::content
