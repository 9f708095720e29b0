#pragma once

#include <string>
#include <vector>

#include "format/NameTables.h"

namespace kelvane {

// The element layout the entity loader reads, for checking documents without
// loading them: each component element with its value elements and their
// attributes.
struct AttributeSchema {
    enum class Form {
        Number,  // a number
        Vec2,    // two numbers
        Bool,    // exactly "true" or "false"
        Text     // any text; with names, one the table knows
    };
    std::string name;
    Form form = Form::Text;
    const NameTable* names = nullptr;
};

struct ElementSchema {
    std::string name;
    std::vector<AttributeSchema> attributes;
    std::vector<ElementSchema> children;
    // Read without a presence test once the parent is there.
    bool required = false;
    // Stands for the numbered elements "<name>1", "<name>2", ...
    bool numbered = false;
};

// The elements an entity element may hold, in the order the loader reads
// them: the grid cell index of grid-map lists, then the component elements.
const std::vector<ElementSchema>& EntityElementSchemas();

}  // namespace kelvane
