/*
 * Cuts a sprite sheet into cells, gathers chosen cells into a timeline, previews it and writes it
 * out as an animation file. Set has to build the grid before Pick and PushAll can append frames.
 * Every change to the frames is made to timeline and saved alike, so one index serves both lists.
 * FitIndices repairs the edit and preview indices after the lists shrink, and SaveAnimation takes
 * its frames from saved alone.
 */
#include "editor/Animator.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ecs/components/Enums.h"
#include "editor/AnimatorNames.h"
#include "editor/EditorMessage.h"
#include "format/PlainName.h"
#include "platform/FileSystem.h"
#include "world/AnimationLibrary.h"

namespace kelvane {
namespace {

constexpr const char* kAnimationFolder = "Assets/Animation";

float ClampDuration(float seconds) {
    return std::clamp(seconds, 0.0f, Animator::kMaxDuration);
}

}  // namespace

void Animator::KeepCountsNonNegative() {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
}

bool Animator::Set() {
    KeepCountsNonNegative();
    if (rows == 0 || columns == 0) {
        EditorMessage("Invalid rows or columns input! At least 1 row and 1 column advised.");
        return false;
    }
    if (rows > kMaxUVGridSide || columns > kMaxUVGridSide) {
        EditorMessage("Rows and columns not set: \"Row\" and \"Column\" are at most " +
                      std::to_string(kMaxUVGridSide) + " each.");
        return false;
    }
    sheetGrid = BuildUVGrid(rows, columns);
    // The frames picked so far hold cells of the old grid, so they go with it. FitIndices then
    // closes an open frame edit and rewinds the preview.
    timeline.clear();
    saved.clear();
    FitIndices();
    EditorMessage("Rows and Column set!");
    gridSet = true;
    return true;
}

void Animator::Pick(std::size_t row, std::size_t column) {
    // Also covers the empty grid before Set: the size() - 1 below needs at least one row.
    if (row >= sheetGrid.size() || column >= sheetGrid[row].size()) {
        return;
    }
    UVFrame shown = sheetGrid[row][column];
    // Takes the same column of the opposite row: with 4 rows, row 0 pairs with row 3 and row 1
    // with row 2.
    UVFrame mirrored = sheetGrid[sheetGrid.size() - 1 - row][column];
    shown.duration = timerForAll;
    mirrored.duration = timerForAll;
    timeline.push_back(shown);
    saved.push_back(mirrored);
}

void Animator::PushAll() {
    // The decrement sits in the test because an unsigned row cannot go below 0: 3 rows give 2, 1,
    // 0. Pick mirrors them, so saved receives rows 0, 1, 2.
    for (std::size_t row = sheetGrid.size(); row-- > 0;) {
        for (std::size_t column = 0; column < sheetGrid[row].size(); ++column) {
            Pick(row, column);
        }
    }
}

void Animator::ApplyTimerForAll() {
    timerForAll = ClampDuration(timerForAll);
    // Comparing with the last applied value lets durations edited one by one survive until the
    // shared timer changes. With no frames appliedTimer is left alone, so a change made then can
    // still be applied later.
    if (timerForAll == appliedTimer || timeline.empty()) {
        return;
    }
    for (auto* frames : {&timeline, &saved}) {
        for (UVFrame& frame : *frames) {
            frame.duration = timerForAll;
        }
    }
    appliedTimer = timerForAll;
}

void Animator::ClearFrames() {
    timeline.clear();
    saved.clear();
    FitIndices();
    EditorMessage("Cleared all selected animated sprites for the current entity.");
}

void Animator::EditFrame(std::size_t frame) {
    if (frame < timeline.size()) {
        editedFrame = frame;
        frameEditOpen = true;
    }
}

void Animator::SetEditedDuration(float seconds) {
    FitIndices();
    if (!frameEditOpen) {
        return;
    }
    timeline[editedFrame].duration = ClampDuration(seconds);
    saved[editedFrame].duration = timeline[editedFrame].duration;
}

void Animator::DeleteEditedFrame() {
    FitIndices();
    if (!frameEditOpen) {
        return;
    }
    const auto at = static_cast<std::ptrdiff_t>(editedFrame);
    timeline.erase(timeline.begin() + at);
    saved.erase(saved.begin() + at);
    frameEditOpen = false;
    FitIndices();
}

void Animator::SetPlaying(bool on) {
    // The timer is loaded only on the change from stopped to playing, so repeated calls with true
    // do not hold the preview on one frame.
    if (on && !playing && !timeline.empty()) {
        previewTimer = timeline.front().duration;
    }
    playing = on;
}

void Animator::AdvancePreview(float dt) {
    FitIndices();
    if (!playing || timeline.empty()) {
        return;
    }
    previewTimer -= dt;
    if (previewTimer > 0.0f) {
        return;
    }
    // Wraps after the last frame: with 3 frames, 2 is followed by 0. A call advances one frame at
    // most, however long dt is.
    previewIndex = previewIndex + 1 < timeline.size() ? previewIndex + 1 : 0;
    const UVFrame& frame = timeline[previewIndex];
    previewUvMin = frame.uvMin;
    previewUvMax = frame.uvMax;
    // Time left over below 0 is dropped, as the game's animations do.
    previewTimer = frame.duration;
}

void Animator::Close() {
    sheetPath = kWhiteSheet;
    open = false;
    playing = false;
    customState = false;
    rows = 0;
    columns = 0;
    previewIndex = 0;
    stateIndex = 0;
    appliedTimer = kDefaultDuration;
    timerForAll = kDefaultDuration;
    sheetGrid.clear();
    timeline.clear();
    saved.clear();
    customStateName.clear();
    FitIndices();
}

std::string Animator::StateName() const {
    if (customState) {
        return customStateName;
    }
    const auto& names = AnimatorStateNames();
    return names[std::min(stateIndex, names.size() - 1)];
}

const std::string& Animator::TagName() const {
    const auto& names = AnimatorTagNames();
    return names[std::min(tagIndex, names.size() - 1)];
}

void Animator::FitIndices() {
    if (editedFrame >= timeline.size()) {
        frameEditOpen = false;
    }
    if (previewIndex >= timeline.size()) {
        previewIndex = 0;
    }
}

bool SaveAnimation(const Animator& animator, AnimationLibrary& library) {
    if (animator.saved.empty()) {
        EditorMessage("Nothing loaded into Animation Timeline to save! Try again.");
        return false;
    }
    if (animator.TagName() == "None") {
        EditorMessage("Please choose an entity tag for this animation data.");
        return false;
    }
    const std::string state = animator.StateName();
    const auto path = DataFilePath(kAnimationFolder, animator.TagName() + "_" + state);
    // The state name may be typed by hand and becomes part of the file name. A missing path must
    // be refused here, since it is dereferenced below.
    if (!IsPlainName(state) || !path) {
        EditorError("Animation not saved: the state name '" + state +
                    "' is not a plain name (letters, digits, '_' and '-').");
        return false;
    }
    AnimationClip clip{EntityTypeFromName(animator.TagName()), state, animator.sheetPath, {}};
    for (const UVFrame& frame : animator.saved) {
        clip.frames.push_back({frame.uvMin, frame.uvMax, frame.duration});
    }
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    // Asked before writing, because afterwards the file would exist either way.
    const bool replacing = std::filesystem::exists(*path, ignored);
    if (!SaveAnimationFile(path->string(), clip)) {
        EditorError("Animation not saved: " + path->string() + " could not be written.");
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the library as it was.
    library.Register(platform::PathToKey(*path), clip);
    if (replacing) {
        EditorMessage(path->string() + " was overwritten.");
    }
    EditorMessage("Sprite Animation saved!");
    return true;
}

}  // namespace kelvane
