#pragma once

#include <string>

namespace kelvane {

// Reads a GLSL file whole. A file that cannot be opened is reported and read
// as empty source, so the compile that follows fails and says so too.
std::string ReadShaderSource(const std::string& path);

// Compiles both stages and links them. Compile and link failures are reported
// with the driver's log; the program object is returned all the same and the
// shader objects are deleted. Needs a current GL context.
unsigned CompileAndLinkProgram(const std::string& vertexPath, const std::string& fragmentPath);

}  // namespace kelvane
