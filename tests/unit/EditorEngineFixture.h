/*
 * Gives a test a running editor engine over its own copy of the scene files, so that it can write
 * and save without changing the shared data. SetUp moves the process into the copy before the
 * engine starts, and TearDown takes things down in the reverse order. The engine instance is
 * global, so a derived SetUp must call this one before it uses world() or commands_.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ScratchDir.h"
#include "TestPaths.h"
#include "core/Engine.h"
#include "editor/EditorCommands.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"

namespace kelvane::test {

// A headless editor-mode engine, stopped, running in a scratch copy of the
// scenes fixture with its start scene ("Everything") open, and the editor's
// commands over it.
class EditorEngineTest : public testing::Test {
public:
    void SetUp() override {
        std::filesystem::copy(test::TestDataFolder() / "scenes", scratch_.Path(),
                              std::filesystem::copy_options::recursive);
        previous_ = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(scratch_.Path());
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.editor = true;
        options.frames = 0;
        GetEngine().Init(options);
        GetEngine().Start(0.0);
        commands_ = std::make_unique<EditorCommands>(GetEngine());
    }

    void TearDown() override {
        // The commands were built over the engine, so they go first.
        commands_.reset();
        EngineInstance().reset();
        ResetAllEventTables();
        // Leaves the scratch folder before scratch_ is destroyed with the fixture.
        platform::ChangeWorkingDirectory(previous_);
    }

    World& world() { return GetEngine().world; }

    void Frame() {
        // The engine is given an absolute time, counted from the 0.0 passed to Start; 60 calls
        // bring it to about one second.
        now_ += 1.0 / 60.0;
        GetEngine().Frame(now_);
    }

    ScratchDir scratch_;
    std::filesystem::path previous_;
    std::unique_ptr<EditorCommands> commands_;
    double now_ = 0.0;
};

}  // namespace kelvane::test
