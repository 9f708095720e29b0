// Writes the small images of the renderer's end-to-end fixture
// (tests/data/render/Assets/Textures): shapes whose colours a pixel probe can
// tell apart.
#include <stb_image_write.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Rgba = std::array<unsigned char, 4>;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kClear{255, 255, 255, 0};

bool Write(const std::string& path, int width, int height, const std::vector<Rgba>& pixels) {
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvane_fixture_images FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Top half red, bottom half green: shows whether images are upright.
    std::vector<Rgba> flag(4 * 8, kGreen);
    std::fill(flag.begin(), flag.begin() + 16, kRed);
    // Left half clear, right half blue: shows what a clear texel lets through.
    std::vector<Rgba> window(8, kBlue);
    std::fill(window.begin(), window.begin() + 4, kClear);
    const bool written =
        Write(folder + "/flag.png", 4, 8, flag) && Write(folder + "/half_clear.png", 8, 1, window);
    return written ? 0 : 1;
}
