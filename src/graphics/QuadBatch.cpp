/*
 * Appends quads in draw order and groups neighbours of one slot into runs.
 */
#include "graphics/QuadBatch.h"

namespace kelvane {

void QuadBatch::Reset() {
    ClearQuads();
    slots_.clear();
    slotOf_.clear();
}

void QuadBatch::Push(const std::array<QuadVertex, 4>& quad) {
    const int slot = static_cast<int>(quad[0].slot);
    if (runs_.empty() || runs_.back().slot != slot) {
        // QuadCount() does not include this quad yet, so it gives its index.
        runs_.push_back({slot, QuadCount(), 0});
    }
    ++runs_.back().quadCount;
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

}  // namespace kelvane
