#pragma once

#include <string>

#include "scripts/PauseWidget.h"

namespace kelvane {

// A widget of the pause menu's settings page. It shows only on that page,
// once the window has opened on it: it plays its first look, then keeps its
// look up to date, and plays its invisible look when the page goes.
class SettingsWidget : public PauseWidget {
public:
    void Init(Entity entity) final;
    void Update(Entity entity) final;
    void End(Entity entity) final;

protected:
    // `needsOpenWindow`: waits for the window to have opened, not only for
    // the settings page to be shown.
    SettingsWidget(ActionContext& context, std::string invisibleLook, bool needsOpenWindow)
        : PauseWidget(context),
          invisibleLook_(std::move(invisibleLook)),
          needsOpenWindow_(needsOpenWindow) {}

    virtual std::string FirstLook() const = 0;
    virtual void Refresh(Entity entity) = 0;

private:
    bool PageShown() const;

    std::string invisibleLook_;
    bool needsOpenWindow_;
};

// The settings rows' labels: full screen (row 0), music (1) and effects (2).
// Each lights up while its row is selected, and full screen also toggles the
// window's full screen when its row is confirmed.
class SettingsRowLabel : public SettingsWidget {
public:
    SettingsRowLabel(ActionContext& context, int row, std::string prefix);

private:
    std::string FirstLook() const override { return prefix_ + "Inactive"; }
    void Refresh(Entity entity) override;
    bool& Drawn() const;

    int row_;
    std::string prefix_;
};

// The full-screen checkbox.
class UICheckbox : public SettingsWidget {
public:
    explicit UICheckbox(ActionContext& context)
        : SettingsWidget(context, "CheckboxInvisible", false) {}

private:
    std::string FirstLook() const override;
    void Refresh(Entity entity) override;
};

// A volume knob: "PMSliderBGM" follows the music volume and "PMSliderSFX"
// the effects volume, a step of the track per tenth.
class UIAudio : public SettingsWidget {
public:
    explicit UIAudio(ActionContext& context) : SettingsWidget(context, "SliderInvisible", true) {}

private:
    std::string FirstLook() const override { return "Slide"; }
    void Refresh(Entity entity) override;
};

// Whole tenths of a volume, 0 to 10, as the knobs show it.
int VolumeTenths(float volume);

}  // namespace kelvane
