#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graphics/QuadGeometry.h"

namespace kelvane {

// Which texels of a texture show through the sprite shaders, which discard a
// fragment whose alpha is under a tenth. A region with none that shows draws
// nothing, so its quad need not reach the GPU: a software rasteriser shades
// every fragment of a quad before discarding it, and hidden menus and
// animation frames are whole transparent regions the size of the screen.
class TexelCoverage {
public:
    TexelCoverage() = default;
    // Pixels are RGBA rows, the first row the top of the image.
    TexelCoverage(int width, int height, const std::uint8_t* pixels);

    // Whether no sample of the region, filtered linearly and wrapped as the
    // textures are, can show. False for a texture it knows nothing of.
    bool IsClear(const UVRect& region) const;

private:
    // The first texel inside the texture and how many follow, wrapping.
    struct TexelRect {
        int left, top, columns, rows;
    };
    TexelRect TexelsSampled(const UVRect& region) const;
    bool AnyShows(const TexelRect& rect) const;
    bool Shows(int column, int row) const;

    int width_ = 0;
    int height_ = 0;
    // One bit per texel, row by row; empty when nothing is known.
    std::vector<std::uint64_t> shows_;
    // Sprites ask about the same few regions (tiles, animation frames) every
    // frame; each is scanned once.
    mutable std::unordered_map<std::uint64_t, bool> clearRegions_;
};

}  // namespace kelvane
