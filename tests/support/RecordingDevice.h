/*
 * Stands in for the GPU behind a renderer and turns its calls into lists that a test reads
 * afterwards. Uploads and texture bindings are kept as current state, and a quad draw copies what
 * it needs from both, so they must come before the draw. Uniform writes, line vertices and
 * destroyed names are appended in call order. The renderer owns the device, while a plain pointer
 * beside it gives the test access to the lists.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "graphics/GpuDevice.h"
#include "graphics/Renderer.h"

namespace kelvane::test {

// A device that draws nothing and remembers what the renderer asked of it,
// so the draw sequence can be checked without a GL context. Programs are
// named 100 + their index, textures 1000 + their creation order.
class RecordingDevice final : public GpuDevice {
public:
    static constexpr unsigned kFirstProgram = 100;
    static constexpr unsigned kFirstTexture = 1000;

    struct Draw {
        unsigned program = 0;
        // The uploaded quads the draw covers.
        std::vector<QuadVertex> vertices;
        int indexCount = 0;
        // The texture name bound to unit 0, the one the draw samples.
        unsigned texture = 0;
    };
    using UniformValue = std::variant<float, glm::vec3, glm::mat4, int>;
    // One write, not a current value: setting the same name twice leaves two entries.
    struct Uniform {
        unsigned program;
        std::string name;
        UniformValue value;
    };

    void CreateBuffers() override {}
    void DestroyBuffers() override {}
    unsigned BuildProgram(const std::string&, const std::string&) override {
        // The count goes up after the name is formed, so the first program is 100 and the second
        // 101; destroying one does not free its name for reuse.
        return kFirstProgram + programsBuilt++;
    }
    void DestroyProgram(unsigned) override {}
    unsigned CreateTexture(const TextureImage&, TextureFilter) override {
        return kFirstTexture + texturesCreated++;
    }
    void UploadTexture(unsigned, const TextureImage&) override {}
    void DestroyTexture(unsigned texture) override { destroyedTextures.push_back(texture); }
    void BindTexture(unsigned texture, int unit) override { units_[unit] = texture; }
    void SetInt(unsigned program, const std::string& name, int value) override {
        uniforms.push_back({program, name, value});
    }
    void SetFloat(unsigned program, const std::string& name, float value) override {
        uniforms.push_back({program, name, value});
    }
    void SetVec3(unsigned program, const std::string& name, const glm::vec3& value) override {
        uniforms.push_back({program, name, value});
    }
    void SetMat4(unsigned program, const std::string& name, const glm::mat4& value) override {
        uniforms.push_back({program, name, value});
    }
    void UploadQuads(std::span<const QuadVertex> vertices) override {
        // Replaces the previous upload. Draws already recorded keep their own copies of the
        // vertices.
        uploaded_.assign(vertices.begin(), vertices.end());
    }
    void DrawQuads(unsigned program, std::size_t firstQuad, std::size_t quadCount) override {
        // Four vertices make a quad: firstQuad 2 with quadCount 3 covers vertices 8 to 19 and
        // records 18 indices, six per quad. The range must lie within the last upload, as nothing
        // checks it here.
        const auto first = uploaded_.begin() + static_cast<std::ptrdiff_t>(firstQuad * 4);
        // Looked up with find, so that a draw with nothing bound to unit 0 records texture 0.
        const auto bound = units_.find(0);
        draws.push_back({program,
                         {first, first + static_cast<std::ptrdiff_t>(quadCount * 4)},
                         static_cast<int>(quadCount) * 6,
                         bound == units_.end() ? 0u : bound->second});
    }
    void DrawLines(unsigned, std::span<const glm::vec3> vertices, const glm::vec3&,
                   float) override {
        // Vertices of successive calls run together in one list; lineDraws tells how many calls
        // there were.
        lineVertices.insert(lineVertices.end(), vertices.begin(), vertices.end());
        ++lineDraws;
    }
    FrameBufferNames CreateFrameBuffer(int, int) override {
        // The first buffer gets 2000, 2100 and 2200, the next 2001, 2101 and 2201; the three
        // ranges stay apart for the first hundred buffers.
        const unsigned name = 2000 + frameBuffersCreated++;
        return {name, name + 100, name + 200};
    }
    void DestroyFrameBuffer(const FrameBufferNames& names) override {
        destroyedFrameBuffers.push_back(names);
    }
    void BeginFrameBuffer(unsigned, int, int, const glm::vec4&) override {}
    void EndFrameBuffer(int, int, const glm::vec4&) override {}
    void ClearWindow(const glm::vec4&) override {}
    std::vector<std::uint8_t> ReadWindowPixels(int, int) override { return {}; }

    // The uniform values written to a program under a name, in write order.
    template <typename T>
    std::vector<T> Values(unsigned program, const std::string& name) const {
        std::vector<T> values;
        for (const Uniform& uniform : uniforms) {
            if (uniform.program == program && uniform.name == name) {
                // T must be the type the setter stored, such as int for SetInt; std::get throws
                // std::bad_variant_access on another one.
                values.push_back(std::get<T>(uniform.value));
            }
        }
        return values;
    }

    unsigned programsBuilt = 0;
    unsigned texturesCreated = 0;
    unsigned frameBuffersCreated = 0;
    std::vector<Draw> draws;
    std::vector<Uniform> uniforms;
    std::vector<glm::vec3> lineVertices;
    int lineDraws = 0;
    std::vector<unsigned> destroyedTextures;
    std::vector<FrameBufferNames> destroyedFrameBuffers;

private:
    std::map<int, unsigned> units_;
    std::vector<QuadVertex> uploaded_;
};

// The index is the order of building, from 0: index 2 gives 102, the third program built.
inline unsigned ProgramName(int index) {
    return RecordingDevice::kFirstProgram + static_cast<unsigned>(index);
}

// A renderer on a recording device, with nothing preloaded.
struct RecordedRenderer {
    RecordedRenderer() {
        auto owned = std::make_unique<RecordingDevice>();
        // Taken before the move below, which leaves owned null.
        device = owned.get();
        RendererSettings settings;
        settings.preloadTextures = false;
        renderer.Init(std::move(owned), settings);
    }

    Renderer renderer;
    // Not owned: valid only as long as the renderer keeps the device.
    RecordingDevice* device = nullptr;
};

}  // namespace kelvane::test
