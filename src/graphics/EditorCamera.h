#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kelvane {

// What the editor camera reads of the engine each frame.
struct EditorCameraScene {
    int width = 0;
    int height = 0;
    std::uint64_t scriptIndex = 0;
    float deltaTime = 0.0f;
    // The player's position when the camera should keep it centred, else null.
    const glm::vec2* followedPlayer = nullptr;
};

// The scene viewport's view: panned, zoomed and glided by the editor.
class EditorCamera {
public:
    enum PanDirection : int { Up = 0, Down, Left, Right };
    // Wide enough to see the largest level whole in a small Scene window,
    // close enough to place single pixels.
    static constexpr float kMinZoom = 0.1f;
    static constexpr float kMaxZoom = 8.0f;

    bool gliding = false;
    glm::vec2 glideTarget{0.0f};
    glm::vec3 lookOffset{0.0f, 0.0f, -1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float panSpeed = 0.1f;
    // How far a drag with the right button pans: at the default the world
    // under the cursor stays under it; half pans half as far.
    static constexpr float kDefaultSensitivity = 5000.0f;
    float sensitivity = kDefaultSensitivity;
    float zoom = 1.0f;
    // Set while the user drives the view; the camera then does not follow.
    bool followSuppressed = false;
    // Lower-left corner of the view; z stays 0.
    glm::vec3 position{0.0f};

    // The state of a fresh scene. The editor follows the player unless
    // something suppresses it; the game never uses this camera.
    void Reset(bool editorEnabled);
    // Glide, scene rules, then the matrices. A window of no size keeps the
    // previous matrices.
    void Update(const EditorCameraScene& scene);
    void Pan(int direction, float speed, float deltaTime);
    // Multiplies the zoom, kept within its range, so that the world point
    // stays where it is on screen: the view zooms about the cursor.
    void ZoomAbout(float factor, glm::vec2 worldPoint);
    // Centres the view of that many pixels on the box between the corners
    // and, when it does not fit, zooms out until it does, with a margin.
    // With `fit` the zoom is the one that just fits the box, in or out.
    void Frame(glm::vec2 low, glm::vec2 high, glm::vec2 viewPixels, bool fit);
    void GlideTo(glm::vec2 target);

    const glm::mat4& GetProjection() const { return projection_; }
    const glm::mat4& GetView() const { return view_; }

private:
    void Glide(float deltaTime);

    glm::mat4 projection_{1.0f};
    glm::mat4 view_{1.0f};
};

}  // namespace kelvane
