#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// The pause menu's quit confirmation: its panel (UIQuitText) and the two
// answers. Each shows while the confirmation is open and hides when it
// closes.
class QuitConfirmationPart : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

protected:
    // Runs each step while the confirmation is open.
    virtual void Answer(Entity) {}
};

class UIQuitText : public QuitConfirmationPart {
public:
    using QuitConfirmationPart::QuitConfirmationPart;
};

// "Yes" ends the program once confirmed.
class UIQuitYes : public QuitConfirmationPart {
public:
    using QuitConfirmationPart::QuitConfirmationPart;

private:
    void Answer(Entity entity) override;
};

// "No" closes the confirmation once confirmed.
class UIQuitNo : public QuitConfirmationPart {
public:
    using QuitConfirmationPart::QuitConfirmationPart;

private:
    void Answer(Entity entity) override;
};

}  // namespace kelvane
