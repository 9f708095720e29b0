#include "AtlasRaster.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "graphics/GlyphTable.h"

namespace kelvane::tools {
namespace {

// Every character with a cell of its own; lower case and "0" share cells.
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12.!?,@";
// The characters that set the size; punctuation that reaches further (the
// comma's tail, the at sign) is moved back inside its cell instead.
constexpr std::string_view kSizingCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";
constexpr int kCells = GlyphTable::kCellsPerSide;
// Coverage from which a texel counts as inside the glyph.
constexpr int kInkThreshold = 128;

struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Row and column of a character's cell, read back from the glyph table so
// that the atlas always matches what the renderer samples.
std::pair<int, int> CellOf(char character) {
    const UVRect rect = *GlyphTable().Find(static_cast<unsigned char>(character));
    return {static_cast<int>(std::lround((1.0f - rect.max.y) * kCells)),
            static_cast<int>(std::lround(rect.min.x * kCells))};
}

// The union of the sizing glyphs' boxes in font units, relative to the
// baseline.
Box UnionBox(const stbtt_fontinfo& font) {
    Box all{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const char character : kSizingCharacters) {
        Box box;
        stbtt_GetCodepointBox(&font, character, &box.x0, &box.y0, &box.x1, &box.y1);
        all = {std::min(all.x0, box.x0), std::min(all.y0, box.y0), std::max(all.x1, box.x1),
               std::max(all.y1, box.y1)};
    }
    return all;
}

void Stamp(AtlasImage& atlas, const unsigned char* coverage, int width, int height, int left,
           int top) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (coverage[y * width + x] < kInkThreshold) {
                continue;
            }
            const std::size_t texel = static_cast<std::size_t>((top + y) * atlas.side + left + x);
            atlas.pixels[texel * 4 + 3] = 255;
        }
    }
}

}  // namespace

std::optional<AtlasImage> RasteriseAtlas(const std::vector<unsigned char>& fontData,
                                         int cellPixels) {
    stbtt_fontinfo font;
    if (fontData.empty() || stbtt_InitFont(&font, fontData.data(),
                                           stbtt_GetFontOffsetForIndex(fontData.data(), 0)) == 0) {
        return std::nullopt;
    }
    AtlasImage atlas;
    atlas.side = cellPixels * kCells;
    // White everywhere, so that filtering at a glyph's edge never darkens it;
    // only alpha marks the ink.
    atlas.pixels.assign(static_cast<std::size_t>(atlas.side * atlas.side) * 4, 255);
    for (std::size_t texel = 3; texel < atlas.pixels.size(); texel += 4) {
        atlas.pixels[texel] = 0;
    }

    const int margin = std::max(2, cellPixels / 16);
    const int room = cellPixels - 2 * margin;
    const Box all = UnionBox(font);
    const float scale = std::min(static_cast<float>(room) / static_cast<float>(all.y1 - all.y0),
                                 static_cast<float>(room) / static_cast<float>(all.x1 - all.x0));
    // The baseline sits so that the sizing glyphs' box is centred in the cell.
    const int baseline =
        margin +
        static_cast<int>(std::lround((room - scale * (all.y1 - all.y0)) / 2.0f + scale * all.y1));

    for (const char character : kCharacters) {
        int width = 0;
        int height = 0;
        int offsetX = 0;
        int offsetY = 0;
        unsigned char* coverage = stbtt_GetCodepointBitmap(&font, scale, scale, character, &width,
                                                           &height, &offsetX, &offsetY);
        const auto [row, column] = CellOf(character);
        const int left = column * cellPixels + (cellPixels - width) / 2;
        const int top = row * cellPixels + baseline + offsetY;
        Stamp(atlas, coverage, width, height,
              std::clamp(left, column * cellPixels + margin,
                         (column + 1) * cellPixels - margin - width),
              std::clamp(top, row * cellPixels + margin, (row + 1) * cellPixels - margin - height));
        stbtt_FreeBitmap(coverage, nullptr);
    }
    return atlas;
}

}  // namespace kelvane::tools
