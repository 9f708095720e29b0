/*
 * Turns a texture key into a path, decodes that file with or without the cache, and measures
 * coverage from the pixels.
 */
#include "graphics/DecodedTexture.h"

#include "platform/FileSystem.h"

namespace kelvane {

DecodedTexture DecodeTextureFile(const std::string& key, const DecodedImageCache* cache) {
    const auto path = platform::KeyToPath(key);
    DecodedTexture decoded;
    decoded.image = cache != nullptr ? cache->Decode(path, &decoded.failure)
                                     : DecodeImageFile(path, &decoded.failure);
    // A failed decode has no pixels to measure, so coverage keeps its default.
    if (decoded.image) {
        decoded.coverage = TexelCoverage(decoded.image->width, decoded.image->height,
                                         decoded.image->pixels.data());
    }
    return decoded;
}

}  // namespace kelvane
