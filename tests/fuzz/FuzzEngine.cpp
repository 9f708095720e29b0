#include "FuzzEngine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <system_error>

#include "base/Assert.h"
#include "base/Log.h"
#include "ecs/components/TransformComponent.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace kelvane {

// Replaces the library's ending of a failed assertion: _Exit would end the
// run without libFuzzer keeping the input, abort makes it a crash it keeps.
void FatalAssert(std::string_view message) {
    std::fprintf(stderr, "Assertion Failed! %.*s\n", static_cast<int>(message.size()),
                 message.data());
    std::abort();
}

namespace fuzz {
namespace {

// The scratch folder of this run; a run that ends without a finding removes
// it, one that stops on a finding leaves it to be looked at.
fs::path& ScratchFolder() {
    static fs::path folder;
    return folder;
}

void RemoveScratchFolder() {
    std::error_code ignored;
    fs::remove_all(ScratchFolder(), ignored);
}

fs::path MakeRoot() {
    std::string scratch = (fs::temp_directory_path() / "kelvane-fuzz-XXXXXX").string();
    Require(::mkdtemp(scratch.data()) != nullptr, "a scratch folder can be made");
    ScratchFolder() = scratch;
    std::atexit(RemoveScratchFolder);
    const fs::path root = fs::path(scratch) / "root";
    fs::copy(KELVANE_FUZZ_FIXTURE, root, fs::copy_options::recursive);
    for (const char* folder : {"GridData", "MapData", "Assets/Animation", "Assets/Playback"}) {
        fs::create_directories(root / folder);
    }
    // The scene the scene target writes is listed from the start: the
    // fixture's every-element scene under the name Fuzz, which its root
    // element must carry.
    std::ifstream in(root / "Scenes/Everything.xml");
    std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string tag : {"<Everything>", "</Everything>"}) {
        const std::size_t at = scene.find(tag);
        Require(at != std::string::npos, "the fixture scene has its root element");
        scene.replace(at, tag.size(), tag[1] == '/' ? "</Fuzz>" : "<Fuzz>");
    }
    std::ofstream(root / "Scenes/Fuzz.xml") << scene;
    return root;
}

}  // namespace

Engine& HeadlessEngine() {
    if (!EngineInstance()) {
        InitLogging();
        // One line per rejected input would be most of the run's time.
        Log()->set_level(spdlog::level::off);
        platform::ChangeWorkingDirectory(MakeRoot());
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.frames = 0;
        GetEngine().Init(options);
        // As in the editor: a broken scene is reported and the open one stays,
        // where the game would stop.
        GetEngine().sceneManager.onBrokenFile = [](const std::string&) {};
        GetEngine().Start(0.0);
    }
    return GetEngine();
}

void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(out.good(), "the input can be written");
}

bool IsWellFormedXml(const std::uint8_t* data, std::size_t size) {
    // Parsed in place, as the readers parse: pugixml's copying parse stops
    // quietly at a zero byte where the in-place one fails, so the two
    // disagree on files with zeros in them.
    std::string text(reinterpret_cast<const char*>(data), size);
    pugi::xml_document document;
    return bool(document.load_buffer_inplace(text.data(), text.size()));
}

void Require(bool condition, std::string_view what) {
    if (!condition) {
        std::fprintf(stderr, "Does not hold: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

std::string WorldFingerprint(World& world) {
    std::ostringstream out;
    out << world.currentScene << '|' << world.ecs.GetLivingEntityCount() << '|'
        << world.ecs.GetPlayer() << '|' << world.uiButtons.size() << '|'
        << world.gameMap.breakableWalls.size() << '|' << world.tileGrid.TileTable().size();
    for (const auto* list : {&world.gameEntities, &world.uiEntities}) {
        out << '|';
        for (const Entity entity : *list) {
            out << entity << ',';
        }
    }
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        if (world.ecs.IsAlive(entity) && world.ecs.HasComponent<TransformComponent>(entity)) {
            const glm::vec2 at = world.ecs.GetComponent<TransformComponent>(entity).Position;
            out << '|' << entity << '@' << at.x << ',' << at.y;
        }
    }
    return out.str();
}

void RequireConsistentWorld(const World& world) {
    std::set<Entity> listed;
    for (const auto* list : {&world.gameEntities, &world.uiEntities}) {
        for (const Entity entity : *list) {
            Require(listed.insert(entity).second, "no entity is listed twice");
            Require(world.ecs.IsAlive(entity), "every listed entity is alive");
            Require(world.entityTypes.count(entity) == 1, "every listed entity has a type");
        }
    }
    Require(listed.size() == world.ecs.GetLivingEntityCount(), "every living entity is listed");
    Require(world.entityTypes.size() == listed.size(), "only listed entities have a type");
}

}  // namespace fuzz
}  // namespace kelvane
