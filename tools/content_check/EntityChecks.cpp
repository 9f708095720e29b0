/*
 * Checks the XML of scenes, maps and the other entity files against the element schemas and the
 * names the game knows. CheckEntityDocuments gives each file its own EntityChecker, which first
 * tests the root name and the numbering of the entities, then walks each entity's components
 * recursively beside their schema. Rules a schema does not express, such as glyphs, colours and
 * scripts, follow per entity. Problems go to the shared Report and the walk carries on, so one run
 * can list many errors in a file.
 */
#include <algorithm>
#include <cctype>
#include <sstream>

#include "Checks.h"
#include "LookedUpNames.h"
#include "format/EntitySchema.h"
#include "graphics/ColourTable.h"

namespace kelvane::content {

namespace {

// Reads from the start of the text and ignores what follows the number. Empty text fails.
bool IsNumber(const char* text) {
    std::istringstream in(text);
    double value = 0;
    return static_cast<bool>(in >> value);
}

bool HasForm(const char* text, AttributeSchema::Form form) {
    switch (form) {
        case AttributeSchema::Form::Number:
            return IsNumber(text);
        // Two numbers parted by white space: "32 64" passes, while "32" and "32,64" fail.
        case AttributeSchema::Form::Vec2: {
            std::istringstream in(text);
            double x = 0, y = 0;
            return static_cast<bool>(in >> x >> y);
        }
        // Only the exact lower-case words pass; "True" and "1" do not.
        case AttributeSchema::Form::Bool:
            return std::string_view(text) == "true" || std::string_view(text) == "false";
        case AttributeSchema::Form::Text:
            return true;
    }
    // Reached only by a value outside the enumerators; it keeps a return on each path.
    return true;
}

class EntityChecker {
public:
    // Both references are kept, not copied, so the file and the report must outlive the checker.
    EntityChecker(const XmlFile& file, Report& report) : file_(file), report_(report) {}

    void Check() {
        const pugi::xml_node root = file_.Root();
        if (root.name() != file_.path.stem().string()) {
            Error("the root element must be named " + file_.path.stem().string());
        }
        const std::vector<pugi::xml_node> entities = Entities(root);
        const pugi::xml_node count = root.child("Entities");
        // A file directly in a folder named Prefabs may leave out Entities. If it has the element,
        // its TotalCount is still checked.
        const bool prefab = file_.path.parent_path().filename() == "Prefabs";
        if (!count && !prefab) Error("has no Entities/TotalCount");
        // Only a count that is too high is an error: with 3 entities found, a TotalCount of 5 is
        // reported and one of 2 is not.
        if (count && count.attribute("TotalCount").as_ullong() > entities.size()) {
            Error("TotalCount is " + std::string(count.attribute("TotalCount").as_string()) +
                  " but Entity0..Entity" + std::to_string(entities.size()) + " is missing");
        }
        // The loader stops at the first missing number: any entity after a
        // gap is never loaded.
        const auto numbered = std::count_if(root.begin(), root.end(), [](pugi::xml_node child) {
            // Counts names such as Entity0 and Entity12. The digit test leaves out names like
            // EntityType, and the size test keeps name[6] within the view.
            const std::string_view name = child.name();
            return name.size() > 6 && name.starts_with("Entity") &&
                   std::isdigit(static_cast<unsigned char>(name[6]));
        });
        // With Entity0, Entity1 and Entity3 in the file, 3 are numbered but the run without a gap
        // holds 2, so the message names Entity2.
        if (static_cast<std::size_t>(numbered) != entities.size()) {
            Error("Entity" + std::to_string(entities.size()) +
                  " is missing: the entities after it are never loaded");
        }
        for (std::size_t i = 0; i < entities.size(); ++i) CheckEntity(entities[i], i);
    }

private:
    void Error(const std::string& message) { report_.Error(file_.path, message); }

    void CheckEntity(pugi::xml_node entity, std::size_t index) {
        // Set before anything else here, because CheckNames and CheckText put it in their
        // messages.
        where_ = "Entity" + std::to_string(index);
        for (pugi::xml_node component : entity.children()) {
            const ElementSchema* schema = Find(EntityElementSchemas(), component.name());
            // An unknown component has no schema to walk, so it is reported once and its children
            // are skipped.
            if (schema == nullptr) {
                Error(where_ + ": unknown component " + component.name());
                continue;
            }
            CheckElement(component, *schema, where_);
        }
        CheckNames(entity);
        CheckText(entity);
    }

    // Text is drawn from the atlases' glyphs; any other character shows the
    // atlas's blank corner, and a text without a Texture is never drawn.
    void CheckText(pugi::xml_node entity) {
        const pugi::xml_node content = entity.child("Font").child("Content");
        if (!content) return;
        if (!entity.child("Texture")) Error(where_ + ": a text needs a Texture to be drawn");
        // One error per text is enough, so the loop returns at the first character without a
        // glyph.
        for (const char c : std::string_view(content.attribute("Text").as_string())) {
            if (!IsGlyph(c)) {
                Error(where_ + ": '" + std::string(1, c) + "' has no glyph in the font atlases");
                return;
            }
        }
    }

    static bool IsGlyph(char c) {
        // Letters of both cases pass, but of the digits only 0, 1 and 2. The cast matters because
        // isalpha is undefined for a negative char.
        return std::isalpha(static_cast<unsigned char>(c)) ||
               std::string_view("012.!?,@ ").find(c) != std::string_view::npos;
    }

    // Takes the name by value because a numbered one is cut to its base for the comparison:
    // AttackSequence2 becomes AttackSequence and finds that schema. Null means the name is unknown
    // at this level.
    static const ElementSchema* Find(const std::vector<ElementSchema>& schemas, std::string name) {
        for (const ElementSchema& schema : schemas) {
            if (schema.numbered && name.starts_with(schema.name) &&
                name.size() > schema.name.size()) {
                name = schema.name;
            }
            if (schema.name == name) return &schema;
        }
        return nullptr;
    }

    // The path grows with each level of recursion, as in Entity4/Transform/Position, so a message
    // points at the exact element.
    void CheckElement(pugi::xml_node node, const ElementSchema& schema, const std::string& at) {
        const std::string path = at + "/" + node.name();
        for (const AttributeSchema& attribute : schema.attributes) {
            const pugi::xml_attribute value = node.attribute(attribute.name.c_str());
            // The order matters: the form is tested only on an attribute that exists, and the name
            // lookup only on text of the right form.
            if (!value) {
                Error(path + " lacks the attribute " + attribute.name);
            } else if (!HasForm(value.value(), attribute.form)) {
                Error(path + "/@" + attribute.name + " has the wrong form: '" + value.value() +
                      "'");
            } else if (attribute.names != nullptr && !attribute.names->Knows(value.value())) {
                Error(path + ": unknown " + attribute.names->what + " '" + value.value() + "'");
            }
        }
        for (pugi::xml_node child : node.children()) {
            const ElementSchema* childSchema = Find(schema.children, child.name());
            if (childSchema == nullptr) {
                Error(path + ": unknown element " + child.name());
            } else {
                CheckElement(child, *childSchema, path);
            }
        }
        // The loop above sees only children that are present, so required ones that are absent
        // need this second pass. Numbered children are exempt, as their bare name is not what the
        // file holds.
        for (const ElementSchema& child : schema.children) {
            if (child.required && !child.numbered && !node.child(child.name.c_str())) {
                Error(path + " lacks " + child.name);
            }
        }
    }

    void CheckNames(pugi::xml_node entity) {
        if (!entity.child("EntityType").child("Type")) Error(where_ + " has no EntityType/Type");
        const pugi::xml_node colour = entity.child("Render").child("Colour");
        // Colour is optional, but once the element is there its Type must be a known name.
        if (colour && !IsColourName(colour.attribute("Type").as_string())) {
            Error(where_ + ": colour '" + colour.attribute("Type").as_string() + "' draws black");
        }
        const pugi::xml_node script = entity.child("Script");
        if (script) {
            const std::string name = script.child("ScriptName").attribute("Name").as_string();
            if (!names::Scripts().contains(name))
                Error(where_ + ": no script is named '" + name + "'");
            // A missing State reads as empty text and is reported like "false".
            if (std::string_view(script.child("State").attribute("Bool").as_string()) != "true") {
                Error(where_ + ": script '" + name + "' never runs unless State is true");
            }
        }
    }

    const XmlFile& file_;
    Report& report_;
    // Label of the entity being checked, rewritten by CheckEntity for each one.
    std::string where_;
};

}  // namespace

void CheckEntityDocuments(const ContentTree& tree, Report& report) {
    // The lists are taken by address so that the loop copies none of them.
    for (const auto* list : {&tree.scenes, &tree.maps, &tree.entityFiles}) {
        for (const auto& file : *list) EntityChecker(*file, report).Check();
    }
}

}  // namespace kelvane::content
