#pragma once

namespace kelvane {

// What the engine asks of the editor in its frame. The editor stands above
// the engine and is handed in by the program in editor mode; headless runs
// and the game run without one.
class EditorFrontEnd {
public:
    virtual ~EditorFrontEnd() = default;

    // First thing of a frame that is drawn: the interface's new frame.
    virtual void BeginFrame() = 0;
    // The "EditorSystem" section: menus, shortcuts and windows, which see the
    // previous frame's scene and change what this frame's systems run on.
    virtual void Update() = 0;
    // After the scene is drawn: the interface over the whole window.
    virtual void Render() = 0;
    // While the graphics context still lives; called once.
    virtual void Shutdown() = 0;
};

}  // namespace kelvane
