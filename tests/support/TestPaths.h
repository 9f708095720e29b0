#pragma once

#include <filesystem>

namespace kelvane::test {

// Where the fixtures are (tests/data) and where the repository is. They are
// compiled into one small library instead of into every test file, so the
// test objects of two checkouts are the same and a compiler cache shares them.
std::filesystem::path TestDataFolder();
std::filesystem::path SourceFolder();

}  // namespace kelvane::test
