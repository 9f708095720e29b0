/*
 * Checks which lights reach the shaders and how the scene light and the editor's frame buffer
 * behave. Most cases fill a test scene, render one frame into a recording device and read back the
 * uniforms by program and name. With lighting off the world goes through the Texture program
 * together with the point lights; with lighting on the Light program gets the scene light instead.
 * The recorded lists hold every value sent, so comparing a whole list also checks how often it was
 * sent.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "RecordingDevice.h"
#include "TestScene.h"
#include "graphics/RenderFrame.h"

namespace kelvane {
namespace {

class RendererLightsTest : public testing::Test {
protected:
    void RenderOneFrame() {
        RenderFrameSettings settings;
        // The target is away from the origin so that a light moved over it can be told from one
        // left where it was.
        settings.view.lightTarget = {300, 200};
        settings.view.cameraPosition = {300, 200, 1};
        RenderFrame(recorded_.renderer, scene_.ecs, scene_.Drawable(), settings, lists_);
    }

    Entity Light(glm::vec2 position, bool invisible = false, int state = EntityState::Idle) {
        test::SpriteSpec spec;
        spec.position = position;
        spec.invisible = invisible;
        spec.state = state;
        const Entity entity = scene_.Sprite(spec);
        // The two numbers come back as the uniforms ambient (0.25) and specular (40).
        scene_.ecs.AddComponent(entity, PointLightComponent{0.25f, 40.0f});
        return entity;
    }

    std::vector<float> Floats(int program, const std::string& name) const {
        return recorded_.device->Values<float>(test::ProgramName(program), name);
    }
    std::vector<glm::vec3> Vectors(int program, const std::string& name) const {
        return recorded_.device->Values<glm::vec3>(test::ProgramName(program), name);
    }

    test::RecordedRenderer recorded_;
    test::TestScene scene_;
    DrawLists lists_;
};

TEST_F(RendererLightsTest, HiddenLightsShineAndInactiveOnesDoNotAndTheirHeightIsZero) {
    Light({10, 20});
    Light({30, 40}, true);
    Light({50, 60}, false, EntityState::Inactive);
    RenderOneFrame();

    EXPECT_EQ(Floats(ProgramIndex::Texture, "NumberOfLights"), std::vector<float>{2.0f});
    // Only the sprite's x and y are used; the light's z is sent as 0.
    EXPECT_EQ(Vectors(ProgramIndex::Texture, "pointLight[1].position"),
              std::vector<glm::vec3>{glm::vec3(30, 40, 0)});
    EXPECT_EQ(Floats(ProgramIndex::Texture, "pointLight[0].ambient"), std::vector<float>{0.25f});
    EXPECT_EQ(Floats(ProgramIndex::Texture, "pointLight[0].specular"), std::vector<float>{40.0f});
    // The inactive light would have been the third, so nothing may be sent under index 2.
    EXPECT_TRUE(Floats(ProgramIndex::Texture, "pointLight[2].ambient").empty());
    EXPECT_TRUE(recorded_.renderer.FramePointLights().empty()) << "emptied at the frame's end";
}

TEST_F(RendererLightsTest, ASceneWithoutLightsSendsNone) {
    test::SpriteSpec spec;
    scene_.Sprite(spec);
    RenderOneFrame();
    EXPECT_EQ(Floats(ProgramIndex::Texture, "NumberOfLights"), std::vector<float>{0.0f});
    for (const auto& uniform : recorded_.device->uniforms) {
        // rfind with start position 0 matches only at the front of the name, so this is a prefix
        // test.
        EXPECT_EQ(uniform.name.rfind("pointLight", 0), std::string::npos) << uniform.name;
    }
}

TEST_F(RendererLightsTest, NoMoreLightsAreSentThanTheShaderHolds) {
    for (int i = 0; i < kMaxPointLights + 6; ++i) {
        Light({static_cast<float>(i), 0.0f});
    }
    RenderOneFrame();
    EXPECT_EQ(Floats(ProgramIndex::Texture, "NumberOfLights"),
              std::vector<float>{static_cast<float>(kMaxPointLights)});
    // The indices are written out for a limit of 64: 63 is the last slot and 64 the first one past
    // it. They have to change along with kMaxPointLights.
    EXPECT_EQ(Vectors(ProgramIndex::Texture, "pointLight[63].position").size(), 1u);
    EXPECT_TRUE(Vectors(ProgramIndex::Texture, "pointLight[64].position").empty());
}

TEST_F(RendererLightsTest, LightsWhosePoolsEndOffScreenAreLeftOut) {
    // Each pool reaches 160 units; the view spans x from -320 to 320.
    Light({0, 0});
    Light({600, 0});
    Light({450, 0});
    Light({0, -700});
    RenderFrameSettings settings;
    // At x = 600 a pool starts at 440, beyond the right edge at 320, while at 450 it starts at 290
    // and still shows. At y = -700 it ends at -540, below the lower edge at -180. The lights that
    // remain are numbered without gaps, so the one at 450 gets index 1.
    settings.view.projection = glm::ortho(-320.0f, 320.0f, -180.0f, 180.0f);
    RenderFrame(recorded_.renderer, scene_.ecs, scene_.Drawable(), settings, lists_);

    EXPECT_EQ(Floats(ProgramIndex::Texture, "NumberOfLights"), std::vector<float>{2.0f});
    EXPECT_EQ(Vectors(ProgramIndex::Texture, "pointLight[1].position"),
              std::vector<glm::vec3>{glm::vec3(450, 0, 0)})
        << "a pool reaching in over the edge still shines";
}

TEST_F(RendererLightsTest, WhileLitTheSceneLightHangsOverTheCameraTargetAtItsOwnHeight) {
    // ResetLight also turns lighting off, so it has to come before SetLightingOn.
    recorded_.renderer.ResetLight();
    recorded_.renderer.SetLightingOn(true);
    Light({0, 0});
    RenderOneFrame();

    // The position is sent twice in the frame: first where the reset left the light, then over the
    // target. The height stays 16 both times.
    EXPECT_EQ(Vectors(ProgramIndex::Light, "Light_Position"),
              (std::vector<glm::vec3>{{0, 0, 16}, {300, 200, 16}}));
    EXPECT_EQ(Vectors(ProgramIndex::Light, "Cam_Position"),
              std::vector<glm::vec3>{glm::vec3(300, 200, 1)});
    EXPECT_EQ(Floats(ProgramIndex::Light, "Ambient_Coefficient"), std::vector<float>{0.5f});
    EXPECT_EQ(Floats(ProgramIndex::Light, "Specular_Shininess"), std::vector<float>{64.0f});
    // The scene holds a point light, but no count is sent while lighting is on.
    EXPECT_TRUE(Floats(ProgramIndex::Texture, "NumberOfLights").empty());
}

TEST_F(RendererLightsTest, ResettingTheLightTurnsLightingOffAndLowersTheLight) {
    EXPECT_FALSE(recorded_.renderer.IsLightingOn());
    EXPECT_EQ(recorded_.renderer.GetSceneLight().position, glm::vec3(0, 0, 26));
    recorded_.renderer.SetLightingOn(true);
    recorded_.renderer.ResetLight();
    EXPECT_FALSE(recorded_.renderer.IsLightingOn());
    EXPECT_EQ(recorded_.renderer.GetSceneLight().position, glm::vec3(0, 0, 16));
}

TEST_F(RendererLightsTest, ReleasingTheEditorFrameBufferTwiceDeletesItsObjectsOnce) {
    Renderer& renderer = recorded_.renderer;
    // Copied before the release, because the names have to be compared with the destroyed ones
    // afterwards.
    const FrameBufferNames first = renderer.EditorFrameBuffer()->names;
    renderer.ReleaseSharedFrameBuffer();
    renderer.ReleaseSharedFrameBuffer();
    ASSERT_EQ(recorded_.device->destroyedFrameBuffers.size(), 1u);
    EXPECT_EQ(recorded_.device->destroyedFrameBuffers[0], first);
    EXPECT_FALSE(renderer.EditorFrameBuffer()->IsLive());

    renderer.RecreateSharedFrameBuffer({1280, 720});
    EXPECT_TRUE(renderer.EditorFrameBuffer()->IsLive());
    EXPECT_EQ(renderer.EditorFrameBuffer()->width, 1280);
    // Recreating after a release has nothing left to destroy, so the count stays at one.
    EXPECT_EQ(recorded_.device->destroyedFrameBuffers.size(), 1u);
}

}  // namespace
}  // namespace kelvane
