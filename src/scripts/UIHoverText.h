#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// A caption of the pause menu. Captions 1 to 4 name the highlighted button
// while its page is not the one open; caption 5 shows whenever the menu is
// open and the quit confirmation is not.
class UIHoverText : public ContextScript {
public:
    // `caption` counts from 1.
    UIHoverText(ActionContext& context, int caption) : ContextScript(context), caption_(caption) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    bool Shown() const;
    void SetInvisible(Entity entity, bool invisible) const;

    int caption_;
};

}  // namespace kelvane
