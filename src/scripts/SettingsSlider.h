#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// A volume knob of the main menu's audio settings: the "BGMSlider" knob
// stands on its track at the music volume, the "SFXSlider" knob at the
// effects volume, a tenth of the track per tenth of volume.
class SettingsSlider : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

}  // namespace kelvane
