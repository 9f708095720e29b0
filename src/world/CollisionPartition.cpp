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

// A node's list in insertion order. Nodes near the root list most of the
// level, so past a few dozen entries membership is kept in a bitset instead
// of being searched for.
class CollisionPartition::NodeEntities {
public:
    static constexpr std::size_t kIndexedFrom = 64;

    bool Contains(Entity entity) const {
        if (entity >= MAX_ENTITIES) {
            return false;
        }
        if (members_) {
            return members_->test(entity);
        }
        return std::find(order_.begin(), order_.end(), entity) != order_.end();
    }

    void Append(Entity entity) {
        order_.push_back(entity);
        if (members_) {
            members_->set(entity);
        } else if (order_.size() >= kIndexedFrom) {
            members_ = std::make_unique<std::bitset<MAX_ENTITIES>>();
            for (const Entity member : order_) {
                members_->set(member);
            }
        }
    }

    // Lists hold an id at most once. Bodies come and go within a step, so
    // the one to remove is usually among the last added.
    bool Remove(Entity entity) {
        if (!Contains(entity)) {
            return false;
        }
        const auto found = std::find(order_.rbegin(), order_.rend(), entity);
        order_.erase(std::next(found).base());
        if (members_) {
            members_->reset(entity);
        }
        return true;
    }

    const std::vector<Entity>& Items() const { return order_; }
    std::size_t Size() const { return order_.size(); }

private:
    std::vector<Entity> order_;
    std::unique_ptr<std::bitset<MAX_ENTITIES>> members_;
};

struct CollisionPartition::Node {
    Node(glm::vec2 min, glm::vec2 max, int nodeDepth) : depth(nodeDepth) {
        SetUpFromPoints(bounds, min, max);
    }

    bool Overlaps(const Body& body) const {
        return body.id < MAX_ENTITIES && OverlapsBounds(bounds, *body.box, body.rotated);
    }

    void Insert(const Body& body, EcsCore& ecs) {
        Node* node = this;
        while (node->Overlaps(body)) {
            if (node->entities.Contains(body.id)) {
                return;
            }
            node->entities.Append(body.id);
            if (!node->divided) {
                if (node->entities.Size() > kCapacity && node->depth < kMaxDepth) {
                    node->Subdivide(ecs);
                }
                return;
            }
            for (int i = 0; i < 3; ++i) {
                node->children[i]->Insert(body, ecs);
            }
            node = node->children[3].get();
        }
    }

    void Subdivide(EcsCore& ecs) {
        const glm::vec2 lo = bounds.Min_Position;
        const glm::vec2 hi = bounds.Max_Position;
        const glm::vec2 mid = bounds.Pivot;
        const int next = depth + 1;
        children[0] = std::make_unique<Node>(glm::vec2{lo.x, mid.y}, glm::vec2{mid.x, hi.y}, next);
        children[1] = std::make_unique<Node>(mid, hi, next);
        children[2] = std::make_unique<Node>(lo, mid, next);
        children[3] = std::make_unique<Node>(glm::vec2{mid.x, lo.y}, glm::vec2{hi.x, mid.y}, next);
        for (const Entity member : entities.Items()) {
            if (const std::optional<Body> body = BodyOf(ecs, member)) {
                for (auto& child : children) {
                    child->Insert(*body, ecs);
                }
            }
        }
        divided = true;
    }

    void Remove(Entity entity) {
        if (!entities.Remove(entity) || !divided) {
            return;
        }
        for (auto& child : children) {
            child->Remove(entity);
        }
    }

    void Merge() {
        for (auto& child : children) {
            child.reset();
        }
        divided = false;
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
    bool divided = false;
    int depth = 0;
};

CollisionPartition::CollisionPartition(EcsCore& ecs) : ecs_(ecs), seenIn_(MAX_ENTITIES, 0) {}

CollisionPartition::~CollisionPartition() = default;

void CollisionPartition::SetBounds(glm::vec2 min, glm::vec2 max) {
    if (!IsEnabled()) {
        root_ = std::make_unique<Node>(min, max, 0);
    }
}

bool CollisionPartition::IsEnabled() const {
    return root_ != nullptr;
}

void CollisionPartition::Reset() {
    root_.reset();
}

void CollisionPartition::Insert(Entity entity) {
    if (!IsEnabled()) {
        return;
    }
    if (const std::optional<Body> body = BodyOf(ecs_, entity)) {
        root_->Insert(*body, ecs_);
    }
}

void CollisionPartition::Remove(Entity entity) {
    if (IsEnabled()) {
        root_->Remove(entity);
    }
}

std::vector<Entity> CollisionPartition::Query(Entity entity) {
    std::vector<Entity> found;
    if (IsEnabled()) {
        StartQuery();
        QueryEntity(*root_, entity, found);
    }
    return found;
}

std::vector<Entity> CollisionPartition::Query(const BoundingBox& box) {
    std::vector<Entity> found;
    if (IsEnabled()) {
        StartQuery();
        QueryBox(*root_, box, found);
    }
    return found;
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
    if (!node.entities.Contains(entity)) {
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

void CollisionPartition::QueryBox(const Node& node, const BoundingBox& box,
                                  std::vector<Entity>& out) {
    if (!OverlapsBounds(node.bounds, box, CountsAsRotated(box))) {
        return;
    }
    if (!node.divided) {
        CollectUnseen(node.entities.Items(), out);
        return;
    }
    for (const auto& child : node.children) {
        QueryBox(*child, box, out);
    }
}

void CollisionPartition::Collapse() {
    if (IsEnabled() && root_->divided && root_->entities.Size() < kCapacity) {
        root_->Merge();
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
