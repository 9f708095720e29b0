/*
 * Browses the scanned asset folder in three panes that are linked by two strings. The tree and the
 * file list both set currentFolder_, which holds nothing, "Assets", a first-level folder name or a
 * bySubFolder key, and the list looks its content up by that value. Choosing a file sets
 * previewPath_ for the preview pane, and dragging one leaves its path in state_.drop for other
 * windows to read. Init replaces the catalog, so it runs before the panes are drawn or after their
 * loops are done.
 */
#include "editor/AssetsWindow.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>

#include "core/Engine.h"
#include "editor/EditorMessage.h"
#include "editor/PrefabGeneration.h"

namespace kelvane {
namespace {

constexpr const char* kFolderIcon = "\uf07b ";
constexpr const char* kRefreshIcon = "\uf021";
constexpr const char* kNoPreview = "Assets\\Textures\\nopreview.png";

// An unregistered key falls back to texture 0, so a picture is drawn even for a file that was not
// loaded.
ImTextureID TextureOf(const Renderer& renderer, const std::string& key) {
    const TextureRegistry& textures = renderer.Textures();
    const int index = textures.Contains(key) ? textures.IndexOf(key) : 0;
    const auto name = static_cast<std::uintptr_t>(textures.At(index).glName);
    return reinterpret_cast<ImTextureID>(name);
}

}  // namespace

// Leaves the chosen folder and the preview as they are, so a rescan after a save does not throw
// the user out of a folder; Refresh is the one that clears them.
void AssetsWindow::Init() {
    catalog_ = ScanAssets();
    for (const AssetEntry& entry : catalog_.entries) {
        if (entry.kind == AssetKind::Texture && !entry.fileName.empty()) {
            engine_.renderer.LoadTexture(entry.path);
        }
    }
}

void AssetsWindow::Refresh() {
    currentFolder_.clear();
    previewPath_.clear();
    Init();
    EditorMessage("Assets folder refreshed and updated.");
}

void AssetsWindow::Update() {
    // Handled before Begin, so a collapsed window rescans too. Clearing the flag first makes one
    // request cause one scan.
    if (state_.assetsChanged) {
        state_.assetsChanged = false;
        Init();
    }
    if (!ImGui::Begin(Title().c_str())) {
        ImGui::End();
        return;
    }
    const ImVec2 size = ImGui::GetContentRegionAvail();
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 5.0f);
    // The panes take 30, 40 and 28 percent of the width; of 1000 pixels that leaves 20 for the
    // gaps between them.
    DrawTree(size.x * 0.3f, size.y);
    ImGui::SameLine();
    DrawFiles(size.x * 0.4f, size.y);
    ImGui::SameLine();
    DrawPreview(size.x * 0.28f, size.y);
    ImGui::PopStyleVar();
    // Has to stay before End, because it asks ImGui for the current window's position and size.
    AcceptPrefabGeneration();
    ImGui::End();
}

void AssetsWindow::DrawTree(float width, float height) {
    ImGui::BeginChild("AssetsList", {width, height}, true);
    const auto node = [&](const std::string& label) {
        treeLabels_.insert(label);
        // SetNextItemOpen acts on the next item, so it must come before TreeNode. The flag was set
        // by the button in the previous frame and holds for one pass.
        if (foldAll_) {
            ImGui::SetNextItemOpen(false);
        }
        return ImGui::TreeNode(label.c_str());
    };
    const bool rootOpen = node(std::string(kFolderIcon) + "Assets");
    ImGui::SameLine();
    // The click is only noted here. Refresh runs at the end of the method, when no loop reads
    // catalog_ and the child is closed.
    const bool refresh = ImGui::SmallButton(kRefreshIcon);
    if (rootOpen) {
        if (currentFolder_.empty()) {
            currentFolder_ = "Assets";
        }
        for (const std::string& folder : catalog_.folderNames) {
            if (!node(kFolderIcon + folder)) {
                continue;
            }
            // True just in the frame the node is toggled. Testing for an open node instead would
            // set currentFolder_ back to this folder in each frame and undo choices made in the
            // file list.
            if (ImGui::IsItemToggledOpen()) {
                currentFolder_ = folder;
            }
            for (const AssetEntry& entry : catalog_.byFolder[folder]) {
                // The folder test comes first, so files get no tree node. Folders deeper than this
                // level are reached through the file list.
                if (IsSubFolder(entry) && node(kFolderIcon + entry.subPath)) {
                    if (ImGui::IsItemToggledOpen()) {
                        currentFolder_ = SubFolderKey(entry);
                    }
                    ImGui::TreePop();
                }
            }
            ImGui::TreePop();
        }
        ImGui::TreePop();
    } else {
        // Closing the root drops the selection; opening it again starts at "Assets".
        currentFolder_.clear();
        previewPath_.clear();
    }
    foldAll_ = ImGui::Button("Fold All");
    ImGui::EndChild();
    if (refresh) {
        Refresh();
    }
}

void AssetsWindow::DrawFiles(float width, float height) {
    ImGui::BeginChild("AssetsContent", {width, height}, true);
    // Tall enough for its one line however short the window is.
    const float line = ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("AssetsDirectory", {width * 0.95f, std::max(height * 0.1f, line)}, true);
    ImGui::TextUnformatted(currentFolder_.c_str());
    ImGui::EndChild();
    ImGui::Separator();
    if (currentFolder_ == "Assets") {
        for (const std::string& folder : catalog_.folderNames) {
            if (ImGui::Selectable((kFolderIcon + folder).c_str())) {
                currentFolder_ = folder;
            }
        }
    } else if (!currentFolder_.empty()) {
        // A click inside DrawFile changes strings but not catalog_, so the vector stays valid
        // while it is walked.
        const auto list = [&](const std::vector<AssetEntry>& entries) {
            for (const AssetEntry& entry : entries) {
                DrawFile(entry);
            }
        };
        // A first-level folder lists what lies in it, a deeper one its own.
        if (const auto inFolder = catalog_.byFolder.find(currentFolder_);
            inFolder != catalog_.byFolder.end()) {
            list(inFolder->second);
        }
        if (const auto inSub = catalog_.bySubFolder.find(currentFolder_);
            inSub != catalog_.bySubFolder.end()) {
            list(inSub->second);
        }
    }
    ImGui::EndChild();
}

void AssetsWindow::DrawFile(const AssetEntry& entry) {
    ImGui::PushID(entry.path.c_str());
    if (IsSubFolder(entry)) {
        // Takes the part after the last backslash: "Enemies\Bosses" gives "Bosses". For "Enemies"
        // the search returns npos, and npos + 1 wraps to 0, which keeps the whole name.
        const std::string name = entry.subPath.substr(entry.subPath.find_last_of('\\') + 1);
        if (ImGui::Selectable((kFolderIcon + name).c_str())) {
            currentFolder_ = SubFolderKey(entry);
        }
        ImGui::PopID();
        return;
    }
    const std::string label = std::string(IconOf(entry.kind)) + " " + entry.fileName;
    if (ImGui::Selectable(label.c_str(), previewPath_ == entry.path)) {
        // Choosing a file that is not a texture empties the path, which brings back the "no
        // preview" picture.
        previewPath_ = entry.kind == AssetKind::Texture ? entry.path : std::string();
    }
    const char* payload = PayloadTypeOf(entry.kind);
    // A kind without a payload type stops at the null test and starts no drag. The source attaches
    // to the Selectable above, so no other item may come between them.
    if (payload != nullptr && ImGui::BeginDragDropSource()) {
        state_.drop.draggedText = entry.path;
        // The bytes are sent without a closing zero, so a receiver would need the payload's size
        // to read them; the Animator takes draggedText instead.
        ImGui::SetDragDropPayload(payload, entry.path.data(), entry.path.size());
        if (entry.kind == AssetKind::Texture) {
            ImGui::Image(TextureOf(engine_.renderer, entry.path), {100.0f, 100.0f});
        }
        ImGui::TextUnformatted(entry.fileName.c_str());
        ImGui::EndDragDropSource();
    }
    ImGui::PopID();
}

void AssetsWindow::DrawPreview(float width, float height) {
    ImGui::BeginChild("Preview", {width, height}, true);
    ImGui::TextUnformatted("Preview:");
    // The two arms differ in type, so the result is a temporary string, a copy when previewPath_
    // is set. Binding it to a const reference keeps it alive until the method ends.
    const std::string& key = previewPath_.empty() ? std::string(kNoPreview) : previewPath_;
    ImGui::Image(TextureOf(engine_.renderer, key), {width * 0.9f, height * 0.75f});
    ImGui::EndChild();
}

void AssetsWindow::AcceptPrefabGeneration() {
    // The whole window takes an entity dragged from the Hierarchy.
    const ImVec2 min = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const ImRect area(min, {min.x + size.x, min.y + size.y});
    // The custom form takes a rectangle, because the ordinary one covers just the last item drawn.
    if (!ImGui::BeginDragDropTargetCustom(area, ImGui::GetID("AssetsDrop"))) {
        return;
    }
    // GeneratePrefab is reached only once the drop is delivered, and the rescan follows only when
    // it reports success.
    if (ImGui::AcceptDragDropPayload("PrefabGeneration") != nullptr &&
        GeneratePrefab(engine_.world, state_.drop.draggedEntity)) {
        Init();
    }
    ImGui::EndDragDropTarget();
}

}  // namespace kelvane
