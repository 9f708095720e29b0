#include "graphics/TexelCoverage.h"

#include <algorithm>
#include <cmath>

#include "graphics/DiscardAlpha.h"

namespace kelvane {
namespace {

constexpr int kBitsPerWord = 64;
// A linear sample of texels that are all at or under this stays below the
// discard alpha (25 of 255 for a tenth).
constexpr auto kMostClearAlpha = static_cast<std::uint8_t>(kDiscardAlpha * 255.0f);
constexpr int kMaxSide = 32767;

}  // namespace

TexelCoverage::TexelCoverage(int width, int height, const std::uint8_t* pixels)
    : width_(width), height_(height) {
    // Regions are remembered by 16-bit texel bounds; no GL texture is larger.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return;
    }
    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    shows_.assign((texels + kBitsPerWord - 1) / kBitsPerWord, 0);
    for (std::size_t texel = 0; texel < texels; ++texel) {
        if (pixels[texel * 4 + 3] > kMostClearAlpha) {
            shows_[texel / kBitsPerWord] |= std::uint64_t{1} << (texel % kBitsPerWord);
        }
    }
}

bool TexelCoverage::IsClear(const UVRect& region) const {
    if (shows_.empty() || !std::isfinite(region.min.x) || !std::isfinite(region.min.y) ||
        !std::isfinite(region.max.x) || !std::isfinite(region.max.y)) {
        return false;
    }
    const TexelRect rect = TexelsSampled(region);
    const std::uint64_t key =
        static_cast<std::uint64_t>(rect.left) << 48 | static_cast<std::uint64_t>(rect.top) << 32 |
        static_cast<std::uint64_t>(rect.columns) << 16 | static_cast<std::uint64_t>(rect.rows);
    const auto [entry, added] = clearRegions_.try_emplace(key, false);
    if (added) {
        entry->second = !AnyShows(rect);
    }
    return entry->second;
}

// Interpolated coordinates stay within the corners' bounds; a linear sample
// reaches at most one texel beyond them on each side. The vertex shader turns
// v upside down, and the image's first row is its top.
TexelCoverage::TexelRect TexelCoverage::TexelsSampled(const UVRect& region) const {
    const double u0 = std::min(region.min.x, region.max.x);
    const double u1 = std::max(region.min.x, region.max.x);
    const double t0 = 1.0 - std::max(region.min.y, region.max.y);
    const double t1 = 1.0 - std::min(region.min.y, region.max.y);
    // Starts wrapped into the texture; a span as long as the texture covers
    // all of it, as does one so far out that texels can no longer be told
    // apart.
    const auto span = [](double from, double to, int size) {
        constexpr double kFarOut = 1e7;
        const double first = std::floor(from * size) - 1.0;
        const double count = std::ceil(to * size) + 1.0 - first + 1.0;
        if (count >= size || std::abs(first) > kFarOut) {
            return std::pair{0, size};
        }
        const double start = first - std::floor(first / size) * size;
        return std::pair{static_cast<int>(start), static_cast<int>(count)};
    };
    const auto [left, columns] = span(u0, u1, width_);
    const auto [top, rows] = span(t0, t1, height_);
    return {left, top, columns, rows};
}

bool TexelCoverage::AnyShows(const TexelRect& rect) const {
    for (int row = 0; row < rect.rows; ++row) {
        for (int column = 0; column < rect.columns; ++column) {
            if (Shows((rect.left + column) % width_, (rect.top + row) % height_)) {
                return true;
            }
        }
    }
    return false;
}

bool TexelCoverage::Shows(int column, int row) const {
    const std::size_t texel = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(column);
    return (shows_[texel / kBitsPerWord] >> (texel % kBitsPerWord) & 1) != 0;
}

}  // namespace kelvane
