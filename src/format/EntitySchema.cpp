/*
 * Turns the component descriptions of ForEachComponent into a tree of element schemas, with no
 * document at hand. ComponentSchemas runs each description on a default-built record through a
 * fresh SchemaBuilder and keeps the tree that comes out. SchemaBuilder answers the same visitor
 * calls as the reader, and marks an element required where the reader enters it without a test.
 * Field values play no part; only names, forms and name tables are taken.
 */
#include "format/EntitySchema.h"

#include "format/ComponentElements.h"
#include "format/GridCellElement.h"

namespace kelvane {
namespace {

using elements::Attribute;
using elements::Form;

// Collects the value elements a component's description names.
class SchemaBuilder {
public:
    // Moves the tree out, so it is called once, after the description has run.
    std::vector<ElementSchema> Take() { return std::move(children_); }

    template <typename... Attributes>
    void Value(const char* element, const Attributes&... attributes) {
        AddValue(element, attributes...);
    }

    template <typename... Attributes>
    void Trigger(const char* element, const Attributes&... attributes) {
        // Not marked required: without its trigger an element still reads, but its component is
        // not added.
        Value(element, attributes...);
    }

    template <typename... Attributes>
    void Required(const char* element, const Attributes&... attributes) {
        AddValue(element, attributes...).required = true;
    }

    template <typename Body>
    void Group(const char* element, Body&& body) {
        // The element must be added before Nested, which sends the body's elements into the last
        // one added.
        Add(element).required = true;
        Nested(body);
    }

    template <typename Items, typename Body>
    void Numbered(const char* element, Items& items, Body&& body) {
        // One entry stands for the whole run, so one item describes it. The items must already
        // hold at least one, as nothing here grows them.
        Add(element).numbered = true;
        Nested([&] { body(items[0]); });
    }

    template <typename Items, typename Body>
    void List(const char* element, const char* countAttribute, const char* item, Items& items,
              Body&& body) {
        Add(element).attributes.push_back({countAttribute, AttributeSchema::Form::Number});
        Nested([&] {
            ElementSchema& entry = Add(item);
            entry.numbered = true;
            // The reader enters every item up to the stored count, so none may be missing.
            entry.required = true;
            // A default-built list may be empty; one item gives the body fields to bind to.
            items.resize(1);
            Nested([&] { body(items[0]); });
        });
    }

private:
    template <typename... Attributes>
    ElementSchema& AddValue(const char* element, const Attributes&... attributes) {
        ElementSchema& value = Add(element);
        (Describe(value, attributes), ...);
        return value;
    }

    ElementSchema& Add(const char* element) {
        std::vector<ElementSchema>& into = Into();
        into.push_back({element, {}, {}, false, false});
        return into.back();
    }

    // The children list of the element last added at the current depth.
    std::vector<ElementSchema>& Into() {
        // Walks down from the top on each call, since a kept pointer could dangle after a
        // push_back. In SwordPhase of AttackSequence the depth is 2, so KnockbackForce lands two
        // levels below the top list.
        std::vector<ElementSchema>* into = &children_;
        for (int d = 0; d < depth_; ++d) {
            into = &into->back().children;
        }
        return *into;
    }

    template <typename Body>
    void Nested(Body&& body) {
        ++depth_;
        body();
        --depth_;
    }

    template <Form F, typename Field>
    static void Describe(ElementSchema& element, const Attribute<F, Field>& a) {
        using Schema = AttributeSchema::Form;
        // The binding of an XY field has a null name, so the fixed names are used.
        if constexpr (F == Form::XY) {
            element.attributes.push_back({"X", Schema::Number});
            element.attributes.push_back({"Y", Schema::Number});
        } else if constexpr (F == Form::Bool) {
            element.attributes.push_back({a.name, Schema::Bool});
        } else if constexpr (F == Form::Vec2) {
            element.attributes.push_back({a.name, Schema::Vec2});
        } else if constexpr (F == Form::Text || F == Form::Name) {
            element.attributes.push_back({a.name, Schema::Text, a.names});
        } else {
            // Float, Int, Count, Index and EntityRef all end here.
            element.attributes.push_back({a.name, Schema::Number});
        }
    }

    std::vector<ElementSchema> children_;
    int depth_ = 0;
};

class ComponentSchemas {
public:
    ComponentSchemas() {
        // ForEachComponent does not describe the grid cell element, so it is put in by hand, ahead
        // of the components.
        schemas_.push_back({kGridCellElement,
                            {{kGridCellAttribute, AttributeSchema::Form::Number}},
                            {},
                            false,
                            false});
    }

    template <typename Record, typename Describe>
    void Component(const char* element, Describe&& describe) {
        Record record;
        SchemaBuilder values;
        describe(values, record);
        schemas_.push_back({element, {}, values.Take(), false, false});
    }

    std::vector<ElementSchema> Take() { return std::move(schemas_); }

private:
    std::vector<ElementSchema> schemas_;
};

}  // namespace

const std::vector<ElementSchema>& EntityElementSchemas() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::vector<ElementSchema> kSchemas = [] {
        ComponentSchemas schemas;
        elements::ForEachComponent(schemas);
        return schemas.Take();
    }();
    return kSchemas;
}

}  // namespace kelvane
