#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "core/Engine.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"

namespace kelvane {

// One headless engine for a whole suite, rooted in a fixture folder under
// tests/data, as the program would run there.
class HeadlessEngineTest : public testing::Test {
protected:
    static void StartEngine(const std::string& fixture) {
        platform::ChangeWorkingDirectory(test::TestDataFolder() / fixture);
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.frames = 0;
        GetEngine().Init(options);
    }

    static void TearDownTestSuite() {
        EngineInstance().reset();
        ResetAllEventTables();
    }
};

}  // namespace kelvane
