/*
 * Checks the files that lead the game from scene to scene, along with its configs and its music.
 * CheckGameFlow runs six checks that share nothing but the loaded tree and the report, so their
 * order only decides the order of the messages. A check whose file is not in the tree skips the
 * tests that need it, because loading has already reported that file. The expected scenes and
 * cutscenes come from GameScenes and Cutscenes, and the content is compared with them by exact
 * name.
 */
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "Checks.h"
#include "format/GameNames.h"

namespace kelvane::content {

namespace {

// Works in two passes: it gathers the rows by name, then looks up each of the game's scenes among
// them. Rows for additional scenes are accepted, since only the game's own scenes are looked up.
void CheckGameScript(const ContentTree& tree, Report& report) {
    const XmlFile* file = tree.Fixed("Game/GameScript.xml");
    if (file == nullptr) return;
    const pugi::xml_node root = file->Root();
    if (std::string_view(root.name()) != "GameScript")
        report.Error(file->path, "root must be GameScript");
    // A missing ScriptCount reads as 0. The loop then gathers nothing and every scene of the game
    // is reported as having no row.
    const unsigned count = root.child("ScriptCount").attribute("Value").as_uint();
    std::map<std::string, std::int64_t, std::less<>> listed;
    for (unsigned k = 1; k <= count; ++k) {
        // Row names count from 1, so a ScriptCount of 3 reads ScriptIndex1 to ScriptIndex3. A row
        // numbered above the count is not seen, even if it is in the file.
        const pugi::xml_node row =
            root.child("Scripts").child(("ScriptIndex" + std::to_string(k)).c_str());
        if (!row) {
            report.Error(file->path, "ScriptCount is " + std::to_string(count) +
                                         " but ScriptIndex" + std::to_string(k) + " is missing");
            continue;
        }
        // -1 stands in for a row without an Index. If a name occurs twice, the later row replaces
        // the earlier one.
        listed[row.attribute("Name").as_string()] = row.attribute("Index").as_llong(-1);
    }
    for (const GameScene& scene : GameScenes()) {
        const std::string name(scene.name);
        const auto found = listed.find(name);
        if (found == listed.end()) {
            report.Error(file->path, name + " has no row: it would run with no keys");
        } else if (found->second != static_cast<std::int64_t>(scene.scriptIndex)) {
            report.Error(file->path, name + " has index " + std::to_string(found->second) +
                                         ", its keys and camera need " +
                                         std::to_string(scene.scriptIndex));
        }
    }
    const std::string start = root.child("CurrentScene").attribute("Name").as_string();
    if (!tree.Exists("Scenes/" + start + ".xml")) {
        report.Error(file->path, "the start scene '" + start + "' has no scene file");
    } else if (start != "NorhallLogo") {
        // Only a warning: starting elsewhere works as long as the scene file exists.
        report.Warning(file->path, "the game starts in " + start + ", not at the splash screens");
    }
}

void CheckCutscenes(const ContentTree& tree, Report& report) {
    const XmlFile* file = tree.Fixed("Game/CutsceneIntroScript.xml");
    if (file == nullptr) return;
    const pugi::xml_node root = file->Root();
    const auto expected = Cutscenes();
    // A wrong count does not stop the check. The loop below goes by the expected list, so each
    // misplaced name is still reported.
    if (root.child("ScriptCount").attribute("Value").as_uint() != expected.size()) {
        report.Error(file->path, "must list the " + std::to_string(expected.size()) + " cutscenes");
    }
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // The list counts from 0 and the rows from 1: expected[0] is compared with ScriptIndex1
        // and is cutscene kind 1. A missing row gives an empty name and is reported as a mismatch.
        const std::string name = root.child("Scripts")
                                     .child(("ScriptIndex" + std::to_string(k + 1)).c_str())
                                     .attribute("Name")
                                     .as_string();
        if (name != expected[k]) {
            report.Error(file->path, "cutscene kind " + std::to_string(k + 1) + " must be " +
                                         std::string(expected[k]));
        }
    }
}

// Every entry of Scenes/ becomes a scene name, so nothing else may live there
// than the game's scenes and those a designer has listed in the game script.
void CheckSceneFolder(const ContentTree& tree, Report& report) {
    std::set<std::string, std::less<>> known;
    for (const GameScene& scene : GameScenes()) known.emplace(scene.name);
    if (const XmlFile* script = tree.Fixed("Game/GameScript.xml")) {
        // Takes every row under Scripts, whatever ScriptCount says. If the game script did not
        // load, only the built-in scene names are known.
        for (pugi::xml_node row : script->Root().child("Scripts").children()) {
            known.emplace(row.attribute("Name").as_string());
        }
    }
    std::set<std::string, std::less<>> present;
    for (const auto& entry : tree.sceneFolder) {
        const std::string name = entry.filename().string();
        // Both parts must fit. FORESTSTAGE.xml.bak has the extension .bak and is reported,
        // although it begins with a scene's name.
        if (entry.extension() != ".xml" || !known.contains(entry.stem().string())) {
            report.Error("Scenes/" + name, "is not one of the game's scenes");
        }
        present.insert(entry.stem().string());
    }
    for (const GameScene& scene : GameScenes()) {
        if (!present.contains(scene.name)) {
            // A warning and not an error, so content can be checked while scenes are still to be
            // made.
            report.Warning("Scenes/" + std::string(scene.name) + ".xml", "does not exist yet");
        }
    }
}

void CheckConfigs(const ContentTree& tree, Report& report) {
    if (const XmlFile* engine = tree.Fixed("Config/EngineConfig.xml")) {
        const pugi::xml_node root = engine->Root();
        const std::pair<const char*, std::vector<const char*>> kElements[] = {
            {"Window", {"Name", "Width", "Height"}},
            {"EditorState", {"Bool"}},
            {"VSYNC", {"Bool"}},
            {"Fullscreen", {"Bool"}}};
        for (const auto& [element, attributes] : kElements) {
            for (const char* attribute : attributes) {
                // Tests presence only, not the value. A missing element gives a null node whose
                // attributes are null too, so it is reported once for each attribute expected of
                // it.
                if (!root.child(element).attribute(attribute)) {
                    report.Error(engine->path,
                                 std::string(element) + "/@" + attribute + " is missing");
                }
            }
        }
    }
    if (const XmlFile* sound = tree.Fixed("Config/SoundConfig.xml")) {
        const pugi::xml_node root = sound->Root();
        // The first pair is spelled out to give the list its element type; the bare braces after
        // it convert to that type.
        for (const auto& [element, attribute] : {std::pair{"BGMVolume", "Value"},
                                                 {"SFXVolume", "Value"},
                                                 {"isBGMMute", "Bool"},
                                                 {"isSFXMute", "Bool"}}) {
            if (!root.child(element).attribute(attribute)) {
                report.Error(sound->path, std::string(element) + "/@" + attribute + " is missing");
            }
        }
        // A missing SFXVolume also reads as 0, so it draws this message in addition to the one
        // above.
        if (root.child("SFXVolume").attribute("Value").as_float() <= 0) {
            report.Error(sound->path, "SFXVolume must be above 0: effects played at 0 use it");
        }
    }
}

// The bank is read as XML in which each event joins a Path to a sound File. The paths are gathered
// first, because the second loop looks up the scenes' music among them.
void CheckBanks(const ContentTree& tree, Report& report) {
    const XmlFile* bank = tree.Fixed("Assets/Audio/Master Bank.bank");
    if (bank == nullptr) return;
    std::set<std::string> events;
    for (pugi::xml_node event : bank->Root().child("Events").children()) {
        const std::string file = event.attribute("File").as_string();
        events.insert(event.attribute("Path").as_string());
        // File is resolved against the content root, not against the bank's own folder.
        if (!tree.Exists(file)) report.Error(bank->path, "plays " + file + ", which is missing");
    }
    for (pugi::xml_node row : tree.SceneTraitRows()) {
        const std::string event = row.attribute("Music").as_string();
        // A scene may go without music, so a row with no Music attribute passes.
        if (!event.empty() && !events.contains(event)) {
            report.Error(bank->path,
                         "has no " + event + ", the music of " + row.attribute("Name").as_string());
        }
    }
}

// A trait naming a scene that is not there does nothing in the game, silently.
void CheckSceneTraits(const ContentTree& tree, Report& report) {
    for (pugi::xml_node row : tree.SceneTraitRows()) {
        const std::string name = row.attribute("Name").as_string();
        for (const char* trait : {"Name", "Next", "Exit"}) {
            const std::string scene = row.attribute(trait).as_string();
            // Next and Exit may be left out, and an absent attribute is skipped. One that is
            // present must name a file in Scenes/, so an attribute left empty is reported.
            if (row.attribute(trait) && !tree.Exists("Scenes/" + scene + ".xml")) {
                report.Error("Game/SceneTraits.xml",
                             name + "'s " + trait + " '" + scene + "' has no scene file");
            }
        }
    }
}

}  // namespace

void CheckGameFlow(const ContentTree& tree, Report& report) {
    CheckGameScript(tree, report);
    CheckCutscenes(tree, report);
    CheckSceneFolder(tree, report);
    CheckConfigs(tree, report);
    CheckBanks(tree, report);
    CheckSceneTraits(tree, report);
}

}  // namespace kelvane::content
