#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/EditRun.h"
#include "editor/EditorState.h"
#include "editor/EditorWindow.h"

namespace kelvane {

class EditorCommands;
class Engine;

// The "Inspector" window: the selected entity's components, each in its own
// section of fields that write the record at once, and the Add and Erase
// Component menus with their rules. A drag or a run of typing on one field,
// a click or a group edit is one undo step.
class InspectorWindow : public EditorWindow {
public:
    InspectorWindow(Engine& engine, EditorCommands& commands, EditorState& state)
        : EditorWindow("Inspector"), engine_(engine), commands_(commands), state_(state) {}

    void Update() override;
    // Opens (or closes) every section on the next frame, as the window's
    // context menu does.
    void SetAllSectionsOpen(bool open) { sectionsOpen_ = open; }

private:
    Entity SelectedEntity() const;
    void DrawSections(Entity entity);
    void DrawEntityData(Entity entity);
    void DrawTransform(Entity entity);
    void DrawCollider(Entity entity);
    void DrawRigidBody(Entity entity);
    void DrawRender(Entity entity);
    void DrawAnimation(Entity entity);
    void DrawMovement(Entity entity);
    void DrawPlayerCombat(Entity entity);
    void DrawAI(Entity entity);
    void DrawTexture(Entity entity);
    void DrawAudio(Entity entity);
    void DrawEnemyCombat(Entity entity);
    void DrawInteractable(Entity entity);
    void DrawParentChild(Entity entity);
    void DrawScript(Entity entity);
    void DrawParticleEmitter(Entity entity);
    void DrawSlider(Entity entity);
    void DrawFont(Entity entity);
    void DrawPointLight(Entity entity);
    void DrawComponentMenus(Entity entity);
    // Copies one value of the inspected entity to every live group member.
    template <typename Record, typename Copy>
    void MultiSet(const char* label, Entity entity, Copy&& copy);
    void KeepGroupTogether(Entity entity);
    // The inspected entity and the group that follows it.
    std::vector<Entity> Edited(Entity entity) const;

    Engine& engine_;
    EditorCommands& commands_;
    EditorState& state_;
    // Values the window keeps from frame to frame, whichever entity it shows.
    std::string entityNameBuffer_;
    std::string animationPath_;
    std::string animationStateBuffer_;
    bool editingState_ = false;
    int renderColour_ = 0;
    int particleColour_ = 0;
    bool loopSound_ = false;
    int parentIndex_ = 0;
    std::string fontText_;
    std::string chosenScript_;
    EditRun editRun_;
    std::optional<bool> sectionsOpen_;
};

}  // namespace kelvane
