#pragma once

#include <imgui.h>

namespace kelvane {

// Dear ImGui without a renderer: the windows build their draw lists as in
// the editor, and nothing is sent to a driver.
class HeadlessInterface {
public:
    HeadlessInterface() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {1280.0f, 720.0f};
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~HeadlessInterface() { ImGui::DestroyContext(); }
    HeadlessInterface(const HeadlessInterface&) = delete;
    HeadlessInterface& operator=(const HeadlessInterface&) = delete;
};

}  // namespace kelvane
