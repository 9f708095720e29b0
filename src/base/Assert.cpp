/*
 * Logs a failed assertion and ends the process.
 */
#include "base/Assert.h"

#include <cstdlib>

#include "base/Log.h"
#include "platform/Debugger.h"

namespace kelvane {

void FatalAssert(std::string_view message) {
    Log()->warn("Program has crashed. Please check crash log for details.");
    Log()->error("Assertion Failed! {0}", message);
    // _Exit runs no destructors or exit handlers, so the log is flushed by hand first.
    Log()->flush();
    if (platform::IsDebuggerAttached()) {
        platform::BreakIntoDebugger();
    }
    std::_Exit(kAssertionExitStatus);
}

}  // namespace kelvane
