/*
 * Writes entity components as XML elements under a given entity node. Each of the Add functions
 * for a single component appends it with its values and looks at nothing already there, so calling
 * one twice writes the element twice. AddTemplate instead copies a whole set of components from a
 * file and then changes the position in the copy.
 */
#include "EntityXml.h"

#include "SourceText.h"
#include "XmlText.h"

namespace kelvane::content {

void AddEntityType(pugi::xml_node entity, const std::string& name, const std::string& type) {
    pugi::xml_node node = entity.append_child("EntityType");
    AddValue(node, "EntityID", "Name", name);
    AddValue(node, "EntityState", "State", "Idle");
    AddValue(node, "Type", "Value", type);
}

void AddTransform(pugi::xml_node entity, glm::vec2 position, glm::vec2 scale) {
    pugi::xml_node node = entity.append_child("Transform");
    // AddValue returns the element it made, which is how a second attribute gets onto the same
    // element.
    pugi::xml_node at = AddValue(node, "Position", "X", Number(position.x));
    at.append_attribute("Y").set_value(Number(position.y).c_str());
    pugi::xml_node size = AddValue(node, "Scale", "X", Number(scale.x));
    size.append_attribute("Y").set_value(Number(scale.y).c_str());
    AddValue(node, "Rotation", "Value", "0");
}

void AddCollider(pugi::xml_node entity, glm::vec2 size, bool trigger) {
    pugi::xml_node node = entity.append_child("Collider2D");
    AddValue(node, "Size", "Value", "1");
    // XML names are case-sensitive: this attribute is "bool", while the State that AddScript
    // writes uses "Bool".
    AddValue(node, "IsTrigger", "bool", trigger ? "true" : "false");
    AddValue(node, "Pivot", "X", "0").append_attribute("Y").set_value("0");
    AddValue(node, "BBScale", "X", Number(size.x))
        .append_attribute("Y")
        .set_value(Number(size.y).c_str());
    AddValue(node, "BBRotation", "Value", "0");
    AddValue(node, "BBType", "Value", "Rectangle");
    AddValue(node, "TransformOffset", "Vec2DValue", "0 0");
}

void AddSprite(pugi::xml_node entity, int layer, const UvRect& uv, const std::string& key) {
    pugi::xml_node render = entity.append_child("Render");
    AddValue(render, "Layer", "Value", std::to_string(layer));
    pugi::xml_node animation = AddValue(render, "Animation", "Point1", Vec2Text(uv.point1));
    animation.append_attribute("Point2").set_value(Vec2Text(uv.point2).c_str());
    animation.append_attribute("Timer").set_value("0");
    // Texture is added to the entity as a sibling of Render, not inside it.
    AddValue(entity.append_child("Texture"), "TexturePath", "Name", key);
}

void AddScript(pugi::xml_node entity, const std::string& script) {
    pugi::xml_node node = entity.append_child("Script");
    AddValue(node, "ScriptName", "Name", script);
    AddValue(node, "State", "Bool", "true");
}

void AddTemplate(pugi::xml_node entity, const std::filesystem::path& file, glm::vec2 position) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        throw SourceError("cannot read the entity template " + file.string());
    }
    for (pugi::xml_node component : document.document_element().children()) {
        // append_copy makes a deep copy in the entity's own document, so the template document may
        // go away when the function returns.
        entity.append_copy(component);
    }
    // Looking below a missing Transform gives a null node as well, so one test covers both.
    // child() takes the first match, so the entity must not have a Transform before this call.
    pugi::xml_node at = entity.child("Transform").child("Position");
    if (!at) throw SourceError(file.string() + ": the template has no Transform/Position");
    at.attribute("X").set_value(Number(position.x).c_str());
    at.attribute("Y").set_value(Number(position.y).c_str());
}

}  // namespace kelvane::content
