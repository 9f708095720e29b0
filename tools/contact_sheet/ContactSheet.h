#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace kelvane::content {

// One picture on the sheet and the caption written under it.
struct SheetTile {
    std::string caption;
    Image picture;
};

struct SheetLayout {
    int columns = 4;
    int tileWidth = 480;
    int tileHeight = 270;
    int captionHeight = 28;
    int gap = 8;
};

// Draws captions; without a font the captions are left out and the sheet is
// still made, so a machine missing the font still gets the pictures.
class CaptionFont {
public:
    explicit CaptionFont(std::vector<unsigned char> ttf);
    bool Usable() const { return usable_; }
    // Writes `text` in white with its baseline at `baselineY`, clipped to
    // the image.
    void Write(Image& image, int x, int baselineY, int pixelHeight, const std::string& text) const;

private:
    std::vector<unsigned char> ttf_;
    bool usable_ = false;
};

// Lays the tiles out left to right, top to bottom, each picture scaled to the
// tile by averaging the source pixels it covers.
Image ComposeContactSheet(const std::vector<SheetTile>& tiles, const SheetLayout& layout,
                          const CaptionFont& font);

}  // namespace kelvane::content
