#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvane::content {

// Collects findings. Errors are faults the game would show (a crash, a soft
// lock, a white quad, silence); warnings are content that does not exist yet.
class Report {
public:
    void Error(const std::filesystem::path& file, const std::string& message);
    void Warning(const std::filesystem::path& file, const std::string& message);

    int Errors() const { return errors_; }
    // Every line reported, in order.
    const std::vector<std::string>& Lines() const { return lines_; }
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    int Warnings() const { return warnings_; }

private:
    int errors_ = 0;
    int warnings_ = 0;
    std::vector<std::string> lines_;
    bool quiet_ = false;
};

}  // namespace kelvane::content
