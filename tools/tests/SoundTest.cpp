/*
 * Checks the sound recipe renderer from recipe text to samples, and the WAV encoder on its own.
 * Recipes are written inline and go through Render; the tests then measure length, peak, pitch and
 * loop behaviour on the resulting floats. Bad recipes must raise SourceError with a telling
 * message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Recipes.h"

namespace kelvane::content {
namespace {

std::vector<RenderedSound> Render(const std::string& text) {
    return RenderRecipes(SourceText::FromString(text, "test.txt"));
}

float PeakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return 20 * std::log10(peak);
}

TEST(Sound, EffectsHaveTheirLengthAPeakBelowFullScaleAndQuietEnds) {
    const auto sounds = Render(
        "sound Assets/SFX/Mob Maybe/x.wav\n  length 0.5\n  peak -3\n"
        "  voice square freq=400..200 attack=0.001 release=0.001\nend\n");
    // Stops the test here if nothing was rendered, since the lines below index sounds[0].
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].output, "Assets/SFX/Mob Maybe/x.wav");
    const auto& samples = sounds[0].samples;
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.5 * kSampleRate));
    EXPECT_NEAR(PeakDb(samples), -3.0f, 0.01f);
    // A square wave jumps at once; the fades still start and end at rest.
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
}

TEST(Sound, MusicLoopsLastWholeStepsAndNotesHaveTheirPitch) {
    // One A4 held for four sixteenths at 60 bpm: exactly one second.
    const auto sounds = Render(
        "music m.wav\n  tempo 60\n  steps 4\n  voice sine attack=0.001 release=0.001\n    A4 - - "
        "-\nend\n");
    const auto& samples = sounds[0].samples;
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kSampleRate));
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as non-negative, so -0.1, 0, 0.1 is one crossing, not two.
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    }
    // A sine crosses zero twice per cycle and the clip lasts one second, so half the crossings is
    // the frequency in hertz.
    EXPECT_NEAR(crossings / 2.0, 440.0, 2.0);
}

TEST(Sound, TailsPastTheLoopEndComeBackAtItsStart) {
    // The last step's long release must be heard at the loop's start.
    const auto sounds = Render(
        "music m.wav\n  tempo 60\n  steps 1\n  voice sine attack=0.001 release=0.5\n    . "
        "A4\nend\n");
    const auto& samples = sounds[0].samples;
    float early = 0;
    // The first step holds no note, so sound in this first tenth of a second has to come from the
    // wrapped release of A4.
    for (int i = 0; i < kSampleRate / 10; ++i) early = std::max(early, std::fabs(samples[i]));
    EXPECT_GT(early, 0.1f);
}

TEST(Sound, WavHeaderDescribes16BitMonoPcm) {
    const std::string wav = EncodeWav({0.0f, 1.0f, -1.0f}, kSampleRate);
    // A 44-byte header, then three samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(static_cast<unsigned char>(wav[22]), 1);     // mono
    EXPECT_EQ(static_cast<unsigned char>(wav[34]), 16);    // bits
    // Plain char may be signed, so without the cast 0xff could compare as -1. Bytes 44 and 45 hold
    // the first sample, 0.
    EXPECT_EQ(static_cast<unsigned char>(wav[46]), 0xff);  // 32767, little end first
    EXPECT_EQ(static_cast<unsigned char>(wav[47]), 0x7f);
}

TEST(Sound, RejectsRecipesThatWouldClipOrCannotLoop) {
    const std::pair<std::string, std::string> cases[] = {
        {"sound a.wav\n length 0.1\n peak -0.5\n voice sine\nend\n", "below -1 dBFS"},
        {"sound a.wav\n length 0.1\n voice organ\nend\n", "unknown wave"},
        {"music a.wav\n tempo 90\n voice sine\n C4 D4 E4\n voice sine\n C4 D4\nend\n",
         "must divide"},
        {"music a.wav\n tempo 90\n voice sine\n H4\nend\n", "'H4' is not a note"},
        {"sound a.wav\n length 0.1\n voice sine\n", "without 'end'"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Render(text);
            // Reached only if the recipe was accepted, which is itself the failure.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace kelvane::content
