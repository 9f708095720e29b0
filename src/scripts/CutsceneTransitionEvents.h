#pragma once

#include <cstdint>

#include "scripts/FlowScript.h"

namespace kelvane {

// A cutscene panel: plays its animation once with the kind's sound cues, then
// opens the next cutscene or scene. The kind is the scene's place in the
// cutscene list.
class CutsceneTransitionEvents : public FlowScript {
public:
    static constexpr float kBlackTime = 0.5f;
    static constexpr const char* kBlackTexture = "Assets\\Cutscenes\\Starting\\black.png";

    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    void PlayCues(Entity entity);
    // Plays the sound once, the first time the guard is found clear.
    void Once(bool& played, const char* path);

    std::uint64_t kind_ = 0;
    float timer_ = 0.0f;
    bool firstPlayed_ = false;
    bool secondPlayed_ = false;
};

}  // namespace kelvane
