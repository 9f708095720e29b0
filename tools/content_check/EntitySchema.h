#pragma once

#include <string>
#include <vector>

namespace kelvane::content {

// The element layout an entity loader reads: each component element with its
// value elements and their attributes. Attribute forms: 'n' number, 'v' two
// numbers, 'b' the exact text true or false, 's' any text.
struct Attribute {
    std::string name;
    char form = 's';
};

struct ElementSchema {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<ElementSchema> children;
    // Children read without a presence test once the parent is there.
    bool childrenRequired = false;
    // Numbered children "<name>1".."<name>N" (attack steps, particles).
    bool numbered = false;
};

// Component elements in the order the loader reads them.
const std::vector<ElementSchema>& ComponentSchemas();

}  // namespace kelvane::content
