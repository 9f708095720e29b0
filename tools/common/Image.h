/*
 * Holds pixels in memory and declares their conversion to and from PNG.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvane::content {

// The PNG code passes pixel arrays to stb as raw bytes, so this must stay exactly four bytes in r,
// g, b, a order.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// An RGBA8 image, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    // New pixels are transparent black.
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::string EncodePng(const Image& image);
std::optional<Image> DecodePng(const std::filesystem::path& path);

}  // namespace kelvane::content
