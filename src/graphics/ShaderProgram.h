#pragma once

#include <stdexcept>
#include <string>

namespace kelvane {

// A shader file that does not read, compile or link: the message names the
// file and gives the driver's log.
class ShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a GLSL file whole; throws platform::FileReadError naming it.
std::string ReadShaderSource(const std::string& path);

// Compiles both stages and links them, or throws ShaderError with every
// file's failure; no GL object is left behind either way but the program
// returned. Needs a current GL context.
unsigned CompileAndLinkProgram(const std::string& vertexPath, const std::string& fragmentPath);

}  // namespace kelvane
