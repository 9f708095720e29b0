#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "Image.h"
#include "SourceText.h"

namespace kelvane::content {

// Pixel art given as rows of palette characters.
struct ArtBlock {
    int width = 0;
    std::vector<std::string> rows;
};

// One layer of a frame: a part, or an earlier frame, drawn at an art-pixel
// offset from the cell's top-left corner, optionally turned by quarter turns
// clockwise and then mirrored, so that one drawing serves every direction.
struct Stamp {
    std::string name;
    int x = 0;
    int y = 0;
    bool flip = false;   // left to right
    bool flipV = false;  // top to bottom
    int turns = 0;       // quarter turns clockwise, 0 to 3
};

struct Frame {
    std::string name;
    int row = 0;
    int column = 0;
    std::vector<Stamp> stamps;  // drawn in order, later ones on top
};

struct UvRect {
    glm::vec2 point1;  // lower-left, v = 0 at the bottom row of the image
    glm::vec2 point2;  // upper-right
};

// A sheet of equal cells. Each cell holds cellWidth x cellHeight art pixels,
// every art pixel stored as scale x scale texels, surrounded by `pad`
// transparent texels, so neighbouring cells never bleed into each other and
// the sheet's corners are transparent.
struct SpriteSheet {
    std::string output;  // relative path of the PNG, forward slashes
    int scale = 4;
    int cellWidth = 16;
    int cellHeight = 16;
    int pad = 2;
    int columns = 1;
    int rows = 0;
    std::map<char, Rgba> palette;
    std::map<std::string, ArtBlock> parts;  // frames are also parts, once drawn
    std::vector<Frame> frames;

    int CellTexelsWide() const { return cellWidth * scale + 2 * pad; }
    int CellTexelsHigh() const { return cellHeight * scale + 2 * pad; }
    int TexelsWide() const { return columns * CellTexelsWide(); }
    int TexelsHigh() const { return rows * CellTexelsHigh(); }

    const Frame* FindFrame(const std::string& name) const;
    // The frame's art, inset half a texel so linear filtering never reaches
    // the gutter: tiles drawn side by side meet without seams.
    UvRect FrameUv(const Frame& frame) const;
    std::string Key() const;
};

// Reads a sprite source; `include FILE` lines are resolved next to the file.
SpriteSheet ParseSpriteSheet(const SourceText& source);
SpriteSheet LoadSpriteSheet(const std::filesystem::path& path);

// The frame's art at one texel per art pixel, for previews and tests.
Image RenderFrameArt(const SpriteSheet& sheet, const Frame& frame);
Image RenderSheet(const SpriteSheet& sheet);

}  // namespace kelvane::content
