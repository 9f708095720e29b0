/*
 * Checks sprite sheets from their text source to texels, UV rectangles and a PNG read back from
 * disk. Parse turns text into a SpriteSheet; RenderSheet draws the whole scaled sheet with
 * gutters, while RenderFrameArt draws one frame in art pixels without them. The expected
 * coordinates follow from the layout numbers in each source, so changing kSource means recomputing
 * them in the tests that share it.
 */
#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "SpriteSheet.h"

namespace kelvane::content {
namespace {

// Two 4 x 2 frames at 2 texels per art pixel with a 2-texel gutter: each cell
// is 12 x 8 texels, the sheet 24 x 8.
constexpr const char* kSource = R"(output Assets/Test/sheet.png
scale 2
cell 4 2
pad 2
columns 2
palette
r #ff0000
b #0000ff
end
part arrow
rb
end
frame Right
+ arrow 0 0
..b.
bbbb
end
frame Left
+ Right 0 0 flip
end
)";

SpriteSheet Parse(const std::string& text) {
    // The name given here is the prefix that error messages carry, as in "test.txt:6:".
    return ParseSpriteSheet(SourceText::FromString(text, "test.txt"));
}

TEST(SpriteSheet, LaysOutEqualCellsWithTransparentGutters) {
    const SpriteSheet sheet = Parse(kSource);
    const Image image = RenderSheet(sheet);
    ASSERT_EQ(image.width, 24);
    ASSERT_EQ(image.height, 8);
    // Art pixel (0,0) of the first cell is the 2 x 2 texel block at (2,2).
    EXPECT_EQ(image.At(2, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image.At(3, 3), (Rgba{255, 0, 0, 255}));
    // Art pixel (1,0) starts at texel 2 + 1 * 2 = 4.
    EXPECT_EQ(image.At(4, 2), (Rgba{0, 0, 255, 255}));
    // A frame's own rows lie under its stamps.
    EXPECT_EQ(image.At(6, 2), (Rgba{0, 0, 255, 255}));
    // Art pixel (0,1) comes from the frame's second row, "bbbb", which the one-row arrow does not
    // cover.
    EXPECT_EQ(image.At(2, 4), (Rgba{0, 0, 255, 255}));
    // Gutters and corners stay clear.
    for (int y = 0; y < image.height; ++y) {
        // Column 0 is the sheet's left edge; 11 and 12 are the last column of the first cell and
        // the first of the second, where neighbouring frames would bleed into each other.
        EXPECT_EQ(image.At(0, y).a, 0);
        EXPECT_EQ(image.At(11, y).a, 0);
        EXPECT_EQ(image.At(12, y).a, 0);
    }
    EXPECT_EQ(image.At(23, 7).a, 0);
}

TEST(SpriteSheet, FlippedFrameMirrorsTheWholeCell) {
    const SpriteSheet sheet = Parse(kSource);
    const Image right = RenderFrameArt(sheet, *sheet.FindFrame("Right"));
    const Image left = RenderFrameArt(sheet, *sheet.FindFrame("Left"));
    for (int y = 0; y < 2; ++y) {
        // Right's top row is r b b and a clear pixel, so Left's must be a clear pixel, then b b r.
        // Mirroring only the stamp's own pixels in place would miss that gap.
        for (int x = 0; x < 4; ++x) EXPECT_EQ(left.At(x, y), right.At(3 - x, y));
    }
}

// One arrow drawn once, pointed four ways: a quarter turn clockwise makes
// the right-pointing part point down, flipv makes that point up.
TEST(SpriteSheet, TurnedAndMirroredStampsPointOneDrawingEveryWay) {
    const SpriteSheet sheet = Parse(R"(output a.png
cell 3 3
palette
r #ff0000
b #0000ff
end
part arrow
rrb
end
frame Down
+ arrow 1 0 turn
end
frame Up
+ arrow 1 0 turn flipv
end
frame Back
+ arrow 0 1 turn2
end
)");
    // Reads one column from top to bottom as text: '.' for clear, 'r' for any red, otherwise 'b'.
    const auto column = [&](const char* name, int x) {
        const Image art = RenderFrameArt(sheet, *sheet.FindFrame(name));
        std::string text;
        for (int y = 0; y < 3; ++y) text += art.At(x, y).a == 0 ? '.' : art.At(x, y).r ? 'r' : 'b';
        return text;
    };
    // Turned clockwise, the 3 x 1 arrow becomes 1 x 3 and its left end lands on top, so the blue
    // tip is at the bottom.
    EXPECT_EQ(column("Down", 1), "rrb");
    EXPECT_EQ(column("Up", 1), "brr");
    const Image back = RenderFrameArt(sheet, *sheet.FindFrame("Back"));
    // A half turn keeps the arrow in one row but puts the tip at the left: b r r.
    EXPECT_EQ(back.At(0, 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(back.At(2, 1), (Rgba{255, 0, 0, 255}));
}

TEST(SpriteSheet, UvCoversTheArtInsetHalfATexel) {
    const SpriteSheet sheet = Parse(kSource);
    const UvRect uv = sheet.FrameUv(*sheet.FindFrame("Left"));
    // Second cell: art spans texels 14..21 across and 2..5 down of 24 x 8.
    EXPECT_FLOAT_EQ(uv.point1.x, 14.5f / 24);
    EXPECT_FLOAT_EQ(uv.point2.x, 21.5f / 24);
    // V runs upward while texel rows run downward, so point1 is the lower left corner: 1 - 5.5 / 8
    // = 0.3125.
    EXPECT_FLOAT_EQ(uv.point1.y, 1 - 5.5f / 8);
    EXPECT_FLOAT_EQ(uv.point2.y, 1 - 2.5f / 8);
    // The key is the output path with its slashes turned into backslashes.
    EXPECT_EQ(sheet.Key(), "Assets\\Test\\sheet.png");
}

TEST(SpriteSheet, PngRoundTripKeepsEveryTexel) {
    const Image image = RenderSheet(Parse(kSource));
    test::ScratchDir folder;
    const auto file = folder.Write("sheet.png", EncodePng(image));
    const std::optional<Image> read = DecodePng(file);
    // An empty result must end the test before read is dereferenced below.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, image.pixels);
}

TEST(SpriteSheet, AuthoringMistakesNameTheLine) {
    // Each source holds one mistake, paired with a fragment of the expected message. The first
    // also pins the line number: "rx" is the sixth line of its text.
    const std::pair<std::string, std::string> cases[] = {
        {"output a.png\npalette\nr #ff0000\nend\nframe A\nrx\nend\n",
         "test.txt:6: 'x' is not in the palette"},
        {"output a.png\npad 1\n", "gutter of at least 2"},
        {"output a.png\ncell 2 2\npalette\nr #ff0000\nend\nframe A\nrrr\nend\n",
         "draws outside its cell"},
        {"output a.png\nframe A\n+ missing 0 0\nend\n", "no part or frame 'missing'"},
        {"output a.png\npalette\nr #ff0000\nend\npart p\nr\nend\nframe A\n+ p 0 0 spin\nend\n",
         "a stamp is"},
        {"output a.png\npalette\nr red\nend\n", "is not #rrggbb"},
        {"palette\nr #ff0000\nend\nframe A\nr\nend\n", "no 'output'"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace kelvane::content
