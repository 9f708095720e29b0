#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "graphics/QuadGeometry.h"

namespace kelvane {

// Where each character byte sits in a font atlas of 6 by 6 cells. Both atlases
// share the layout: A to Z in the first 26 cells (either case), then "1", "2",
// ".", "!", "?", ",", "@"; "0" borrows the O.
class GlyphTable {
public:
    static constexpr int kCellsPerSide = 6;
    // Keys of the two atlases, by font kind.
    static constexpr std::string_view kSmallAtlasKey = "Assets\\Font\\Custom_Small.png";
    static constexpr std::string_view kLargeAtlasKey = "Assets\\Font\\Custom_Large.png";

    GlyphTable();

    // The glyph's cell, or nothing for a byte without one.
    std::optional<UVRect> Find(unsigned char character) const;
    // As Find, but a byte without a cell gets the all-zero rectangle, which
    // stretches the atlas's corner texel over the glyph square.
    UVRect Lookup(unsigned char character) const;

    // The atlas key of a font kind; other kinds have none ("").
    static std::string_view AtlasKey(int fontKind);

private:
    void Insert(unsigned char character, const UVRect& cell);

    std::array<std::optional<UVRect>, 256> glyphs_{};
};

}  // namespace kelvane
