#include "serialization/ChildIndex.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

namespace kelvane {
namespace {

// Searching thousands of names in turn a few times costs less than hashing
// them, which pays only for a parent asked for many children.
constexpr std::uint32_t kSearchesBeforeHashing = 8;

}  // namespace

void ChildIndex::Reset(pugi::xml_node document, std::size_t elements) {
    elements_.clear();
    wide_.clear();
    elements_.reserve(elements + 1);
    elements_.push_back({document, "", 0});
}

ChildIndex::Place ChildIndex::FindElsewhere(Place parent, std::string_view name) {
    if (elements_[parent].firstChild == kUnlisted) {
        ListChildren(parent);
    }
    Element& listed = elements_[parent];
    return listed.childCount > kSearchedChildren ? FindAmongMany(listed, name)
                                                 : Search(listed, name);
}

std::vector<ChildIndex::Place> ChildIndex::FindNumbered(Place parent, std::string_view stem,
                                                        std::uint64_t count) {
    if (elements_[parent].firstChild == kUnlisted) {
        ListChildren(parent);
    }
    const Place end = elements_[parent].firstChild + elements_[parent].childCount;
    std::vector<Place> found;
    std::string name(stem);
    // While the numbered children come in number order, each is the first of
    // its name: the siblings before it carry smaller numbers or do not begin
    // with the stem at all. That spares hashing the thousands of names under
    // a scene root.
    Place inOrder = elements_[parent].firstChild;
    for (std::uint64_t number = 0; number < count; ++number) {
        char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
        char* digitsEnd = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        name.resize(stem.size());
        name.append(digits, digitsEnd);
        while (inOrder < end && !Name(inOrder).starts_with(stem)) {
            ++inOrder;
        }
        Place child = kNowhere;
        if (inOrder < end && SameName(Name(inOrder), name)) {
            child = inOrder++;
        } else {
            inOrder = end;
            child = Find(parent, name);
        }
        if (child == kNowhere) {
            break;
        }
        found.push_back(child);
    }
    return found;
}

std::vector<std::string> ChildIndex::RepeatedNumbered(Place parent, std::string_view stem,
                                                      std::uint64_t count) {
    if (elements_[parent].firstChild == kUnlisted) {
        ListChildren(parent);
    }
    const Place end = elements_[parent].firstChild + elements_[parent].childCount;
    // Children are at least as many as the numbers that can repeat.
    std::vector<std::uint8_t> seen(std::min<std::uint64_t>(count, elements_[parent].childCount));
    for (Place child = elements_[parent].firstChild; child < end; ++child) {
        const std::string_view name = Name(child);
        if (!name.starts_with(stem)) {
            continue;
        }
        // Only the plain numeral the numbered look-up makes: "Entity07" is
        // no Entity7.
        const std::string_view digits = name.substr(stem.size());
        std::uint64_t number = 0;
        const auto [last, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        const bool plain = error == std::errc() && last == digits.data() + digits.size() &&
                           (digits.size() == 1 || digits.front() != '0');
        if (plain && number < seen.size() && seen[number] < 2) {
            ++seen[number];
        }
    }
    std::vector<std::string> repeated;
    for (std::size_t number = 0; number < seen.size(); ++number) {
        if (seen[number] > 1) {
            repeated.push_back(std::string(stem) + std::to_string(number));
        }
    }
    return repeated;
}

void ChildIndex::ListChildren(Place parent) {
    const auto first = static_cast<std::uint32_t>(elements_.size());
    for (pugi::xml_node child = elements_[parent].node.first_child(); child;
         child = child.next_sibling()) {
        // Only elements have a name; text and comments have an empty one.
        const char* name = child.name();
        if (*name != '\0') {
            elements_.push_back({child, name, static_cast<std::uint32_t>(std::strlen(name))});
        }
    }
    elements_[parent].firstChild = first;
    elements_[parent].childCount = static_cast<std::uint32_t>(elements_.size()) - first;
}

ChildIndex::Place ChildIndex::FindAmongMany(Element& parent, std::string_view name) {
    if (parent.wide == kUnlisted) {
        parent.wide = static_cast<std::uint32_t>(wide_.size());
        wide_.emplace_back();
    }
    WideParent& index = wide_[parent.wide];
    if (!index.hashed) {
        if (++index.searches <= kSearchesBeforeHashing) {
            return Search(parent, name);
        }
        Hash(parent, index);
    }
    const Place end = parent.firstChild + parent.childCount;
    Place child = kNowhere;
    if (index.namesUnique && index.next < end && SameName(Name(index.next), name)) {
        child = index.next;
    } else if (const auto found = index.byName.find(name); found != index.byName.end()) {
        child = found->second;
    }
    if (child != kNowhere) {
        index.next = child + 1;
    }
    return child;
}

void ChildIndex::Hash(const Element& parent, WideParent& index) const {
    const Place end = parent.firstChild + parent.childCount;
    index.byName.reserve(parent.childCount);
    for (Place child = parent.firstChild; child < end; ++child) {
        // try_emplace keeps the first child of each name.
        index.namesUnique &= index.byName.try_emplace(Name(child), child).second;
    }
    index.next = parent.firstChild;
    index.hashed = true;
}

}  // namespace kelvane
