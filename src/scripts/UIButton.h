#pragma once

#include <string>

#include "scripts/PauseWidget.h"

namespace kelvane {

// One of the pause menu's five buttons: it slides in when the menu opens,
// shows whether it is inactive, hovered or clicked, and slides out when the
// menu closes. Back (button 0) closes the menu once its page is entered;
// Quit (button 4) opens the quit confirmation instead of a page.
class UIButton : public PauseWidget {
public:
    // `prefix` names the button's animations: "<prefix>Appear", "...Hover".
    UIButton(ActionContext& context, int button, std::string prefix);

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    // False when the button's own work ended it.
    bool ActOnItsPage(Entity entity);

    int button_;
    std::string prefix_;
};

}  // namespace kelvane
