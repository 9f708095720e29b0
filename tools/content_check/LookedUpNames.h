#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Names and paths the program itself looks up: content must match them
// exactly, so the check keeps its own copy to compare against. Scene names
// and colours come from the engine's own tables.
namespace kelvane::content::names {

// The trigger script that ends a level: the shipped levels' own, and the
// staircase for a level of a designer's own, whose way out the scene traits'
// Exit leads on.
const std::string& ExitScriptOf(const std::string& level);
// Entity names that scripts look up, per scene.
const std::map<std::string, std::vector<std::string>>& NamedEntities();

const std::vector<std::string>& FixedSounds();
const std::vector<std::string>& FixedTextures();
const std::set<std::string>& Scripts();

// (entity type, animation) pairs the code requests.
const std::vector<std::pair<std::string, std::string>>& RequiredAnimations();

}  // namespace kelvane::content::names
