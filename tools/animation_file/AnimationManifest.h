#pragma once

#include <string>
#include <vector>

#include "SourceText.h"
#include "SpriteSheet.h"

namespace kelvane::content {

struct AnimationFrame {
    UvRect uv;
    float duration = 0;
};

// One animation file: (entity type, name) -> frames of one sheet.
struct Animation {
    std::string entityType;
    std::string name;
    std::string sheetKey;
    std::string folder;  // relative output folder
    std::vector<AnimationFrame> frames;

    std::string FileStem() const { return entityType + "_" + name; }
};

// Reads a manifest:
//   sprites FILE             the sprite source whose frames follow
//   entity TYPE              entity type name of the following animations
//   folder DIR               output folder (default Assets/Animation/TYPE)
//   anim NAME SECONDS FRAME[:SECONDS]...
std::vector<Animation> ParseAnimationManifest(const SourceText& source);

std::string AnimationXml(const Animation& animation);

}  // namespace kelvane::content
