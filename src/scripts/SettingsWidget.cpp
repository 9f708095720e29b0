/*
 * Drives the checkbox, row labels and volume knobs of the settings page through one shared cycle.
 * Init holds a widget back until the flow flags say its page is up, Update hands each step to the
 * subclass's Refresh, and End returns it to Waiting. The widgets never call each other: they meet
 * in the shared GameFlowState, where a confirmed full-screen row raises SettingsCheckboxRedraw and
 * the checkbox clears it.
 */
#include "scripts/SettingsWidget.h"

#include <array>

#include "ecs/components/EntityComponent.h"
#include "ecs/components/Enums.h"
#include "ecs/components/ParentChildComponent.h"
#include "input/MenuScreen.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane {
namespace {

constexpr int kSettingsPage = 3;
enum Row { kFullScreenRow = 0, kMusicRow, kEffectsRow };

// Where the knob's track starts, left of the window's centre, and how far
// one tenth moves it.
constexpr float kTrackStart = -254.0f;
constexpr float kTenthWidth = 8.2f;

constexpr std::array<float, 10> kTenthThresholds{1.0f, 0.9f, 0.8f, 0.7f, 0.6f,
                                                 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};

}  // namespace

int VolumeTenths(float volume) {
    for (std::size_t i = 0; i < kTenthThresholds.size(); ++i) {
        // Thresholds run downwards, so the first one met decides: 0.75 misses 1.0, 0.9 and 0.8,
        // meets 0.7 at index 3 and gives 10 - 3 = 7. Volumes above 1 still give 10, and those
        // under 0.1 fall through to 0.
        if (volume >= kTenthThresholds[i]) {
            return static_cast<int>(kTenthThresholds.size() - i);
        }
    }
    return 0;
}

bool SettingsWidget::PageShown() const {
    const GameFlowState& flow = Flow();
    return flow.PauseMenuOpen && flow.PausePage == kSettingsPage && flow.SettingsWindowShown &&
           (!needsOpenWindow_ || flow.WindowOpen);
}

void SettingsWidget::Init(Entity entity) {
    if (!PageShown()) {
        Freeze(entity);
        return;
    }
    if (PlayedOnce(entity, FirstLook())) {
        SetStage(entity, ScriptStage::Running);
    }
}

void SettingsWidget::Update(Entity entity) {
    const GameFlowState& flow = Flow();
    // The window flags that PageShown also reads are left out: they decide when a widget may
    // appear, not when it goes.
    if (!flow.PauseMenuOpen || flow.PausePage != kSettingsPage) {
        SetStage(entity, ScriptStage::Ending);
        return;
    }
    Refresh(entity);
}

void SettingsWidget::End(Entity entity) {
    if (PlayedOnce(entity, invisibleLook_)) {
        SetStage(entity, ScriptStage::Waiting);
    }
}

SettingsRowLabel::SettingsRowLabel(ActionContext& context, int row, std::string prefix)
    : SettingsWidget(context, "Invisible", row == kFullScreenRow),
      row_(row),
      prefix_(std::move(prefix)) {}

bool& SettingsRowLabel::Drawn() const {
    GameFlowState& flow = Flow();
    switch (row_) {
        case kFullScreenRow:
            return flow.FullscreenWidgetDrawn;
        case kMusicRow:
            return flow.MusicWidgetDrawn;
        default:
            return flow.EffectsWidgetDrawn;
    }
}

void SettingsRowLabel::Refresh(Entity entity) {
    GameFlowState& flow = Flow();
    if (row_ == kFullScreenRow && flow.SettingsRow == kFullScreenRow && flow.SettingsConfirm) {
        flow.SettingsCheckboxRedraw = true;
        context_.screen->ToggleFullScreen();
        context_.screen->SettingsChanged();
        // Left set, the confirmation would toggle the screen again on every later Refresh of this
        // row.
        flow.SettingsConfirm = false;
    }
    // The look is chosen only while the flag is false, so a change of the selected row shows only
    // once the flag has been cleared.
    if (!Drawn()) {
        PlayAnimation(entity, prefix_ + (flow.SettingsRow == row_ ? "Active" : "Inactive"));
        Drawn() = true;
    }
}

std::string UICheckbox::FirstLook() const {
    return context_.screen->IsFullScreen() ? "CheckboxCheck" : "CheckboxUncheck";
}

void UICheckbox::Refresh(Entity entity) {
    GameFlowState& flow = Flow();
    if (flow.SettingsCheckboxRedraw) {
        PlayAnimation(entity, FirstLook());
        flow.SettingsCheckboxRedraw = false;
    }
}

void UIAudio::Refresh(Entity entity) {
    const auto* identity = Find<EntityComponent>(entity);
    auto* link = Find<ParentChildComponent>(entity);
    if (identity == nullptr || link == nullptr) {
        return;
    }
    const AudioSystem& audio = *TheWorld().ecs.GetSystem<AudioSystem>();
    float volume = 0.0f;
    if (identity->Name == "PMSliderBGM") {
        volume = audio.BgmVolume();
    } else if (identity->Name == "PMSliderSFX") {
        volume = audio.SfxVolume();
    } else {
        return;
    }
    // Half volume is 5 tenths, so x = -254 + 8.2 * 5 = -213; the knob stays between -254 and -172.
    link->Offset.x = kTrackStart + kTenthWidth * static_cast<float>(VolumeTenths(volume));
}

}  // namespace kelvane
