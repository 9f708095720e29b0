/*
 * Carries out drawing, texture, shader and off-screen target requests as OpenGL calls. LoadDriver
 * comes first, with a context current, because the other methods call functions it loads;
 * CreateBuffers must then run before quads or lines are drawn. A quad batch goes through
 * UploadQuads into one shared vertex buffer, and DrawQuads draws ranges of it through a fixed
 * index buffer, while DrawLines uploads and draws in one call. Uniform locations are looked up
 * once per program and name and kept in locations_. Objects are handed out as plain GL names, with
 * 0 meaning none.
 */
#include "graphics/GlDevice.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/QuadBatch.h"
#include "graphics/ShaderProgram.h"

namespace kelvane {
namespace {

// The quad buffer holds exactly one full batch; the index buffer is built
// for more quads than that, as its indices are shared by every draw.
constexpr std::size_t kQuadBufferVertices = QuadBatch::kMaxQuads * 4;
constexpr std::size_t kIndexedQuads = 10000;
// Keep this even: DrawLines steps through its vertices by this count, two to a line.
constexpr std::size_t kLineBufferVertices = 10000;

struct Attribute {
    GLuint location;
    GLint components;
    std::size_t offset;
};

// The locations must match the inputs of the vertex shader used for quads. Each field is read as
// floats, the slot included, so a change to QuadVertex has to be repeated here.
constexpr Attribute kQuadAttributes[] = {
    {0, 3, offsetof(QuadVertex, position)}, {1, 4, offsetof(QuadVertex, colour)},
    {2, 3, offsetof(QuadVertex, normal)},   {3, 2, offsetof(QuadVertex, texCoord)},
    {4, 1, offsetof(QuadVertex, slot)},
};

// Each quad's four vertices become two triangles sharing the diagonal from corner 0 to corner 2.
// Quad 1 starts at vertex 4 and gives 4, 5, 6, 6, 7, 4.
std::vector<GLuint> QuadIndices() {
    std::vector<GLuint> indices;
    indices.reserve(kIndexedQuads * QuadBatch::kIndicesPerQuad);
    for (GLuint quad = 0; quad < kIndexedQuads; ++quad) {
        const GLuint first = quad * 4;
        for (const GLuint corner : {0u, 1u, 2u, 2u, 3u, 0u}) {
            indices.push_back(first + corner);
        }
    }
    return indices;
}

void DeleteTextureName(unsigned name) {
    if (name != 0) {
        glDeleteTextures(1, &name);
    }
}

}  // namespace

void GlDevice::CreateBuffers() {
    glGenVertexArrays(1, &lineArray_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glBufferData(GL_ARRAY_BUFFER, kLineBufferVertices * sizeof(glm::vec3), nullptr,
                 GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    // The attribute pointer records the buffer bound at this moment, so lineBuffer_ has to be
    // bound before this call.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);

    glGenVertexArrays(1, &quadArray_);
    glGenBuffers(1, &quadBuffer_);
    glGenBuffers(1, &quadIndexBuffer_);
    glBindVertexArray(quadArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, kQuadBufferVertices * sizeof(QuadVertex), nullptr,
                 GL_DYNAMIC_DRAW);
    for (const Attribute& attribute : kQuadAttributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE,
                              sizeof(QuadVertex), reinterpret_cast<const void*>(attribute.offset));
    }
    const std::vector<GLuint> indices = QuadIndices();
    // The index buffer binding is part of the vertex array's state: it must be made while
    // quadArray_ is bound, and the array is unbound first afterwards so that it keeps it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Names are set back to 0 once deleted, so a second call does nothing and CreateBuffers can start
// afresh.
void GlDevice::DestroyBuffers() {
    for (unsigned* buffer : {&lineBuffer_, &quadBuffer_, &quadIndexBuffer_}) {
        if (*buffer != 0) {
            glDeleteBuffers(1, buffer);
            *buffer = 0;
        }
    }
    for (unsigned* array : {&lineArray_, &quadArray_}) {
        if (*array != 0) {
            glDeleteVertexArrays(1, array);
            *array = 0;
        }
    }
}

unsigned GlDevice::BuildProgram(const std::string& vertexPath, const std::string& fragmentPath) {
    return CompileAndLinkProgram(vertexPath, fragmentPath);
}

void GlDevice::DestroyProgram(unsigned program) {
    if (program != 0) {
        glDeleteProgram(program);
        // GL may give a deleted program's name to a later one, which would then be served the old
        // program's locations.
        locations_.erase(program);
    }
}

unsigned GlDevice::CreateTexture(const TextureImage& image, TextureFilter filter) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // No mipmaps are uploaded, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete. The filter argument therefore affects magnification only.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    UploadTexture(texture, image);
    return texture;
}

// Allocates the storage anew, so an existing texture can take an image of another size and keep
// its name. The pixels are read as tightly packed RGBA, 4 bytes each.
void GlDevice::UploadTexture(unsigned texture, const TextureImage& image) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlDevice::DestroyTexture(unsigned texture) {
    DeleteTextureName(texture);
}

// Binds straight to the unit without touching the active texture unit, which needs OpenGL 4.5 or
// its direct state access extension.
void GlDevice::BindTexture(unsigned texture, int unit) {
    glBindTextureUnit(static_cast<GLuint>(unit), texture);
}

int GlDevice::Location(unsigned program, const std::string& name) {
    auto& names = locations_[program];
    const auto found = names.find(name);
    if (found != names.end()) {
        return found->second;
    }
    // A name the program does not use gives -1, which is cached too; GL silently ignores a uniform
    // set at -1.
    const int location = glGetUniformLocation(program, name.c_str());
    names.emplace(name, location);
    return location;
}

// Like the other setters, this writes into the program without making it current, so uniforms can
// be set before DrawQuads or DrawLines binds it.
void GlDevice::SetInt(unsigned program, const std::string& name, int value) {
    glProgramUniform1i(program, Location(program, name), value);
}

void GlDevice::SetFloat(unsigned program, const std::string& name, float value) {
    glProgramUniform1f(program, Location(program, name), value);
}

void GlDevice::SetVec3(unsigned program, const std::string& name, const glm::vec3& value) {
    glProgramUniform3f(program, Location(program, name), value.x, value.y, value.z);
}

void GlDevice::SetMat4(unsigned program, const std::string& name, const glm::mat4& value) {
    glProgramUniformMatrix4fv(program, Location(program, name), 1, GL_FALSE, glm::value_ptr(value));
}

// Replaces the whole previous batch, so its draws must have been issued before the next upload. At
// most kQuadBufferVertices vertices fit; GL rejects a larger write.
void GlDevice::UploadQuads(std::span<const QuadVertex> vertices) {
    if (vertices.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    // Orphaning the store lets the driver keep drawing the previous batch
    // while this one is written.
    glBufferData(GL_ARRAY_BUFFER, kQuadBufferVertices * sizeof(QuadVertex), nullptr,
                 GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertices.size_bytes(), vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The range must lie within the last upload. From quad 10 with 5 quads, the first index is 60, the
// byte offset 240 with 4-byte indices, and 30 indices are drawn.
void GlDevice::DrawQuads(unsigned program, std::size_t firstQuad, std::size_t quadCount) {
    if (quadCount == 0) {
        return;
    }
    const std::size_t firstIndex = firstQuad * QuadBatch::kIndicesPerQuad;
    glUseProgram(program);
    glBindVertexArray(quadArray_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * QuadBatch::kIndicesPerQuad),
                   GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
    glBindVertexArray(0);
    glUseProgram(0);
}

void GlDevice::DrawLines(unsigned program, std::span<const glm::vec3> vertices,
                         const glm::vec3& colour, float width) {
    glUseProgram(program);
    glBindVertexArray(lineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glLineWidth(width);
    // With the array for attribute 1 off, each vertex takes the constant set next, giving the
    // whole call one colour without storing it per vertex.
    glDisableVertexAttribArray(1);
    glVertexAttrib3f(1, colour.r, colour.g, colour.b);
    // The buffer holds a fixed number of end points: longer queues are drawn
    // a buffer at a time, an even count each so no line is split.
    for (std::size_t first = 0; first < vertices.size(); first += kLineBufferVertices) {
        // 25000 vertices go out as 10000, 10000 and 5000. GL keeps commands in order, so
        // overwriting the buffer does not disturb the draws already issued.
        const std::size_t count = std::min(kLineBufferVertices, vertices.size() - first);
        glBufferSubData(GL_ARRAY_BUFFER, 0, count * sizeof(glm::vec3), vertices.data() + first);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(count));
    }
    glBindVertexArray(0);
    glUseProgram(0);
}

// Storage is allocated without contents, so the target needs clearing before it is shown. The
// window's frame buffer is bound again on return.
FrameBufferNames GlDevice::CreateFrameBuffer(int width, int height) {
    FrameBufferNames names;
    glGenFramebuffers(1, &names.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, names.framebuffer);

    glGenTextures(1, &names.colour);
    glBindTexture(GL_TEXTURE_2D, names.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.colour, 0);

    glGenTextures(1, &names.depthStencil);
    glBindTexture(GL_TEXTURE_2D, names.depthStencil);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL,
                 GL_UNSIGNED_INT_24_8, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           names.depthStencil, 0);

    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return names;
}

// Deleting a frame buffer leaves its attached textures alive, so they are deleted by name. The
// caller's names are const here and stay unchanged, so they must not be used again.
void GlDevice::DestroyFrameBuffer(const FrameBufferNames& names) {
    if (names.framebuffer != 0) {
        glDeleteFramebuffers(1, &names.framebuffer);
    }
    DeleteTextureName(names.colour);
    DeleteTextureName(names.depthStencil);
}

// Pairs with EndFrameBuffer: depth testing is switched on here and off there. Binding comes first
// because the clear acts on the bound target. The blend weighs by source alpha: at 0.25 a fragment
// gives a quarter of the result and what lies beneath three quarters.
void GlDevice::BeginFrameBuffer(unsigned framebuffer, int width, int height,
                                const glm::vec4& clearColour) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::EndFrameBuffer(int windowWidth, int windowHeight, const glm::vec4& clearColour) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // From here on, what is drawn to the window covers by call order, not by depth.
    glDisable(GL_DEPTH_TEST);
}

void GlDevice::LoadDriver() {
    // Must be set before glewInit, so that GLEW also fetches entry points a core context does not
    // advertise through the old extension string.
    glewExperimental = GL_TRUE;
    const GLenum status = glewInit();
    if (status != GLEW_OK) {
        throw std::runtime_error(std::string("OpenGL functions could not be loaded: ") +
                                 reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
    // Loading the functions of a core context can leave a harmless error
    // behind; clear it so later checks see only their own.
    while (glGetError() != GL_NO_ERROR) {
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Clears whichever frame buffer is bound, so an off-screen pass has to be ended first for this to
// reach the window.
void GlDevice::ClearWindow(const glm::vec4& colour) {
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Call this with the window's frame buffer bound and before the buffers are swapped, since the
// back buffer's contents are undefined after a swap. Neither side may be negative, as both are
// cast to unsigned sizes.
std::vector<std::uint8_t> GlDevice::ReadWindowPixels(int width, int height) {
    constexpr std::size_t kChannels = 4;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL rows run from the bottom up.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // With a height of 3, rows 0, 1 and 2 are copied to rows 2, 1 and 0.
    for (int row = 0; row < height; ++row) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * row), rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * (height - 1 - row)));
    }
    return topDown;
}

}  // namespace kelvane
