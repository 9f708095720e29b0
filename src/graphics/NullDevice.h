/*
 * Answers the whole GpuDevice interface with empty bodies and fixed results, so a caller can run
 * its usual sequence of calls unchanged. It keeps no state, so no call depends on an earlier one.
 */
#pragma once

#include "graphics/GpuDevice.h"

namespace kelvane {

// The device of a headless run: no context, so nothing reaches a driver. Every
// object it makes has the name 0.
class NullDevice final : public GpuDevice {
public:
    void CreateBuffers() override {}
    void DestroyBuffers() override {}
    // Neither path is opened, so a missing or broken shader source raises no ShaderError here.
    unsigned BuildProgram(const std::string&, const std::string&) override { return 0; }
    void DestroyProgram(unsigned) override {}
    // The pixels are never read, and two textures cannot be told apart by name.
    unsigned CreateTexture(const TextureImage&, TextureFilter) override { return 0; }
    void UploadTexture(unsigned, const TextureImage&) override {}
    void DestroyTexture(unsigned) override {}
    void BindTexture(unsigned, int) override {}
    void SetInt(unsigned, const std::string&, int) override {}
    void SetFloat(unsigned, const std::string&, float) override {}
    void SetVec3(unsigned, const std::string&, const glm::vec3&) override {}
    void SetMat4(unsigned, const std::string&, const glm::mat4&) override {}
    void UploadQuads(std::span<const QuadVertex>) override {}
    void DrawQuads(unsigned, std::size_t, std::size_t) override {}
    void DrawLines(unsigned, std::span<const glm::vec3>, const glm::vec3&, float) override {}
    // Equal to a default FrameBufferNames, whatever the size.
    FrameBufferNames CreateFrameBuffer(int, int) override { return {}; }
    void DestroyFrameBuffer(const FrameBufferNames&) override {}
    void BeginFrameBuffer(unsigned, int, int, const glm::vec4&) override {}
    void EndFrameBuffer(int, int, const glm::vec4&) override {}
    void ClearWindow(const glm::vec4&) override {}
    // Check for empty before indexing: a 2 by 2 window yields 0 bytes here, not 16.
    std::vector<std::uint8_t> ReadWindowPixels(int, int) override { return {}; }
};

}  // namespace kelvane
