#include "serialization/ChildIndex.h"

#include <algorithm>
#include <cstring>

namespace kelvane {
namespace {

// Past this many children a parent is hashed rather than listed: a list is
// cheaper to build and to search for the handful of children of an entity or
// a component, a hash for the thousands under a scene root.
constexpr std::size_t kListedChildren = 16;

}  // namespace

pugi::xml_node ChildIndex::Find(pugi::xml_node parent, std::string_view name) {
    if (const RecentParent* recent = Recent(parent)) {
        for (const NamedChild& child : recent->children) {
            if (child.name == name) {
                return child.node;
            }
        }
        return pugi::xml_node{};
    }
    NameIndex& index = IndexOf(parent);
    pugi::xml_node child;
    if (index.namesUnique && index.next && name == index.next.name()) {
        child = index.next;
    } else {
        const auto found = index.byName.find(name);
        child = found == index.byName.end() ? pugi::xml_node{} : found->second;
    }
    if (child) {
        index.next = NextElement(child.next_sibling());
    }
    return child;
}

void ChildIndex::Clear() {
    for (RecentParent& slot : recent_) {
        slot.parent = nullptr;
        slot.children.clear();
    }
    namesByParent_.clear();
}

const ChildIndex::RecentParent* ChildIndex::Recent(pugi::xml_node parent) {
    ++clock_;
    for (RecentParent& slot : recent_) {
        if (slot.parent == parent.internal_object() && slot.parent != nullptr) {
            slot.lastUse = clock_;
            return &slot;
        }
    }
    if (namesByParent_.count(parent.internal_object()) != 0) {
        return nullptr;
    }
    // The entity being read is asked for again after each component, so the
    // parent to forget is the one asked for least recently.
    RecentParent& slot = *std::min_element(
        recent_.begin(), recent_.end(),
        [](const RecentParent& a, const RecentParent& b) { return a.lastUse < b.lastUse; });
    slot.parent = nullptr;
    slot.children.clear();
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        // Only elements have a name; text and comments have an empty one.
        const char* name = child.name();
        if (*name == '\0') {
            continue;
        }
        if (slot.children.size() == kListedChildren) {
            slot.children.clear();
            return nullptr;
        }
        slot.children.push_back({name, child});
    }
    slot.parent = parent.internal_object();
    slot.lastUse = clock_;
    return &slot;
}

ChildIndex::NameIndex& ChildIndex::IndexOf(pugi::xml_node parent) {
    const auto [entry, isNew] = namesByParent_.try_emplace(parent.internal_object());
    NameIndex& index = entry->second;
    if (isNew) {
        for (pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element) {
                // try_emplace keeps the first child of each name.
                index.namesUnique &= index.byName.try_emplace(child.name(), child).second;
            }
        }
        index.next = NextElement(parent.first_child());
    }
    return index;
}

pugi::xml_node ChildIndex::NextElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

}  // namespace kelvane
