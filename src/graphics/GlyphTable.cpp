#include "graphics/GlyphTable.h"

#include "ecs/components/Enums.h"

namespace kelvane {
namespace {

// One sixth, as the single-precision constant the cell edges are built from.
constexpr float kCellSide = 0.16666667f;
constexpr int kCellCount = GlyphTable::kCellsPerSide * GlyphTable::kCellsPerSide;
constexpr int kLowerCaseDistance = 'a' - 'A';

// The punctuation and digits after the letters, by cell number.
char SpecialCharacter(int cell) {
    switch (cell) {
        case 26:
            return '1';
        case 27:
            return '2';
        case 28:
            return '.';
        case 29:
            return '!';
        case 30:
            return '?';
        case 31:
            return ',';
        case 32:
            return '@';
        default:
            return '\0';
    }
}

UVRect CellRect(int cell) {
    const int row = cell / GlyphTable::kCellsPerSide;
    const int column = cell % GlyphTable::kCellsPerSide;
    return {{column * kCellSide, 1.0f - (row + 1) * kCellSide},
            {(column + 1) * kCellSide, 1.0f - row * kCellSide}};
}

}  // namespace

GlyphTable::GlyphTable() {
    // A running letter code advances with every cell, special ones included,
    // so the three empty cells at the end produce codes that are already
    // taken (b, c, d) plus three bytes above 127 that no text uses.
    int letter = 'A';
    for (int cell = 0; cell < kCellCount; ++cell, ++letter) {
        const UVRect rect = CellRect(cell);
        if (const char special = SpecialCharacter(cell); special != '\0') {
            Insert(static_cast<unsigned char>(special), rect);
            continue;
        }
        Insert(static_cast<unsigned char>(letter), rect);
        Insert(static_cast<unsigned char>(letter + kLowerCaseDistance), rect);
    }
    glyphs_['0'] = glyphs_['o'];
}

void GlyphTable::Insert(unsigned char character, const UVRect& cell) {
    if (!glyphs_[character]) {
        glyphs_[character] = cell;
    }
}

std::optional<UVRect> GlyphTable::Find(unsigned char character) const {
    return glyphs_[character];
}

UVRect GlyphTable::Lookup(unsigned char character) const {
    return glyphs_[character].value_or(UVRect{{0.0f, 0.0f}, {0.0f, 0.0f}});
}

std::string_view GlyphTable::AtlasKey(int fontKind) {
    switch (fontKind) {
        case FontKind::Small:
            return kSmallAtlasKey;
        case FontKind::Other:
            return kLargeAtlasKey;
        default:
            return "";
    }
}

}  // namespace kelvane
