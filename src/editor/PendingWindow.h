#pragma once

#include "editor/EditorWindow.h"

namespace kelvane {

// A window whose contents are not built yet: it takes its place in the layout
// and says so.
class PendingWindow : public EditorWindow {
public:
    using EditorWindow::EditorWindow;
    void Update() override;
};

}  // namespace kelvane
