/*
 * Queues debug lines as pairs of end points with z fixed at 1; a rectangle becomes four lines, so
 * it adds eight vertices.
 */
#include "graphics/LineQueue.h"

namespace kelvane {

void LineQueue::Push(int kind, glm::vec2 from, glm::vec2 to) {
    if (kind != kLineKind) {
        return;
    }
    vertices_.emplace_back(from, 1.0f);
    vertices_.emplace_back(to, 1.0f);
}

void LineQueue::PushRectangle(glm::vec2 lowerLeft, glm::vec2 upperRight) {
    const glm::vec2 lowerRight{upperRight.x, lowerLeft.y};
    const glm::vec2 upperLeft{lowerLeft.x, upperRight.y};
    // The edges run counter-clockwise from the lower left.
    Push(kLineKind, lowerLeft, lowerRight);
    Push(kLineKind, lowerRight, upperRight);
    Push(kLineKind, upperRight, upperLeft);
    Push(kLineKind, upperLeft, lowerLeft);
}

}  // namespace kelvane
