#pragma once

namespace kelvane {

// What a scene change asks of whatever shows the world (the renderer, the
// window and the cameras), called by the scene manager at its steps.
class SceneView {
public:
    // The old scene is gone: the shared frame buffer is made again at the
    // window's rule, the editor camera goes back to a fresh scene's, and the
    // lighting is reset unless the next scene keeps it.
    virtual void LeaveScene(bool keepLighting) = 0;
    // An empty scene is made instead of a loaded one: the renderer forgets
    // the scene's state, the viewport fills the window, the frame buffer is
    // made again and the editor camera reset.
    virtual void EnterEmptyScene() = 0;
    // A Camera entity was made because the scene had none; the editor lets
    // the game camera go free.
    virtual void CameraEntityMade() = 0;

protected:
    ~SceneView() = default;
};

}  // namespace kelvane
