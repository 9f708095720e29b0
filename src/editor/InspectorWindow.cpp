/*
 * Draws the Inspector for the selected entity and writes edits straight into that entity's
 * components. Update picks the entity, copies it and its group before a widget can run, then has
 * DrawSections call one Draw method for each component present, and ends with the add and erase
 * menus. The copies then go to the edit run together with the undo history, so the order of these
 * steps matters. A group follows the lead's transform whenever the sections are drawn, while a few
 * other fields reach it only through a MultiSet button.
 */
#include "editor/InspectorWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>
#include <type_traits>

#include "core/Engine.h"
#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "editor/ComponentRules.h"
#include "editor/EditorCommands.h"
#include "editor/EditorMessage.h"
#include "editor/EntityLabels.h"
#include "systems/level/ScriptSystem.h"
#include "systems/presentation/AnimationSystem.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane {
namespace {

// The colour combos hold an index into this list and the Set buttons write the name found there
// into the record. Reordering the entries only changes the menus; respelling one changes what gets
// stored.
constexpr std::array<const char*, 6> kColourNames = {"WHITE", "BLACK", "RED",
                                                     "BLUE",  "GREEN", "GREY"};
constexpr const char* kFloat = "%.3f";
// Ctrl+click on a slider types a value; ranges that keep the game sound hold
// for typed values too.
constexpr ImGuiSliderFlags kClamp = ImGuiSliderFlags_AlwaysClamp;

// The label doubles as the header's ImGui ID, so no two sections may share the same text. Player
// Combat and Enemy Combat have the same icon and are told apart by their titles.
bool Section(const char* icon, const char* title) {
    const std::string header = std::string(icon) + "  " + title;
    return ImGui::CollapsingHeader(header.c_str());
}

// A typed value and a slider over the same field. The range limits what the
// user enters; a value from the file outside it stays as it is until then,
// or merely showing an entity would change it.
void FloatField(const char* label, const char* id, float& value, float min, float max) {
    ImGui::TextUnformatted(label);
    // ImGui hides what follows ## but still uses it as the ID. The added 2 keeps the slider from
    // sharing the input box's ID: "Rot" gives "##Rot" and "##Rot2".
    const std::string input = std::string("##") + id;
    const std::string slider = input + "2";
    // Typing 400 for a rotation that ranges from -360 to 360 makes InputFloat return true, and 360
    // is stored.
    if (ImGui::InputFloat(input.c_str(), &value, 0.0f, 0.0f, kFloat)) {
        value = std::clamp(value, min, max);
    }
    ImGui::SliderFloat(slider.c_str(), &value, min, max, kFloat, kClamp);
}

void Vec2Field(const char* label, const char* id, glm::vec2& value, float min, float max) {
    ImGui::TextUnformatted(label);
    const std::string input = std::string("##") + id;
    const std::string slider = input + "2";
    // An edit of one number clamps both. With a range of 0 to 500, a file's (600, 20) becomes
    // (500, 30) when the user types 30 for y.
    if (ImGui::InputFloat2(input.c_str(), glm::value_ptr(value), kFloat)) {
        value = glm::clamp(value, glm::vec2(min), glm::vec2(max));
    }
    ImGui::SliderFloat2(slider.c_str(), glm::value_ptr(value), min, max, kFloat, kClamp);
}

// A place in the world: typed, or dragged a unit a pixel, with no range.
void WorldPointField(const char* label, const char* id, glm::vec2& value) {
    ImGui::TextUnformatted(label);
    const std::string input = std::string("##") + id;
    const std::string drag = input + "2";
    ImGui::InputFloat2(input.c_str(), glm::value_ptr(value), kFloat);
    // Equal limits tell DragFloat2 that there is no bound; they do not pin the value to 0.
    ImGui::DragFloat2(drag.c_str(), glm::value_ptr(value), 1.0f, 0.0f, 0.0f, kFloat);
}

const char* YesNo(bool value) {
    return value ? "true" : "false";
}

// The Inspector names every kind a record can hold; the files' name tables
// leave the last kind of each to their fallback.
const char* EnemyKindShown(int kind) {
    // The last name is the fallback, so a number that is neither Melee nor Ranged is shown as
    // EnemySuicide.
    return kind == EnemyKind::Melee    ? "EnemyMelee"
           : kind == EnemyKind::Ranged ? "EnemyRanged"
                                       : "EnemySuicide";
}

const char* InteractableKindShown(int kind) {
    constexpr std::array<const char*, 3> kNames = {"InteractableWeapon", "InteractableHealthPotion",
                                                   "InteractableAdrenalinePotion"};
    // The range is tested before the table is indexed, so a kind of -1 or 3 gives an empty string
    // instead of a read outside the array.
    return kind >= 0 && kind < static_cast<int>(kNames.size()) ? kNames[kind] : "";
}

const char* PhaseShown(int phase) {
    constexpr std::array<const char*, 3> kNames = {"First", "Second", "Third"};
    // Phases 0 to 2 have names; a value outside them, such as -1, is shown as None.
    return phase >= 0 && phase < static_cast<int>(kNames.size()) ? kNames[phase] : "None";
}

// ImGui keeps no selection for a combo between frames, so the caller passes an int that outlives
// the frame, here a member of the window.
bool ColourCombo(const char* id, int& choice) {
    return ImGui::Combo(id, &choice, kColourNames.data(), static_cast<int>(kColourNames.size()));
}

}  // namespace

// The two edit modes have separate lists and separate selections, so changing the mode leaves the
// other selection as it was. The result can be kNoEntity, which has to be ruled out before a
// component is fetched.
Entity InspectorWindow::SelectedEntity() const {
    World& world = engine_.world;
    return state_.editMode == EditorState::UIEntities
               ? ListedEntity(world.ecs, world.uiEntities, world.selectedUIEntity)
               : ListedEntity(world.ecs, world.gameEntities, world.selectedGameEntity);
}

void InspectorWindow::Update() {
    if (!ImGui::Begin(Title().c_str())) {
        // ImGui wants an End for every Begin, even when Begin returns false for a collapsed
        // window, so the early return has to close it too.
        ImGui::End();
        return;
    }
    if (ImGui::BeginPopupContextWindow()) {
        if (ImGui::MenuItem("Expand All Sections")) {
            // Only the wish is noted here. DrawSections applies it to the headers it draws and
            // then clears it, so single sections can be opened and closed by hand afterwards. With
            // no entity selected, the wish waits until one is shown.
            sectionsOpen_ = true;
        }
        if (ImGui::MenuItem("Collapse All Sections")) {
            sectionsOpen_ = false;
        }
        ImGui::EndPopup();
    }
    const Entity entity = SelectedEntity();
    std::string idText = entity == kNoEntity ? "No Entities" : "Entity " + std::to_string(entity);
    // Shows which entity this is; what is typed there changes nothing.
    ImGui::InputText("##InputEntity", &idText);
    if (entity != kNoEntity) {
        // The lookup uses find because operator[] would add an entry for an entity that has none.
        // Such an entity is shown with the name of EntityType::None.
        const auto type = engine_.world.entityTypes.find(entity);
        ImGui::TextUnformatted("Tag:");
        ImGui::SameLine();
        ImGui::TextUnformatted(
            std::string(EntityTypeName(type == engine_.world.entityTypes.end() ? EntityType::None
                                                                               : type->second))
                .c_str());
        ImGui::Separator();
        // The Draw methods write into the components directly, so these copies must be taken
        // before them. Taken later, they would already hold this frame's edit and the state to
        // return to would be lost.
        std::vector<EntityCopy> frameStart;
        for (const Entity edited : Edited(entity)) {
            frameStart.push_back(CaptureEntity(engine_.world, edited));
        }
        // The field helpers print their labels as text above the widget, which leaves the whole
        // width of the window to the widget itself.
        ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x);
        DrawSections(entity);
        ImGui::PopItemWidth();
        ImGui::Separator();
        // The menus come after the sections, so a component erased here is not missed by a section
        // still to be drawn, and an added one gets its section next frame. They also lie between
        // the copies and Track, which puts adding and erasing inside the tracked span.
        DrawComponentMenus(entity);
        // During play the game itself changes these components, so nothing is tracked then.
        // Otherwise the flag for an active item tells the edit run whether a widget is still held,
        // such as a slider in mid-drag. The copies are moved away here and must not be used
        // afterwards.
        if (!engine_.world.playing) {
            editRun_.Track(commands_.history, engine_.world, std::move(frameStart),
                           ImGui::IsAnyItemActive());
        }
    }
    ImGui::End();
}

// Lists the entities whose state Update copies, the lead first. The lead may also be a member of
// the group and is skipped there so that it is not copied twice: lead 7 with a group of 7, 9 and
// 12 gives 7, 9, 12. Outside multi-selection the result is the lead alone, even if the group still
// holds members.
std::vector<Entity> InspectorWindow::Edited(Entity entity) const {
    std::vector<Entity> edited{entity};
    if (state_.multiSelecting) {
        for (const MultiSelectMember& member : state_.multiSelection) {
            if (member.entity != entity && member.entity < MAX_ENTITIES) {
                edited.push_back(member.entity);
            }
        }
    }
    return edited;
}

namespace {

// One collapsing section of the Inspector: the record it shows, its header
// and the member that draws its fields.
template <typename Record, typename Window>
struct SectionOf {
    using Type = Record;
    const char* icon;
    const char* title;
    // A pointer to member needs no window to exist, which lets the table of sections be a
    // compile-time constant; DrawSections supplies the object when it makes the call.
    void (Window::*draw)(Entity);
};

// Turns a tuple of sections into the list of their records, for the compile-time check in
// DrawSections. This primary template has no body, so using it with something other than a tuple
// does not compile.
template <typename Sections>
struct RecordsOf;

template <typename... Sections>
struct RecordsOf<std::tuple<Sections...>> {
    using Type = TypeList<typename Sections::Type...>;
};

}  // namespace

void InspectorWindow::DrawSections(Entity entity) {
    using W = InspectorWindow;
    // The rows appear on screen in this order. Each row has a type of its own because of its
    // record, hence a tuple and not an array. A constexpr variable is const, so the check below
    // strips that before RecordsOf can match the tuple. A new component type needs a row here or
    // the build stops.
    static constexpr std::tuple kSections{
        SectionOf<EntityComponent, W>{"\uf129", "Entity Data", &W::DrawEntityData},
        SectionOf<TransformComponent, W>{"\uf047", "Transform", &W::DrawTransform},
        SectionOf<ColliderComponent, W>{"\uf0c9", "BoxCollider2D", &W::DrawCollider},
        SectionOf<RigidBodyComponent, W>{"\uf0c0", "RigidBody2D", &W::DrawRigidBody},
        SectionOf<RenderComponent, W>{"\uf03e", "Render2D", &W::DrawRender},
        SectionOf<AnimationComponent, W>{"\uf01d", "Animation2D", &W::DrawAnimation},
        SectionOf<MovementComponent, W>{"\uf0b2", "Movement", &W::DrawMovement},
        SectionOf<PlayerCombatComponent, W>{"\uf0fb", "Player Combat", &W::DrawPlayerCombat},
        SectionOf<AIComponent, W>{"\uf013", "AI Behaviour", &W::DrawAI},
        SectionOf<TextureComponent, W>{"\uf040", "Texture", &W::DrawTexture},
        SectionOf<AudioComponent, W>{"\uf1c7", "Audio 2D", &W::DrawAudio},
        SectionOf<EnemyCombatComponent, W>{"\uf0fb", "Enemy Combat", &W::DrawEnemyCombat},
        SectionOf<InteractableComponent, W>{"\uf16b", "Interactables", &W::DrawInteractable},
        SectionOf<ParentChildComponent, W>{"\uf004", "Parent Child", &W::DrawParentChild},
        SectionOf<ScriptComponent, W>{"\uf1ea", "Script", &W::DrawScript},
        SectionOf<ParticleEmitterComponent, W>{"\uf0c3", "Particle Emitter",
                                               &W::DrawParticleEmitter},
        SectionOf<SliderComponent, W>{"\uf1de", "Slider", &W::DrawSlider},
        SectionOf<FontComponent, W>{"\uf031", "Font", &W::DrawFont},
        SectionOf<PointLightComponent, W>{"\uf0eb", "Point Light", &W::DrawPointLight},
    };
    // The grid record has nothing to edit: the editor's grid is the world's
    // tile grid, which the Settings window shows.
    static_assert(
        kSameTypes<decltype(typename RecordsOf<std::remove_cv_t<decltype(kSections)>>::Type{} +
                            TypeList<GridComponent>{}),
                   ComponentTypes>,
        "every component but the grid needs its Inspector section");

    EcsCore& ecs = engine_.world.ecs;
    // The record type is deduced from the row. The HasComponent test here is what the Draw methods
    // rely on, as they fetch their record without asking again, so a row must name the same record
    // that its method fetches.
    const auto draw = [&]<typename Record>(const SectionOf<Record, W>& section) {
        if (ecs.HasComponent<Record>(entity)) {
            if (sectionsOpen_) {
                // SetNextItemOpen affects just the next header, so it is repeated for each
                // section.
                ImGui::SetNextItemOpen(*sectionsOpen_);
            }
            if (Section(section.icon, section.title)) {
                // Sections reuse widget labels: both combat sections have a "BoundingBoxSetup"
                // checkbox. With the title on the ID stack, each one stays a separate widget.
                ImGui::PushID(section.title);
                (this->*section.draw)(entity);
                ImGui::PopID();
            }
        }
        // The group follows the lead's transform before any later section is drawn.
        if constexpr (std::is_same_v<Record, TransformComponent>) {
            // This lies outside the test for an open header, so the group also follows a lead
            // whose Transform section is closed or that was moved by other means.
            KeepGroupTogether(entity);
        }
    };
    // The comma fold calls draw for the rows from left to right, which is what guarantees the
    // order of the table.
    std::apply([&](const auto&... sections) { (draw(sections), ...); }, kSections);
    // Cleared only after the last row, so that one choice from the context menu reaches all the
    // headers of this pass and none of the next.
    sectionsOpen_.reset();
}

// Draws a button, while a group is selected, that copies part of the lead's record to the other
// members. The caller's copy function decides which fields are taken. Members without that record
// are passed over, so pressing the button does not add components.
template <typename Record, typename Copy>
void InspectorWindow::MultiSet(const char* label, Entity entity, Copy&& copy) {
    // The order of the tests matters: outside multi-selection the first one ends the condition,
    // and the button is not even drawn.
    if (!state_.multiSelecting || !ImGui::Button(label)) {
        return;
    }
    EcsCore& ecs = engine_.world.ecs;
    const Record& from = ecs.GetComponent<Record>(entity);
    for (const MultiSelectMember& member : state_.multiSelection) {
        // A member may have been destroyed since it was picked, so it is tested for being alive
        // before its records are looked up.
        if (member.entity != entity && ecs.IsAlive(member.entity) &&
            ecs.HasComponent<Record>(member.entity)) {
            copy(from, ecs.GetComponent<Record>(member.entity));
        }
    }
}

// Places each member at the lead's transform plus the member's stored offset. Nothing is added up
// from frame to frame, so repeated calls do not drift: with an offset of 20, a lead at x = 100
// puts the member at 120, and dragging the lead to 130 puts it at 150. A member moved on its own
// is put back at the next call unless its offset is changed as well.
void InspectorWindow::KeepGroupTogether(Entity entity) {
    EcsCore& ecs = engine_.world.ecs;
    if (!state_.multiSelecting || !ecs.HasComponent<TransformComponent>(entity)) {
        return;
    }
    const auto& lead = ecs.GetComponent<TransformComponent>(entity);
    // A member destroyed meanwhile leaves the group.
    std::erase_if(state_.multiSelection, [&](const MultiSelectMember& member) {
        // A member that lost its transform is dropped too, because the loop below fetches that
        // component without a check.
        return !ecs.IsAlive(member.entity) || !ecs.HasComponent<TransformComponent>(member.entity);
    });
    for (const MultiSelectMember& member : state_.multiSelection) {
        auto& transform = ecs.GetComponent<TransformComponent>(member.entity);
        transform.Position = lead.Position + member.positionOffset;
        transform.Scale = lead.Scale + member.scaleOffset;
        transform.Rotation = lead.Rotation + member.rotationOffset;
    }
}

void InspectorWindow::DrawEntityData(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<EntityComponent>(entity);
    ImGui::Text("Current ID: %s %s", record.Name.c_str(),
                record.Name == "Game Object" ? "(Default)" : "");
    ImGui::TextUnformatted("Edit ID:");
    // The typed name belongs to the window and reaches the record only through the button, so
    // half-typed names do not show up on the entity.
    ImGui::InputTextWithHint("##EnterGameObjectName", "Enter Game Object Name", &entityNameBuffer_);
    if (ImGui::Button("Set Entity ID")) {
        // Setting an empty name restores "Game Object", the name that is marked as the default
        // above.
        record.Name = entityNameBuffer_.empty() ? "Game Object" : entityNameBuffer_;
    }
    // The %s format needs a terminated string. The temporary std::string provides one and lives
    // until the call to Text is over.
    ImGui::Text("Current State: %s", std::string(EntityStateName(record.CurrentState)).c_str());
    ImGui::Text("Previous State: %s", std::string(EntityStateName(record.PreviousState)).c_str());
}

void InspectorWindow::DrawTransform(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<TransformComponent>(entity);
    // In multi-selection these three fields steer the whole group: DrawSections calls
    // KeepGroupTogether right after this section, so the members move in the same frame.
    Vec2Field("Position", "VecTrans", record.Position, -5000.0f, 5000.0f);
    FloatField("Rotation", "Rot", record.Rotation, -360.0f, 360.0f);
    Vec2Field("Scale", "VecScale", record.Scale, 0.0f, 500.0f);
}

void InspectorWindow::DrawCollider(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<ColliderComponent>(entity);
    // This has to be a reference; with a copy, the fields below would edit a box that is thrown
    // away at the end of the method.
    BoundingBox& box = record.Box;
    ImGui::Checkbox("IsTrigger##trigger", &record.IsTrigger);
    ImGui::TextUnformatted("RectangleBoundingBox");
    // The corners and the pivot are places in the world and are entered without a range, while the
    // distances, sizes and angles around them are clamped.
    WorldPointField("Min: Position", "MinPos", box.Min_Position);
    Vec2Field("Min: DistfromPivot", "MinDist", box.Min_DistFromPivot, -100.0f, 100.0f);
    WorldPointField("Max: Position", "MaxPos", box.Max_Position);
    Vec2Field("Max: DistfromPivot", "MaxDist", box.Max_DistFromPivot, -100.0f, 100.0f);
    FloatField("Size", "Size", box.Size, 0.0f, 500.0f);
    WorldPointField("Pivot", "Pivot", box.Pivot);
    Vec2Field("BBScale", "BBScale", box.BBScale, 0.0f, 500.0f);
    FloatField("BBRotation", "BBRotation", box.BBRotation, -360.0f, 360.0f);
    // A box that is neither Rectangle nor Oriented falls through to the last text.
    ImGui::Text("BoundingBoxType: %s", box.BBType == BoundingBoxKind::Rectangle ? "AABB"
                                       : box.BBType == BoundingBoxKind::Oriented
                                           ? "OBB"
                                           : "No Type Specified");
    ImGui::Checkbox("BoundingBoxSetup##BBsetup", &box.BoundingBoxSetup);
    Vec2Field("TransformOffset", "TransformOffset", record.TransformOffset, -1000.0f, 1000.0f);
}

void InspectorWindow::DrawRigidBody(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<RigidBodyComponent>(entity);
    // A body of no mass would be flung to infinity by its first push.
    ImGui::SliderFloat("Mass", &record.Mass, 1.0f, 1000.0f, kFloat, kClamp);
    // The motion values are shown as text only; Mass is the one part of the body that can be
    // changed here.
    ImGui::Text("velocityX: %f", record.Velocity.x);
    ImGui::Text("velocityY: %f", record.Velocity.y);
    ImGui::Text("Max VelocityX: %f", record.MaxVelocity.x);
    ImGui::Text("Max VelocityY: %f", record.MaxVelocity.y);
    ImGui::Text("ForceX: %f", record.Force.x);
    ImGui::Text("ForceY: %f", record.Force.y);
}

void InspectorWindow::DrawRender(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<RenderComponent>(entity);
    // The step buttons change the number by 1, or by 100 with Ctrl held. No range is applied to
    // Shader, Mesh or Layer.
    ImGui::InputInt("Shader", &record.Shader, 1, 100);
    MultiSet<RenderComponent>("MultiSet Shaders", entity,
                              [](const auto& from, auto& to) { to.Shader = from.Shader; });
    ImGui::InputInt("Mesh", &record.Mesh, 1, 100);
    MultiSet<RenderComponent>("MultiSet Mesh", entity,
                              [](const auto& from, auto& to) { to.Mesh = from.Mesh; });
    ImGui::InputInt("Layer", &record.Layer, 1, 100);
    MultiSet<RenderComponent>("MultiSet Layer", entity,
                              [](const auto& from, auto& to) { to.Layer = from.Layer; });
    // The clamp flag holds for typed values as well: Ctrl+click and 0 gives 0.19.
    ImGui::SliderFloat("Alpha", &record.Alpha, 0.19f, 1.0f, kFloat, kClamp);
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip(
            "Controls Rendering Order: 1 -> Player/Enemy/Objects, 2 -> Floor/Tiles, 3 -> "
            "Background");
    }
    ImGui::Text("Current Colour: %s", record.Colour.c_str());
    // The combo shows the window's own choice, not the record's colour, which is printed above it.
    // Picking an entry changes nothing until Set Color is pressed.
    ColourCombo("##ColourStates", renderColour_);
    if (ImGui::Button("Set Color")) {
        record.Colour = kColourNames[static_cast<std::size_t>(renderColour_)];
    }
    // This copies the colour stored in the lead, not the one picked in the combo, so Set Color has
    // to be pressed first for a new choice to reach the group.
    MultiSet<RenderComponent>("MultiSet Color", entity,
                              [](const auto& from, auto& to) { to.Colour = from.Colour; });
    ImGui::Checkbox("Invisible##isInvisible", &record.Invisible);
    ImGui::TextUnformatted("Animation");
    ImGui::InputFloat2("Point1", glm::value_ptr(record.Point1), kFloat);
    ImGui::InputFloat2("Point2", glm::value_ptr(record.Point2), kFloat);
    ImGui::InputFloat("Timer", &record.Timer, 0.0f, 0.0f, kFloat);
    // Both points and the timer are copied by one button, so a member does not end up with a mix
    // of old and new values.
    MultiSet<RenderComponent>("MultiSet U&V", entity, [](const auto& from, auto& to) {
        to.Point1 = from.Point1;
        to.Point2 = from.Point2;
        to.Timer = from.Timer;
    });
}

void InspectorWindow::DrawAnimation(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<AnimationComponent>(entity);
    ImGui::TextUnformatted("Animation:");
    // Filled by dropping an animation file; typing here changes nothing.
    std::string shown = animationPath_;
    ImGui::InputTextWithHint("##AnimationName", "Drag Animation files here!", &shown);
    if (ImGui::BeginDragDropTarget()) {
        if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("Animation")) {
            // The payload comes as bytes with a length, so the size decides where the path ends.
            // Whoever starts the drag must leave out a terminating zero, or it would become part
            // of the string.
            animationPath_.assign(static_cast<const char*>(payload->Data),
                                  static_cast<std::size_t>(payload->DataSize));
            EditorMessage("Texture dropped.");
        }
        ImGui::EndDragDropTarget();
    }
    if (ImGui::Button("Load Animation")) {
        if (animationPath_.empty()) {
            EditorMessage("Invalid path/Empty Input. Try again.");
        } else {
            // Dropping a file only fills the box; the record changes here, when the button is
            // pressed.
            record.AnimationState = animationPath_;
            // The library knows a file's animation by its key too, saved
            // files from the Animator included.
            World& world = engine_.world;
            // An entity with no recorded type is looked up under type 0. If the library finds no
            // clip, Timer keeps the value it had.
            const auto type = world.entityTypes.find(entity);
            if (const auto* clip = world.ecs.GetSystem<AnimationSystem>()->Library().Find(
                    type != world.entityTypes.end() ? type->second : 0, animationPath_)) {
                // Timer starts at the length of the clip's first frame. Calling front() needs a
                // clip with at least one frame, which is a rule the library has to keep.
                record.Timer = clip->frames.front().Duration;
            }
            EditorMessage("Animation Loaded.");
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("New Animation")) {
        state_.animator.open = true;
    }
    ImGui::Checkbox("PlayOnce", &record.PlayOnce);
    ImGui::Checkbox("Ignore Boolean", &record.Halt);
    // The state is plain text until Edit State is pressed, then an input box whose content reaches
    // the record only through Set State. Disable leaves the box without touching the record, and
    // the text typed so far is still there when editing starts again.
    if (!editingState_) {
        ImGui::Text("Current Animation State: %s", record.AnimationState.c_str());
        if (ImGui::Button("Edit State")) {
            editingState_ = true;
        }
    } else {
        ImGui::InputTextWithHint("##AnimationStateName", "Enter Animation State here",
                                 &animationStateBuffer_);
        if (ImGui::Button("Set State")) {
            record.AnimationState = animationStateBuffer_;
            animationStateBuffer_.clear();
            editingState_ = false;
        }
        ImGui::SameLine();
        if (ImGui::Button("Disable")) {
            editingState_ = false;
        }
    }
    ImGui::Text("Timer: %.2f", record.Timer);
}

void InspectorWindow::DrawMovement(Entity entity) {
    const auto& record = engine_.world.ecs.GetComponent<MovementComponent>(entity);
    ImGui::TextUnformatted("Movement Bits:");
    // The highest of the eight bits is printed first, so the row reads as a binary number: a
    // MoveBit of 5 appears as 0 0 0 0 0 1 0 1.
    for (int bit = 7; bit >= 0; --bit) {
        ImGui::SameLine();
        ImGui::Text("%d", (record.MoveBit >> bit) & 1);
    }
}

void InspectorWindow::DrawPlayerCombat(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<PlayerCombatComponent>(entity);
    ImGui::Text("PlayerHealth %d", record.Health);
    ImGui::Text("Casting: %s", YesNo(record.Casting));
    ImGui::Text("BoundingBoxType: %s",
                std::string(BoundingBoxKindName(record.AttackBox.BBType)).c_str());
    ImGui::Checkbox("BoundingBoxSetup", &record.AttackBox.BoundingBoxSetup);
    // Text takes its values as C varargs, where nothing is converted to match the format. The cast
    // makes sure that %d really gets an int.
    ImGui::Text("E_Arrow ID %d", static_cast<int>(record.ExplosiveArrow));
    ImGui::Text("E_Arrow age %f", record.ExplosiveArrowAge);
    ImGui::Text("E_Arrow lifetime %f", kExplosiveArrowLifetime);
    ImGui::Text("E_Arrow active: %s", YesNo(record.ExplosiveArrowActive));
    ImGui::Text("godmode: %s", YesNo(record.Invulnerable));
    if (ImGui::CollapsingHeader("Attack Sequence")) {
        for (std::size_t k = 0; k < record.Sequences.size(); ++k) {
            AttackSequence& step = record.Sequences[k];
            // The steps draw the same labels and IDs. With the index on the ID stack, opening
            // SwordPhase in step 0 leaves the one in step 1 alone.
            ImGui::PushID(static_cast<int>(k));
            FloatField("TransitionLifetime", "Transition", step.TransitionLifetime, 0.0f, 500.0f);
            if (ImGui::CollapsingHeader("SwordPhase")) {
                Vec2Field("KnockbackForce", "SwordKnock", step.SwordKnockbackForce, 0.0f, 200.0f);
                Vec2Field("ColliderScale", "SwordScale", step.SwordColliderScale, 0.0f, 500.0f);
                FloatField("PhaseLifetime", "SwordLife", step.SwordPhaseLifetime, 0.0f, 200.0f);
                FloatField("SwordRotation", "SwordRot", step.SwordRotation, -360.0f, 360.0f);
                // The whole-number fields of a step are stored as typed, while the decimal ones
                // around them are held to a range.
                ImGui::InputInt("SwordDamage", &step.SwordDamage);
                Vec2Field("TransformOffset", "SwordOffset", step.SwordTransformOffset, -200.0f,
                          200.0f);
            }
            if (ImGui::CollapsingHeader("BowPhase")) {
                Vec2Field("KnockbackForce", "BowKnock", step.BowKnockbackForce, 0.0f, 200.0f);
                Vec2Field("KnockbackOnPlayer", "BowPush", step.BowKnockbackOnPlayer, 0.0f, 200.0f);
                ImGui::InputInt("BowDamage", &step.BowDamage);
                ImGui::InputInt("Bowshots", &step.BowShotCount);
                FloatField("ArrowSpacing", "ArrowSpacing", step.ArrowSpacing, 0.0f, 50.0f);
                FloatField("ArrowLifetime", "ArrowLife", step.ArrowLifetime, 0.0f, 500.0f);
                FloatField("PhaseLifetime", "BowLife", step.BowPhaseLifetime, 0.0f, 200.0f);
                Vec2Field("shotpointOffset", "BowShot", step.BowShotpointOffset, -100.0f, 100.0f);
            }
            ImGui::Text("isActive: %s", YesNo(step.PhaseActive));
            ImGui::PopID();
        }
    }
    ImGui::Text("Weapon Type: %s", std::string(WeaponName(record.Weapon)).c_str());
    ImGui::Text("CurrPhase: %s", PhaseShown(record.CurrentPhase));
    ImGui::Text("AdrenalineMeter: %d", static_cast<int>(record.Adrenaline));
}

void InspectorWindow::DrawAI(Entity entity) {
    const auto& record = engine_.world.ecs.GetComponent<AIComponent>(entity);
    ImGui::Text("chase: %s", YesNo(record.CanMove));
    ImGui::Text("No of Paths: %zu", record.Path.size());
    // The chase waits while the enemy recovers from its attack.
    const auto* combat = FindComponent<EnemyCombatComponent>(engine_.world.ecs, entity);
    ImGui::Text("Timer: %.2f", combat != nullptr ? combat->RecoverTimer : 0.0f);
    ImGui::Text("Tree Index: %d", static_cast<int>(record.PathStep));
}

void InspectorWindow::DrawTexture(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<TextureComponent>(entity);
    ImGui::TextUnformatted("Texture:");
    // The box edits a copy that is dropped after the frame, so typing has no effect; the path
    // changes by dropping a file or pressing Clear.
    std::string shown = record.TexturePath;
    ImGui::InputTextWithHint("##TextureName", "Drag Texture Files here", &shown);
    if (ImGui::BeginDragDropTarget()) {
        if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("Texture")) {
            // A dropped texture goes into the record at once, unlike a dropped animation, which
            // waits for its Load button.
            record.TexturePath.assign(static_cast<const char*>(payload->Data),
                                      static_cast<std::size_t>(payload->DataSize));
            EditorMessage("Texture dropped.");
        }
        ImGui::EndDragDropTarget();
    }
    if (ImGui::Button("Clear")) {
        // Clear stores the name WHITE and not an empty path.
        record.TexturePath = "WHITE";
    }
    MultiSet<TextureComponent>("MultiSet Texture", entity, [](const auto& from, auto& to) {
        to.TexturePath = from.TexturePath;
    });
}

void InspectorWindow::DrawAudio(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<AudioComponent>(entity);
    // The pointer is dereferenced right away, so an AudioSystem has to be registered before an
    // entity with audio is shown.
    AudioSystem& audio = *engine_.world.ecs.GetSystem<AudioSystem>();
    ImGui::TextUnformatted("Audio:");
    std::string shown = record.AudioPath;
    ImGui::InputTextWithHint("##AudioName", "Drag Audio Files here", &shown);
    if (ImGui::BeginDragDropTarget()) {
        if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("Audio")) {
            record.AudioPath.assign(static_cast<const char*>(payload->Data),
                                    static_cast<std::size_t>(payload->DataSize));
            EditorMessage("Audio dropped.");
        }
        ImGui::EndDragDropTarget();
    }
    // Loop belongs to the window and only applies to the preview started below; it is not stored
    // with the entity.
    ImGui::Checkbox("Loop", &loopSound_);
    if (ImGui::Button("Play Sound")) {
        if (record.AudioPath.empty()) {
            EditorMessage("Audio path is empty. Try again.");
        } else {
            audio.PlaySound(record.AudioPath, 0.0f, loopSound_);
            EditorMessage("Playing sound...");
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Stop")) {
        if (record.AudioPath.empty()) {
            EditorMessage("Audio path is empty. Try again.");
        } else {
            // The sound is looked up by the path now in the record, so a preview has to be stopped
            // before that path is replaced or cleared.
            audio.UnloadSound(record.AudioPath);
            EditorMessage("Stopping sound...");
        }
    }
    if (ImGui::Button("Clear Audio")) {
        record.AudioPath.clear();
    }
}

void InspectorWindow::DrawEnemyCombat(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<EnemyCombatComponent>(entity);
    ImGui::InputInt("EnemyHealth##EHealth", &record.Health);
    FloatField("VFXTimer", "VFXTimer", record.VfxTimer, 0.0f, 60.0f);
    ImGui::Text("Hit: %s", YesNo(record.Hurt));
    ImGui::Text("Attacking: %s", YesNo(record.Attacking));
    ImGui::Text("VFXplay: %s", YesNo(record.VfxPlaying));
    ImGui::Text("BoundingBoxType: %s",
                std::string(BoundingBoxKindName(record.AttackBox.BBType)).c_str());
    ImGui::Checkbox("BoundingBoxSetup", &record.AttackBox.BoundingBoxSetup);
    Vec2Field("ColliderScale", "EScale", record.ColliderScale, 0.0f, 500.0f);
    FloatField("ColliderRotation", "ERot", record.CollideRotation, -360.0f, 360.0f);
    Vec2Field("TransformOffset", "EOffset", record.TransformOffset, -500.0f, 500.0f);
    Vec2Field("Shotpoint", "EShot", record.Shotpoint, -500.0f, 500.0f);
    Vec2Field("ShotpointOffset", "EShotOffset", record.ShotpointOffset, -500.0f, 500.0f);
    Vec2Field("MeleeKnockbackForce", "EMelee", record.MeleeKnockbackForce, 0.0f, 10000.0f);
    Vec2Field("RangedKnockbackForce", "ERanged", record.RangedKnockbackForce, 0.0f, 10000.0f);
    FloatField("ProjectileLifetime", "EProjLife", record.ProjectileLifetime, 0.0f, 60.0f);
    FloatField("DelayTimer", "EDelay", record.DelayTimer, 0.0f, 60.0f);
    FloatField("DelayLifetime", "EDelayLife", record.DelayLifetime, 0.0f, 60.0f);
    FloatField("SpawnTimer", "ESpawn", record.SpawnTimer, 0.0f, 60.0f);
    FloatField("deathtimer", "EDeath", record.DeathTimer, 0.0f, 60.0f);
    FloatField("deathLifetime", "EDeathLife", record.DeathLifetime, 0.0f, 60.0f);
    // The two Interval labels stand for the recovery time. RecoverTimer is also what the AI
    // section prints as its Timer, so an edit here shows up there.
    FloatField("IntervalAge", "EIntervalAge", record.RecoverTimer, 0.0f, 60.0f);
    FloatField("IntervalLifetime", "EIntervalLife", record.RecoverLifetime, 0.0f, 60.0f);
    ImGui::Text("EnemyType: %s", EnemyKindShown(record.EnemyType));
}

void InspectorWindow::DrawInteractable(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<InteractableComponent>(entity);
    ImGui::InputInt("InteractableHealth", &record.Health, 1, 100);
    // Both types are shown as text only; Health is the one value of this record that can be edited
    // here.
    ImGui::Text("InteractableType: %s", InteractableKindShown(record.InteractableType));
    ImGui::Text("WeaponType: %s", std::string(WeaponName(record.WeaponType)).c_str());
}

void InspectorWindow::DrawParentChild(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<ParentChildComponent>(entity);
    ImGui::InputInt("ParentIndex##ParentIndex", &parentIndex_, 1, 100);
    if (ImGui::Button("Set Parent")) {
        // A negative number means no parent: -1 stores kNoEntity and is not cast to an entity id.
        // The box keeps its own number and does not follow the record's current parent.
        record.Parent = parentIndex_ < 0 ? kNoEntity : static_cast<Entity>(parentIndex_);
    }
    // The group gets the parent stored in the lead, not the number in the box, so Set Parent comes
    // first.
    MultiSet<ParentChildComponent>("MultiSet Index", entity,
                                   [](const auto& from, auto& to) { to.Parent = from.Parent; });
    ImGui::TextUnformatted("Offset");
    ImGui::Text("Current offset X: %f", record.Offset.x);
    ImGui::Text("Current offset Y: %f", record.Offset.y);
    Vec2Field("Offset", "Offset", record.Offset, -500.0f, 500.0f);
}

void InspectorWindow::DrawScript(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<ScriptComponent>(entity);
    const auto& names = engine_.world.ecs.GetSystem<ScriptSystem>()->Names();
    // Gives the combo a first entry to show. This changes only the window's choice; the entity
    // keeps its script until Set Script is pressed. Without known scripts the choice stays empty.
    if (chosenScript_.empty() && !names.empty()) {
        chosenScript_ = names.front();
    }
    ImGui::Text("Current Script: %s", record.ScriptName.c_str());
    ImGui::TextUnformatted("ScriptName");
    // EndCombo may be called only when BeginCombo returned true, so it belongs inside this block.
    if (ImGui::BeginCombo("##ScriptNames", chosenScript_.c_str())) {
        for (const std::string& name : names) {
            if (ImGui::Selectable(name.c_str(), name == chosenScript_)) {
                chosenScript_ = name;
            }
        }
        ImGui::EndCombo();
    }
    if (ImGui::Button("Set Script")) {
        record.ScriptName = chosenScript_;
    }
    ImGui::Checkbox("Active##isActive", &record.State);
}

void InspectorWindow::DrawParticleEmitter(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<ParticleEmitterComponent>(entity);
    // The checkbox overwrites Active, so the old value must be read first to notice the moment it
    // is switched off.
    const bool wasActive = record.Active;
    ImGui::Checkbox("Active", &record.Active);
    if (wasActive && !record.Active) {
        // Switching off resets the particles in place, without changing how many slots there are.
        // The count of active ones is cleared with them, as the two have to agree. Switching on
        // leaves both as they are.
        std::fill(record.Particles.begin(), record.Particles.end(), Particle{});
        record.NumberOfActive = 0;
    }
    ImGui::Checkbox("Enable Box Random Spawn", &record.BoxSpawn);
    // The box's size is offered only while box spawning is on; the stored width and height survive
    // switching it off.
    if (record.BoxSpawn) {
        ImGui::InputFloat("Box Width", &record.BoxWidth, 0.0f, 0.0f, kFloat);
        ImGui::InputFloat("Box Height", &record.BoxHeight, 0.0f, 0.0f, kFloat);
    }
    ImGui::Text("Current Colour: %s", record.Colour.c_str());
    ColourCombo("##ParticleColours", particleColour_);
    if (ImGui::Button("Set Colour")) {
        record.Colour = kColourNames[static_cast<std::size_t>(particleColour_)];
    }
    FloatField("Emitter Rate", "Rate", record.EmitterRate, 0.0f, 100.0f);
    ImGui::SliderFloat("Force Factor", &record.ForceFactor, 0.0f, 10.0f, kFloat, kClamp);
    ImGui::SliderFloat("Lifetime", &record.Lifetime, 0.0f, 20.0f, kFloat, kClamp);
    ImGui::SliderFloat("Angle 1", &record.Angle1, 0.0f, 360.0f, kFloat, kClamp);
    ImGui::SliderFloat("Offset from Angle 1", &record.Angle2, 0.0f, 360.0f, kFloat, kClamp);
    ImGui::Checkbox("Deceleration", &record.Decelerate);
    ImGui::Checkbox("Gravity", &record.Gravity);
}

void InspectorWindow::DrawSlider(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<SliderComponent>(entity);
    FloatField("Min Range", "MinRange", record.MinRange, -1000.0f, 1000.0f);
    FloatField("Max Range", "MaxRange", record.MaxRange, -1000.0f, 1000.0f);
    // Unlike the two ends of the range, this value is stored as typed, without a clamp.
    ImGui::InputFloat("Divident", &record.Divident, 0.0f, 0.0f, kFloat);
}

void InspectorWindow::DrawFont(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<FontComponent>(entity);
    const char* type = record.FontType == 0   ? "FontSmall"
                       : record.FontType == 1 ? "FontLarge"
                                              : "NULL";
    ImGui::Text("Font Type: %s", type);
    if (ImGui::Button("Toggle Type")) {
        // Type 1 becomes 0 and everything else becomes 1, so a record shown as NULL turns into
        // FontLarge at the first press.
        record.FontType = record.FontType == 1 ? 0 : 1;
    }
    FloatField("Font Offset", "FontOffset", record.Offset, 0.0f, 200.0f);
    ImGui::InputTextWithHint("##InputFontText", "Input Font Text", &fontText_);
    ImGui::Text("For Debug, Current Font Text: %s", record.Content.c_str());
    if (ImGui::Button("Set Font")) {
        // The text waits in the window's box until this button is pressed; an empty box clears the
        // content.
        record.Content = fontText_;
    }
}

void InspectorWindow::DrawPointLight(Entity entity) {
    auto& record = engine_.world.ecs.GetComponent<PointLightComponent>(entity);
    FloatField("Ambient", "Ambient", record.Ambient, 0.0f, 1.0f);
    // The range starts at 1, so typing 0 stores 1.
    FloatField("Specular", "Specular", record.Specular, 1.0f, 500.0f);
}

void InspectorWindow::DrawComponentMenus(Entity entity) {
    World& world = engine_.world;
    if (ImGui::Button("Add Component")) {
        // OpenPopup only marks the popup as open. BeginPopup below draws it and must use the same
        // name at the same level of the ID stack, or the list does not appear.
        ImGui::OpenPopup("Component_List");
    }
    ImGui::SameLine();
    if (ImGui::Button("Erase Component")) {
        ImGui::OpenPopup("Component_List2");
    }
    if (ImGui::BeginPopup("Component_List")) {
        for (const std::string_view name : OfferedComponentNames()) {
            if (!ImGui::Selectable(std::string(name).c_str())) {
                continue;
            }
            // Animation is the one component that the menu gives to a whole group at once. The
            // other names go to the shown entity alone, even in multi-selection.
            if (name == AnimationComponent::kName && state_.multiSelecting) {
                std::vector<Entity> group;
                for (const MultiSelectMember& member : state_.multiSelection) {
                    group.push_back(member.entity);
                }
                AddAnimationToEach(world, group);
            } else {
                EditorMessage(AddComponentByName(world, entity, name));
            }
        }
        ImGui::EndPopup();
    }
    if (ImGui::BeginPopup("Component_List2")) {
        // The same names are offered as for adding, whether or not the entity has the component;
        // the text returned by EraseComponentByName is passed on as the editor's message.
        for (const std::string_view name : OfferedComponentNames()) {
            if (ImGui::Selectable(std::string(name).c_str())) {
                EditorMessage(EraseComponentByName(world, entity, name));
            }
        }
        ImGui::EndPopup();
    }
}

}  // namespace kelvane
