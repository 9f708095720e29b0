#pragma once

#include <string_view>

namespace kelvane {

// Ends the program after logging the two assertion lines:
//   warn:  "Program has crashed. Please check crash log for details."
//   error: "Assertion Failed! <message>"
// With a debugger attached it stops at the failing check instead.
[[noreturn]] void FatalAssert(std::string_view message);

// Exit status of a failed assertion; no core dump is asked for.
inline constexpr int kAssertionExitStatus = 3;

}  // namespace kelvane

// Guards an internal invariant. The message is a fixed literal of the form
// "Line <n> in <File>, <text>".
#define KELVANE_ASSERT(condition, message)   \
    do {                                     \
        if (!(condition)) {                  \
            ::kelvane::FatalAssert(message); \
        }                                    \
    } while (false)
