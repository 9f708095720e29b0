/*
 * Keeps textures in a vector and maps each key to its place there, so callers can hold a plain
 * index. Init comes first, as it stores the device and fills index 0. Load decodes a file and
 * passes it to Add, which registers the key or fills in an earlier placeholder, while Reload
 * replaces the picture of a key already known. Entries are not removed, so an index keeps its
 * meaning.
 */
#include "graphics/TextureRegistry.h"

#include <array>
#include <cstdint>
#include <utility>

#include "base/Log.h"
#include "graphics/DecodedTexture.h"
#include "graphics/ImageFile.h"
#include "platform/FileSystem.h"

namespace kelvane {
namespace {

constexpr std::array<std::uint8_t, 4> kWhitePixel{255, 255, 255, 255};
// What a texture without an image shows: nothing.
constexpr std::array<std::uint8_t, 4> kClearPixel{0, 0, 0, 0};

}  // namespace

void TextureRegistry::Init(GpuDevice& device) {
    device_ = &device;
    const unsigned white =
        device.CreateTexture({1, 1, kWhitePixel.data()}, TextureFilter::NearestMagnify);
    // This lands at index 0 only while the vector is empty, so Init must run once and before any
    // Load or Add.
    textures_.push_back({1, 1, 4, white, TexelCoverage(1, 1, kWhitePixel.data())});
    indexOf_.emplace(kWhiteKey, 0);
}

void TextureRegistry::Release() {
    // Entries and keys stay in place with a GL name of 0; only the GPU side is freed.
    for (Texture& texture : textures_) {
        device_->DestroyTexture(texture.glName);
        texture.glName = 0;
    }
}

void TextureRegistry::Load(const std::string& key) {
    if (!HoldsImage(key)) {
        Add(key, DecodeTextureFile(key));
    }
}

bool TextureRegistry::HoldsImage(const std::string& key) const {
    const auto found = indexOf_.find(key);
    // Width 0 marks a placeholder whose file did not decode, so a known key can still hold no
    // image.
    return found != indexOf_.end() && textures_[found->second].width != 0;
}

void TextureRegistry::Add(const std::string& key, DecodedTexture decoded) {
    // Checked here as well as in Load, since a file decoded elsewhere may arrive after its key was
    // filled. The first image wins.
    if (HoldsImage(key)) {
        return;
    }
    const auto& image = decoded.image;
    if (!image) {
        Log()->warn("Failed to load texture {}: {}", key, decoded.failure);
    }
    // This only borrows the pixels of decoded.image, which must stay untouched until the upload;
    // the move below takes just the coverage.
    const TextureImage upload =
        image ? TextureImage{image->width, image->height, image->pixels.data()}
              : TextureImage{1, 1, kClearPixel.data()};
    // Without an image nothing is known of what shows, and nothing is skipped.
    Texture texture{image ? image->width : 0, image ? image->height : 0, 4, 0,
                    std::move(decoded.coverage)};
    const auto found = indexOf_.find(key);
    if (found != indexOf_.end()) {
        // The placeholder's GL texture is filled in place, so its index and GL name stay valid for
        // whoever holds them.
        Texture& existing = textures_[found->second];
        device_->UploadTexture(existing.glName, upload);
        existing.width = texture.width;
        existing.height = texture.height;
        existing.coverage = std::move(texture.coverage);
        return;
    }
    textures_.push_back(std::move(texture));
    // Every picture is pixel art: a magnified one (a cutscene filling a large
    // window) keeps its hard edges rather than blurring them.
    textures_.back().glName = device_->CreateTexture(upload, TextureFilter::NearestMagnify);
    // The new entry is the last one: with three textures in the vector its index is 2.
    indexOf_.emplace(key, static_cast<int>(textures_.size()) - 1);
}

bool TextureRegistry::Reload(const std::string& key, std::string* failure) {
    const auto found = indexOf_.find(key);
    // The white texture has no file to read again. In both cases failure is left as it was.
    if (found == indexOf_.end() || found->second == 0) {
        return false;
    }
    // Decoded before the entry is touched, so a failure leaves picture, size and coverage as they
    // were.
    const auto image = DecodeImageFile(platform::KeyToPath(key), failure);
    if (!image) {
        return false;
    }
    Texture& texture = textures_[static_cast<std::size_t>(found->second)];
    device_->UploadTexture(texture.glName, {image->width, image->height, image->pixels.data()});
    texture.width = image->width;
    texture.height = image->height;
    texture.coverage = TexelCoverage(image->width, image->height, image->pixels.data());
    return true;
}

std::vector<std::string> TextureRegistry::FileKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, index] : indexOf_) {
        if (index != 0) {
            keys.push_back(key);
        }
    }
    return keys;
}

int TextureRegistry::IndexOf(const std::string& key) const {
    const auto found = indexOf_.find(key);
    // 0 is also the index of the white key itself; Contains tells the two cases apart.
    return found == indexOf_.end() ? 0 : found->second;
}

}  // namespace kelvane
