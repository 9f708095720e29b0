#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "scripts/FlowScript.h"

namespace kelvane {

// A level's exit: the Interact key leaves the level while the player stands
// in it, and while there the level's exit prompt (entities named
// "ExitPrompt" and "ExitPromptText") shows. The card's art shows the
// shipped Space key: for another key, or after pad input, a plain card
// shows the control's name instead.
class StaircaseTriggerBox : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    void NameTheControl();

    std::string cardArt_;
    std::string caption_;
    glm::vec2 captionOffset_{0.0f};
};

}  // namespace kelvane
