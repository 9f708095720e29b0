#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace kelvane {

// End points of the editor's debug lines (outlines, boxes, grid), two per line.
class LineQueue {
public:
    // The one kind of line drawn; other kinds are ignored.
    static constexpr int kLineKind = 3;

    void Push(int kind, glm::vec2 from, glm::vec2 to);
    // The four edges of an axis-aligned rectangle.
    void PushRectangle(glm::vec2 lowerLeft, glm::vec2 upperRight);

    void Clear() { vertices_.clear(); }
    bool Empty() const { return vertices_.empty(); }
    const std::vector<glm::vec3>& Vertices() const { return vertices_; }

private:
    std::vector<glm::vec3> vertices_;
};

}  // namespace kelvane
