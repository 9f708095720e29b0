/*
 * Turns the path macros KELVANE_TEST_DATA and KELVANE_SOURCE_DIR into filesystem paths.
 */
#include "TestPaths.h"

namespace kelvane::test {

std::filesystem::path TestDataFolder() {
    return KELVANE_TEST_DATA;
}

std::filesystem::path SourceFolder() {
    return KELVANE_SOURCE_DIR;
}

}  // namespace kelvane::test
