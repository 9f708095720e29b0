// Makes a bitmap-font atlas for the game's text from a TrueType font.
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "AtlasRaster.h"

namespace {

constexpr const char* kUsage =
    "usage: kelvane_font_atlas [--check] FONT.ttf CELL_PIXELS OUT.png\n"
    "\n"
    "Draws a 6 by 6 cell font atlas for the game's text: A to Z, 1, 2, '.', '!',\n"
    "'?', ',' and '@', white on clear, each centred in its CELL_PIXELS square cell.\n"
    "The game uses 32-pixel cells for Assets/Font/Custom_Small.png and 64-pixel\n"
    "cells for Assets/Font/Custom_Large.png, drawn from Open Sans Semibold:\n"
    "\n"
    "  kelvane_font_atlas /usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf \\\n"
    "      32 Assets/Font/Custom_Small.png\n"
    "\n"
    "--check  write nothing; exit 1 when OUT.png differs from what would be written.\n";

// A file that cannot be opened gives an empty vector, not an error here; RasteriseAtlas returns
// nothing for empty data, and main then reports the font as unreadable.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Compares decoded pixels, not file bytes, so a PNG that was compressed differently but shows the
// same picture still counts as the same.
bool SameAsFile(const kelvane::tools::AtlasImage& atlas, const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file stores, to match the layout of atlas.pixels.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return false;
    }
    // The size tests must come first: std::equal reads as many bytes as the atlas has, which would
    // run past the end of a smaller picture.
    const bool same = width == atlas.side && height == atlas.side &&
                      std::equal(atlas.pixels.begin(), atlas.pixels.end(), pixels);
    stbi_image_free(pixels);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The flag is recognised only as the first argument; removing it leaves the same three
    // positions for both modes.
    const bool check = !arguments.empty() && arguments.front() == "--check";
    if (check) {
        arguments.erase(arguments.begin());
    }
    // atoi gives 0 for text that is not a number, and the lower limit of 8 below then refuses it
    // along with sizes that are too small.
    const int cellPixels = arguments.size() == 3 ? std::atoi(arguments[1].c_str()) : 0;
    if (arguments.size() != 3 || cellPixels < 8 || cellPixels > 512) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const auto atlas = kelvane::tools::RasteriseAtlas(ReadFile(arguments[0]), cellPixels);
    if (!atlas) {
        std::fprintf(stderr, "kelvane_font_atlas: cannot read the font %s\n", arguments[0].c_str());
        return 1;
    }
    const std::string& out = arguments[2];
    if (check) {
        if (SameAsFile(*atlas, out)) {
            return 0;
        }
        std::fprintf(stderr, "%s is not what the font gives: run kelvane_font_atlas again\n",
                     out.c_str());
        return 1;
    }
    // The last argument is the length of a row in bytes: 32-pixel cells make an atlas 192 pixels
    // wide, so 768 bytes.
    if (stbi_write_png(out.c_str(), atlas->side, atlas->side, 4, atlas->pixels.data(),
                       atlas->side * 4) == 0) {
        std::fprintf(stderr, "kelvane_font_atlas: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
