// Prints the red, green and blue values of one pixel of a PNG file, so that
// end-to-end tests can check what a player would see.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kelvane_png_probe FILE X Y (X and Y from the top left)\n");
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
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    if (x < 0 || y < 0 || x >= width || y >= height) {
        std::fprintf(stderr, "(%d, %d) is outside the %dx%d image\n", x, y, width, height);
        stbi_image_free(pixels);
        return 1;
    }
    const unsigned char* pixel = pixels + (static_cast<long>(y) * width + x) * 3;
    std::printf("%d %d %d\n", pixel[0], pixel[1], pixel[2]);
    stbi_image_free(pixels);
    return 0;
}
