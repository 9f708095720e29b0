/*
 * Stores clips in a table by entity type and name, with a second table that leads from a file's
 * key to a type and name. The second table holds no frames, so a lookup by key goes through the
 * first and finds whatever clip was stored last under that name. LoadFolder fills both through
 * Register.
 */
#include "world/AnimationLibrary.h"

#include "base/Log.h"
#include "platform/FileSystem.h"

namespace kelvane {

bool AnimationLibrary::Add(const AnimationClip& clip) {
    if (clip.frames.empty()) {
        return false;
    }
    // Replacing assigns into the existing element, so a pointer from Find stays valid but now
    // shows the new sheet and frames. References into the old frames do not survive.
    entries_[clip.entityType][clip.name] = Entry{clip.sheetPath, clip.frames};
    return true;
}

bool AnimationLibrary::Register(const std::string& fileKey, const AnimationClip& clip) {
    // A refused clip leaves the file key's earlier entry as it was.
    if (!Add(clip)) {
        return false;
    }
    files_[fileKey] = Source{clip.entityType, clip.name};
    return true;
}

const AnimationLibrary::Entry* AnimationLibrary::Find(int entityType,
                                                      const std::string& name) const {
    // An animation's own name wins over a file key that is spelled the same.
    if (const Entry* entry = FindNamed(entityType, name)) {
        return entry;
    }
    const auto file = files_.find(name);
    if (file == files_.end() || file->second.entityType != entityType) {
        return nullptr;
    }
    return FindNamed(entityType, file->second.name);
}

const AnimationLibrary::Entry* AnimationLibrary::FindNamed(int entityType,
                                                           const std::string& name) const {
    const auto type = entries_.find(entityType);
    if (type == entries_.end()) {
        return nullptr;
    }
    const auto entry = type->second.find(name);
    return entry != type->second.end() ? &entry->second : nullptr;
}

std::size_t AnimationLibrary::Size() const {
    std::size_t size = 0;
    for (const auto& [type, names] : entries_) {
        size += names.size();
    }
    return size;
}

void AnimationLibrary::LoadFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::path& path : platform::ListDirectory(folder, true)) {
        const std::string key = platform::PathToKey(path);
        std::error_code error;
        // The overload with an error code reports a failed check as false instead of throwing, so
        // such a path is skipped.
        if (path.extension() != ".xml" || !std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        // Only a clip without frames is passed over with a warning; a parse exception is not
        // caught here and ends the walk.
        if (!Register(key, LoadAnimationFile(path.string()))) {
            Log()->warn("Animation file '{}' has no frames and is not loaded.", key);
        }
    }
}

}  // namespace kelvane
