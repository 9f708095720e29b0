/*
 * Composes captioned thumbnails on one opaque canvas. ComposeContactSheet works out the grid,
 * fills the canvas with the background, then draws each tile in turn: DrawScaled averages the
 * picture into its cell and CaptionFont blends the text below it. Write clips to the image, but
 * DrawScaled does not, so the canvas must be sized to hold each tile before anything is drawn.
 */
#include "ContactSheet.h"

#include <stb_truetype.h>

#include <algorithm>

namespace kelvane::content {
namespace {

constexpr Rgba kBackground{24, 24, 28, 255};

// The average of the source pixels under one destination pixel; a box filter
// keeps thin lines and text legible when a screenshot shrinks by 2–3×.
Rgba AverageOver(const Image& source, int x0, int y0, int x1, int y1) {
    unsigned r = 0, g = 0, b = 0, count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba& p = source.At(x, y);
            r += p.r;
            g += p.g;
            b += p.b;
            ++count;
        }
    // An empty box would otherwise divide by zero below.
    if (count == 0) return kBackground;
    return {static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
            static_cast<std::uint8_t>(b / count), 255};
}

void DrawScaled(Image& sheet, const Image& picture, int left, int top, int width, int height) {
    if (picture.width == 0 || picture.height == 0) return;
    for (int y = 0; y < height; ++y) {
        const int y0 = y * picture.height / height;
        // Integer edges make neighbouring boxes meet without gaps. When the picture is smaller
        // than the tile, a box can come out empty, so it is widened to one pixel: 100 source rows
        // on 270 give y = 1 the range 0 to 0, which becomes 0 to 1.
        const int y1 = std::max(y0 + 1, (y + 1) * picture.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * picture.width / width;
            const int x1 = std::max(x0 + 1, (x + 1) * picture.width / width);
            sheet.At(left + x, top + y) = AverageOver(picture, x0, y0, x1, y1);
        }
    }
}

}  // namespace

CaptionFont::CaptionFont(std::vector<unsigned char> ttf) : ttf_(std::move(ttf)) {
    stbtt_fontinfo info;
    // stbtt_InitFont is told no buffer length, so an empty file has to be ruled out before the
    // call.
    usable_ = !ttf_.empty() && stbtt_InitFont(&info, ttf_.data(), 0) != 0;
}

void CaptionFont::Write(Image& image, int x, int baselineY, int pixelHeight,
                        const std::string& text) const {
    if (!usable_) return;
    // stbtt_fontinfo points into the font bytes. Building it from ttf_ on each call leaves no
    // pointer to go stale when a CaptionFont is copied or moved.
    stbtt_fontinfo info;
    stbtt_InitFont(&info, ttf_.data(), 0);
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
    for (unsigned char c : text) {
        int advance = 0, bearing = 0, w = 0, h = 0, xoff = 0, yoff = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        unsigned char* glyph = stbtt_GetCodepointBitmap(&info, 0, scale, c, &w, &h, &xoff, &yoff);
        for (int gy = 0; gy < h; ++gy)
            for (int gx = 0; gx < w; ++gx) {
                // The offsets run from the pen position on the baseline to the bitmap's top-left
                // corner; yoff is usually negative, because y grows downwards.
                const int px = x + xoff + gx, py = baselineY + yoff + gy;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                const unsigned coverage = glyph[gy * w + gx];
                Rgba& p = image.At(px, py);
                auto blend = [&](std::uint8_t under) {
                    // White is mixed in by coverage: 24 under a coverage of 128 gives (24 * 127 +
                    // 255 * 128) / 255 = 139.
                    return static_cast<std::uint8_t>((under * (255 - coverage) + 255 * coverage) /
                                                     255);
                };
                p = {blend(p.r), blend(p.g), blend(p.b), 255};
            }
        stbtt_FreeBitmap(glyph, nullptr);
        x += static_cast<int>(advance * scale);
    }
}

Image ComposeContactSheet(const std::vector<SheetTile>& tiles, const SheetLayout& layout,
                          const CaptionFont& font) {
    // Fewer tiles than columns narrow the sheet, and the lower limit of 1 keeps the divisions
    // below valid for an empty list.
    const int columns =
        std::max(1, std::min<int>(layout.columns, std::max<std::size_t>(tiles.size(), 1)));
    // Rounds up so a part-filled last row still gets space: 5 tiles in 4 columns make (5 + 3) / 4
    // = 2 rows.
    const int rows = std::max<int>(1, (static_cast<int>(tiles.size()) + columns - 1) / columns);
    const int cellWidth = layout.tileWidth + layout.gap;
    const int cellHeight = layout.tileHeight + layout.captionHeight + layout.gap;
    // Each cell carries the gap on its right and bottom; the extra gap is the left and top margin.
    // Four default columns give 4 * 488 + 8 = 1960 texels.
    Image sheet(columns * cellWidth + layout.gap, rows * cellHeight + layout.gap);
    std::fill(sheet.pixels.begin(), sheet.pixels.end(), kBackground);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int left = layout.gap + static_cast<int>(i) % columns * cellWidth;
        const int top = layout.gap + static_cast<int>(i) / columns * cellHeight;
        DrawScaled(sheet, tiles[i].picture, left, top, layout.tileWidth, layout.tileHeight);
        // A quarter of the caption strip stays below the baseline for descenders: 28 gives text 21
        // high and leaves 7.
        const int textHeight = layout.captionHeight * 3 / 4;
        font.Write(sheet, left + 4, top + layout.tileHeight + textHeight, textHeight,
                   tiles[i].caption);
    }
    return sheet;
}

}  // namespace kelvane::content
