// Reads PNG files for end-to-end tests, so that they can check what a player
// would see: the red, green and blue values of one pixel, or where the pixels
// of one colour lie (to find a window or a sprite in a screenshot).
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int PrintPixel(const unsigned char* pixels, int width, int height, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        std::fprintf(stderr, "(%d, %d) is outside the %dx%d image\n", x, y, width, height);
        return 1;
    }
    const unsigned char* pixel = pixels + (static_cast<long>(y) * width + x) * 3;
    std::printf("%d %d %d\n", pixel[0], pixel[1], pixel[2]);
    return 0;
}

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// The smallest box holding every pixel of the colour inside `area`, as "left
// top right bottom count" (edges included); fails when no pixel has it.
int PrintColourBox(const unsigned char* pixels, int width, int height, const int colour[3],
                   Box area) {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    long count = 0;
    for (int y = std::max(0, area.top); y <= std::min(height - 1, area.bottom); ++y) {
        for (int x = std::max(0, area.left); x <= std::min(width - 1, area.right); ++x) {
            const unsigned char* pixel = pixels + (static_cast<long>(y) * width + x) * 3;
            if (pixel[0] == colour[0] && pixel[1] == colour[1] && pixel[2] == colour[2]) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
                ++count;
            }
        }
    }
    if (count == 0) {
        return 1;
    }
    std::printf("%d %d %d %d %ld\n", left, top, right, bottom, count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5 && argc != 9) {
        std::fprintf(stderr,
                     "usage: kelvane_png_probe FILE X Y (X and Y from the top left)\n"
                     "       kelvane_png_probe FILE R G B [LEFT TOP RIGHT BOTTOM]\n"
                     "       (the box of the pixels of that colour, in the area given)\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    int status = 0;
    if (argc == 4) {
        status = PrintPixel(pixels, width, height, std::atoi(argv[2]), std::atoi(argv[3]));
    } else {
        const int colour[3] = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
        Box area{0, 0, width - 1, height - 1};
        if (argc == 9) {
            area = {std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])};
        }
        status = PrintColourBox(pixels, width, height, colour, area);
    }
    stbi_image_free(pixels);
    return status;
}
