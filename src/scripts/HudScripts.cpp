/*
 * Turns a registered name into a new script object for the HUD and the fight's effects, by
 * comparing it with one literal after another. Several names share a class: the skill cooldown and
 * the pause gauge each take an enum value that tells their two instances apart.
 */
#include "scripts/EnemyEffects.h"
#include "scripts/HudBar.h"
#include "scripts/MenuScripts.h"
#include "scripts/PauseGauge.h"
#include "scripts/PlayerEffects.h"
#include "scripts/SkillCooldownUI.h"

namespace kelvane {

std::unique_ptr<Script> MakeHudScript(std::string_view name, ActionContext& context) {
    if (name == "HPBehaviour") return std::make_unique<HPBehaviour>(context);
    if (name == "AdrenalineMeterBehaviour") {
        return std::make_unique<AdrenalineMeterBehaviour>(context);
    }
    if (name == "FireSkillCooldownUI") {
        return std::make_unique<SkillCooldownUI>(context, SkillCooldownUI::kFire);
    }
    if (name == "IceSkillCooldownUI") {
        return std::make_unique<SkillCooldownUI>(context, SkillCooldownUI::kIce);
    }
    if (name == "UIHP") return std::make_unique<PauseGauge>(context, PauseGauge::kHealth);
    if (name == "UIAdrenaline")
        return std::make_unique<PauseGauge>(context, PauseGauge::kAdrenaline);
    if (name == "ActivateAdrenalineParticles") {
        return std::make_unique<ActivateAdrenalineParticles>(context);
    }
    if (name == "IceShieldScript") return std::make_unique<IceShieldScript>(context);
    // The literal, not the class name, has to match the entry in RegisterAllScripts' table letter
    // for letter; here the two differ.
    if (name == "PlayerPotion") return std::make_unique<PlayerPotionVFXScript>(context);
    if (name == "EnemyVFXScript") return std::make_unique<EnemyVFXscript>(context);
    if (name == "EnemyHitDetectionScript")
        return std::make_unique<EnemyHitDetectionscript>(context);
    if (name == "ShadowScript") return std::make_unique<ShadowScript>(context);
    if (name == "ChangeEnemyAnimationState") {
        return std::make_unique<ChangeEnemyAnimationState>(context);
    }
    // RegisterAllScripts tests for this null and registers a PendingScript instead, so a misspelt
    // literal above shows up as a placeholder, not as a failure.
    return nullptr;
}

}  // namespace kelvane
