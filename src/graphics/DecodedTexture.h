#pragma once

#include <optional>
#include <string>

#include "graphics/DecodedImageCache.h"
#include "graphics/ImageFile.h"
#include "graphics/TexelCoverage.h"

namespace kelvane {

// A texture's file as decoded, before the GPU holds it: with which of its
// texels show, or nothing and why, naming the file.
struct DecodedTexture {
    std::optional<DecodedImage> image;
    TexelCoverage coverage;
    std::string failure;
};

// Reads and decodes the file the key names, through the cache when one is
// given; safe on any thread.
DecodedTexture DecodeTextureFile(const std::string& key, const DecodedImageCache* cache = nullptr);

}  // namespace kelvane
