#include "serialization/ChildIndex.h"

#include <cstring>

namespace kelvane {
namespace {

// Components and small groups hold a few children; for them a plain scan is
// cheaper than hashing the name (indexing 7-child entities made a full scene
// read a quarter slower).
constexpr std::ptrdiff_t kScannedChildren = 8;

}  // namespace

pugi::xml_node ChildIndex::Find(pugi::xml_node parent, const char* name) {
    // Scan the first children; only a parent with more than that goes to
    // its index, so asking a small parent costs one pass and no hashing.
    std::ptrdiff_t scanned = 0;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (scanned++ == kScannedChildren) {
            const NameIndex& index = IndexOf(parent);
            const auto found = index.find(name);
            return found == index.end() ? pugi::xml_node{} : found->second;
        }
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0) {
            return child;
        }
    }
    return {};
}

const ChildIndex::NameIndex& ChildIndex::IndexOf(pugi::xml_node parent) {
    const auto [entry, isNew] = namesByParent_.try_emplace(parent.internal_object());
    if (isNew) {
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
