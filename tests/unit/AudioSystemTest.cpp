/*
 * Tests the audio system against a recording backend that plays nothing but notes each load, play,
 * pause, fade and stop. The tests drive the system by direct calls, by events and by changing the
 * world's scene and play state before an update, and then read the backend's lists. The log gives
 * the order of the calls, while the other records hold details such as channel and volume. A last
 * test reads music banks from the test data without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessEngineTest.h"
#include "RecordingAudioBackend.h"
#include "TestPaths.h"
#include "audio/MusicBank.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane {
namespace {

using test::RecordingAudioBackend;

// The fixture's bank and settings: music 0.5, effects 0.7.
constexpr const char* kMainMenu = "Assets/Audio/Music/MainMenu.wav";
constexpr const char* kLevel1 = "Assets/Audio/Music/Level1.wav";
constexpr const char* kForest = "Assets/Audio/Music/Forest.wav";
constexpr const char* kSwing = "Assets/SFX/Melee/SwordSwing.wav";

// The engine's audio system.
AudioSystem& Audio() {
    return *GetEngine().world.ecs.GetSystem<AudioSystem>();
}

// Looks for a whole entry, not a part of one, so the expected text must match the backend's
// wording exactly.
bool Contains(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

class AudioSystemTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() { StartEngine("audio"); }

    // Gives each test a new backend. The tests also rely on Start to reset the system: one leaves
    // the effects volume at 0.2, while others count on 0.7 and on ids starting at 0.
    void SetUp() override {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The audio
        // system owns the backend from then on, so the pointer is good only until another one is
        // started.
        fake = backend.get();
        Audio().Start(std::move(backend));
        // Without these two lines an update could find play stopped or paused and silence what the
        // test has just started.
        GetEngine().world.playing = true;
        GetEngine().world.paused = false;
        // A scene with no music of its own, so nothing but the test's own calls starts any.
        InScene("Meadow");
    }

    // Changes only the name that the next update reads. It doesn't go through the scene manager,
    // so the stopping and starting of sounds on a scene change isn't set off.
    static void InScene(const std::string& name) { GetEngine().world.currentScene = name; }

    RecordingAudioBackend* fake = nullptr;
};

TEST_F(AudioSystemTest, EveryPlayGetsTheNextIdAndItsOwnChannel) {
    EXPECT_EQ(Audio().PlaySound(kSwing), 0);
    EXPECT_EQ(Audio().PlaySound(kSwing), 1);

    ASSERT_EQ(fake->soundPlays.size(), 2u);
    EXPECT_EQ(fake->soundPlays[0].channel, 0);
    EXPECT_EQ(fake->soundPlays[1].channel, 1);
    // Two plays need just one load, since the sound is kept after the first.
    EXPECT_EQ(fake->soundLoads.size(), 1u);
}

TEST_F(AudioSystemTest, ASoundThatCannotBeLoadedStillUsesUpAnId) {
    fake->missingFiles.insert("Assets/SFX/missing.wav");
    EXPECT_EQ(Audio().PlaySound("Assets/SFX/missing.wav"), 0);
    EXPECT_EQ(Audio().PlaySound(kSwing), 1);
    ASSERT_EQ(fake->soundPlays.size(), 1u);
    // The failed play took id 0, so the only sound that reaches the backend is on channel 1.
    EXPECT_EQ(fake->soundPlays[0].channel, 1);
}

TEST_F(AudioSystemTest, VolumeZeroMeansTheEffectsVolume) {
    Audio().PlaySound(kSwing, 0.0f);
    // A volume other than zero is used as it is and not scaled by the effects volume, which would
    // give 0.35.
    Audio().PlaySound(kSwing, 0.5f);
    Audio().SetSfxVolume(0.2f);
    Audio().PlaySound(kSwing);

    ASSERT_EQ(fake->soundPlays.size(), 3u);
    EXPECT_FLOAT_EQ(fake->soundPlays[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(fake->soundPlays[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(fake->soundPlays[2].volume, 0.2f);
}

TEST_F(AudioSystemTest, LoopingAndOneShotLoadsOfAPathAreKeptApartAndReused) {
    // The second round must be served from the sounds already loaded: four plays, but two loads.
    // Plays 0 and 2 are the looping ones, 1 and 3 the others.
    for (int round = 0; round < 2; ++round) {
        Audio().PlaySound(kSwing, 0.0f, true);
        Audio().PlaySound(kSwing, 0.0f, false);
    }
    ASSERT_EQ(fake->soundLoads.size(), 2u);
    EXPECT_TRUE(fake->soundLoads[0].loop);
    EXPECT_FALSE(fake->soundLoads[1].loop);
    EXPECT_EQ(fake->soundPlays[2].sound, fake->soundPlays[0].sound);
    EXPECT_EQ(fake->soundPlays[3].sound, fake->soundPlays[1].sound);

    // Unloading takes only the path, so it drops both the looping and the one-shot version, and
    // the next play has to load again.
    Audio().UnloadSound(kSwing);
    EXPECT_EQ(std::count(fake->log.begin(), fake->log.end(), std::string("unload ") + kSwing), 2);
    Audio().PlaySound(kSwing);
    EXPECT_EQ(fake->soundLoads.size(), 3u);
}

TEST_F(AudioSystemTest, AnEventHasOneInstanceHoweverOftenItIsPlayed) {
    Audio().PlayEvent("event:/Forest");
    Audio().PlayEvent("event:/Forest");

    ASSERT_EQ(fake->musics.size(), 1u);
    EXPECT_EQ(fake->musics[0].file, kForest);
    // The second call plays the existing instance again instead of opening the file a second time.
    EXPECT_EQ(std::count(fake->log.begin(), fake->log.end(), std::string("play ") + kForest), 2);
    EXPECT_TRUE(Audio().IsEventPlaying("event:/Forest"));
}

TEST_F(AudioSystemTest, AnEventNoBankOffersIsNeverStarted) {
    Audio().PlayEvent("event:/Nowhere");
    EXPECT_TRUE(fake->musics.empty());
    EXPECT_FALSE(Audio().IsEventPlaying("event:/Nowhere"));

    // Music whose file cannot be opened is asked for once, not every frame.
    fake->missingFiles.insert(kForest);
    InScene("FORESTSTAGE");
    // Two updates, because the scene asks for its music on each one and the failure has to hold
    // beyond the first.
    Audio().Update();
    Audio().Update();
    EXPECT_TRUE(fake->musics.empty());
    EXPECT_FALSE(Audio().IsEventPlaying("event:/Forest"));
}

TEST_F(AudioSystemTest, MusicVolumeIsClampedToOneAtTheNextUpdate) {
    InScene("FORESTSTAGE");
    Audio().Update();
    EXPECT_FLOAT_EQ(fake->MusicOf(kForest).volume, 0.5f);

    Audio().SetBgmVolume(1.3f);
    Audio().Update();
    // The stored value is clamped as well, not only the one the backend gets, so a caller that
    // reads the volume back sees 1.0.
    EXPECT_FLOAT_EQ(Audio().BgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(fake->MusicOf(kForest).volume, 1.0f);
}

TEST_F(AudioSystemTest, MutedMusicStaysSilentWhateverTheVolume) {
    Audio().SetBgmMuted(true);
    InScene("FORESTSTAGE");
    Audio().Update();
    EXPECT_FLOAT_EQ(fake->MusicOf(kForest).volume, 0.0f);

    // The new volume is remembered while muted, though the backend still gets 0. It is heard once
    // muting ends.
    Audio().SetBgmVolume(0.9f);
    Audio().Update();
    EXPECT_FLOAT_EQ(fake->MusicOf(kForest).volume, 0.0f);

    Audio().SetBgmMuted(false);
    // No update comes in between: unmuting reaches the music at once, with the volume set while it
    // was muted.
    EXPECT_FLOAT_EQ(fake->MusicOf(kForest).volume, 0.9f);
}

TEST_F(AudioSystemTest, PausingReachesEveryPlayingChannelAndEvent) {
    Audio().PlaySound(kSwing);
    Audio().PlaySound(kSwing);
    Audio().PlaySound(kSwing);
    InScene("FORESTSTAGE");
    // Channel 1 finishes; the update forgets it.
    fake->playingChannels.erase(1);
    // Does two things the test needs: it starts the forest music, and it drops channel 1, which
    // must then be left out when pausing.
    Audio().Update();

    Publish(SetPausedAudio{true});
    EXPECT_TRUE(Contains(fake->log, "pause channel 0"));
    EXPECT_TRUE(Contains(fake->log, "pause channel 2"));
    EXPECT_TRUE(Contains(fake->log, std::string("pause ") + kForest));
    EXPECT_FALSE(Contains(fake->log, "pause channel 1"));

    Publish(SetPausedAudio{false});
    EXPECT_TRUE(Contains(fake->log, "resume channel 0"));
    EXPECT_TRUE(Contains(fake->log, "resume channel 2"));
    EXPECT_TRUE(Contains(fake->log, std::string("resume ") + kForest));
}

TEST_F(AudioSystemTest, ChangingSceneStopsTheSoundsStillPlaying) {
    Audio().PlaySound(kSwing);
    Audio().PlaySound(kSwing, 0.0f, true);
    // The first sound ends without an update afterwards, so the scene change itself has to find
    // out which channels are still playing.
    fake->playingChannels.erase(0);

    GetEngine().sceneManager.ChangeScene("Meadow");
    EXPECT_TRUE(Contains(fake->log, "stop channel 1"));
    EXPECT_FALSE(Contains(fake->log, "stop channel 0"));
}

TEST_F(AudioSystemTest, DefeatAndVictoryScenesPlayTheirSoundOnce) {
    const struct {
        const char* scene;
        const char* sound;
    } cases[] = {
        {"NEWDEFEAT2", "Assets/SFX/PlayerSounds/lose.wav"},
        {"NEWNEWVICTORY2", "Assets/SFX/PlayerSounds/WIN.wav"},
        {"Meadow", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The backend's lists grow over the cases, so each case is measured against the sizes
        // before its own scene change.
        const std::size_t loads = fake->soundLoads.size();
        const std::size_t plays = fake->soundPlays.size();
        GetEngine().sceneManager.ChangeScene(c.scene);
        if (!c.sound) {
            EXPECT_EQ(fake->soundPlays.size(), plays);
            continue;
        }
        ASSERT_EQ(fake->soundPlays.size(), plays + 1);
        ASSERT_EQ(fake->soundLoads.size(), loads + 1);
        EXPECT_EQ(fake->soundLoads.back().path, c.sound);
        EXPECT_FALSE(fake->soundLoads.back().loop);
        // The scene sounds are played at the effects volume, 0.7 in the fixture's settings.
        EXPECT_FLOAT_EQ(fake->soundPlays.back().volume, 0.7f);
    }
}

TEST_F(AudioSystemTest, EachSceneKeepsOnlyItsOwnMusicPlaying) {
    const struct {
        const char* scene;
        const char* music;
    } cases[] = {
        {"NEWESTMAINMENU", "event:/MainMenu"}, {"Credits", "event:/MainMenu"},
        {"NEWCRYSTALMAP4", "event:/Level1"},   {"FinalLava02", "event:/Level1"},
        {"FORESTSTAGE", "event:/Forest"},      {"Meadow", ""},
    };
    const std::string events[] = {"event:/MainMenu", "event:/Level1", "event:/Forest"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Starts the three pieces of music whatever the scene, so the update has to remove the
        // wrong ones. The log is cleared afterwards so that these plays aren't counted below.
        for (const std::string& event : events) {
            Audio().PlayEvent(event);
        }
        fake->log.clear();
        InScene(c.scene);
        Audio().Update();
        for (const std::string& event : events) {
            // For Meadow the music is an empty string that equals none of the events, so none of
            // them may be playing.
            EXPECT_EQ(Audio().IsEventPlaying(event), event == c.music) << event;
        }
        // Music leaves by fading out, and the music that stays is not restarted.
        EXPECT_EQ(std::count_if(fake->log.begin(), fake->log.end(),
                                [](const std::string& entry) { return entry.starts_with("fade"); }),
                  *c.music ? 2 : 3);
        // Tells music that simply went on from music that was stopped and started again, which
        // IsEventPlaying alone couldn't do.
        EXPECT_EQ(std::count_if(fake->log.begin(), fake->log.end(),
                                [](const std::string& entry) { return entry.starts_with("play"); }),
                  0);
    }
}

TEST_F(AudioSystemTest, EnteringTheForestFromTheCrystalMapSwitchesMusicInOneFrame) {
    InScene("NEWCRYSTALMAP4");
    Audio().Update();
    fake->log.clear();

    InScene("FORESTSTAGE");
    Audio().Update();
    // Compares the whole log, so the old music has to fade before the new one starts and the
    // update may do nothing else.
    EXPECT_EQ(fake->log, (std::vector<std::string>{std::string("fade ") + kLevel1,
                                                   std::string("play ") + kForest}));
}

TEST_F(AudioSystemTest, StoppedOrPausedPlaySilencesEverythingWithoutFade) {
    const struct {
        bool playing;
        bool paused;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "playing " << c.playing << ", paused " << c.paused);
        // Set anew in each round, because the round before left play stopped or paused and the
        // music would not start.
        GetEngine().world.playing = true;
        GetEngine().world.paused = false;
        InScene("NEWESTMAINMENU");
        Audio().Update();
        // The returned channel is kept because ids go on counting: the second round doesn't get
        // the same one as the first.
        const int channel = Audio().PlaySound(kSwing, 0.0f, true);
        fake->log.clear();

        GetEngine().world.playing = c.playing;
        GetEngine().world.paused = c.paused;
        Audio().Update();
        EXPECT_TRUE(Contains(fake->log, "stop channel " + std::to_string(channel)));
        // The backend logs an immediate stop as "halt", in contrast to the "fade" seen when a
        // scene changes the music.
        EXPECT_TRUE(Contains(fake->log, std::string("halt ") + kMainMenu));
        EXPECT_FALSE(Audio().IsEventPlaying("event:/MainMenu"));
        EXPECT_FALSE(fake->playingChannels.contains(channel));
    }
}

TEST(MusicBankTest, ABankMapsEventsToFilesAndAStringsBankNamesThemOnly) {
    // The folder ends in a slash because the file names are simply appended to the string.
    const std::string folder = (test::TestDataFolder() / "audio/Assets/Audio/").string();
    const auto bank = ReadMusicBank(folder + "Master Bank.bank");
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->eventFiles.size(), 3u);
    EXPECT_EQ(bank->eventFiles.at("event:/Forest"), kForest);

    const auto strings = ReadMusicBank(folder + "Master Bank.strings.bank");
    // A strings bank is read successfully but offers no files, which is different from a missing
    // bank, for which the result is empty.
    ASSERT_TRUE(strings);
    EXPECT_TRUE(strings->eventFiles.empty());

    EXPECT_FALSE(ReadMusicBank(folder + "Missing.bank"));
}

}  // namespace
}  // namespace kelvane
