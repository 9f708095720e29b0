#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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
#include "systems/presentation/AudioSystem.h"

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

// A mono 16-bit WAV file of a few samples, its data chunk declaring
// dataLength bytes.
std::string WaveFile(std::uint32_t dataLength) {
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i, value >>= 8) {
            out += static_cast<char>(value & 0xff);
        }
        return out;
    };
    const std::string samples(16, '\x10');
    const std::string format = "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) +
                               le(44100, 4) + le(2, 2) + le(16, 2);
    const std::string body = "WAVE" + format + "data" + le(dataLength, 4) + samples;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST_F(AudioDeviceTest, AWaveWhoseDataChunkRunsPastTheFileIsRefusedWithoutAllocatingIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlMixerBackend mixer;
    const auto whole = mixer.LoadSound(scratch_.Write("whole.wav", WaveFile(16)).string(), false);
    EXPECT_TRUE(whole.has_value());
    const auto claimsAGigabyte =
        mixer.LoadSound(scratch_.Write("gigabyte.wav", WaveFile(1u << 30)).string(), false);
    EXPECT_FALSE(claimsAGigabyte.has_value());
}

}  // namespace
}  // namespace kelvane
