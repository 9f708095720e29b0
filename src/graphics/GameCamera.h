#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kelvane {

// What the game camera reads of the engine each frame.
struct GameCameraScene {
    // The window in pixels.
    int width = 0;
    int height = 0;
    bool editorEnabled = false;
    // The current scene's game-script index.
    std::uint64_t scriptIndex = 0;
    // The Camera entity's position, moved by the update; null when the scene
    // has no usable Camera entity.
    glm::vec2* cameraPosition = nullptr;
    // Whether the scene's entity list holds a Player, and that player's
    // position (null when it has no transform).
    bool hasPlayer = false;
    const glm::vec2* playerPosition = nullptr;
    // Whether the game runs. A stopped editor shows the player but leaves the
    // Camera entity where the scene put it: what is saved is what was loaded.
    bool simulating = true;
};

// A view's two matrices.
struct DesignView {
    glm::mat4 projection{1.0f};
    glm::mat4 view{1.0f};
};

// The view of the game: orthographic, world units are pixels at zoom 1, and
// the scene's Camera entity marks the centre (in the levels, the player).
class GameCamera {
public:
    float followFactor = 0.1f;
    glm::vec3 lookOffset{0.0f, 0.0f, -1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    bool locked = true;
    float zoom = 1.0f;

    // Recomputes the matrices. Without a Camera entity, or a window of no
    // size, the previous frame's matrices stay.
    void Update(const GameCameraScene& scene);
    // The steady view moved by (r1 x ax, r2 x ay), r1 and r2 in [0, 1].
    void Shake(float amplitudeX, float amplitudeY, float r1, float r2,
               const GameCameraScene& scene);

    // The steady view's matrices scaled so that a design of `design` world
    // units fits the window whole, centred where the steady view is: what
    // rides on the camera is drawn with these, so it neither shakes nor
    // spills out of a small window.
    DesignView FitDesign(glm::vec2 design, int width, int height) const;
    // Where the last update centred the view, before any shake.
    glm::vec2 SteadyCentre() const { return centre_; }

    const glm::mat4& GetProjection() const { return projection_; }
    const glm::mat4& GetView() const { return view_; }
    float GetZoom() const { return zoom; }
    void SetLockFlag(bool lock) { locked = lock; }

private:
    void UpdateInGame(const GameCameraScene& scene);
    void UpdateInEditor(const GameCameraScene& scene);
    void LookFromEye(glm::vec2 eye);
    glm::mat4 LookMatrix(glm::vec2 eye) const;

    glm::vec2 centre_{0.0f, 0.0f};
    glm::mat4 projection_{1.0f};
    glm::mat4 view_{1.0f};
};

}  // namespace kelvane
