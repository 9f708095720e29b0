#pragma once

#include <string>
#include <vector>

#include "SourceText.h"
#include "Synth.h"

namespace kelvane::content {

constexpr int kSampleRate = 22050;

// A generated audio file: its relative path and its samples.
struct RenderedSound {
    std::string output;
    std::vector<float> samples;
};

// Reads effect and music blocks and renders each one.
//
//   sound PATH                     an effect
//     length SECONDS
//     peak DB                      loudest sample in dBFS (default -3, below -1)
//     voice WAVE key=value...      one layer; keys below
//   end
//
//   music PATH                     a seamless loop
//     tempo BPM
//     steps N                      pattern steps per beat (default 4)
//     peak DB
//     voice WAVE key=value...      then pattern rows: notes (C4, F#3, Bb2),
//       C4 - E4 . | G4+B4 ...      '-' holds, '.' rests, '|' is ignored,
//   end                            '+' stacks a chord; noise voices take 'x'
//
// Voice keys: freq=HZ[..HZ] duty= gain= attack= decay= sustain= release=
// lowpass=HZ[..HZ] highpass=HZ[..HZ] vibrato=RATE:SEMITONES bend=SEMITONES:SECONDS
// seed= ; effects also take start= and length= (seconds within the sound).
std::vector<RenderedSound> RenderRecipes(const SourceText& source);

}  // namespace kelvane::content
