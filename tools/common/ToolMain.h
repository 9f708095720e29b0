#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kelvane::content {

// The shared command line of the generators: TOOL [--root DIR] SOURCE...
// Each source is handed to `generate` with the output root; authoring errors
// are printed and turn into exit status 1, a bad command line into 2.
int RunTool(int argc, char** argv, const std::string& usage,
            const std::function<void(const std::filesystem::path& source,
                                     const std::filesystem::path& root)>& generate);

}  // namespace kelvane::content
