// An animation file: read, the clip joins the animation library.
#include "FuzzEngine.h"
#include "serialization/TextParseException.h"
#include "world/AnimationFile.h"
#include "world/AnimationLibrary.h"

using namespace kelvane;

// Loads one input as an animation file and adds the clip to a library made for this input alone,
// so no clips pile up between runs; a TextParseException counts as a proper refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        // Returning -1 tells libFuzzer to keep the input out of its corpus.
        return -1;
    }
    fuzz::WriteInput("Assets/Animation/Player_Fuzz.xml", data, size);
    try {
        const AnimationClip clip = LoadAnimationFile("Assets/Animation/Player_Fuzz.xml");
        AnimationLibrary library;
        library.Add(clip);
    } catch (const TextParseException&) {
    }
    return 0;
}
