/*
 * Runs one timed cutscene panel. Init fixes the panel's kind, clears the cue guards and sets the
 * timer; each update counts the timer down, plays the cues that are due and ends the script when
 * time is up; End asks for the next scene. The kind selects the duration, the cues and the next
 * scene in three separate switches, so a new kind needs an entry in each.
 */
#include "scripts/CutsceneTransitionEvents.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kRain = "Assets/SFX/CutscenesSFX/RAIN_GEN-HDF-19758.wav";
constexpr const char* kVideoGame = "Assets/SFX/CutscenesSFX/videogamesound.wav";
constexpr const char* kController = "Assets/SFX/CutscenesSFX/controllersound.wav";
constexpr const char* kSweep = "Assets/SFX/CutscenesSFX/SCI-FI-SWEEP_GEN-HDF-20814.wav";
constexpr const char* kGrunt = "Assets/SFX/CutscenesSFX/HUMAN-GRUNT_GEN-HDF-15076.wav";
constexpr const char* kGroan = "Assets/SFX/CutscenesSFX/HUMAN-GROAN_GEN-HDF-15029.wav";
constexpr const char* kBreath = "Assets/SFX/CutscenesSFX/HUMAN-BREATH_GEN-HDF-14850.wav";
constexpr const char* kEndingGrunt = "Assets/SFX/CutscenesSFX/HUMAN-GRUNT_GEN-HDF-15075.wav";
constexpr const char* kEndingGroan = "Assets/SFX/CutscenesSFX/HUMAN-GROAN_GEN-HDF-15030.wav";
constexpr const char* kTvOff = "Assets/SFX/CutscenesSFX/TVOFF.wav";

// How long each kind of panel shows; kinds outside 1..7 keep the last timer.
float ShowTime(std::uint64_t kind, float otherwise) {
    switch (kind) {
        case 3:
            return 6.0f;
        case 5:
            return 3.0f;
        case 6:
            return 5.0f;
        case 7:
            return 7.0f;
        case 1:
        case 2:
        case 4:
            return 4.0f;
        default:
            return otherwise;
    }
}

// Null for a kind outside 1..7, which End takes as no scene to request.
const char* NextScene(std::uint64_t kind) {
    switch (kind) {
        case 1:
            return "NewCutsceneIntro2";
        case 2:
            return "NewCutsceneIntro3";
        case 3:
            return "NewCutsceneIntro4";
        case 4:
            return "NewCutsceneIntro5";
        case 5:
            return "FORESTSTAGE";
        case 6:
            return "NewCutsceneEnding2";
        case 7:
            return "NEWNEWVICTORY2";
        default:
            return nullptr;
    }
}

}  // namespace

void CutsceneTransitionEvents::Init(Entity entity) {
    // Read once and kept, so duration, cues and next scene all follow the same kind.
    kind_ = context_.cutsceneKind();
    // Cleared here so that the cues sound again if the script is started again.
    firstPlayed_ = false;
    secondPlayed_ = false;
    timer_ = ShowTime(kind_, timer_);
    SetStage(context_.world, entity, ScriptStage::Running);
}

void CutsceneTransitionEvents::Update(Entity entity) {
    timer_ -= context_.world.clock.fixedDeltaTime;
    if (auto* animation = FindComponent<AnimationComponent>(context_.world.ecs, entity)) {
        animation->PlayOnce = true;
    }
    // Cues come before the end check, so one that falls due in the last step is still played.
    PlayCues(entity);
    if (timer_ <= 0.0f) {
        EndScript(entity);
    }
}

// The cue thresholds compare against time left, not time passed, so changing a duration in
// ShowTime shifts the cues as well.
void CutsceneTransitionEvents::PlayCues(Entity entity) {
    switch (kind_) {
        case 1:
            Once(firstPlayed_, kRain);
            break;
        case 2:
            // Two sounds share one guard; through Once, the first would set it and the second
            // would stay silent.
            if (!firstPlayed_) {
                PlayEffect(context_.world, kVideoGame);
                PlayEffect(context_.world, kController);
                firstPlayed_ = true;
            }
            break;
        case 3:
            // Of the 6 seconds shown, the sweep starts just after 0.5 and the grunt at about 2.5.
            if (timer_ < 5.5f) Once(firstPlayed_, kSweep);
            if (timer_ <= 3.5f) Once(secondPlayed_, kGrunt);
            break;
        case 4:
            // One second into the panel's 4.
            if (timer_ <= 3.0f) Once(firstPlayed_, kGroan);
            break;
        case 5:
            Once(firstPlayed_, kBreath);
            // Every step: the panel's animation would put its own sheet back.
            if (timer_ <= kBlackTime) Publish(SwitchTexture{entity, kBlackTexture});
            break;
        case 6:
            Once(firstPlayed_, kSweep);
            // Two seconds into the panel's 5; the second guard lets it sound although the sweep
            // has set the first.
            if (timer_ <= 3.0f) Once(secondPlayed_, kEndingGrunt);
            break;
        case 7:
            Once(firstPlayed_, kEndingGroan);
            // Three seconds into the panel's 7.
            if (timer_ <= 4.0f) Once(secondPlayed_, kTvOff);
            break;
        default:
            break;
    }
}

// The guard is taken by reference, so setting it here changes the caller's member.
void CutsceneTransitionEvents::Once(bool& played, const char* path) {
    if (!played) {
        PlayEffect(context_.world, path);
        played = true;
    }
}

void CutsceneTransitionEvents::End(Entity entity) {
    // Set whether or not a next scene follows, so a panel of another kind finishes too.
    SetStage(context_.world, entity, ScriptStage::Finished);
    if (const char* next = NextScene(kind_)) {
        RequestScene(next);
    }
}

}  // namespace kelvane
