/*
 * Turns close signals into a flag that the program polls.
 */
#include "platform/CloseSignals.h"

#include <csignal>

namespace kelvane::platform {
namespace {

// A signal handler may write this type without tearing.
volatile std::sig_atomic_t closeRequested = 0;

void OnCloseSignal(int) {
    closeRequested = 1;
}

}  // namespace

void CatchCloseSignals() {
    std::signal(SIGINT, OnCloseSignal);
    std::signal(SIGTERM, OnCloseSignal);
}

bool CloseSignalReceived() {
    return closeRequested != 0;
}

}  // namespace kelvane::platform
