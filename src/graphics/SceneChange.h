#pragma once

namespace kelvane {

class Engine;

// The renderer's part of a scene change, for the scene manager to call in its
// order of steps:
// - leaving a scene: RecreateSceneFrameBuffer, then (editor) ResetEditorCamera
//   and, unless the scene keeps the lighting, Renderer::ResetLight;
// - a new empty scene: Renderer::ResetSceneState, RecreateSceneFrameBuffer
//   and (editor) ResetEditorCamera.
// ResetEditorCamera is in CameraControl.h.

// Releases the editor's frame buffer and makes it again: at the window's size
// when the window fills the screen, otherwise at 720 by 500.
void RecreateSceneFrameBuffer(Engine& engine);

}  // namespace kelvane
