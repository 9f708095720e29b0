#pragma once

#include <string>
#include <unordered_map>

#include "graphics/GpuDevice.h"

namespace kelvane {

// Draws through OpenGL 4.5 core. Needs a current context for its whole life;
// the renderer destroys everything it made before the context goes.
class GlDevice final : public GpuDevice {
public:
    // Loads the driver's functions for the current context and sets the
    // drawing state every frame assumes. Throws when the functions cannot be
    // loaded.
    static void LoadDriver();

    void CreateBuffers() override;
    void DestroyBuffers() override;
    unsigned BuildProgram(const std::string& vertexPath, const std::string& fragmentPath) override;
    void DestroyProgram(unsigned program) override;
    unsigned CreateTexture(const TextureImage& image, TextureFilter filter) override;
    void UploadTexture(unsigned texture, const TextureImage& image) override;
    void DestroyTexture(unsigned texture) override;
    void BindTexture(unsigned texture, int unit) override;
    void SetInt(unsigned program, const std::string& name, int value) override;
    void SetFloat(unsigned program, const std::string& name, float value) override;
    void SetVec3(unsigned program, const std::string& name, const glm::vec3& value) override;
    void SetMat4(unsigned program, const std::string& name, const glm::mat4& value) override;
    void UploadQuads(std::span<const QuadVertex> vertices) override;
    void DrawQuads(unsigned program, std::size_t firstQuad, std::size_t quadCount) override;
    void DrawLines(unsigned program, std::span<const glm::vec3> vertices, const glm::vec3& colour,
                   float width) override;
    FrameBufferNames CreateFrameBuffer(int width, int height) override;
    void DestroyFrameBuffer(const FrameBufferNames& names) override;
    void BeginFrameBuffer(unsigned framebuffer, int width, int height,
                          const glm::vec4& clearColour) override;
    void EndFrameBuffer(int windowWidth, int windowHeight, const glm::vec4& clearColour) override;
    void ClearWindow(const glm::vec4& colour) override;
    std::vector<std::uint8_t> ReadWindowPixels(int width, int height) override;

private:
    // Looking a location up by name on every write is a driver round trip;
    // names are few and programs live for the whole run.
    int Location(unsigned program, const std::string& name);

    unsigned lineArray_ = 0;
    unsigned lineBuffer_ = 0;
    unsigned quadArray_ = 0;
    unsigned quadBuffer_ = 0;
    unsigned quadIndexBuffer_ = 0;
    std::unordered_map<unsigned, std::unordered_map<std::string, int>> locations_;
};

}  // namespace kelvane
