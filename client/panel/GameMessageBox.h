// The client's own message box: MessageBox's arguments and results, drawn as a popup over the
// current room with the program's buttons and font. It waits in a loop of its own in which only
// the window procedure runs (painting, timers, input to the box); the main loop's passes, scripts
// and the network session stand still until a button is chosen.
#pragma once

#include <cstdint>

#include "client/objects/ClientPushButton.h"
#include "client/panel/PopupPanel.h"
#include "platform/win32.h"

class ClientTextLabel;
class GameMessageBoxPanel;

// The program's own type flag: the large box picture.
constexpr UINT kLargeMessageBox = 0x10000000;

// Returns what MessageBox would; in the intro movie room (9002) the system box is shown instead.
int GameMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// Makes it the client's box (ShowGameMessageBox) and the texture decoder's.
void InstallGameMessageBox();

// A button that stands for one result of its box.
class GameMessageBoxButton : public ClientPushButton {
public:
    GameMessageBoxButton(GameMessageBoxPanel* box, std::int32_t result);
    ~GameMessageBoxButton() override = default;

    // Released, the box hidden with this button's result.
    void Click(std::int32_t unused) override;
    std::int32_t GetResult() const { return result_; }

private:
    GameMessageBoxPanel* box_;
    std::int32_t result_;
};

class GameMessageBoxPanel : public PopupPanel {
public:
    static constexpr std::int32_t kPicture = 25060;
    static constexpr std::int32_t kLargePicture = 25166;
    static constexpr std::int32_t kFirstButtonPicture = 25009;
    static constexpr std::int32_t kSecondButtonPicture = 25010;

    // The box for the type, text and caption, centred and laid out, not yet shown.
    GameMessageBoxPanel(const char* text, const char* caption, UINT type);
    // Deletes the label and the buttons, then the box.
    ~GameMessageBoxPanel() override;

    // Hidden with the result, and done.
    void Finish(std::int32_t result);
    bool IsDone() const { return done_; }
    std::int32_t GetResult() const { return result_; }
    // The first button always; the second with OK/Cancel and Yes/No.
    std::int32_t ButtonCount() const { return twoButtons_ ? 2 : 1; }
    GameMessageBoxButton* GetButton(std::int32_t i) const;
    ClientTextLabel* GetLabel() const;

protected:
    std::int32_t LoggedResult() const override { return result_; }

private:
    GameMessageBoxButton* MakeButton(std::int32_t picture, std::int32_t result, const char* caption,
                                     std::uint8_t key, std::uint8_t secondKey);

    bool done_ = false;
    std::int32_t result_ = 0;
    bool twoButtons_ = false;
    // Kept as screen objects so that the panel deleting them first clears them.
    ScreenObject* label_ = nullptr;
    ScreenObject* buttons_[2] = {nullptr, nullptr};
};
