// Turns a compact sheet manifest into the animation files the game loads.
#include "AnimationManifest.h"
#include "OutputFile.h"
#include "ToolMain.h"

namespace {

// The manifest lines listed here mirror the directives ParseAnimationManifest accepts; change both
// together.
const char* const kUsage = R"(usage: animation_file [--root DIR] MANIFEST...

Writes one animation file per 'anim' line, at
DIR/<folder>/<Type>_<Name>.xml (root element <Type>_<Name>).

Manifest lines ('#' starts a comment):
  sprites FILE       the sprite source (next to the manifest) whose frames follow
  entity TYPE        entity type name, e.g. Player
  folder DIR         output folder, default Assets/Animation/TYPE
  anim NAME SECONDS FRAME[:SECONDS]...
                     frames by name in play order; SECONDS is each frame's
                     duration unless a frame gives its own
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvane::content;
    return RunTool(argc, argv, kUsage, [](const auto& source, const auto& root) {
        // The whole manifest is parsed before the first write, so a mistake on its last line
        // leaves none of its animations written.
        for (const Animation& animation : ParseAnimationManifest(SourceText::Load(source))) {
            // Type Player and name Walk with the default folder give
            // Assets/Animation/Player/Player_Walk.xml.
            WriteOutput(root, animation.folder + "/" + animation.FileStem() + ".xml",
                        AnimationXml(animation));
        }
    });
}
