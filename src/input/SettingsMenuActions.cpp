/*
 * Handles the keys of the audio and graphics settings pages and closes the how-to-play overlay.
 * Both pages keep their current row in the one field gameFlow.SettingsSelection, which Up and Down
 * move through MoveRow and which Left, Right and Enter read to decide what to do. Sideways keys on
 * the tab row pass to PressSettingsTab; changes to volume or full screen are reported through
 * SettingsChanged.
 */
#include "input/SettingsMenuActions.h"

#include "audio/VolumeSteps.h"
#include "input/ActionContext.h"
#include "input/MenuScreen.h"
#include "input/MenuSounds.h"
#include "input/SettingsTabs.h"
#include "systems/presentation/AudioSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr int kAudioRows = 5;
constexpr int kGraphicsRows = 4;
constexpr const char* kAudioGroup = "Boundary0";
constexpr const char* kGraphicsGroup = "Boundary1";

// The values are the row numbers kept in SettingsSelection, so their order is the order on the
// page. Both tabs are row 0, which lets the shared field stay valid when a tab press leads to the
// page with fewer rows.
enum AudioRow { kAudioTab = 0, kMusic, kEffects, kAudioSpare, kAudioBack };
enum GraphicsRow { kGraphicsTab = 0, kFullScreen, kGraphicsSpare, kGraphicsBack };

void MoveRow(ActionContext& context, int by, int rows, const char* group) {
    int& row = context.world.gameFlow.SettingsSelection;
    PlayTick(context.world);
    // Wraps at both ends; adding rows first avoids a negative remainder. Up from the tab of the
    // audio page gives (0 - 1 + 5) % 5 = 4, the back row.
    row = (row + by + rows) % rows;
    context.screen->Highlight(group, row, rows);
}

// A press at either end changes nothing, and so keeps nothing.
void ChangeVolume(ActionContext& context, int row, int direction) {
    // The pointer is dereferenced unchecked, so an AudioSystem must be registered before these
    // keys can be used.
    AudioSystem& audio = *context.world.ecs.GetSystem<AudioSystem>();
    // A row other than kMusic is treated as effects here, so callers must pass one of those two,
    // as AudioSideways does.
    const float before = row == kMusic ? audio.BgmVolume() : audio.SfxVolume();
    const float after = StepVolume(before, direction);
    if (row == kMusic) {
        audio.SetBgmVolume(after);
    } else {
        audio.SetSfxVolume(after);
    }
    if (after != before) {
        context.screen->SettingsChanged();
    }
}

// On the spare and back rows a sideways key does nothing, not even a tick; the graphics page does
// tick on its rows below the tab.
void AudioSideways(ActionContext& context, int direction) {
    const int row = context.world.gameFlow.SettingsSelection;
    if (row == kAudioTab) {
        PressSettingsTab(context, direction, "AUDIOSETTINGS");
    } else if (row == kMusic || row == kEffects) {
        ChangeVolume(context, row, direction);
    }
}

void GraphicsSideways(ActionContext& context, int direction) {
    if (context.world.gameFlow.SettingsSelection == kGraphicsTab) {
        PressSettingsTab(context, direction, "GRAPHICSETTINGS");
    } else {
        PlayTick(context.world);
    }
}

void LeaveSettings(ActionContext& context) {
    context.screen->CloseOverlay();
    // Row 0 again, so that the settings open on their tab next time.
    context.world.gameFlow.SettingsSelection = 0;
}

}  // namespace

void AudioSettingsLeft(ActionContext& context) {
    AudioSideways(context, -1);
}

void AudioSettingsRight(ActionContext& context) {
    AudioSideways(context, 1);
}

void EnterAudioSettingsSelection(ActionContext& context) {
    // Enter on the tab and volume rows is ignored without a sound.
    const int row = context.world.gameFlow.SettingsSelection;
    if (row == kAudioSpare) {
        PlayClick(context.world);
    } else if (row == kAudioBack) {
        PlayClick(context.world);
        LeaveSettings(context);
    }
}

void AudioSettingsDown(ActionContext& context) {
    MoveRow(context, 1, kAudioRows, kAudioGroup);
}

void AudioSettingsUp(ActionContext& context) {
    MoveRow(context, -1, kAudioRows, kAudioGroup);
}

void GraphicsSettingsLeft(ActionContext& context) {
    GraphicsSideways(context, -1);
}

void GraphicsSettingsRight(ActionContext& context) {
    GraphicsSideways(context, 1);
}

void EnterGraphicsSettingsSelection(ActionContext& context) {
    switch (context.world.gameFlow.SettingsSelection) {
        case kFullScreen:
            PlayClick(context.world);
            context.screen->ToggleFullScreen();
            // Reported without a comparison, unlike the volumes, since a toggle has no end at
            // which a press changes nothing.
            context.screen->SettingsChanged();
            break;
        case kGraphicsSpare:
            PlayClick(context.world);
            break;
        case kGraphicsBack:
            PlayClick(context.world);
            LeaveSettings(context);
            break;
        default:
            break;
    }
}

void GraphicsSettingsDown(ActionContext& context) {
    MoveRow(context, 1, kGraphicsRows, kGraphicsGroup);
}

void GraphicsSettingsUp(ActionContext& context) {
    MoveRow(context, -1, kGraphicsRows, kGraphicsGroup);
}

void CloseHowToPlayScreen(ActionContext& context) {
    PlayClick(context.world);
    context.screen->CloseOverlay();
}

}  // namespace kelvane
