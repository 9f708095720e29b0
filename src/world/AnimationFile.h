#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace kelvane {

// One frame of a sprite animation: the texture-coordinate corners of its
// cell in the sheet and how long it is shown.
struct AnimationFrame {
    glm::vec2 Point1{0.0f, 0.0f};
    glm::vec2 Point2{0.0f, 0.0f};
    float Duration = 0.0f;

    bool operator==(const AnimationFrame&) const = default;
};

// What one animation file holds: the frames of one animation of one entity
// type, cut from one sprite sheet.
struct AnimationClip {
    int entityType = 0;
    std::string name;
    std::string sheetPath;
    std::vector<AnimationFrame> frames;

    bool operator==(const AnimationClip&) const = default;
};

// The root element of an animation file is named after the file: the name
// without its folder and from ".xml" on. Either separator is accepted.
std::string AnimationRootName(const std::string& path);

// Reads the file at path. A missing element or attribute throws the reader's
// TextParseException; a file that is not XML ends the program, as every
// data file does.
AnimationClip LoadAnimationFile(const std::string& path);

// Writes the clip in the layout LoadAnimationFile reads, replacing the file
// in one step. False when the file could not be written.
bool SaveAnimationFile(const std::string& path, const AnimationClip& clip);

}  // namespace kelvane
