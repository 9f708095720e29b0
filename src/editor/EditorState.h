#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "ecs/Entity.h"
#include "editor/Animator.h"
#include "editor/SelectionClipboard.h"
#include "editor/TilePalette.h"

namespace kelvane {

// One entity of the viewport's multi-selection and where it stands from the
// inspected entity, so that the group moves together.
struct MultiSelectMember {
    Entity entity = kNoEntity;
    glm::vec2 positionOffset{0.0f};
    glm::vec2 scaleOffset{0.0f};
    float rotationOffset = 0.0f;
};

// What a drag between the editor's windows carries: the dragged file's path
// or entity's name, and the entity. The drop takes its value from here.
struct AssetDropState {
    std::string draggedText;
    Entity draggedEntity = 9999;
};

// What the editor's windows share about the designer's work: which list is
// edited, the group selected in the viewport and the drag in flight.
struct EditorState {
    enum EditMode : int { SceneEntities = 0, UIEntities = 1 };

    int editMode = SceneEntities;
    bool multiSelecting = false;
    std::vector<MultiSelectMember> multiSelection;
    AssetDropState drop;
    TilePalette palette;
    Animator animator;
    // A window wrote a file under Assets: the Assets window lists it anew.
    bool assetsChanged = false;
    // Set by a window that wants the Scene window to bring the selection
    // into view (a double-click on a Hierarchy row).
    bool frameSelection = false;
    // Lives for the whole run, so that a copy is pasted into the next scene.
    SelectionClipboard clipboard;
};

}  // namespace kelvane
