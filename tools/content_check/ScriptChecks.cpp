/*
 * Checks the scripts of each scene against fixed tables of what a script or scene needs.
 * CheckScripts hands the scenes one by one to CheckScene, which counts the entities per script
 * name and checks each scripted entity's components on the way. Only once the counts are complete
 * does it judge timer scripts that run too often and required scripts that run nowhere, and last
 * come the entities that are looked up by name. Findings go into the shared Report and do not stop
 * the run, so one pass lists them together.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Checks.h"
#include "format/GameNames.h"

namespace kelvane::content {

namespace {

// pugixml answers a missing child or attribute with a null handle, and as_string() turns that into
// "", so an entity without a script gives an empty name rather than a crash.
std::string ScriptOf(pugi::xml_node entity) {
    return entity.child("Script").child("ScriptName").attribute("Name").as_string();
}

// The component elements a script reaches on its own entity; without them it
// does nothing, or its effect never shows.
const std::map<std::string, std::vector<std::string>>& NeededComponents() {
    // Built on the first call and then shared. Returning a reference matters: the find() and end()
    // in CheckScriptComponents must come from the same map to be comparable.
    static const std::map<std::string, std::vector<std::string>> kNeeded = {
        {"CutsceneTransitionEvents", {"Animation", "Render", "Texture"}},
        {"CreditScript", {"Transform"}},
        {"DungeonCollapse", {"Audio"}},
        {"StaircaseTriggerBox", {"Collider2D"}},
        {"ActivateEnemies", {"Collider2D"}},
        {"DialogueTrigger", {"Collider2D"}},
        {"ForestInstructionTriggerBox", {"Collider2D"}},
        {"DungeonTutorialTrigger01", {"Collider2D"}},
        {"DungeonTutorialTrigger02", {"Collider2D"}},
        {"DungeonTutorialTrigger03", {"Collider2D"}},
        {"DungeonTutorialTrigger04", {"Collider2D"}},
        {"DialogueBox1", {"Render"}},
        {"DialogueBox2", {"Render"}},
        {"DungeonDialogueBox", {"Render"}},
        {"DialogueFontStatic", {"Font", "Render", "Texture"}},
        {"DialogueFontDynamic", {"Font", "Render", "Texture", "ParentChild"}},
        {"DungeonDialogue", {"Font", "Render", "Texture"}},
        {"ForestInstruction", {"Render"}},
        {"DungeonInstruction", {"Render"}}};
    return kNeeded;
}

// Scripts whose timers and counters live in their one shared instance: a
// second entity in the same scene would run them twice as fast.
const std::set<std::string>& TimerScripts() {
    static const std::set<std::string> kTimers = {"StartingGameTransition",
                                                  "CutsceneTransitionEvents", "DungeonCollapse",
                                                  "DungeonTutorialTrigger02"};
    return kTimers;
}

// The scripts that make each scene work: without them a screen never moves
// on, or a level's tutorial stalls.
const std::map<std::string, std::vector<std::string>>& RequiredScripts() {
    static const std::map<std::string, std::vector<std::string>> kRequired = [] {
        // The fixed scenes are listed by file name without its extension, which is what CheckScene
        // looks up, so the spelling and case must match the file.
        std::map<std::string, std::vector<std::string>> required = {
            {"NorhallLogo", {"StartingGameTransition"}},
            {"FMODLogo", {"StartingGameTransition"}},
            {"CorvikLogo", {"StartingGameTransition"}},
            {"Transition", {"TransitionScript"}},
            {"Credits", {"CreditScript"}},
            {"FORESTSTAGE",
             {"DialogueBox1", "DialogueBox2", "DialogueFontStatic", "DialogueFontDynamic",
              "DialogueTrigger", "ForestInstruction", "ForestInstructionTriggerBox"}},
            {"DUNGEONSTAGE",
             {"DungeonTutorialTrigger01", "DungeonTutorialTrigger02", "DungeonTutorialTrigger03",
              "DungeonTutorialTrigger04", "DungeonDialogueBox", "DungeonDialogue",
              "DungeonInstruction", "DungeonCollapse"}}};
        // The cutscene names come from a shared list, so a cutscene added there is covered here
        // without a new row. The assignment replaces a whole entry: a cutscene named like a scene
        // above would lose that scene's list.
        for (const std::string_view cutscene : Cutscenes()) {
            required[std::string(cutscene)] = {"CutsceneTransitionEvents"};
        }
        return required;
    }();
    return kRequired;
}

// The entities the tutorial triggers look up by name, what each must run to
// be found, and what the triggers change on it.
struct NamedEntity {
    const char* scene;
    const char* name;
    const char* script;
    bool needsLink;     // a trigger moves its caption through the link's offset
    bool startsHidden;  // shown by a trigger through the scratch flag
};

// A row asks only for what its flags say: DashText must run ForestInstruction and have a
// ParentChild, while MoveText needs the script alone.
constexpr NamedEntity kNamedEntities[] = {
    {"FORESTSTAGE", "Instruction01", "ForestInstruction", false, false},
    {"FORESTSTAGE", "MoveText", "ForestInstruction", false, false},
    {"FORESTSTAGE", "DashText", "ForestInstruction", true, false},
    {"DUNGEONSTAGE", "Instruction", "DungeonInstruction", false, false},
    {"DUNGEONSTAGE", "SkillsText", "DungeonInstruction", false, true},
    {"DUNGEONSTAGE", "BreakWallsText", "DungeonInstruction", true, false}};

// Reports one error per missing element, and a script without a row in the table needs nothing. A
// CutsceneTransitionEvents entity that holds only Render gets two errors, for Animation and for
// Texture.
void CheckScriptComponents(const XmlFile& scene, pugi::xml_node entity, Report& report) {
    const std::string script = ScriptOf(entity);
    const auto needed = NeededComponents().find(script);
    if (needed == NeededComponents().end()) return;
    for (const std::string& component : needed->second) {
        if (!entity.child(component.c_str())) {
            report.Error(scene.path, NameOf(entity) + ": " + script + " needs " + component);
        }
    }
    // Asking a null node for a child gives another null node, so an entity without any Audio needs
    // no separate test; it gets this error as well as the one from the loop.
    if (script == "DungeonCollapse" &&
        (!entity.child("Audio").child("AudioPath") || !entity.child("Audio").child("AudioPath2"))) {
        report.Error(scene.path, NameOf(entity) +
                                     ": the collapse plays two sounds, AudioPath and "
                                     "AudioPath2");
    }
}

// Goes through all entities for each wanted name, including entities without a Script, since one
// that has the right name but no script must be reported too.
void CheckNamedEntities(const XmlFile& scene, const std::vector<pugi::xml_node>& entities,
                        Report& report) {
    const std::string name = scene.path.stem().string();
    for (const NamedEntity& wanted : kNamedEntities) {
        if (name != wanted.scene) continue;
        int found = 0;
        for (pugi::xml_node entity : entities) {
            if (NameOf(entity) != wanted.name) continue;
            ++found;
            if (ScriptOf(entity) != wanted.script) {
                report.Error(scene.path, std::string(wanted.name) + " must run " + wanted.script +
                                             ", or the triggers never find it");
            }
            if (wanted.needsLink && !entity.child("ParentChild")) {
                report.Error(scene.path,
                             std::string(wanted.name) +
                                 " needs a ParentChild: a trigger moves it by its offset");
            }
            // The comparison is with the exact text "true". A missing Script or Placeholder1 reads
            // as "" and so counts as not hidden.
            const bool hidden =
                std::string_view(
                    entity.child("Script").child("Placeholder1").attribute("Bool").as_string()) ==
                "true";
            if (wanted.startsHidden && !hidden) {
                report.Error(scene.path, std::string(wanted.name) +
                                             " must start with Placeholder1 true, hidden until "
                                             "its trigger");
            }
        }
        if (found > 1) {
            report.Error(scene.path, std::string(wanted.name) +
                                         " is named twice; the triggers would find only the last");
        }
    }
}

void CheckScene(const XmlFile& scene, Report& report) {
    const std::string name = scene.path.stem().string();
    const std::vector<pugi::xml_node> entities = Entities(scene.Root());
    std::map<std::string, int> counts;
    for (pugi::xml_node entity : entities) {
        // Entities without a Script stay out of the counts, and so do not gather under the empty
        // name that ScriptOf gives them.
        if (!entity.child("Script")) continue;
        ++counts[ScriptOf(entity)];
        CheckScriptComponents(scene, entity, report);
    }
    for (const std::string& timer : TimerScripts()) {
        // counts[timer] adds a zero for a script the scene does not run, which passes. One
        // DungeonCollapse entity passes as well, and two give a single error that names the number
        // 2.
        if (counts[timer] > 1) {
            report.Error(scene.path, timer + " runs on " + std::to_string(counts[timer]) +
                                         " entities; its one timer would count for all of them");
        }
    }
    // A scene whose name is not in the table has no required scripts, but still gets the other
    // checks.
    const auto required = RequiredScripts().find(name);
    if (required != RequiredScripts().end()) {
        for (const std::string& script : required->second) {
            if (counts[script] == 0) {
                report.Error(scene.path, "no entity runs " + script + ", which this scene needs");
            }
        }
    }
    CheckNamedEntities(scene, entities, report);
}

}  // namespace

void CheckScripts(const ContentTree& tree, Report& report) {
    // Counts start afresh for each scene, so the same timer script in two scenes is no duplicate.
    for (const auto& scene : tree.scenes) CheckScene(*scene, report);
}

}  // namespace kelvane::content
