#include "graphics/QuadBatch.h"

namespace kelvane {

void QuadBatch::Reset() {
    vertices_.clear();
    slots_.clear();
    slotOf_.clear();
}

void QuadBatch::Push(const std::array<QuadVertex, 4>& quad) {
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

}  // namespace kelvane
