#include "world/CollisionPartition.h"

#include <algorithm>
#include <optional>

#include "ecs/ComponentLookup.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/BoundingBoxOps.h"

namespace kelvane {
namespace {

// What a node needs to know of a body to test it against its bounds.
struct Body {
    Entity id;
    const BoundingBox* box;
    bool rotated;
};

std::optional<Body> BodyOf(EcsCore& ecs, Entity entity) {
    const auto* transform = FindComponent<TransformComponent>(ecs, entity);
    const auto* collider = FindComponent<ColliderComponent>(ecs, entity);
    if (transform == nullptr || collider == nullptr) {
        return std::nullopt;
    }
    return Body{entity, &collider->Box, CountsAsRotated(transform->Rotation)};
}

// A rotated shape that misses the bounds' edges may still lie wholly inside;
// its pivot tells.
bool OverlapsBounds(const BoundingBox& bounds, const BoundingBox& box, bool rotated) {
    if (!rotated) {
        return OverlapAxisAligned(bounds, box);
    }
    return OverlapRotated(bounds, box).overlap || PointInBox(box.Pivot, bounds);
}

}  // namespace

// A leaf's list in insertion order; a divided node keeps only its count.
// Which nodes list a body the partition notes per body, so no node keeps
// a membership set.
class CollisionPartition::NodeEntities {
public:
    void Append(Entity entity, bool leaf) {
        ++count_;
        if (leaf) {
            order_.push_back(entity);
        }
    }

    // Bodies come and go within a step, so the one to remove is usually
    // among the last added.
    void Remove(Entity entity) {
        --count_;
        const auto found = std::find(order_.rbegin(), order_.rend(), entity);
        if (found != order_.rend()) {
            order_.erase(std::next(found).base());
        }
    }

    void ForgetOrder() { order_ = {}; }

    // Lists the members again, earliest `joinedAt` first.
    void RestoreOrder(std::vector<Entity> members, const std::vector<std::uint64_t>& joinedAt) {
        std::sort(members.begin(), members.end(),
                  [&](Entity a, Entity b) { return joinedAt[a] < joinedAt[b]; });
        order_ = std::move(members);
    }

    const std::vector<Entity>& Items() const { return order_; }
    std::size_t Size() const { return count_; }

private:
    std::vector<Entity> order_;
    std::size_t count_ = 0;
};

// What one insertion needs besides the body: the ECS for the bodies a
// division moves down, where to note the leaves the body lands in, and the
// partition, which notes every node that lists each body.
struct CollisionPartition::Insertion {
    EcsCore& ecs;
    std::vector<const Node*>* landed;
    CollisionPartition& partition;
};

struct CollisionPartition::Node {
    Node(glm::vec2 min, glm::vec2 max, int nodeDepth) : depth(nodeDepth) {
        SetUpFromPoints(bounds, min, max);
    }

    bool Overlaps(const Body& body) const {
        return body.id < MAX_ENTITIES && OverlapsBounds(bounds, *body.box, body.rotated);
    }

    // The children's bounds are kept in the parent, so that an unturned body
    // finds its way down without reading the children it misses.
    bool ChildOverlaps(int i, const Body& body) const {
        if (body.rotated) {
            return children[i]->Overlaps(body);
        }
        const BoundingBox& box = *body.box;
        return childMin[i].x < box.Max_Position.x && childMin[i].y < box.Max_Position.y &&
               box.Min_Position.x < childMax[i].x && box.Min_Position.y < childMax[i].y;
    }

    // For a body this node overlaps and no node lists yet: every node lists
    // what its parent lists, so below a root without it no membership test
    // is needed.
    void Insert(const Body& body, const Insertion& insertion) {
        Node* node = this;
        while (true) {
            node->entities.Append(body.id, !node->divided);
            insertion.partition.NoteListed(body.id, node);
            if (!node->divided) {
                if (insertion.landed != nullptr) {
                    insertion.landed->push_back(node);
                }
                if (node->entities.Size() > kCapacity && node->depth < kMaxDepth) {
                    node->Subdivide(insertion);
                }
                return;
            }
            for (int i = 0; i < 3; ++i) {
                if (node->ChildOverlaps(i, body)) {
                    node->children[i]->Insert(body, insertion);
                }
            }
            if (!node->ChildOverlaps(3, body)) {
                return;
            }
            node = node->children[3].get();
        }
    }

    // The bodies moved down are not noted again: the leaf they were noted in
    // is divided now, which tells queries to walk from the root.
    void Subdivide(const Insertion& insertion) {
        EcsCore& ecs = insertion.ecs;
        const glm::vec2 lo = bounds.Min_Position;
        const glm::vec2 hi = bounds.Max_Position;
        const glm::vec2 mid = bounds.Pivot;
        const int next = depth + 1;
        children[0] = std::make_unique<Node>(glm::vec2{lo.x, mid.y}, glm::vec2{mid.x, hi.y}, next);
        children[1] = std::make_unique<Node>(mid, hi, next);
        children[2] = std::make_unique<Node>(lo, mid, next);
        children[3] = std::make_unique<Node>(glm::vec2{mid.x, lo.y}, glm::vec2{hi.x, mid.y}, next);
        for (int i = 0; i < 4; ++i) {
            childMin[i] = children[i]->bounds.Min_Position;
            childMax[i] = children[i]->bounds.Max_Position;
        }
        divided = true;
        const Insertion moving{ecs, nullptr, insertion.partition};
        for (const Entity member : entities.Items()) {
            if (const std::optional<Body> body = BodyOf(ecs, member)) {
                for (int i = 0; i < 4; ++i) {
                    if (children[i]->Overlaps(*body)) {
                        children[i]->Insert(*body, moving);
                    }
                }
            }
        }
        entities.ForgetOrder();
    }

    void Merge(std::vector<Entity> members, const std::vector<std::uint64_t>& joinedAt) {
        for (auto& child : children) {
            child.reset();
        }
        divided = false;
        entities.RestoreOrder(std::move(members), joinedAt);
    }

    int Depth() const {
        int deepest = depth;
        if (divided) {
            for (const auto& child : children) {
                deepest = std::max(deepest, child->Depth());
            }
        }
        return deepest;
    }

    BoundingBox bounds;
    NodeEntities entities;
    std::array<std::unique_ptr<Node>, 4> children;
    std::array<glm::vec2, 4> childMin{};
    std::array<glm::vec2, 4> childMax{};
    bool divided = false;
    int depth = 0;
};

CollisionPartition::CollisionPartition(EcsCore& ecs)
    : ecs_(ecs),
      seenIn_(MAX_ENTITIES, 0),
      joinedRootAt_(MAX_ENTITIES, 0),
      landedIn_(MAX_ENTITIES),
      landedInTree_(MAX_ENTITIES, 0),
      listed_(MAX_ENTITIES, 0),
      listedIn_(MAX_ENTITIES),
      listedInTree_(MAX_ENTITIES, 0) {}

CollisionPartition::~CollisionPartition() = default;

void CollisionPartition::SetBounds(glm::vec2 min, glm::vec2 max) {
    if (!IsEnabled()) {
        root_ = std::make_unique<Node>(min, max, 0);
        ++tree_;
    }
}

bool CollisionPartition::IsEnabled() const {
    return root_ != nullptr;
}

void CollisionPartition::Reset() {
    root_.reset();
    ++tree_;
}

bool CollisionPartition::Insert(Entity entity) {
    if (!IsEnabled()) {
        return false;
    }
    const std::optional<Body> body = BodyOf(ecs_, entity);
    if (!body || !root_->Overlaps(*body) || IsListed(entity)) {
        return false;
    }
    joinedRootAt_[entity] = joins_++;
    listed_[entity] = 1;
    if (!body->rotated && CanRetrace(entity, *body->box)) {
        Retrace(entity);
        return true;
    }
    std::vector<const Node*>& landed = landedIn_[entity];
    landed.clear();
    listedIn_[entity].clear();
    listedInTree_[entity] = tree_;
    root_->Insert(*body, Insertion{ecs_, &landed, *this});
    landedInTree_[entity] = tree_;
    return true;
}

// Leaves tile their parent edge to edge and overlaps are strict, so a box
// strictly inside one leaf overlaps that leaf and its ancestors alone: the
// way down it took last time, which the nodes noted for it still are while
// that leaf has not divided.
bool CollisionPartition::CanRetrace(Entity entity, const BoundingBox& box) const {
    if (landedInTree_[entity] != tree_ || listedInTree_[entity] != tree_) {
        return false;
    }
    const std::vector<const Node*>& landed = landedIn_[entity];
    if (landed.size() != 1 || landed.front()->divided) {
        return false;
    }
    const BoundingBox& leaf = landed.front()->bounds;
    return leaf.Min_Position.x < box.Min_Position.x && leaf.Min_Position.y < box.Min_Position.y &&
           box.Max_Position.x < leaf.Max_Position.x && box.Max_Position.y < leaf.Max_Position.y;
}

// What a walk from the root would do along that way.
void CollisionPartition::Retrace(Entity entity) {
    const std::vector<Node*>& way = listedIn_[entity];
    for (Node* node : way) {
        node->entities.Append(entity, !node->divided);
    }
    Node* leaf = way.back();
    if (leaf->entities.Size() > kCapacity && leaf->depth < kMaxDepth) {
        leaf->Subdivide(Insertion{ecs_, nullptr, *this});
    }
}

void CollisionPartition::NoteListed(Entity entity, Node* node) {
    listedIn_[entity].push_back(node);
}

// The root comes first among the nodes noted for a body it lists.
bool CollisionPartition::IsListed(Entity entity) const {
    return IsEnabled() && entity < MAX_ENTITIES && listed_[entity] != 0 &&
           listedInTree_[entity] == tree_;
}

bool CollisionPartition::IsListedIn(Entity entity, const Node& node) const {
    const std::vector<Node*>& nodes = listedIn_[entity];
    return std::find(nodes.begin(), nodes.end(), &node) != nodes.end();
}

// Bodies leave every step, so removal goes straight to the nodes that list
// the body instead of searching the tree for them.
void CollisionPartition::Remove(Entity entity) {
    if (!IsListed(entity)) {
        return;
    }
    for (Node* node : listedIn_[entity]) {
        node->entities.Remove(entity);
    }
    // The nodes stay noted: the next insertion may take the same way down.
    listed_[entity] = 0;
}

std::vector<Entity> CollisionPartition::Query(Entity entity) {
    std::vector<Entity> found;
    QueryInto(entity, found);
    return found;
}

std::vector<Entity> CollisionPartition::Query(const BoundingBox& box) {
    std::vector<Entity> found;
    QueryInto(box, found);
    return found;
}

void CollisionPartition::QueryInto(Entity entity, std::vector<Entity>& out) {
    out.clear();
    if (!IsListed(entity)) {
        return;
    }
    StartQuery();
    if (!QueryLandedLeaves(entity, out)) {
        out.clear();
        StartQuery();
        QueryEntity(*root_, entity, out);
    }
}

void CollisionPartition::QueryInto(const BoundingBox& box, std::vector<Entity>& out) {
    out.clear();
    if (IsEnabled()) {
        StartQuery();
        QueryBox(*root_, box, CountsAsRotated(box), out);
    }
}

// Leaves only ever divide (the root aside, which counts as a new tree when it
// merges), so undivided noted leaves are exactly the leaves listing it, and
// they were noted in the order a walk from the root meets them.
bool CollisionPartition::QueryLandedLeaves(Entity entity, std::vector<Entity>& out) {
    if (landedInTree_[entity] != tree_) {
        return false;
    }
    const std::vector<const Node*>& landed = landedIn_[entity];
    if (landed.empty()) {
        return false;
    }
    // A leaf lists each body once: one leaf alone needs no marks.
    if (landed.size() == 1) {
        if (landed.front()->divided) {
            return false;
        }
        const std::vector<Entity>& items = landed.front()->entities.Items();
        out.assign(items.begin(), items.end());
        return true;
    }
    for (const Node* leaf : landed) {
        if (leaf->divided) {
            return false;
        }
        CollectUnseen(leaf->entities.Items(), out);
    }
    return true;
}

void CollisionPartition::StartQuery() {
    // After 2^32 queries the marks would start to match again.
    if (++query_ == 0) {
        std::fill(seenIn_.begin(), seenIn_.end(), 0);
        query_ = 1;
    }
}

// Keeping first occurrences over the whole walk gives the same list as
// removing later duplicates at every level.
void CollisionPartition::CollectUnseen(const std::vector<Entity>& from, std::vector<Entity>& out) {
    for (const Entity entity : from) {
        if (entity < MAX_ENTITIES && seenIn_[entity] != query_) {
            seenIn_[entity] = query_;
            out.push_back(entity);
        }
    }
}

void CollisionPartition::QueryEntity(const Node& node, Entity entity, std::vector<Entity>& out) {
    if (!IsListedIn(entity, node)) {
        return;
    }
    if (!node.divided) {
        CollectUnseen(node.entities.Items(), out);
        return;
    }
    for (const auto& child : node.children) {
        QueryEntity(*child, entity, out);
    }
}

void CollisionPartition::QueryBox(const Node& node, const BoundingBox& box, bool rotated,
                                  std::vector<Entity>& out) {
    if (!OverlapsBounds(node.bounds, box, rotated)) {
        return;
    }
    if (!node.divided) {
        CollectUnseen(node.entities.Items(), out);
        return;
    }
    for (const auto& child : node.children) {
        QueryBox(*child, box, rotated, out);
    }
}

void CollisionPartition::Collapse() {
    if (IsEnabled() && root_->divided && root_->entities.Size() < kCapacity) {
        std::vector<Entity> members;
        for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
            if (IsListed(entity)) {
                members.push_back(entity);
            }
        }
        root_->Merge(std::move(members), joinedRootAt_);
        ++tree_;
        for (const Entity member : root_->entities.Items()) {
            listedIn_[member].assign(1, root_.get());
            listedInTree_[member] = tree_;
        }
    }
}

bool CollisionPartition::IsDivided() const {
    return IsEnabled() && root_->divided;
}

std::size_t CollisionPartition::RootCount() const {
    return IsEnabled() ? root_->entities.Size() : 0;
}

int CollisionPartition::Depth() const {
    return IsEnabled() ? root_->Depth() : 0;
}

}  // namespace kelvane
