#pragma once

#include "input/KeySource.h"

namespace kelvane {

class Window;

// The keys of the program's window as of the frame's event poll. Keys count
// only while the window has the focus.
class WindowKeySource : public IKeySource {
public:
    explicit WindowKeySource(const Window& window) : window_(window) {}
    bool IsDown(KeyCode key) const override;

private:
    const Window& window_;
};

}  // namespace kelvane
