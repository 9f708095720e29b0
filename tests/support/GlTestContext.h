#pragma once

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TestScene.h"
#include "graphics/CameraMath.h"
#include "graphics/DrawLists.h"
#include "graphics/GlDevice.h"
#include "graphics/RenderFrame.h"
#include "graphics/Renderer.h"
#include "platform/FileSystem.h"

namespace kelvane::test {

using Rgba = std::array<unsigned char, 4>;

// Writes an RGBA image, rows top first, relative to the working directory.
inline void WriteImage(const std::string& path, int width, int height,
                       const std::vector<Rgba>& pixels) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0);
}

// A hidden 4.5 core window for the whole suite, and per test a renderer on
// the GL device drawing into a small off-screen target whose pixels are
// world units (0, 0 at the lower left). Each test runs in a scratch folder
// that sees the repository's shaders, so it can write its own images under
// Assets.
class GlTest : public testing::Test {
protected:
    static constexpr int kSize = 128;

    static void SetUpTestSuite() {
        ASSERT_EQ(glfwInit(), GLFW_TRUE);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 5);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        window_ = glfwCreateWindow(kSize, kSize, "kelvane gl tests", nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        glfwMakeContextCurrent(window_);
        glewExperimental = GL_TRUE;
        ASSERT_EQ(glewInit(), GLEW_OK);
    }

    static void TearDownTestSuite() {
        glfwDestroyWindow(window_);
        glfwTerminate();
    }

    void SetUp() override {
        while (glGetError() != GL_NO_ERROR) {
        }
        folder_ = std::filesystem::path(testing::TempDir()) /
                  ("kelvane-gl-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "src");
        std::filesystem::create_directories(folder_ / "Assets" / "Font");
        std::filesystem::create_directory_symlink(test::SourceFolder() / "src" / "Shaders",
                                                  folder_ / "src/Shaders");
        previous_ = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(folder_);
        target_ = device_.CreateFrameBuffer(kSize, kSize);
    }

    void TearDown() override {
        renderer_.Shutdown();
        device_.DestroyFrameBuffer(target_);
        platform::ChangeWorkingDirectory(previous_);
        std::filesystem::remove_all(folder_);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // Starts the renderer; images written before are preloaded.
    void StartRenderer(bool preload = true) {
        RendererSettings settings;
        settings.preloadTextures = preload;
        renderer_.Init(std::make_unique<GlDevice>(), settings);
    }

    // Draws one frame as the game does, into the off-screen target cleared
    // to the background colour; through the given cameras' matrices, or else
    // a view of the target's square from z = 1.
    void DrawFrame(bool editor = false, const FrameView* view = nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
        glViewport(0, 0, kSize, kSize);
        glClearColor(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f,
                     1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        RenderFrameSettings settings;
        settings.editorEnabled = editor;
        settings.view.projection = Ortho(kSize, kSize);
        settings.view.view = LookFrom({0, 0, 1}, {0, 0, 0}, {0, 1, 0});
        settings.view.lineProjection = settings.view.projection;
        settings.view.lineView = settings.view.view;
        settings.view.cameraPosition = {kSize / 2.0f, kSize / 2.0f, 1.0f};
        settings.view.lightTarget = {kSize / 2.0f, kSize / 2.0f};
        if (view != nullptr) {
            settings.view = *view;
        }
        settings.windowWidth = kSize;
        settings.windowHeight = kSize;
        RenderFrame(renderer_, scene_.ecs, scene_.Drawable(), settings, lists_);
        glFinish();
    }

    // The pixel at (x, y) from the lower left of a frame buffer (default:
    // the test's target).
    Rgba Probe(int x, int y, unsigned framebuffer = 0) const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer ? framebuffer : target_.framebuffer);
        Rgba pixel{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    static constexpr Rgba kBackground{0, 0, 64, 255};

    inline static GLFWwindow* window_ = nullptr;
    GlDevice device_;
    FrameBufferNames target_;
    Renderer renderer_;
    TestScene scene_;
    DrawLists lists_;
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

inline std::string Describe(const Rgba& pixel) {
    return std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) + " " +
           std::to_string(pixel[2]) + " " + std::to_string(pixel[3]);
}

}  // namespace kelvane::test
