/*
 * Builds a GL program from two shader files. CompileAndLinkProgram runs CompileStage for each
 * file, gathers their failures in one string and links only when that string stays empty. Failures
 * of reading, compiling and linking all leave it as a ShaderError.
 */
#include "graphics/ShaderProgram.h"

#include <GL/glew.h>

#include <array>

#include "platform/FileRead.h"

namespace kelvane {
namespace {

constexpr GLsizei kLogLength = 512;

// The shader object, or 0 after adding why it failed to failures.
unsigned CompileStage(GLenum stage, const std::string& path, std::string& failures) {
    std::string source;
    try {
        source = ReadShaderSource(path);
    } catch (const platform::FileReadError& unread) {
        failures += std::string(failures.empty() ? "" : "\n") + unread.what();
        return 0;
    }
    // The null length array passed below makes GL read up to the terminating zero; GL copies the
    // text, so source may go when the function returns.
    const char* text = source.c_str();
    const unsigned shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // Zero-filled, so an empty driver log still reads as an empty string. Logs longer than 511
        // characters are cut.
        std::array<char, kLogLength> log{};
        glGetShaderInfoLog(shader, kLogLength, nullptr, log.data());
        failures += std::string(failures.empty() ? "" : "\n") + "Shader '" + path +
                    "' does not compile: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::string ReadShaderSource(const std::string& path) {
    return platform::ReadFileText(path);
}

unsigned CompileAndLinkProgram(const std::string& vertexPath, const std::string& fragmentPath) {
    std::string failures;
    const unsigned vertex = CompileStage(GL_VERTEX_SHADER, vertexPath, failures);
    // Compiled even when the vertex stage failed, so one error reports both files.
    const unsigned fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentPath, failures);
    if (!failures.empty()) {
        // A failed stage is 0 here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        throw ShaderError(failures);
    }
    const unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting a shader that is still attached only marks it for deletion, so both are detached
    // first and go at once, whether or not the link succeeded.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, kLogLength> log{};
        glGetProgramInfoLog(program, kLogLength, nullptr, log.data());
        glDeleteProgram(program);
        throw ShaderError("Shaders '" + vertexPath + "' and '" + fragmentPath +
                          "' do not link: " + log.data());
    }
    return program;
}

}  // namespace kelvane
