#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Names and paths the program itself looks up: content must match them
// exactly, so the check keeps its own copy to compare against.
namespace kelvane::content::names {

// Every scene and its game-script index, in the game script's order.
const std::vector<std::pair<std::string, int>>& Scenes();
// The cutscenes; their position in the list is their kind.
const std::vector<std::string>& Cutscenes();
const std::set<std::string>& Levels();
// The trigger script that ends each level.
const std::map<std::string, std::string>& ExitScripts();
// Entity names that scripts look up, per scene.
const std::map<std::string, std::vector<std::string>>& NamedEntities();

const std::vector<std::string>& FixedSounds();
const std::vector<std::string>& FixedTextures();
const std::set<std::string>& Scripts();
const std::set<std::string>& Colours();

// (entity type, animation) pairs the code requests.
const std::vector<std::pair<std::string, std::string>>& RequiredAnimations();
// Animation states that must never have a file: tags scripts read, and
// names entities start with so that nothing animates until asked.
const std::set<std::string>& StateTags();
const std::set<std::string>& HiddenStates();

}  // namespace kelvane::content::names
