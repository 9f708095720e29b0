#include "graphics/ImageDecodePool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace kelvane {

ImageDecodePool::ImageDecodePool(std::vector<std::string> keys,
                                 std::optional<DecodedImageCache> cache, unsigned workers)
    : keys_(std::move(keys)), cache_(std::move(cache)), promises_(keys_.size()) {
    results_.reserve(promises_.size());
    for (auto& promise : promises_) {
        results_.push_back(promise.get_future());
    }
    // hardware_concurrency may answer 0 when it cannot tell.
    const std::size_t count = std::min<std::size_t>(std::max(workers, 1u), keys_.size());
    workers_.reserve(count);
    try {
        for (std::size_t worker = 0; worker < count; ++worker) {
            workers_.emplace_back([this] { Work(); });
        }
    } catch (const std::system_error&) {
        // Where no thread can start (a browser page without shared memory),
        // the workers that did start decode, or Take does.
    }
}

ImageDecodePool::~ImageDecodePool() {
    next_ = keys_.size();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

DecodedTexture ImageDecodePool::Take(std::size_t index) {
    if (workers_.empty()) {
        return DecodeTextureFile(keys_.at(index), cache_ ? &*cache_ : nullptr);
    }
    return results_.at(index).get();
}

void ImageDecodePool::Work() {
    for (std::size_t index = next_++; index < keys_.size(); index = next_++) {
        promises_[index].set_value(DecodeTextureFile(keys_[index], cache_ ? &*cache_ : nullptr));
    }
}

}  // namespace kelvane
