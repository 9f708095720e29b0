/*
 * Draws the list of the scene's or the UI's entities and turns clicks in it into selection, drags,
 * new entities and deletions. Update runs the parts in order each frame: the scene label first,
 * since the tree node shows it too, then the save row, the rows and the two menus. Rows carry
 * positions in the world's entity list, and selecting one writes the world's selected index.
 * Deleting takes two steps: the menu only stores a pending choice, and the question drawn after it
 * carries the deletion out as one recorded edit.
 */
#include "editor/HierarchyWindow.h"

#include <imgui_stdlib.h>

#include <glm/common.hpp>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "editor/ConsoleData.h"
#include "editor/EditorCommands.h"
#include "editor/EditorMessage.h"
#include "editor/EntityFamily.h"
#include "editor/EntityLabels.h"
#include "editor/HierarchyRows.h"
#include "editor/QuestionBox.h"
#include "editor/ViewCentre.h"
#include "world/EntityFactory.h"

namespace kelvane {
namespace {

constexpr const char* kSceneIcon = "\uf009 ";
constexpr const char* kEntityIcon = "\uf096  ";
constexpr const char* kMapIcon = "\uf0ce ";

// Types made by the game itself, or only once per scene, are not offered.
bool Offered(int type) {
    switch (type) {
        case EntityType::Arrow:
        case EntityType::MapEditor:
        case EntityType::ExplosiveArrow:
        case EntityType::Tornado:
        case EntityType::EnemyProjectile:
        case EntityType::Camera:
            return false;
        default:
            return true;
    }
}

}  // namespace

// Type numbers run from 0 up to EntityType::None, so a type numbered at None or above never
// reaches the library.
void HierarchyWindow::Init() {
    for (int type = 0; type < EntityType::None; ++type) {
        if (Offered(type)) {
            libraryNames_.emplace_back(EntityTypeName(type));
        }
    }
}

void HierarchyWindow::Update() {
    // ImGui wants End for every Begin, even when Begin returns false for a collapsed window.
    if (!ImGui::Begin(Title().c_str())) {
        ImGui::End();
        return;
    }
    World& world = engine_.world;
    UpdateSceneLabel();
    ImGui::TextUnformatted("Current Scene:");
    ImGui::TextUnformatted(sceneLabel_.c_str());
    DrawSaveRow();
    ImGui::Text("\nEntity Count: %u\n", world.ecs.GetLivingEntityCount());
    ImGui::Separator();
    ImGui::TextUnformatted("Entities Library");
    const bool filterChanged = filter_.Draw("Filter");
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip("Finds entities by name or id");
    }

    const bool uiList = state_.editMode == EditorState::UIEntities;
    // The text is also the node's ImGui ID, so whether the node is open is remembered separately
    // for each scene name and for the UI list.
    const std::string node = uiList ? std::string("UI List") : kSceneIcon + sceneLabel_;
    if (ImGui::TreeNodeEx(node.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        if (uiList) {
            DrawEntityList(world.uiEntities, world.selectedUIEntity, filterChanged);
        } else {
            DrawEntityList(world.gameEntities, world.selectedGameEntity, filterChanged);
        }
        ImGui::TreePop();
    }
    DrawAddMenu();
    ImGui::SameLine();
    DrawDeleteMenu(uiList);
    // Drawn outside the removal popup, so the question goes on after that popup has closed.
    DrawDeleteQuestion();
    ImGui::End();
}

// In any state other than Loaded or Empty the label keeps its last text, which is "None" at the
// start.
void HierarchyWindow::UpdateSceneLabel() {
    const World& world = engine_.world;
    const int state = engine_.sceneManager.state;
    if (state == SceneManager::Loaded) {
        // A scene opened by a name outside the list has no index in it.
        sceneLabel_ = world.currentSceneIndex < world.sceneNames.size()
                          ? world.sceneNames[world.currentSceneIndex]
                          : world.currentScene;
    } else if (state == SceneManager::Empty) {
        sceneLabel_ = "New Scene";
    }
}

// The open scene's name is compared every frame, so the box empties whether the scene was changed
// here, from a menu or by a Save As to another name.
void HierarchyWindow::DrawSaveRow() {
    // A typed name belongs to the scene it was typed for.
    if (const std::string open = commands_.OpenSceneName(); open != nameTypedFor_) {
        nameTypedFor_ = open;
        sceneNameBuffer_.clear();
    }
    ImGui::TextUnformatted("\nSave Scene");
    ImGui::InputTextWithHint("##SaveScene", "Enter Scene Name", &sceneNameBuffer_);
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip(
            "Save saves the open scene; with a name typed here it saves the scene as\n"
            "Scenes/<name>.xml (letters, digits, _ and -) and goes on with that file.");
    }
    ImGui::SameLine();
    if (ImGui::Button("Save")) {
        // The box is not cleared here: a name that does not become the open scene's stays in place
        // to be corrected.
        if (sceneNameBuffer_.empty()) {
            commands_.Save();
        } else {
            commands_.AskSaveAs(sceneNameBuffer_);
        }
    }
}

// Both lambdas take list positions, not entity ids. SortHierarchyRows asks shown only after listed
// has agreed, so DisplayName is called just for live entities that have an entity record.
void HierarchyWindow::DrawEntityList(std::vector<Entity>& list, std::uint64_t& selected,
                                     bool filterChanged) {
    EcsCore& ecs = engine_.world.ecs;
    const auto listed = [&](std::size_t position) {
        return ecs.IsAlive(list[position]) && ecs.HasComponent<EntityComponent>(list[position]);
    };
    const auto shown = [&](std::size_t position) {
        return !filter_.IsActive() ||
               filter_.PassFilter(
                   FilterText(DisplayName(ecs, list[position]), list[position]).c_str());
    };
    const HierarchyRows rows =
        SortHierarchyRows(list, MapTiles(engine_.world.gameMap), listed, shown);
    DrawRows(list, rows.entities, selected);
    // Tests the unfiltered count, so a filter that hides every tile still leaves the map's row,
    // reading "0 of 500".
    if (rows.mapTileCount == 0) {
        return;
    }
    // Filtering opens the map's row on what it found.
    if (filterChanged && filter_.IsActive() && !rows.mapTiles.empty()) {
        // Done only in the frame the filter text changes; forcing it every frame would keep the
        // designer from closing the row while a filter is set.
        ImGui::SetNextItemOpen(true);
    }
    const std::string count = filter_.IsActive() ? std::to_string(rows.mapTiles.size()) + " of " +
                                                       std::to_string(rows.mapTileCount)
                                                 : std::to_string(rows.mapTileCount);
    // ImGui takes the ID from "###" onwards, so the row stays open or closed while the count in
    // front of it changes, say from "500" to "3 of 500".
    const std::string label = std::string(kMapIcon) + "Map (" + count + " tiles)###MapTiles";
    if (ImGui::TreeNodeEx(label.c_str())) {
        DrawRows(list, rows.mapTiles, selected);
        ImGui::TreePop();
    }
}

void HierarchyWindow::DrawRows(std::vector<Entity>& list, const std::vector<std::size_t>& rows,
                               std::uint64_t& selected) {
    EcsCore& ecs = engine_.world.ecs;
    const auto show = [&](std::size_t position) {
        const Entity entity = list[position];
        const std::string name = DisplayName(ecs, entity);
        const std::string label = kEntityIcon + name + " " + std::to_string(entity);
        // selected indexes the whole list, and so does position; the row number within the
        // filtered rows would not match it.
        const bool current = position == selected;
        ImGui::PushID(static_cast<int>(entity));
        if (ImGui::Selectable(label.c_str(), current, ImGuiSelectableFlags_AllowDoubleClick)) {
            Select(list, selected, position);
            // A double-click brings the entity into the Scene window's view.
            if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
                state_.frameSelection = true;
            }
        }
        // Dropped on the Assets window, the row makes a prefab of the entity.
        if (ImGui::BeginDragDropSource()) {
            // Filled again in each frame of the drag. The drop reads its value from here, while
            // the payload's type name tells the target what kind of drag it is.
            state_.drop.draggedText = name;
            state_.drop.draggedEntity = entity;
            // ImGui copies the payload's bytes, so the address of a local is enough.
            ImGui::SetDragDropPayload("PrefabGeneration", &entity, sizeof(entity));
            ImGui::TextUnformatted(name.c_str());
            ImGui::EndDragDropSource();
        }
        ImGui::PopID();
    };
    // Only the rows in view are drawn, so a scene of thousands of entities
    // costs what a screenful does.
    ImGuiListClipper clipper;
    // The clipper works out the visible range from a single row height, so every row must be
    // equally tall and show must draw exactly one line.
    clipper.Begin(static_cast<int>(rows.size()));
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            show(rows[static_cast<std::size_t>(row)]);
        }
    }
}

// The position must hold a live entity with an entity record, as the rows from DrawEntityList do;
// only the former selection is checked, since it may be out of range or name an entity destroyed
// meanwhile. The old mark is cleared before the new one is set, so clicking the row already
// selected leaves it marked.
void HierarchyWindow::Select(std::vector<Entity>& list, std::uint64_t& selected,
                             std::size_t position) {
    EcsCore& ecs = engine_.world.ecs;
    // Only one entity of the list stays marked as selected.
    if (const Entity before = ListedEntity(ecs, list, selected); before != kNoEntity) {
        ecs.GetComponent<EntityComponent>(before).Selected = false;
    }
    selected = position;
    ecs.GetComponent<EntityComponent>(list[position]).Selected = true;
}

void HierarchyWindow::DrawAddMenu() {
    if (ImGui::Button("Add Entity")) {
        ImGui::OpenPopup("Entity_AddList");
    }
    // OpenPopup only marks the popup as open; BeginPopup draws it in this and later frames, and
    // must be given the same name at the same ID level.
    if (!ImGui::BeginPopup("Entity_AddList")) {
        return;
    }
    World& world = engine_.world;
    for (const std::string& name : libraryNames_) {
        if (!ImGui::TreeNode(name.c_str())) {
            continue;
        }
        if (ImGui::Selectable("Create Entity")) {
            const int type = EntityTypeFromName(name);
            // The type decides between the two factories, whichever list the window shows. Both UI
            // types are announced in the console as UIObject.
            const bool ui = type == EntityType::UIObject || type == EntityType::Font;
            // No touched entities are named, as the new one has no id until the edit runs.
            commands_.RecordEdit({}, [&] {
                if (ui) {
                    CreateUIEntity(world, type);
                    return;
                }
                // A new sprite appears where the designer looks, on whole units.
                const Entity made = CreateGameEntity(world, type);
                world.ecs.GetComponent<TransformComponent>(made).Position =
                    glm::round(ViewCentre(engine_));
            });
            // The factory has logged it; the console shows the same line once.
            Console().AddLog(CreationMessage(ui ? EntityType::UIObject : type));
        }
        ImGui::TreePop();
    }
    ImGui::EndPopup();
}

// Picking an entry destroys nothing yet: it fills deleting_, and DrawDeleteQuestion takes over
// from there.
void HierarchyWindow::DrawDeleteMenu(bool uiList) {
    if (ImGui::Button("Delete Entity")) {
        ImGui::OpenPopup("Entity_RemoveList");
    }
    if (!ImGui::BeginPopup("Entity_RemoveList")) {
        return;
    }
    World& world = engine_.world;
    // Built afresh each frame: a renamed or removed entity shows at once.
    const auto entries = RemovalEntries(world.ecs, uiList ? world.uiEntities : world.gameEntities);
    const Entity camera = FindCameraEntity(engine_);
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(entries.size()));
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            const RemovalEntry& entry = entries[static_cast<std::size_t>(row)];
            // The entity id keeps two entries apart should their labels be equal.
            ImGui::PushID(static_cast<int>(entry.entity));
            const bool chosen = ImGui::Selectable(entry.label.c_str());
            ImGui::PopID();
            // The camera is never deleted: nothing to ask about.
            if (chosen && (uiList || entry.entity != camera)) {
                // Label and list kind are stored by value: the entries are gone after this frame,
                // and the designer's edit mode may change before the answer comes.
                deleting_ = PendingDelete{entry.entity, uiList, entry.label};
            }
        }
    }
    ImGui::EndPopup();
}

// Runs every frame while a choice is pending.
void HierarchyWindow::DrawDeleteQuestion() {
    if (!deleting_) {
        return;
    }
    World& world = engine_.world;
    // Gathered anew each frame, so the question counts the children as they are now. The entity
    // itself comes first in the family: a size of 1 means no children, and 4 reads "and its 3
    // children".
    const std::vector<Entity> family = WithDescendants(world, deleting_->entity);
    std::string text = "Delete " + deleting_->label;
    if (family.size() > 1) {
        text += " and its " + std::to_string(family.size() - 1) +
                (family.size() == 2 ? " child" : " children");
    }
    text += "?";
    const auto answer = AskInModal("Delete entity?", text, "Delete", nullptr);
    // No answer yet: deleting_ stays set, and the question is drawn again in the next frame.
    if (!answer) {
        return;
    }
    // Copied before the reset, which destroys the stored choice. The reset comes before the answer
    // is looked at, so that Cancel ends the question as well.
    const PendingDelete chosen = *deleting_;
    deleting_.reset();
    if (answer != QuestionAnswer::Yes) {
        return;
    }
    std::string line;
    // The whole family is named as touched because the children are destroyed along with the
    // entity; undo has to bring them back too.
    commands_.RecordEdit(family, [&] {
        line = DestroyChosenEntity(world, chosen.uiList, chosen.entity, FindCameraEntity(engine_));
    });
    // The line stays empty when nothing was destroyed, for instance because the entity was no
    // longer alive when the answer came, and then nothing is reported.
    if (!line.empty()) {
        EditorMessage(line);
    }
}

}  // namespace kelvane
