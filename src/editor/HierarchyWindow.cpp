#include "editor/HierarchyWindow.h"

#include <imgui_stdlib.h>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "editor/ConsoleData.h"
#include "editor/EditorCommands.h"
#include "editor/EditorMessage.h"
#include "editor/EntityFamily.h"
#include "editor/EntityLabels.h"
#include "world/EntityFactory.h"

namespace kelvane {
namespace {

constexpr const char* kSceneIcon = "\uf009 ";
constexpr const char* kEntityIcon = "\uf096  ";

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

void HierarchyWindow::Init() {
    for (int type = 0; type < EntityType::None; ++type) {
        if (Offered(type)) {
            libraryNames_.emplace_back(EntityTypeName(type));
        }
    }
}

void HierarchyWindow::Update() {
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
    filter_.Draw("Filter");

    const bool uiList = state_.editMode == EditorState::UIEntities;
    const std::string node = uiList ? std::string("UI List") : kSceneIcon + sceneLabel_;
    if (ImGui::TreeNodeEx(node.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        if (uiList) {
            DrawEntityList(world.uiEntities, world.selectedUIEntity);
        } else {
            DrawEntityList(world.gameEntities, world.selectedGameEntity);
        }
        ImGui::TreePop();
    }
    DrawAddMenu();
    ImGui::SameLine();
    DrawDeleteMenu(uiList);
    ImGui::End();
}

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

void HierarchyWindow::DrawSaveRow() {
    ImGui::TextUnformatted("\nSave Scene");
    // The typed name is kept for the designer's notes: Save always writes the
    // open scene (or Default), never a file of another scene.
    ImGui::InputTextWithHint("##SaveScene", "Enter Scene Name", &sceneNameBuffer_);
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip("Note: Save scene in this format -> <filename>");
    }
    ImGui::SameLine();
    if (ImGui::Button("Save")) {
        commands_.Save();
    }
}

void HierarchyWindow::DrawEntityList(std::vector<Entity>& list, std::uint64_t& selected) {
    EcsCore& ecs = engine_.world.ecs;
    const auto show = [&](std::size_t position) {
        const Entity entity = list[position];
        if (!ecs.IsAlive(entity) || !ecs.HasComponent<EntityComponent>(entity)) {
            return;
        }
        const std::string name = DisplayName(ecs, entity);
        if (!filter_.PassFilter(name.c_str())) {
            return;
        }
        const std::string label = kEntityIcon + name + " " + std::to_string(entity);
        const bool current = position == selected;
        ImGui::PushID(static_cast<int>(entity));
        if (ImGui::Selectable(label.c_str(), current)) {
            Select(list, selected, position);
        }
        // Dropped on the Assets window, the row makes a prefab of the entity.
        if (ImGui::BeginDragDropSource()) {
            state_.drop.draggedText = name;
            state_.drop.draggedEntity = entity;
            ImGui::SetDragDropPayload("PrefabGeneration", &entity, sizeof(entity));
            ImGui::TextUnformatted(name.c_str());
            ImGui::EndDragDropSource();
        }
        ImGui::PopID();
    };
    if (filter_.IsActive()) {
        for (std::size_t position = 0; position < list.size(); ++position) {
            show(position);
        }
        return;
    }
    // Only the rows in view are drawn, so a scene of thousands of entities
    // costs what a screenful does.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(list.size()));
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            show(static_cast<std::size_t>(row));
        }
    }
}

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
            const bool ui = type == EntityType::UIObject || type == EntityType::Font;
            commands_.RecordEdit(
                {}, [&] { ui ? CreateUIEntity(world, type) : CreateGameEntity(world, type); });
            // The factory has logged it; the console shows the same line once.
            Console().AddLog(CreationMessage(ui ? EntityType::UIObject : type));
        }
        ImGui::TreePop();
    }
    ImGui::EndPopup();
}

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
    for (const RemovalEntry& entry : entries) {
        ImGui::PushID(static_cast<int>(entry.entity));
        const bool chosen = ImGui::Selectable(entry.label.c_str());
        ImGui::PopID();
        if (chosen) {
            std::string line;
            commands_.RecordEdit(WithDescendants(world, entry.entity), [&] {
                line = DestroyChosenEntity(world, uiList, entry.entity, FindCameraEntity(engine_));
            });
            if (!line.empty()) {
                EditorMessage(line);
            }
            break;
        }
    }
    ImGui::EndPopup();
}

}  // namespace kelvane
