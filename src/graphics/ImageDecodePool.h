#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "graphics/DecodedTexture.h"

namespace kelvane {

// Decodes the files of a list of texture keys on worker threads from the
// moment it is made, so that the main thread can open the window, build the
// shaders and start audio meanwhile; only the GL upload must wait for the main
// thread. Results are taken in list order, each waiting for its own decode.
class ImageDecodePool {
public:
    // Decodes through the cache when one is given.
    explicit ImageDecodePool(std::vector<std::string> keys,
                             std::optional<DecodedImageCache> cache = std::nullopt,
                             unsigned workers = std::thread::hardware_concurrency());
    // Lets the workers finish the decode each has begun and skip the rest.
    ~ImageDecodePool();
    ImageDecodePool(const ImageDecodePool&) = delete;
    ImageDecodePool& operator=(const ImageDecodePool&) = delete;

    const std::vector<std::string>& Keys() const { return keys_; }
    // The decode of Keys()[index]; each index is taken once.
    DecodedTexture Take(std::size_t index);

private:
    void Work();

    std::vector<std::string> keys_;
    std::optional<DecodedImageCache> cache_;
    std::vector<std::promise<DecodedTexture>> promises_;
    std::vector<std::future<DecodedTexture>> results_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace kelvane
