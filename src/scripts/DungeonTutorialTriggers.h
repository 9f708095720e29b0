#pragma once

#include "scripts/FlowScript.h"

namespace kelvane {

// The dungeon's first trigger, at the dead end: the level switches to the
// dungeon's texts and keeps its instructions hidden until the player gets
// here, where the first conversation opens.
class DungeonTutorialTrigger01 : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

// Past the first walls the ceiling rumbles: the player stands frozen under a
// shaking camera for a few seconds of standing in the box, then the warning
// page opens.
class DungeonTutorialTrigger02 : public FlowScript {
public:
    static constexpr float kFreezeTime = 4.0f;
    static constexpr float kStartShake = 25.0f;
    static constexpr float kShakeFade = 10.0f;
    static constexpr const char* kRockSound = "Assets/SFX/Dungeon/MiniRockDie.wav";

    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

    // The freeze's shake, for the whole run: a second freeze goes on from
    // where the first left it, below zero too.
    float shakeX = kStartShake;
    float shakeY = kStartShake;

private:
    void Freeze();

    float timer_ = 0.0f;
    bool done_ = false;
    bool soundPlayed_ = false;
};

// In sight of the stairs: the last instruction picture and the skills
// caption, and the conversation about the golem.
class DungeonTutorialTrigger03 : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

// The stairs down: walking onto them opens the crystal level.
class DungeonTutorialTrigger04 : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

}  // namespace kelvane
