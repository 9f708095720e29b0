#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "graphics/UVGrid.h"

namespace kelvane {

class AnimationLibrary;

// The Animator's work: a sprite sheet cut into a grid of cells, the cells
// picked into a timeline of frames with their durations, the preview playing
// them, and the names (state and entity tag) the animation is saved under.
// The Animator window draws it; everything it does to the frames is here.
struct Animator {
    static constexpr float kDefaultDuration = 0.5f;
    static constexpr float kMaxDuration = 4.0f;
    static constexpr const char* kWhiteSheet = "WHITE";

    bool open = false;
    std::string sheetPath = kWhiteSheet;
    bool playing = false;
    // The state name is typed instead of chosen from the list.
    bool customState = false;
    std::string customStateName;
    std::size_t stateIndex = 0;
    std::size_t tagIndex = 0;
    // The "Row" and "Column" fields; "Set" cuts the sheet by them.
    int rows = 0;
    int columns = 0;
    UVGrid sheetGrid;
    // Set by the first successful "Set" and kept for the run.
    bool gridSet = false;
    // The frames as the editor's image widgets show them, and the same cells
    // with the row mirrored into the game's texture orientation: the list
    // that is saved. The two always have the same length.
    std::vector<UVFrame> timeline;
    std::vector<UVFrame> saved;
    // "Timer (All)": the duration of every new frame, applied to all frames
    // when it changes.
    float timerForAll = kDefaultDuration;
    float appliedTimer = kDefaultDuration;
    bool frameEditOpen = false;
    std::size_t editedFrame = 0;
    // The preview: the frame shown, the time left on it and its cell.
    std::size_t previewIndex = 0;
    float previewTimer = kDefaultDuration;
    glm::vec2 previewUvMin{0.0f};
    glm::vec2 previewUvMax{0.0f};
    // "Preview Size", kept across Close.
    glm::vec2 previewSize{1.0f, 1.0f};

    // A negative count typed in "Row" or "Column" becomes 0.
    void KeepCountsNonNegative();
    // Cuts the sheet into rows by columns cells (each 1 to 64) and empties
    // the timeline; logs the outcome. False when the counts are refused.
    bool Set();
    // The cell of grid row `row` (as drawn) becomes the next frame.
    void Pick(std::size_t row, std::size_t column);
    // Every cell, last grid row first, each row left to right.
    void PushAll();
    // Gives every frame the "Timer (All)" value when it changed and there are
    // frames (kept within 0 to 4 s).
    void ApplyTimerForAll();
    void ClearFrames();

    // "Frame Edit" on frame i; closed by itself when the lists shrink below it.
    void EditFrame(std::size_t frame);
    void SetEditedDuration(float seconds);
    void DeleteEditedFrame();

    // Ticking "Play Animation" starts the preview on the first frame's time.
    void SetPlaying(bool on);
    // One drawn frame of the preview, dt seconds long.
    void AdvancePreview(float dt);

    // Empties the work and hides the window; the tag, the preview size and
    // the grid-set flag stay.
    void Close();

    // The state name chosen or typed, and the tag chosen.
    std::string StateName() const;
    const std::string& TagName() const;

private:
    // Indices into the frame lists stay inside them as the lists shrink.
    void FitIndices();
};

// "Save Animation": writes the saved frames as
// "Assets/Animation/<Tag>_<State>.xml", in one step, and registers the
// animation at once so that entities can play it without a restart. Reports
// what it did, or why nothing was saved. True when the file was written.
bool SaveAnimation(const Animator& animator, AnimationLibrary& library);

}  // namespace kelvane
