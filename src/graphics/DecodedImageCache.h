#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "graphics/ImageFile.h"

namespace kelvane {

// Decoded images kept in a folder under a name made from the content of the
// file they were decoded from, so that a later start reads the pixels back
// instead of inflating the PNG again. A changed file has other content and
// so another name: it is decoded afresh. The cache is only a shortcut: a
// folder that cannot be written, or an entry that is short or damaged, just
// means decoding the file.
class DecodedImageCache {
public:
    explicit DecodedImageCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // What DecodeImageFile gives for the file, failure included. Safe to call
    // from several threads, and from several programs sharing the folder.
    std::optional<DecodedImage> Decode(const std::filesystem::path& file,
                                       std::string* failure = nullptr) const;

private:
    std::filesystem::path folder_;
};

}  // namespace kelvane
