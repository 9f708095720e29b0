#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessEngineTest.h"
#include "ScratchDir.h"
#include "audio/SdlMixerBackend.h"
#include "systems/AudioSystem.h"

namespace kelvane {
namespace {

// The engine's audio system.
AudioSystem& Audio() {
    return *GetEngine().world.ecs.GetSystem<AudioSystem>();
}

// The SDL2_mixer back end on SDL's disk driver, which writes the mixed
// output to a file instead of a sound card.
class AudioDeviceTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() { StartEngine("audio"); }

    // Runs the forest scene's music for a few tenths of a second and returns
    // the raw samples the device received.
    std::vector<char> RecordForestMusic(bool muted) {
        const std::string output = (scratch_.Path() / "device.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        Audio().Start(std::make_unique<SdlMixerBackend>());
        Audio().SetBgmMuted(muted);
        GetEngine().world.currentScene = "FORESTSTAGE";
        for (int frame = 0; frame < 30; ++frame) {
            Audio().Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(Audio().IsEventPlaying("event:/Forest"));
        // Closing the device flushes the file.
        Audio().Shutdown();
        std::ifstream file(output, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    test::ScratchDir scratch_;
};

TEST_F(AudioDeviceTest, SceneMusicReachesTheDevice) {
    const std::vector<char> samples = RecordForestMusic(false);
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](char byte) { return byte != 0; }));
}

TEST_F(AudioDeviceTest, MutedMusicReachesTheDeviceAsSilence) {
    const std::vector<char> samples = RecordForestMusic(true);
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](char byte) { return byte == 0; }));
}

}  // namespace
}  // namespace kelvane
