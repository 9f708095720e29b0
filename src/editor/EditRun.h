#pragma once

#include <vector>

#include "editor/EntityCopy.h"

namespace kelvane {

class UndoHistory;
struct World;

// Turns frame-by-frame changes of a window's fields into undo steps: a drag
// or a run of typing on one field is one step, a click is one step. The
// window copies the states it may change at the start of its frame and hands
// them in at the end, with whether a field is still held.
class EditRun {
public:
    // Opens a step in the first frame that changed the entities, with their
    // states from the start of that frame (a slider has already changed its
    // value in the frame it becomes active), and closes it in the first frame
    // no field is active.
    void Track(UndoHistory& history, World& world, std::vector<EntityCopy> frameStart,
               bool fieldActive);

private:
    bool editing_ = false;
};

}  // namespace kelvane
