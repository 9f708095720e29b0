/*
 * Gives each name in the script table one script object and hands it to the script system. A name
 * is offered to the flow, menu and HUD makers in turn, and one that none of them knows gets a
 * PendingScript, so no name in the table is left without a script. Because there is one object per
 * name, a script's fields are shared by the entities that run it.
 */
#include "scripts/RegisterScripts.h"

#include <array>
#include <memory>
#include <string_view>

#include "scripts/FlowScripts.h"
#include "scripts/MenuScripts.h"
#include "scripts/PendingScript.h"
#include "systems/level/ScriptSystem.h"

namespace kelvane {
namespace {

// The names scene files give scripts, in table order.
constexpr std::array<std::string_view, 62> kScriptNames{
    "DungeonCollapse",
    "HPBehaviour",
    "ActivateAdrenalineParticles",
    "ChangeEnemyAnimationState",
    "IceShieldScript",
    "AdrenalineMeterBehaviour",
    "EnemyVFXScript",
    "EnemyHitDetectionScript",
    "SettingsSlider",
    "FullscreenCheckBox",
    "FireSkillCooldownUI",
    "IceSkillCooldownUI",
    "CutsceneTransitionEvents",
    "ShadowScript",
    "UISlider",
    "UIWindow",
    "UIButton1",
    "UIButton2",
    "UIButton3",
    "UIButton4",
    "UIButton5",
    "UIFullScreen",
    "UIBGM",
    "SFX",
    "UIAudio",
    "UICheckbox",
    "UIHP",
    "UIAdrenaline",
    "DialogueBox1",
    "DialogueBox2",
    "DialogueBox3",
    "DialogueBox4",
    "DialogueBox5",
    "ActivateEnemies",
    "CreditScript",
    "PlayerPotion",
    "DialogueTrigger",
    "ForestInstruction",
    "ForestInstructionTriggerBox",
    "DungeonInstruction",
    "DialogueFontStatic",
    "DialogueFontDynamic",
    "UIQuitYes",
    "UIQuitNo",
    "UIQuitText",
    "DungeonTutorialTrigger01",
    "DungeonTutorialTrigger02",
    "DungeonTutorialTrigger03",
    "DungeonTutorialTrigger04",
    "DungeonDialogue",
    "DungeonDialogueBox",
    "StartingGameTransition",
    "StaircaseTriggerBox",
    "TransitionScript",
    "UIHoverText1",
    "UIHoverText2",
    "UIHoverText3",
    "UIHoverText4",
    "UIHoverText5",
    "ControlsPage",
    "OptionsPage",
    "HowToPlayKeys",
};

}  // namespace

void RegisterAllScripts(ScriptSystem& scripts, const ScriptContext& flow, ActionContext& menus) {
    // The table's size is spelled out and must grow with the list: too small does not compile,
    // while too large leaves empty names at the end that would be registered as well.
    for (const std::string_view name : kScriptNames) {
        // Null means the name belongs to another maker: "OptionsPage" passes the flow maker and is
        // built by the menu maker.
        std::unique_ptr<Script> script = MakeFlowScript(name, flow);
        if (script == nullptr) {
            script = MakeMenuScript(name, menus);
        }
        if (script == nullptr) {
            script = MakeHudScript(name, menus);
        }
        if (script == nullptr) {
            script = std::make_unique<PendingScript>(std::string(name));
        }
        scripts.Register(std::string(name), std::move(script));
    }
}

}  // namespace kelvane
