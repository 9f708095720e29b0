#include "serialization/ChildIndex.h"

#include <iterator>

namespace kelvane {
namespace {

// Components and small groups hold a few children; for them a plain scan is
// cheaper than hashing the name (indexing 7-child entities made a full scene
// read a quarter slower).
constexpr std::ptrdiff_t kScannedChildren = 8;

}  // namespace

pugi::xml_node ChildIndex::Find(pugi::xml_node parent, const char* name) {
    const NameIndex& index = IndexOf(parent);
    if (index.empty()) {
        return parent.child(name);
    }
    const auto found = index.find(name);
    return found == index.end() ? pugi::xml_node{} : found->second;
}

const ChildIndex::NameIndex& ChildIndex::IndexOf(pugi::xml_node parent) {
    const auto [entry, isNew] = namesByParent_.try_emplace(parent.internal_object());
    if (isNew && std::distance(parent.begin(), parent.end()) > kScannedChildren) {
        for (pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element) {
                // try_emplace keeps the first child of each name.
                entry->second.try_emplace(child.name(), child);
            }
        }
    }
    return entry->second;
}

}  // namespace kelvane
