#pragma once

namespace kelvane::platform {

// From now on SIGINT and SIGTERM ask the program to close instead of killing
// it, so that it finishes its frame and writes what it writes on exit.
void CatchCloseSignals();

// Whether one of those signals has arrived.
bool CloseSignalReceived();

}  // namespace kelvane::platform
