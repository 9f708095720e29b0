#pragma once

#include "editor/EditorWindow.h"

namespace kelvane {

struct FrameClock;

// The "Profiler" window: the frame rate, and the section timings recorded
// since it last drew them, which it then empties.
class ProfilerWindow : public EditorWindow {
public:
    explicit ProfilerWindow(const FrameClock& clock) : EditorWindow("Profiler"), clock_(clock) {}
    void Update() override;

private:
    void DrawSections(float width);

    const FrameClock& clock_;
};

}  // namespace kelvane
