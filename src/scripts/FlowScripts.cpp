/*
 * Creates flow scripts from their names. A table pairs each name with a maker, a function that
 * takes the context and returns a new script, and MakeFlowScript finds the maker and calls it.
 * Small helpers build the makers: one for classes that need only the context, and one each for the
 * classes that also take a setting. A class becomes available by name once it has an entry in the
 * table.
 */
#include "scripts/FlowScripts.h"

#include <functional>
#include <map>

#include "scripts/ActivateEnemies.h"
#include "scripts/CreditScript.h"
#include "scripts/CutsceneTransitionEvents.h"
#include "scripts/DialogueBoxes.h"
#include "scripts/DialogueTexts.h"
#include "scripts/DungeonCollapse.h"
#include "scripts/DungeonTutorialTriggers.h"
#include "scripts/StaircaseTriggerBox.h"
#include "scripts/StartingGameTransition.h"
#include "scripts/TransitionScript.h"
#include "scripts/TutorialInstruction.h"

namespace kelvane {
namespace {

using Maker = std::function<std::unique_ptr<Script>(const ScriptContext&)>;

// Made must derive from Script and be constructible from the context alone; a class with a further
// argument needs a helper like those below.
template <typename Made>
Maker Simply() {
    return [](const ScriptContext& context) { return std::make_unique<Made>(context); };
}

// The lambda holds the member pointer by value because the maker outlives this call. The pointer
// names a field and not an object, so the script itself applies it to a GameFlowState later.
Maker PromptBox(bool GameFlowState::*prompt) {
    return [prompt](const ScriptContext& context) {
        return std::make_unique<PromptDialogueBox>(context, prompt);
    };
}

Maker OpenBox(OpenDialogueBox::Display display) {
    return [display](const ScriptContext& context) {
        return std::make_unique<OpenDialogueBox>(context, display);
    };
}

Maker Instruction(TutorialInstruction::Level level) {
    return [level](const ScriptContext& context) {
        return std::make_unique<TutorialInstruction>(context, level);
    };
}

// The keys are views that own no characters. String literals last for the whole program, whereas a
// name built at run time would leave its key dangling.
const std::map<std::string_view, Maker>& Makers() {
    // Built on the first call and shared by later ones, which is also why find and end in
    // MakeFlowScript refer to the same map.
    static const std::map<std::string_view, Maker> makers{
        {"DungeonCollapse", Simply<DungeonCollapse>()},
        {"CutsceneTransitionEvents", Simply<CutsceneTransitionEvents>()},
        {"DialogueBox1", PromptBox(&GameFlowState::TutorialPrompt1)},
        {"DialogueBox2", OpenBox(OpenDialogueBox::Display::ByEvent)},
        {"DialogueBox3", PromptBox(&GameFlowState::TutorialPrompt3)},
        {"DialogueBox4", PromptBox(&GameFlowState::TutorialPrompt4)},
        {"DialogueBox5", PromptBox(&GameFlowState::TutorialPrompt5)},
        {"ActivateEnemies", Simply<ActivateEnemiesScript>()},
        {"CreditScript", Simply<CreditScript>()},
        {"DialogueTrigger", Simply<DialogueTrigger>()},
        {"ForestInstruction", Instruction(TutorialInstruction::Level::Forest)},
        {"ForestInstructionTriggerBox", Simply<ForestInstructionTriggerBox>()},
        {"DungeonInstruction", Instruction(TutorialInstruction::Level::Dungeon)},
        {"DialogueFontStatic", Simply<DialogueFontStatic>()},
        {"DialogueFontDynamic", Simply<DialogueFontDynamic>()},
        {"DungeonTutorialTrigger01", Simply<DungeonTutorialTrigger01>()},
        {"DungeonTutorialTrigger02", Simply<DungeonTutorialTrigger02>()},
        {"DungeonTutorialTrigger03", Simply<DungeonTutorialTrigger03>()},
        {"DungeonTutorialTrigger04", Simply<DungeonTutorialTrigger04>()},
        {"DungeonDialogue", Simply<DungeonDialogue>()},
        {"DungeonDialogueBox", OpenBox(OpenDialogueBox::Display::Directly)},
        {"StartingGameTransition", Simply<StartingGameTransition>()},
        {"StaircaseTriggerBox", Simply<StaircaseTriggerBox>()},
        {"TransitionScript", Simply<TransitionScript>()},
    };
    return makers;
}

}  // namespace

// Names must match exactly, including case. Each successful call makes a separate script that the
// caller owns, so two entities with the same name share no timers or flags.
std::unique_ptr<Script> MakeFlowScript(std::string_view name, const ScriptContext& context) {
    const auto maker = Makers().find(name);
    return maker != Makers().end() ? maker->second(context) : nullptr;
}

}  // namespace kelvane
