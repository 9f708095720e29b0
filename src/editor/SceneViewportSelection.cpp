/*
 * Keeps the editor's selection, either one list entry or a group led by it, and runs the commands
 * that act on it. List gives access to the list being edited, and SelectedRoots reduces both kinds
 * of selection to live entities, which delete, duplicate and copy start from. Code that adds
 * members calls RecomputeOffsets afterwards, which removes repeats and measures the members
 * against the lead. BeginStep and EndStep bracket edits that last over several frames.
 */
#include <algorithm>
#include <string>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/TransformComponent.h"
#include "editor/EditorMessage.h"
#include "editor/EntityDuplication.h"
#include "editor/SceneViewport.h"
#include "editor/ViewCentre.h"

namespace kelvane {
namespace {

std::string Entities(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " entity" : " entities");
}

}  // namespace

// The result refers to the world's own state: assigning its selected field, even on a temporary as
// in ClearSelection, changes the real selection.
EditedList SceneViewport::List() {
    return CurrentList(engine_.world, state_.editMode == EditorState::UIEntities);
}

Entity SceneViewport::Selected() {
    const EditedList list = List();
    return SelectedEntity(engine_.world.ecs, list.entities, list.selected);
}

std::vector<Entity> SceneViewport::SelectedRoots() {
    if (!state_.multiSelecting) {
        const Entity selected = Selected();
        return selected == kNoEntity ? std::vector<Entity>{} : std::vector{selected};
    }
    const EditedList list = List();
    std::vector<Entity> roots;
    for (const MultiSelectMember& member : state_.multiSelection) {
        // A member that died or that belongs to the other list is left out.
        const bool listed = std::find(list.entities.begin(), list.entities.end(), member.entity) !=
                            list.entities.end();
        if (listed && engine_.world.ecs.IsAlive(member.entity)) {
            roots.push_back(member.entity);
        }
    }
    return roots;
}

void SceneViewport::Click(std::optional<std::size_t> picked, bool shift) {
    const EditedList list = List();
    // Shift with an entity under the cursor extends the group; the other cases end it. A click on
    // nothing leaves the single selection as it was.
    if (!shift || !picked) {
        EndMultiSelection();
    }
    if (!picked) {
        return;
    }
    list.selected = *picked;
    if (!shift) {
        return;
    }
    if (!state_.multiSelecting) {
        StartMultiSelection();
    }
    // If the group was started just above, it already holds this entity, because the selection was
    // set first. The repeat is dropped by RecomputeOffsets.
    state_.multiSelection.push_back({list.entities[*picked]});
    RecomputeOffsets();
}

void SceneViewport::SelectGroup(const std::vector<Entity>& entities, bool add) {
    if (!add) {
        EndMultiSelection();
    }
    if (entities.empty()) {
        return;
    }
    // Replacing makes the first entity the lead, and a lone entity stays a plain selection. For A,
    // B and C the new group is seeded with A, the loop makes it A, A, B, C, and RecomputeOffsets
    // leaves A, B, C.
    if (!add) {
        SelectInList(List(), entities.front());
        if (entities.size() == 1) {
            return;
        }
    }
    if (!state_.multiSelecting) {
        StartMultiSelection();
    }
    for (const Entity entity : entities) {
        state_.multiSelection.push_back({entity});
    }
    RecomputeOffsets();
}

void SceneViewport::RecomputeOffsets() {
    EcsCore& ecs = engine_.world.ecs;
    auto& members = state_.multiSelection;
    // A group needs a lead to measure from, so the first member takes over when nothing is
    // selected.
    if (Selected() == kNoEntity && !members.empty()) {
        SelectInList(List(), members.front().entity);
    }
    const Entity lead = Selected();
    if (lead == kNoEntity || !ecs.HasComponent<TransformComponent>(lead)) {
        return;
    }
    // Offsets are taken from the entity now inspected, which leads the group.
    const auto& leadTransform = ecs.GetComponent<TransformComponent>(lead);
    std::vector<MultiSelectMember> kept;
    // Builds a new list with the first mention of each usable member, in the old order. Dead
    // entities and those without a transform fall out, since no offset can be taken from them.
    for (MultiSelectMember member : members) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const auto& other) {
            return other.entity == member.entity;
        });
        if (seen || member.entity >= MAX_ENTITIES || !ecs.IsAlive(member.entity) ||
            !ecs.HasComponent<TransformComponent>(member.entity)) {
            continue;
        }
        const auto& transform = ecs.GetComponent<TransformComponent>(member.entity);
        // A lead at (10, 5) and a member at (14, 2) give the offset (4, -3); the lead's own offset
        // is zero.
        member.positionOffset = transform.Position - leadTransform.Position;
        member.scaleOffset = transform.Scale - leadTransform.Scale;
        member.rotationOffset = transform.Rotation - leadTransform.Rotation;
        kept.push_back(member);
    }
    members = std::move(kept);
}

void SceneViewport::StartMultiSelection() {
    state_.multiSelecting = true;
    state_.multiSelection.clear();
    // A group is not painted on: starting one drops the palette's brush.
    state_.palette.mode = TilePalette::None;
    // The entity already selected becomes the first member, so extending a selection doesn't lose
    // it.
    if (const Entity selected = Selected(); selected != kNoEntity) {
        state_.multiSelection.push_back({selected});
    }
}

void SceneViewport::EndMultiSelection() {
    state_.multiSelecting = false;
    state_.multiSelection.clear();
}

void SceneViewport::ClearSelection() {
    EndMultiSelection();
    List().selected = kNoSelection;
}

void SceneViewport::DeleteSelection() {
    World& world = engine_.world;
    const EditedList list = List();
    // Taken before the edit, because deleting changes the list that the selection is read from.
    const std::vector<Entity> roots = SelectedRoots();
    if (roots.empty()) {
        return;
    }
    // The UI list holds no camera to spare.
    const Entity camera = list.ui ? kNoEntity : FindCameraEntity(engine_);
    bool deleted = false;
    // The whole families are recorded, not just the roots, because children can be destroyed along
    // with a parent.
    commands_.RecordEdit(FamiliesOf(world, roots), [&] {
        for (const Entity root : roots) {
            // A member destroyed as another's child is not destroyed again.
            deleted |= DeleteListedEntity(world, list, root, camera);
        }
    });
    if (deleted) {
        ClearSelection();
    }
}

void SceneViewport::DuplicateSelection() {
    World& world = engine_.world;
    const EditedList list = List();
    const std::vector<Entity> roots = SelectedRoots();
    std::vector<Entity> copies;
    commands_.RecordEdit(roots, [&] {
        for (const Entity root : roots) {
            // DuplicateSelected works on the list's current selection, so each root is selected in
            // turn. The roots had to be collected beforehand, as this overwrites the selection
            // they came from.
            SelectInList(list, root);
            if (const Entity copy = DuplicateSelected(world, list.entities, list.selected);
                copy != kNoEntity) {
                copies.push_back(copy);
            }
        }
    });
    // The copies become the selection, so a following drag or nudge moves them and not the
    // originals.
    SelectGroup(copies, false);
}

void SceneViewport::CopySelection() {
    const std::vector<Entity> roots = SelectedRoots();
    if (roots.empty()) {
        EditorMessage("Nothing selected to copy.");
        return;
    }
    state_.clipboard.Copy(engine_.world, roots);
    EditorMessage("Copied " + Entities(roots.size()) + ".");
}

void SceneViewport::PasteClipboard() {
    if (state_.clipboard.Empty()) {
        EditorMessage("Nothing to paste.");
        return;
    }
    std::vector<Entity> pasted;
    commands_.RecordEdit(
        {}, [&] { pasted = state_.clipboard.Paste(engine_.world, ViewCentre(engine_)); });
    // Runs after the edit has filled the list, and replaces the old selection with the pasted
    // roots.
    SelectGroup(pasted, false);
    EditorMessage("Pasted " + Entities(pasted.size()) + ".");
}

void SceneViewport::RunSelectionRequest() {
    const auto request = commands_.selectionRequest;
    // Cleared before the command runs, so one request is carried out once and not again in the
    // next frame.
    commands_.selectionRequest.reset();
    if (!request) {
        return;
    }
    using Command = EditorCommands::SelectionCommand;
    switch (*request) {
        case Command::Cut:
            // Copy has to come first, while the entities still exist. With nothing selected, it
            // shows its message and the deletion returns without an edit.
            CopySelection();
            DeleteSelection();
            break;
        case Command::Copy:
            CopySelection();
            break;
        case Command::Paste:
            PasteClipboard();
            break;
        case Command::Duplicate:
            DuplicateSelection();
            break;
        case Command::Delete:
            DeleteSelection();
            break;
    }
}

void SceneViewport::BeginStep(const std::vector<Entity>& touched) {
    // A step already open belongs to other code; stepOpen_ then stays false, so EndStep won't
    // close it.
    if (engine_.world.playing || commands_.history.IsOpen()) {
        return;
    }
    commands_.history.Begin(engine_.world, touched);
    stepOpen_ = true;
}

void SceneViewport::EndStep() {
    if (stepOpen_) {
        commands_.history.End(engine_.world);
        stepOpen_ = false;
    }
}

}  // namespace kelvane
