#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "graphics/DecodedTexture.h"
#include "graphics/GpuDevice.h"
#include "graphics/TexelCoverage.h"

namespace kelvane {

// A loaded image as the GPU holds it. Width and height are 0 when the file
// could not be decoded.
struct Texture {
    int width = 0;
    int height = 0;
    int channels = 4;
    unsigned glName = 0;
    // Which texels show, of the image as uploaded.
    TexelCoverage coverage;
};

// Every texture of the run by its key. Index 0 is the built-in 1x1 white
// texture ("WHITE"), which also stands in for any key never loaded. Keys are
// matched exactly, so "Assets\a.png" and "Assets/a.png" differ. Textures stay
// until shutdown.
class TextureRegistry {
public:
    static constexpr std::string_view kWhiteKey = "WHITE";

    // Registers the white texture as index 0.
    void Init(GpuDevice& device);
    // Frees every texture while the context still lives.
    void Release();

    // Decodes the file the key names and registers it. A file that cannot be
    // decoded is reported and registered all the same, as a transparent
    // texture; loading its key again tries the file again. A key already
    // holding an image is left alone.
    void Load(const std::string& key);
    // The same for a file decoded elsewhere, such as on a worker thread.
    void Add(const std::string& key, DecodedTexture decoded);
    // Decodes the key's file again into its texture, for a file changed on
    // disk. False, keeping the image it had, when the key was never loaded or
    // the file does not decode.
    bool Reload(const std::string& key, std::string* failure = nullptr);
    // Every key loaded from a file, in no particular order.
    std::vector<std::string> FileKeys() const;

    // The key's index, 0 for a key never loaded. Never registers the key.
    int IndexOf(const std::string& key) const;
    bool Contains(const std::string& key) const { return indexOf_.contains(key); }
    const Texture& At(int index) const { return textures_[static_cast<std::size_t>(index)]; }
    std::size_t Size() const { return textures_.size(); }

private:
    bool HoldsImage(const std::string& key) const;

    GpuDevice* device_ = nullptr;
    std::vector<Texture> textures_;
    std::unordered_map<std::string, int> indexOf_;
};

}  // namespace kelvane
