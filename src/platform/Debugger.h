#pragma once

namespace kelvane::platform {

bool IsDebuggerAttached();

// Stops the process in the attached debugger at the caller.
void BreakIntoDebugger();

}  // namespace kelvane::platform
