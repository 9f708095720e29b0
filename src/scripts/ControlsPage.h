#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// The controls page's words and highlight, drawn afresh every frame from the
// player's keys, the pad's bindings and the row chosen: a rebinding, a reset
// or a wait for a key shows at once.
class ControlsPage : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

// Where the page's rows lie (points of the 1280 by 720 layout) and how tall
// the highlight is there.
float ControlsRowY(int row);
float ControlsRowHeight(int row);

}  // namespace kelvane
