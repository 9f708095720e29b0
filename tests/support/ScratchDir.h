#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace kelvane::test {

// A fresh folder for one test's files, removed with everything in it.
class ScratchDir {
public:
    ScratchDir() : path_(MakePath()) {
        // A crashed run may have left a folder of this name behind; its files
        // would leak into this test.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        // Failing to clean up must not end the test run: what is left is in
        // the temporary folder.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes a file below the folder, making the folders on its way.
    std::filesystem::path Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::size_t CountEntries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                      std::filesystem::directory_iterator()));
    }

private:
    // Named after the test, so that a leftover says who left it; the process
    // id keeps parallel runs apart, and the count keeps apart the folders of
    // one test, which may overlap in time.
    static std::filesystem::path MakePath() {
        static std::atomic<unsigned> made{0};
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "kelvane-" + std::string(test->test_suite_name()) + "-" + test->name() +
                           "-" + std::to_string(::getpid()) + "-" + std::to_string(made++);
        // Parameterised tests have slashes in their names.
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::path(testing::TempDir()) / name;
    }

    std::filesystem::path path_;
};

}  // namespace kelvane::test
