#include "serialization/ChildIndex.h"

namespace kelvane {
namespace {

// Components and small groups hold a few children; for them a plain scan is
// cheaper than hashing. Past this many children the index takes over.
constexpr int kScannedChildren = 8;

bool IsElementNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && name == node.name();
}

}  // namespace

pugi::xml_node ChildIndex::Find(pugi::xml_node parent, std::string_view name) {
    pugi::xml_node child = parent.first_child();
    for (int scanned = 0; child && scanned < kScannedChildren; ++scanned) {
        if (IsElementNamed(child, name)) {
            return child;
        }
        child = child.next_sibling();
    }
    if (!child) {
        return {};
    }
    const NameIndex& index = IndexOf(parent);
    const auto found = index.find(name);
    return found == index.end() ? pugi::xml_node{} : found->second;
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
