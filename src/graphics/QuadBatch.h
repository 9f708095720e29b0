#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/QuadVertex.h"

namespace kelvane {

// A texture bound for one batch: its key and its index in the registry.
struct BatchSlot {
    std::string key;
    int textureIndex = 0;
};

// Consecutive quads of a batch that sample the same slot: one draw call.
struct QuadRun {
    int slot = 0;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

// The quads waiting for one upload and the textures they sample, one slot per
// distinct key. A batch is full when it names kMaxTextures textures, which
// keeps its table of keys short, or its quads fill the vertex buffer; the
// renderer then draws it and starts another, so the draw order holds across
// batches. Each run of quads sharing a slot is drawn with its own call, with
// that slot's texture bound.
class QuadBatch {
public:
    static constexpr int kMaxTextures = 32;
    static constexpr std::size_t kMaxQuads = 2500;
    static constexpr int kIndicesPerQuad = 6;

    // No quads and no slots.
    void Reset();
    // Drops the quads and keeps the slots.
    void ClearQuads() {
        vertices_.clear();
        runs_.clear();
    }

    // The slot of the key, added as the next slot when the batch has none.
    // `textureIndex` gives the key's registry index when it is added.
    template <typename IndexOfKey>
    const BatchSlot& SlotFor(const std::string& key, IndexOfKey&& textureIndex, int& slot) {
        const auto found = slotOf_.find(key);
        if (found != slotOf_.end()) {
            slot = found->second;
            return slots_[static_cast<std::size_t>(slot)];
        }
        slot = static_cast<int>(slots_.size());
        slotOf_.emplace(key, slot);
        slots_.push_back({key, textureIndex()});
        return slots_.back();
    }

    void Push(const std::array<QuadVertex, 4>& quad);

    bool IsFull() const { return slots_.size() >= kMaxTextures || QuadCount() >= kMaxQuads; }
    bool HasQuads() const { return !vertices_.empty(); }
    std::size_t QuadCount() const { return vertices_.size() / 4; }
    const std::vector<QuadVertex>& Vertices() const { return vertices_; }
    const std::vector<BatchSlot>& Slots() const { return slots_; }
    // The quads in order, split where the slot changes.
    const std::vector<QuadRun>& Runs() const { return runs_; }

private:
    std::vector<QuadVertex> vertices_;
    std::vector<QuadRun> runs_;
    std::vector<BatchSlot> slots_;
    std::unordered_map<std::string, int> slotOf_;
};

}  // namespace kelvane
