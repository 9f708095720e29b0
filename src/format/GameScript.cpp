/*
 * Reads the game script and the cutscene script into lookup tables keyed by scene name, and turns
 * a folder listing into scene names. Both readers load a document and hand a callback to one
 * shared loop, which walks the numbered entries and has the reader inside an entry when the
 * callback runs. Repeated scenes and cutscenes without a file are only warned about, and reading
 * goes on after them.
 */
#include "format/GameScript.h"

#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "base/Log.h"
#include "format/PlainName.h"
#include "serialization/TextDeserializer.h"

namespace kelvane {
namespace {

constexpr const char* kSceneFolder = "Scenes";

// The scripts are read again at every scene change; a fault in them is
// told once a run.
template <typename... Args>
void WarnOnce(fmt::format_string<Args...> format, Args&&... args) {
    // The finished message is the key, so the same fault at another ScriptIndex is told
    // separately. The set lasts as long as the program, one for each combination of argument
    // types.
    static std::set<std::string> told;
    std::string message = fmt::format(format, std::forward<Args>(args)...);
    if (told.insert(message).second) {
        Log()->warn("{}", message);
    }
}

// The numbered `ScriptIndex` entries of a script file, from 1 to its count.
template <typename ReadEntry>
void ReadScriptEntries(TextDeserializer& reader, const std::string& root, ReadEntry&& read) {
    std::uint64_t count = 0;
    reader.Reset();
    reader.EnterChild(root);
    reader.EnterChild("ScriptCount");
    reader.ReadUnsigned("Value", count);
    reader.Reset();
    reader.EnterChild(root);
    reader.EnterChild("Scripts");
    // The entries are siblings, so the reader goes back to this mark before each one; otherwise
    // ScriptIndex2 would be looked for inside ScriptIndex1.
    const auto scripts = reader.Mark();
    for (std::uint64_t k = 1; k <= count; ++k) {
        reader.Return(scripts);
        reader.EnterIndexedChild("ScriptIndex", k);
        read(k);
    }
    reader.Reset();
}

}  // namespace

GameScript ReadGameScript() {
    GameScript script;
    TextDeserializer reader;
    reader.LoadFile(kGameScriptPath);
    reader.Reset();
    reader.EnterChild("GameScript");
    reader.EnterChild("CurrentScene");
    reader.ReadString("Name", script.startScene);
    ReadScriptEntries(reader, "GameScript", [&](std::uint64_t k) {
        std::string name;
        std::uint64_t index = 0;
        reader.ReadString("Name", name);
        reader.ReadUnsigned("Index", index);
        // Looked up before the assignment below, while the old index is still there for the
        // message. With 7 listed first and 8 later, the warning says that 8 replaces 7, and 8 is
        // kept.
        if (const auto listed = script.indices.find(name); listed != script.indices.end()) {
            WarnOnce(
                "{}: scene '{}' is listed again at ScriptIndex{}; its index {} there "
                "replaces {}",
                kGameScriptPath, name, k, index, listed->second);
        }
        script.indices[name] = index;
    });
    return script;
}

std::unordered_map<std::string, std::uint64_t> ReadCutsceneOrder() {
    std::unordered_map<std::string, std::uint64_t> order;
    TextDeserializer reader;
    reader.LoadFile(kCutsceneScriptPath);
    ReadScriptEntries(reader, "CutsceneIntroScript", [&](std::uint64_t k) {
        std::string name;
        reader.ReadString("Name", name);
        const auto file = DataFilePath(kSceneFolder, name);
        std::error_code error;
        // DataFilePath gives nothing for a name that is not plain, so that is tested before the
        // path is used. The error_code form keeps a failed query from throwing; it counts as no
        // file.
        if (!file || !std::filesystem::is_regular_file(*file, error)) {
            WarnOnce("{}: ScriptIndex{} names the cutscene '{}', which has no file in {}",
                     kCutsceneScriptPath, k, name, kSceneFolder);
        }
        // Stored even after the warning above. A name listed twice keeps its later position.
        order[name] = k;
    });
    return order;
}

std::vector<std::string> SceneNamesOf(const std::vector<std::string>& listedFiles) {
    std::vector<std::string> names;
    for (const std::string& file : listedFiles) {
        // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is kept. In "Scenes/Credits.xml" the slash is at 6, and the name starts at 7.
        std::string name = file.substr(file.find_last_of("/\\") + 1);
        const std::string suffix = ".xml";
        // Anything else in the folder, such as the temporary file of a save
        // that was killed ("X.xml.tmp..."), is no scene.
        if (!name.ends_with(suffix)) {
            continue;
        }
        name.resize(name.size() - suffix.size());
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace kelvane
