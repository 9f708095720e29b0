#pragma once

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvane {

// Finds a child element by name; the first child with that name wins.
// Loaders walk down from the root for every group of values they read, going
// back and forth between an entity and its components, so every lookup
// would otherwise walk the parent's children through the XML library. The
// children of the few most recent parents are kept as a flat list of names,
// and a parent with many children (a scene root holds thousands of EntityN
// siblings) gets a hashed name index instead. Both live until Clear.
class ChildIndex {
public:
    pugi::xml_node Find(pugi::xml_node parent, std::string_view name);

    // Must be called before the indexed document changes or goes away.
    void Clear();

private:
    // The name's length is measured once, when the parent is listed, so that
    // a look-up compares lengths before any letter.
    struct NamedChild {
        std::string_view name;
        pugi::xml_node node;
    };
    // Loaders ask for a big parent's children mostly in file order (Entity0,
    // Entity1, ...), so the sibling after the last answer is tried first; it
    // is the right answer only when no two children share a name.
    struct NameIndex {
        std::unordered_map<std::string_view, pugi::xml_node> byName;
        bool namesUnique = true;
        pugi::xml_node next;
    };

    struct RecentParent {
        const pugi::xml_node_struct* parent = nullptr;
        std::vector<NamedChild> children;
        std::uint64_t lastUse = 0;
    };

    // An entity, its component and a nested group fit.
    static constexpr std::size_t kRecentParents = 4;

    // The listed children of a parent with few of them; null for a parent
    // with many, which is hashed instead.
    const RecentParent* Recent(pugi::xml_node parent);
    NameIndex& IndexOf(pugi::xml_node parent);
    static pugi::xml_node NextElement(pugi::xml_node node);

    std::array<RecentParent, kRecentParents> recent_{};
    std::uint64_t clock_ = 0;
    std::unordered_map<const pugi::xml_node_struct*, NameIndex> namesByParent_;
};

}  // namespace kelvane
