// The Yes / No confirmation of the table's dialogs: resetting a player (mode 1) or clearing the
// high scores on show (mode 2). No goes back to the dialog that asked.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"

class TextLabel;

class ConfirmDialog : public ModalDialog {
public:
    static constexpr std::int32_t kResetPlayer = 1;
    static constexpr std::int32_t kClearHighScores = 2;

    ConfirmDialog();
    ~ConfirmDialog() override;
    void Build();
    // The text is the first line; the second and third are emptied.
    void Open(const char* text, std::int32_t mode, const char* title);
    // Opens with all three lines given (the reset question).
    void OpenLines(std::int32_t mode, const char* title, const char* first, const char* second, const char* third);
    void OnOk() override;
    void OnCancel() override;

    std::int32_t GetMode() const { return mode_; }
    TextLabel* TitleLabel() const { return title_; }
    TextLabel* Line(std::int32_t n) const { return n >= 1 && n <= 3 ? lines_[n - 1] : nullptr; }

private:
    TextLabel* title_ = nullptr;
    TextLabel* lines_[3] = {};
    std::int32_t mode_ = 0;
};
