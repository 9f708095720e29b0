#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvane {

// The elements of a loaded document that a reader has walked through, each
// with its child elements listed once, as a flat table of names. Loaders walk
// down from the root for every group of values they read, going back and
// forth between an entity and its components, so a look-up must not go
// through the XML library again: a reader's cursor is a place in this table,
// and finding a child compares names already measured. The first child with
// a name wins. An element's children are listed the first time one of them
// is asked for, so the values a loader never walks below cost nothing more.
class ChildIndex {
public:
    using Place = std::uint32_t;
    static constexpr Place kDocument = 0;
    static constexpr Place kNowhere = UINT32_MAX;

    // Starts over on a newly loaded (or emptied) document; `elements` is
    // how many elements to make room for.
    void Reset(pugi::xml_node document, std::size_t elements = 0);

    // The place of the first child element of that name, or kNowhere.
    // Inline for the loaders' many look-ups among a few listed children.
    Place Find(Place parent, std::string_view name) {
        const Element& listed = elements_[parent];
        if (listed.firstChild != kUnlisted && listed.childCount <= kSearchedChildren) {
            return Search(listed, name);
        }
        return FindElsewhere(parent, name);
    }
    // The places of the children stem0, stem1, ... stem(count - 1), as Find
    // finds them, up to the first that is missing.
    std::vector<Place> FindNumbered(Place parent, std::string_view stem, std::uint64_t count);
    // The names among stem0 .. stem(count - 1) that more than one child
    // carries, in number order: Find answers the first of them only.
    std::vector<std::string> RepeatedNumbered(Place parent, std::string_view stem,
                                              std::uint64_t count);

    pugi::xml_node Node(Place place) const { return elements_[place].node; }
    std::string_view Name(Place place) const {
        return {elements_[place].name, elements_[place].nameLength};
    }

private:
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;
    // Up to this many children a parent is always searched in turn, which
    // beats a hash for the handful of children of an entity or a component.
    static constexpr std::uint32_t kSearchedChildren = 16;

    struct Element {
        pugi::xml_node node;
        const char* name;
        std::uint32_t nameLength;
        std::uint32_t firstChild = kUnlisted;  // children sit together, in file order
        std::uint32_t childCount = 0;
        std::uint32_t wide = kUnlisted;  // its entry in wide_, when it has many children
    };

    // A parent with many children is searched in turn a few times (a scene
    // root is asked for its count and then walked in number order), and its
    // names are hashed once it is asked for more. Loaders ask for a wide
    // parent's children mostly in file order (Particle1, Particle2, ...), so
    // the sibling after the last answer is tried first; it is the right
    // answer only when no two children share a name, which the hash tells.
    struct WideParent {
        std::uint32_t searches = 0;
        bool hashed = false;
        std::unordered_map<std::string_view, Place> byName;
        bool namesUnique = true;
        Place next = 0;
    };

    void ListChildren(Place parent);
    // Listed names are never empty, and siblings' names of one length mostly
    // differ in their first letter, which spares calling memcmp for them.
    static bool SameName(std::string_view listed, std::string_view name) {
        return listed.size() == name.size() && listed.front() == name.front() && listed == name;
    }
    Place Search(const Element& parent, std::string_view name) const {
        const Place end = parent.firstChild + parent.childCount;
        for (Place child = parent.firstChild; child < end; ++child) {
            if (SameName(Name(child), name)) {
                return child;
            }
        }
        return kNowhere;
    }
    // Lists the parent's children first, or looks among many.
    Place FindElsewhere(Place parent, std::string_view name);
    Place FindAmongMany(Element& parent, std::string_view name);
    void Hash(const Element& parent, WideParent& index) const;

    std::vector<Element> elements_;
    std::vector<WideParent> wide_;
};

}  // namespace kelvane
