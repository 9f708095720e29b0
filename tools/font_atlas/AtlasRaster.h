#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvane::tools {

// A square RGBA atlas of 6 by 6 cells, rows top first.
struct AtlasImage {
    int side = 0;
    std::vector<std::uint8_t> pixels;
};

// Draws every character that has a cell in the renderer's glyph table into
// its cell: white, hard-edged (alpha 0 or 255), centred, on a shared
// baseline, with a clear margin round each cell so that filtering never
// bleeds between cells and the atlas's corners stay clear. Nothing when the
// font cannot be read.
std::optional<AtlasImage> RasteriseAtlas(const std::vector<unsigned char>& font, int cellPixels);

}  // namespace kelvane::tools
