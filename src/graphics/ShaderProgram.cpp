/*
 * Turns a pair of GLSL files into a linked GL program. Each stage is read, compiled and checked on
 * its own, then both are attached, linked and released. Errors are logged but do not stop the
 * sequence, so a returned name does not prove that the program is usable.
 */
#include "graphics/ShaderProgram.h"

#include <GL/glew.h>

#include <array>
#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace kelvane {
namespace {

constexpr GLsizei kLogLength = 512;

unsigned CompileStage(GLenum stage, const std::string& path) {
    const std::string source = ReadShaderSource(path);
    const char* text = source.c_str();
    const unsigned shader = glCreateShader(stage);
    // The null length makes GL read up to the terminating zero; GL copies the text, so the string
    // may go away on return.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // Longer driver logs are cut to 511 characters and a terminating zero.
        std::array<char, kLogLength> log{};
        glGetShaderInfoLog(shader, kLogLength, nullptr, log.data());
        Log()->error("ERROR:[SHADER]:FAILED_TO_COMPILE_SHADER: {}\n{}", path, log.data());
    }
    return shader;
}

}  // namespace

std::string ReadShaderSource(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log()->error("ERROR:[SHADER]:FAILED_TO_OPEN_FILE:{}", path);
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

unsigned CompileAndLinkProgram(const std::string& vertexPath, const std::string& fragmentPath) {
    const unsigned vertex = CompileStage(GL_VERTEX_SHADER, vertexPath);
    const unsigned fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentPath);
    const unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, kLogLength> log{};
        glGetProgramInfoLog(program, kLogLength, nullptr, log.data());
        Log()->error("ERROR:[SHADER]:FAILED_TO_LINK_PROGRAM\n{}", log.data());
    }
    // A shader deleted while attached is only marked for deletion, so detaching first lets both go
    // here rather than with the program.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

}  // namespace kelvane
