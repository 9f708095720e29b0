#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Report.h"

namespace kelvane::content {

struct XmlFile {
    std::filesystem::path path;  // relative to the root
    pugi::xml_document document;
    pugi::xml_node Root() const { return document.document_element(); }
};

// The game's data folders, read once. Files that do not parse are reported
// and left out, so later checks see only readable documents.
struct ContentTree {
    std::filesystem::path root;
    std::vector<std::unique_ptr<XmlFile>> scenes;           // Scenes/*.xml
    std::vector<std::unique_ptr<XmlFile>> maps;             // MapData/*.xml
    std::vector<std::unique_ptr<XmlFile>> animations;       // Assets/Animation/**
    std::vector<std::unique_ptr<XmlFile>> entityFiles;      // presets, prefabs, grids
    std::map<std::string, std::unique_ptr<XmlFile>> fixed;  // configs, game scripts, banks
    std::vector<std::filesystem::path> sceneFolder;         // every entry of Scenes/

    const XmlFile* Fixed(const std::string& path) const;
    const XmlFile* Map(const std::string& scene) const;
    // The rows of Game/SceneTraits.xml, one per scene that has traits.
    std::vector<pugi::xml_node> SceneTraitRows() const;
    // A level is a scene the player fights through: its traits give it the
    // pause menu.
    bool IsLevel(const std::string& scene) const;
    bool Exists(const std::string& relative) const;
};

ContentTree LoadContentTree(const std::filesystem::path& root, Report& report);

// Entity0..EntityN-1 of a scene, preset, prefab or map document (the ones
// present, in index order).
std::vector<pugi::xml_node> Entities(pugi::xml_node root);
std::string TypeOf(pugi::xml_node entity);
std::string NameOf(pugi::xml_node entity);
std::string KeyToRelative(std::string key);

}  // namespace kelvane::content
