/*
 * Composes small contact sheets from plain images and looks at single pixels to check placement,
 * downscaling and captions. Sizes and colours are chosen so that each expected value can be worked
 * out by hand. The first two tests pass a font built from no data; the caption test needs a real
 * one from the system.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ContactSheet.h"

namespace kelvane::content {
namespace {

Image Solid(int width, int height, Rgba colour) {
    Image image(width, height);
    std::fill(image.pixels.begin(), image.pixels.end(), colour);
    return image;
}

std::vector<unsigned char> InstalledFont() {
    // If the file cannot be opened, the iterators yield nothing and the result is an empty vector;
    // the caption test then stops at its Usable check.
    std::ifstream in("/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ContactSheet, TilesFollowEachOtherLeftToRightThenDownAndKeepTheirColours) {
    const SheetLayout layout{
        .columns = 2, .tileWidth = 40, .tileHeight = 20, .captionHeight = 16, .gap = 4};
    const Rgba red{200, 0, 0, 255}, green{0, 200, 0, 255}, blue{0, 0, 200, 255};
    const Image sheet = ComposeContactSheet(
        {{"a", Solid(1280, 720, red)}, {"b", Solid(640, 360, green)}, {"c", Solid(33, 17, blue)}},
        layout, CaptionFont({}));

    // A tile takes 40 + 4 across and 20 + 16 + 4 down, and one last gap closes the sheet: 92 x 84.
    EXPECT_EQ(sheet.width, 2 * 44 + 4);
    EXPECT_EQ(sheet.height, 2 * 40 + 4);
    EXPECT_EQ(sheet.At(4, 4), red);
    // The far corner of the first tile. A 16:9 picture reaching it in a 2:1 tile shows that
    // pictures are stretched to fill, without bars.
    EXPECT_EQ(sheet.At(4 + 39, 4 + 19), red);
    EXPECT_EQ(sheet.At(48, 4), green);
    EXPECT_EQ(sheet.At(4, 44), blue);
    EXPECT_NE(sheet.At(48, 44), blue) << "no fourth tile";
}

TEST(ContactSheet, ScalingAveragesWhatEachPixelCovers) {
    Image stripes(4, 2);
    // Columns alternate between 0 and 200, so each output pixel covers a 2 x 2 block averaging
    // 100; picking a single source pixel would give 0 or 200.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            stripes.At(x, y) = x % 2 ? Rgba{200, 200, 200, 255} : Rgba{0, 0, 0, 255};
    const SheetLayout layout{
        .columns = 1, .tileWidth = 2, .tileHeight = 1, .captionHeight = 0, .gap = 0};

    const Image sheet = ComposeContactSheet({{"", stripes}}, layout, CaptionFont({}));

    EXPECT_EQ(sheet.At(0, 0), (Rgba{100, 100, 100, 255}));
    EXPECT_EQ(sheet.At(1, 0), (Rgba{100, 100, 100, 255}));
}

TEST(ContactSheet, CaptionsAreWrittenUnderTheirTileWhenTheFontReads) {
    const CaptionFont font(InstalledFont());
    ASSERT_TRUE(font.Usable());
    const SheetLayout layout{
        .columns = 1, .tileWidth = 120, .tileHeight = 10, .captionHeight = 24, .gap = 0};
    const Image sheet =
        ComposeContactSheet({{"FOREST", Solid(10, 10, {0, 0, 0, 255})}}, layout, font);

    // The tile is black and ends at row 10, so bright pixels are counted only in the caption strip
    // below it.
    int bright = 0;
    for (int y = 10; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) bright += sheet.At(x, y).r > 200;
    EXPECT_GT(bright, 20);
}

}  // namespace
}  // namespace kelvane::content
