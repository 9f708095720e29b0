#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/AnimationFile.h"

namespace kelvane {

// Every animation of the game by entity type and name, with the sprite sheet
// each one is cut from. Filled at start-up; the editor adds what it saves and
// what changes on disk.
class AnimationLibrary {
public:
    struct Entry {
        std::string sheetPath;
        std::vector<AnimationFrame> frames;
    };

    // A clip without frames is refused (false): playing it would read frame 0
    // of nothing. A later clip for the same type and name replaces the earlier.
    bool Add(const AnimationClip& clip);
    // Adds the clip read from (or written to) the file with the key
    // ("Assets\Animation\Player_MoveLeft.xml") and remembers where it came
    // from, so that the animation is found by the file's key as well.
    bool Register(const std::string& fileKey, const AnimationClip& clip);

    // Null when the type has no animation of that name. The key of a
    // registered file of that type names its animation too: the Inspector's
    // "Load Animation" names an entity's animation by its file.
    const Entry* Find(int entityType, const std::string& name) const;

    std::size_t Size() const;

    // Loads every file whose path contains ".xml" under the folder, in the
    // sorted walk order, so that of two files for one animation the later in
    // that order wins. A missing folder holds no animations.
    void LoadFolder(const std::filesystem::path& folder);

private:
    struct Source {
        int entityType = 0;
        std::string name;
    };
    const Entry* FindNamed(int entityType, const std::string& name) const;

    std::unordered_map<int, std::unordered_map<std::string, Entry>> entries_;
    std::unordered_map<std::string, Source> files_;
};

}  // namespace kelvane
