#pragma once

#include <set>
#include <string>

#include "editor/AssetCatalog.h"
#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class Engine;

// The "Assets" window: the folder tree of "Assets", the chosen folder's files,
// each a drag source of its kind, and a preview of the chosen texture. An
// entity dragged here from the Hierarchy becomes a prefab.
class AssetsWindow : public EditorWindow {
public:
    AssetsWindow(Engine& engine, EditorState& state)
        : EditorWindow("Assets"), engine_(engine), state_(state) {}

    // Scans the folder and loads its textures, so that previews show them.
    void Init() override;
    void Update() override;

private:
    void DrawTree(float width, float height);
    void DrawFiles(float width, float height);
    void DrawFile(const AssetEntry& entry);
    void DrawPreview(float width, float height);
    void AcceptPrefabGeneration();
    void Refresh();

    Engine& engine_;
    EditorState& state_;
    AssetCatalog catalog_;
    std::string currentFolder_;
    std::string previewPath_;
    // The labels of the tree nodes drawn, so that "Fold All" closes them.
    std::set<std::string> treeLabels_;
    bool foldAll_ = false;
};

}  // namespace kelvane
