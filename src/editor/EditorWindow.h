#pragma once

#include <string>

namespace kelvane {

// One window of the editor. Update begins the window under its title, draws
// it, handles its input and ends it, once a frame.
class EditorWindow {
public:
    explicit EditorWindow(std::string title) : title_(std::move(title)) {}
    virtual ~EditorWindow() = default;
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    const std::string& Title() const { return title_; }
    // After the fonts are loaded, once.
    virtual void Init() {}
    virtual void Update() = 0;

private:
    std::string title_;
};

}  // namespace kelvane
