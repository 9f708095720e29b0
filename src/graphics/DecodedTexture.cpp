#include "graphics/DecodedTexture.h"

#include "platform/FileSystem.h"

namespace kelvane {

DecodedTexture DecodeTextureFile(const std::string& key) {
    DecodedTexture decoded;
    decoded.image = DecodeImageFile(platform::KeyToPath(key), &decoded.failure);
    if (decoded.image) {
        decoded.coverage = TexelCoverage(decoded.image->width, decoded.image->height,
                                         decoded.image->pixels.data());
    }
    return decoded;
}

}  // namespace kelvane
