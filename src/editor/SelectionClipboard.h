#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ecs/Entity.h"
#include "editor/EntityCopy.h"

namespace kelvane {

struct World;

// The editor's Copy, Cut and Paste: copies of the selected entities and of
// their children, kept apart from any world, so that a paste works in the
// scene they came from and in any scene opened after it.
class SelectionClipboard {
public:
    // Keeps copies of the live roots and every descendant; parent links
    // within the copied entities are kept, links to others only while they
    // still name the same entity of the same scene.
    void Copy(World& world, const std::vector<Entity>& roots);
    bool Empty() const { return items_.empty(); }

    // Makes new entities of the copies, in the lists they came from, moved
    // together so that the first root stands at `at` on whole units.
    // Returns the new roots, in the order they were copied.
    std::vector<Entity> Paste(World& world, glm::vec2 at) const;

private:
    static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

    struct Item {
        ComponentCopies components;
        std::optional<int> type;
        bool ui = false;
        bool root = false;
        // The copied parent's index among the items, or kNoParent.
        std::size_t parent = kNoParent;
        Entity outsideParent = kNoEntity;
    };

    std::vector<Item> items_;
    std::string scene_;
};

}  // namespace kelvane
