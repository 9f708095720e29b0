#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/components/BoundingBox.h"

namespace kelvane {

class EcsCore;

// The collision broad phase: a loose quadtree over the level's grid map.
// An entity is listed in every node it overlaps on its way down, not only in
// leaves. Until the grid map gives it bounds it is disabled, and collision
// tests every body against every other.
class CollisionPartition {
public:
    static constexpr std::size_t kCapacity = 20;
    // More than kCapacity bodies covering one point would otherwise divide
    // without end; a node this deep keeps any crowd.
    static constexpr int kMaxDepth = 8;

    explicit CollisionPartition(EcsCore& ecs);
    ~CollisionPartition();
    CollisionPartition(const CollisionPartition&) = delete;
    CollisionPartition& operator=(const CollisionPartition&) = delete;

    // Takes the first bounds given after a reset; later calls change nothing.
    void SetBounds(glm::vec2 min, glm::vec2 max);
    bool IsEnabled() const;
    // Forgets bounds and bodies, for a scene change.
    void Reset();

    // Bodies need a transform and a collider; others overlap nothing. Adding
    // an entity the root already lists changes nothing. True when the entity
    // joined.
    bool Insert(Entity entity);
    void Remove(Entity entity);

    // The bodies sharing a leaf with the entity (itself included), leaf by
    // leaf in child order, each once; empty when the root does not list it.
    std::vector<Entity> Query(Entity entity);
    // The bodies in the leaves the box overlaps, in the same order.
    std::vector<Entity> Query(const BoundingBox& box);
    // The same answers written over `out`, whose storage is kept for the next.
    void QueryInto(Entity entity, std::vector<Entity>& out);
    void QueryInto(const BoundingBox& box, std::vector<Entity>& out);

    // Turns the root back into a leaf once it lists fewer than kCapacity
    // bodies. Run after every collision step.
    void Collapse();

    bool IsDivided() const;
    std::size_t RootCount() const;
    // Depth of the deepest node; the root alone is 0.
    int Depth() const;

private:
    struct Node;
    class NodeEntities;
    struct Insertion;

    void StartQuery();
    void CollectUnseen(const std::vector<Entity>& from, std::vector<Entity>& out);
    void QueryEntity(const Node& node, Entity entity, std::vector<Entity>& out);
    void QueryBox(const Node& node, const BoundingBox& box, bool rotated, std::vector<Entity>& out);
    // Answers from the leaves the entity landed in, unless one of them has
    // divided since or the tree was rebuilt.
    bool QueryLandedLeaves(Entity entity, std::vector<Entity>& out);
    void NoteListed(Entity entity, Node* node);
    // For an unturned body that left: whether it lands where it landed last.
    bool CanRetrace(Entity entity, const BoundingBox& box) const;
    void Retrace(Entity entity);
    bool IsListed(Entity entity) const;
    bool IsListedIn(Entity entity, const Node& node) const;

    EcsCore& ecs_;
    std::unique_ptr<Node> root_;
    // Marks which ids a query has already returned.
    std::vector<std::uint32_t> seenIn_;
    std::uint32_t query_ = 0;
    // When each body joined the root: a divided root keeps only a set, and
    // turning back into a leaf lists its bodies in this order again.
    std::vector<std::uint64_t> joinedRootAt_;
    std::uint64_t joins_ = 0;
    // The leaves each body landed in, in child order, and the tree they
    // belong to: nodes live until the root merges or the partition resets.
    std::vector<std::vector<const Node*>> landedIn_;
    std::vector<std::uint32_t> landedInTree_;
    // Every node listing each body, root first, while that tree stands; a
    // body that left keeps them as the way it last took.
    std::vector<std::uint8_t> listed_;
    std::vector<std::vector<Node*>> listedIn_;
    std::vector<std::uint32_t> listedInTree_;
    std::uint32_t tree_ = 1;
};

}  // namespace kelvane
