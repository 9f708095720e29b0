#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>

namespace kelvane {

// Finds a child element by name; the first child with that name wins.
// Loaders walk down from the root for every group of values they read, and a
// scene root holds thousands of EntityN siblings, so scanning the siblings on
// each lookup would make loading quadratic. Parents with many children get a
// name index, built on their first lookup and kept until Clear; small ones
// are scanned and never touch the index.
class ChildIndex {
public:
    pugi::xml_node Find(pugi::xml_node parent, const char* name);

    // Must be called before the indexed document changes or goes away.
    void Clear() { namesByParent_.clear(); }

private:
    using NameIndex = std::unordered_map<std::string_view, pugi::xml_node>;

    const NameIndex& IndexOf(pugi::xml_node parent);

    std::unordered_map<const pugi::xml_node_struct*, NameIndex> namesByParent_;
};

}  // namespace kelvane
