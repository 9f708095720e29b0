// Synthesises the game's sound effects and music loops from recipes.
#include "OutputFile.h"
#include "Recipes.h"
#include "ToolMain.h"

namespace {

// The sample rate in this text is typed by hand, apart from the kSampleRate that main hands to the
// encoder, so changing one means changing the other.
const char* const kUsage = R"(usage: sound [--root DIR] RECIPES...

Renders every 'sound' and 'music' block of each recipe file into a 16-bit
mono WAV at 22,050 Hz, at DIR/<path> (default DIR: the current folder).

  sound PATH | music PATH      starts a block, 'end' closes it
  length SECONDS               effects: total length (ends fade out)
  tempo BPM, steps N           music: beats per minute, pattern steps per beat
  peak DB                      loudest sample in dBFS, below -1 (default -3)
  voice WAVE key=value...      sine square saw triangle noise; keys:
      freq=HZ[..HZ] duty= gain= attack= decay= sustain= release=
      lowpass=HZ[..HZ] highpass=HZ[..HZ] vibrato=RATE:SEMI bend=SEMI:SEC seed=
      start= length= (effects)
  music patterns follow their voice: C4 - E4 . | G4+B4  ('-' hold, '.' rest);
  patterns repeat up to the longest one, and tails wrap so the loop is seamless
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvane::content;
    return RunTool(argc, argv, kUsage, [](const auto& source, const auto& root) {
        // One recipe may hold several blocks, so each rendered sound carries its own output path
        // below the root.
        for (const RenderedSound& sound : RenderRecipes(SourceText::Load(source))) {
            // The encoder must get the rate the samples were rendered at: a WAV marked with twice
            // that rate plays in half the time and an octave higher.
            WriteOutput(root, sound.output, EncodeWav(sound.samples, kSampleRate));
        }
    });
}
