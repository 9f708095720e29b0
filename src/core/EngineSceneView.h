#pragma once

#include "scene/SceneView.h"

namespace kelvane {

class Engine;

// The engine's renderer, window and cameras as the scene manager sees them.
class EngineSceneView final : public SceneView {
public:
    explicit EngineSceneView(Engine& engine) : engine_(engine) {}

    void LeaveScene(bool keepLighting) override;
    void EnterEmptyScene() override;
    void CameraEntityMade() override;

private:
    void RecreateFrameBuffer();

    Engine& engine_;
};

}  // namespace kelvane
