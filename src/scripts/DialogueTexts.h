#pragma once

#include <string_view>

#include "scripts/FlowScript.h"

namespace kelvane {

// The page of the forest's or the dungeon's dialogue at a step, empty where
// that dialogue has no page.
std::string_view ForestPage(int step);
std::string_view DungeonPage(int step);

// The forest's opening dialogue, pages 0 to 4; it hides for good when the
// dialogue closes.
class DialogueFontStatic : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

// The forest's second dialogue, pages 5 to 8, opened by the dialogue trigger.
class DialogueFontDynamic : public FlowScript {
public:
    // Where the text sits under the camera, whatever the scene file says.
    static constexpr float kOffsetY = -137.0f;

    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

// The dungeon's dialogue: three conversations (pages 0-2, 4, 6-8), each
// closing with Space and waiting for the next trigger.
class DungeonDialogue : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

}  // namespace kelvane
