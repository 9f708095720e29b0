/*
 * Shows the player's health or adrenaline by sliding a fixed-width window, Point1 to Point2, along
 * the gauge's strip. Init holds the entity back until the character tab is showing, Update
 * rewrites the window from the combat record, and End collapses it and returns to waiting, so the
 * cycle can repeat.
 */
#include "scripts/PauseGauge.h"

#include "ecs/components/Enums.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RenderComponent.h"

namespace kelvane {
namespace {

constexpr int kCharacterPage = 1;
constexpr int kCharacterTab = 0;

// Values are out of 100; a fraction, not whole hundreds, moves the window.
void ShowHealth(RenderComponent& render, int health) {
    // Lost health moves the window right: 100 gives c = 0 and x from 0.34 to 0.59, while 0 gives c
    // = 0.2625 and x from 0.6025 to 0.8525.
    const float c = (1.0f - static_cast<float>(health) / 100.0f) * 0.2625f;
    render.Point1 = {0.34f + c, 0.48f};
    render.Point2 = {0.59f + c, 0.51f};
}

void ShowAdrenaline(RenderComponent& render, int adrenaline) {
    // Adrenaline moves the window left as it grows: 0 gives x from 0.55 to 0.75, and 100 gives
    // 0.35 to 0.55.
    const float c = static_cast<float>(adrenaline) / 100.0f * 0.2f;
    render.Point1 = {0.55f - c, 0.28f};
    render.Point2 = {0.75f - c, 0.33f};
}

}  // namespace

void PauseGauge::Init(Entity entity) {
    const GameFlowState& flow = Flow();
    if (flow.PauseMenuOpen && flow.CharacterWindowShown && flow.PauseTab == kCharacterTab) {
        SetStage(entity, ScriptStage::Running);
    }
}

void PauseGauge::Update(Entity entity) {
    const GameFlowState& flow = Flow();
    if (flow.PausePage != kCharacterPage || !flow.PauseMenuOpen) {
        // There is no return here, so the window is still written in this step; End clears it
        // afterwards.
        SetStage(entity, ScriptStage::Ending);
    }
    auto* render = Find<RenderComponent>(entity);
    const auto* combat = FindPlayerCombat(TheWorld());
    if (render == nullptr || combat == nullptr) {
        return;
    }
    if (value_ == kHealth) {
        ShowHealth(*render, combat->Health);
    } else {
        ShowAdrenaline(*render, static_cast<int>(combat->Adrenaline));
    }
}

void PauseGauge::End(Entity entity) {
    if (auto* render = Find<RenderComponent>(entity)) {
        render->Point1 = {0.0f, 0.0f};
        render->Point2 = {0.0f, 0.0f};
    }
    SetStage(entity, ScriptStage::Waiting);
}

}  // namespace kelvane
