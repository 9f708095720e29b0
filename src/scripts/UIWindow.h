#pragma once

#include "scripts/PauseWidget.h"

namespace kelvane {

// The pause menu's sliding content window. It opens on the tab's page, and
// when the tab changes it closes on the old page and opens again on the new.
// The record's scratch integer holds the tab it last closed on.
class UIWindow : public PauseWidget {
public:
    using PauseWidget::PauseWidget;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

// The pause window and corner are taller in full screen.
void SizePauseWindow(World& world, Entity entity, bool fullScreen);

}  // namespace kelvane
