/*
 * Asks the user a question in an ImGui modal box that is redrawn on every frame until an answer
 * comes. The general box returns an empty optional while it waits, and the editor's own question
 * is fitted to it with a title and button labels, its answer then going back to EditorCommands.
 */
#include "editor/QuestionBox.h"

#include <imgui.h>

namespace kelvane {

std::optional<QuestionAnswer> AskInModal(const char* title, const std::string& text,
                                         const char* yes, const char* no) {
    // Opening is requested only while the box is closed, so the caller can repeat the same call
    // each frame.
    if (!ImGui::IsPopupOpen(title)) {
        ImGui::OpenPopup(title);
    }
    const ImVec2 centre = ImGui::GetMainViewport()->GetCenter();
    // The pivot of one half puts the box's middle, not its corner, on the centre. The position is
    // set only as it appears, so the user can move it afterwards.
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        return std::nullopt;
    }
    ImGui::TextUnformatted(text.c_str());
    ImGui::Separator();
    std::optional<QuestionAnswer> answer;
    const std::string yesLabel = std::string(yes) + " (Enter)";
    if (ImGui::Button(yesLabel.c_str()) ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter))) {
        answer = QuestionAnswer::Yes;
    }
    if (no != nullptr) {
        ImGui::SameLine();
        if (ImGui::Button(no)) {
            answer = QuestionAnswer::No;
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel (Esc)") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) {
        // Checked last, so Cancel wins if Enter and Escape arrive in the same frame.
        answer = QuestionAnswer::Cancel;
    }
    if (answer) {
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
    return answer;
}

void DrawEditorQuestion(EditorCommands& commands) {
    const auto& question = commands.Question();
    if (!question) {
        return;
    }
    const bool unsaved = question->kind == EditorQuestion::UnsavedEdits;
    const auto answer = unsaved ? AskInModal("Unsaved edits", question->text, "Save", "Discard")
                                : AskInModal("Replace scene?", question->text, "Replace", nullptr);
    if (answer) {
        commands.Answer(*answer);
    }
}

}  // namespace kelvane
