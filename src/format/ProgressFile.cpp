/*
 * Turns a player's progress into a one-element XML document and back. Reading gathers problems
 * from the range checks and from two checks of its own in one PlayerFileValues, and gives the
 * progress only if there were none. Writing sets the same four attributes and leaves replacing the
 * file to SavePlayerFile.
 */
#include "format/ProgressFile.h"

#include <fmt/format.h>

#include "format/PlainName.h"
#include "format/PlayerFileXml.h"

namespace kelvane {
namespace {

constexpr const char* kRoot = "Progress";
// Wide bounds: the file only has to make a game that can be played on.
constexpr int kMostHealth = 1000000;
constexpr float kMostAdrenaline = 1000000.0f;

}  // namespace

std::optional<GameProgress> ReadProgressFile(const std::filesystem::path& file,
                                             std::string& problem) {
    pugi::xml_document document;
    // Missing and Broken both end here, but only Broken fills problem; a caller that passes it in
    // empty can tell the two apart.
    if (LoadPlayerFile(file, kRoot, document, problem) != PlayerFileLoad::Loaded) {
        return std::nullopt;
    }
    const pugi::xml_node node = document.child(kRoot);
    GameProgress progress;
    PlayerFileValues values;
    values.Read(node, "Level", progress.level);
    values.Read(node, "Health", progress.health, 1, kMostHealth);
    values.Read(node, "Adrenaline", progress.adrenaline, 0.0f, kMostAdrenaline);
    values.Read(node, "Finished", progress.finished);
    if (!IsPlainName(progress.level)) {
        values.Fail(fmt::format("Progress Level '{}' is no scene name", progress.level));
    }
    // An absent attribute passes Read without a problem and would leave health at 0, below the
    // allowed 1. Adrenaline and Finished may be absent and then stay 0 and false.
    if (!node.attribute("Health")) {
        values.Fail("Progress has no Health");
    }
    if (!values.Ok()) {
        problem = file.string() + ": " + values.Problem();
        return std::nullopt;
    }
    return progress;
}

// The values are not checked here: a health of 0 would be written and then refused by
// ReadProgressFile.
bool WriteProgressFile(const std::filesystem::path& file, const GameProgress& progress,
                       std::string& error) {
    pugi::xml_document document;
    pugi::xml_node node = document.append_child(kRoot);
    node.append_attribute("Level") = progress.level.c_str();
    node.append_attribute("Health") = progress.health;
    // fmt gives the shortest text that reads back as the same float, so 0.1f is written as "0.1".
    node.append_attribute("Adrenaline") = fmt::format("{}", progress.adrenaline).c_str();
    node.append_attribute("Finished") = progress.finished;
    return SavePlayerFile(file, document, error);
}

}  // namespace kelvane
