#pragma once

#include "scripts/PauseWidget.h"

namespace kelvane {

// The pause menu's corner ornament. The menu may open again only once the
// corner has finished closing.
class UISlider : public PauseWidget {
public:
    using PauseWidget::PauseWidget;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

}  // namespace kelvane
