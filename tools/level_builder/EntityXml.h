#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>

#include "SpriteSheet.h"

namespace kelvane::content {

// Component elements in the scene layout, each with its trigger element, so
// the loader adds exactly the components written here.
void AddEntityType(pugi::xml_node entity, const std::string& name, const std::string& type);
void AddTransform(pugi::xml_node entity, glm::vec2 position, glm::vec2 scale);
// A box of `size` around the position. The Pivot element makes the loader
// build the box at load time, before the quadtree takes static bodies.
void AddCollider(pugi::xml_node entity, glm::vec2 size, bool trigger);
void AddSprite(pugi::xml_node entity, int layer, const UvRect& uv, const std::string& key);
void AddScript(pugi::xml_node entity, const std::string& script);

// Copies the component elements of an entity template (an XML file whose root
// holds them) and moves its Transform to `position`.
void AddTemplate(pugi::xml_node entity, const std::filesystem::path& file, glm::vec2 position);

}  // namespace kelvane::content
