#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <vector>

#include "graphics/QuadVertex.h"

namespace kelvane {

// RGBA pixels, 8 bits per channel, top row first.
struct TextureImage {
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;
};

enum class TextureFilter { Linear, NearestMagnify };

// The GL objects of an off-screen target; 0 for none.
struct FrameBufferNames {
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depthStencil = 0;

    bool operator==(const FrameBufferNames&) const = default;
};

// The renderer's only way to the graphics driver. The renderer decides what
// to draw and in which order; a device turns that into driver calls. The GL
// device draws, the null device (headless runs) does nothing, and tests use a
// recording device to check the draw sequence without a context.
class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    // The quad and line buffers and vertex arrays, and the quad index buffer.
    virtual void CreateBuffers() = 0;
    virtual void DestroyBuffers() = 0;

    // Compiles and links a program from two source files; throws
    // ShaderError naming the file and the driver's message when it fails.
    virtual unsigned BuildProgram(const std::string& vertexPath,
                                  const std::string& fragmentPath) = 0;
    virtual void DestroyProgram(unsigned program) = 0;

    virtual unsigned CreateTexture(const TextureImage& image, TextureFilter filter) = 0;
    // Replaces the image of an existing texture.
    virtual void UploadTexture(unsigned texture, const TextureImage& image) = 0;
    virtual void DestroyTexture(unsigned texture) = 0;
    virtual void BindTexture(unsigned texture, int unit) = 0;

    // Uniform writes by name; a name the program lacks is ignored.
    virtual void SetInt(unsigned program, const std::string& name, int value) = 0;
    virtual void SetFloat(unsigned program, const std::string& name, float value) = 0;
    virtual void SetVec3(unsigned program, const std::string& name, const glm::vec3& value) = 0;
    virtual void SetMat4(unsigned program, const std::string& name, const glm::mat4& value) = 0;

    // Uploads the vertices to the start of the quad buffer.
    virtual void UploadQuads(std::span<const QuadVertex> vertices) = 0;
    // Draws quadCount of the uploaded quads, from firstQuad on, as triangles.
    virtual void DrawQuads(unsigned program, std::size_t firstQuad, std::size_t quadCount) = 0;
    // Draws pairs of end points as lines of the given colour and width.
    virtual void DrawLines(unsigned program, std::span<const glm::vec3> vertices,
                           const glm::vec3& colour, float width) = 0;

    virtual FrameBufferNames CreateFrameBuffer(int width, int height) = 0;
    // Deletes the non-zero names only.
    virtual void DestroyFrameBuffer(const FrameBufferNames& names) = 0;
    // Draws into the frame buffer from now on: binds it, fits the viewport to
    // it and clears colour and depth.
    virtual void BeginFrameBuffer(unsigned framebuffer, int width, int height,
                                  const glm::vec4& clearColour) = 0;
    // Back to the window: binds it, fits the viewport, clears colour only and
    // turns depth testing off.
    virtual void EndFrameBuffer(int windowWidth, int windowHeight,
                                const glm::vec4& clearColour) = 0;

    // Starts a frame of the window: clears its colour, depth and stencil.
    virtual void ClearWindow(const glm::vec4& colour) = 0;
    // What has been drawn into the window's back buffer this frame, as RGBA
    // rows from the top; empty when nothing is drawn.
    virtual std::vector<std::uint8_t> ReadWindowPixels(int width, int height) = 0;
};

}  // namespace kelvane
