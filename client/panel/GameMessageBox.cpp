/*
 * Shows a message box drawn by the program and returns the chosen result, as MessageBox does.
 * GameMessageBox builds and shows the panel, then loops until it is done, and finally restores the
 * main window and deletes the panel. A button's Click ends in Finish, which stores the result and
 * stops the loop; an answer from the platform layer takes the same way. When the panel cannot be
 * built, the system's box is used.
 */
#include "client/panel/GameMessageBox.h"

#include "client/game/ClientServices.h"
#include "client/objects/ClientTextLabel.h"
#include "client/window/ClientChildWindow.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"

namespace {

constexpr std::int32_t kLabelFont = 2;
constexpr std::int32_t kLabelMargin = 20;
constexpr std::int32_t kLabelPriority = 998;
constexpr std::int32_t kButtonPriority = 999;
constexpr std::int32_t kButtonFont = 2;
constexpr std::int32_t kButtonActiveFont = 3;
constexpr std::int32_t kButtonGap = 10;
constexpr std::int32_t kButtonBottom = 18;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kSpace = 32;

void ShowTextureErrorInGameBox() {
    GameMessageBox(nullptr, "Texture decompression failed!", "Error", MB_OK | MB_TASKMODAL);
}

}  // namespace

GameMessageBoxButton::GameMessageBoxButton(GameMessageBoxPanel* box, std::int32_t result) : box_(box), result_(result) {}

void GameMessageBoxButton::Click(std::int32_t) {
    ReleaseCapture();
    if (box_) box_->Finish(result_);
}

GameMessageBoxPanel::GameMessageBoxPanel(const char* text, const char* caption, UINT type) : PopupPanel(nullptr, true) {
    // The picture and the centring come before the size is read, because the buttons and the label
    // are placed from that size.
    SetPicture((type & kLargeMessageBox) ? kLargePicture : kPicture);
    Center();
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();

    // Both buttons are made; the second is shown only for two-button types.
    GameMessageBoxButton* first = nullptr;
    GameMessageBoxButton* second = nullptr;
    // The low four bits select the button set. Sets other than Yes/No and OK/Cancel get a lone OK.
    if ((type & 0xF) == MB_YESNO) {
        first = MakeButton(kFirstButtonPicture, IDYES, "Yes", kEnter, 'y');
        second = MakeButton(kSecondButtonPicture, IDNO, "No", kEscape, 'n');
        twoButtons_ = true;
    } else {
        first = MakeButton(kFirstButtonPicture, IDOK, "OK", kEnter, kSpace);
        twoButtons_ = (type & 0xF) == MB_OKCANCEL;
        second = MakeButton(kSecondButtonPicture, IDCANCEL, "Cancel", kEscape, 0);
    }
    // With a width of 300 and two buttons 80 wide, the first starts at (300 - 80 - 80 - 10) / 2 =
    // 65 and ends at 145; the second starts at 150 + 5 = 155, which leaves 10 between them and 65
    // on either side.
    if (first && second) {
        const std::int32_t w1 = first->GetWidth(), h1 = first->GetHeight(), w2 = second->GetWidth();
        if (twoButtons_) {
            first->MoveTo((width - w2 - w1 - kButtonGap) / 2, height - h1 - kButtonBottom);
            second->MoveTo(width / 2 + kButtonGap / 2, height - h1 - kButtonBottom);
        } else {
            first->MoveTo((width - w1) / 2, height - h1 - kButtonBottom);
        }
    }
    if (first) first->Show();
    if (second && twoButtons_) second->Show();

    SetTitle(caption);
    auto* label = new ClientTextLabel;
    if (label) {
        label_ = label;
        label->SetOwnerSlot(&label_);
        label->SetPanel(this);
        label->SetFont(kLabelFont);
        label->MoveTo(kLabelMargin, kLabelMargin);
        label->SetSize(width - 2 * kLabelMargin, height - 55);
        label->SetAlignment(kAlignCentre | kAlignMiddle);
        label->SetPriority(kLabelPriority);
        label->Init();
        label->SetText(text);
        label->Show();
    }
}

GameMessageBoxPanel::~GameMessageBoxPanel() {
    ScreenObject* owned[] = {label_, buttons_[0], buttons_[1]};
    // The members are emptied before the deletes, so nothing can reach a deleted object through
    // them meanwhile.
    label_ = buttons_[0] = buttons_[1] = nullptr;
    for (ScreenObject* object : owned) delete object;
}

GameMessageBoxButton* GameMessageBoxPanel::MakeButton(std::int32_t picture, std::int32_t result, const char* caption,
                                                      std::uint8_t key, std::uint8_t secondKey) {
    auto* button = new GameMessageBoxButton(this, result);
    if (!button) return nullptr;
    // The first call fills slot 0 and the next slot 1, so the order of the MakeButton calls
    // decides which button GetButton(0) returns.
    ScreenObject*& slot = buttons_[buttons_[0] ? 1 : 0];
    slot = button;
    button->SetOwnerSlot(&slot);
    button->SetPanel(this);
    button->SetView(picture);
    button->SetPriority(kButtonPriority);
    button->SetCaption(caption);
    button->SetCaptionFonts(kButtonFont, kButtonActiveFont, kButtonActiveFont);
    button->LayoutLabel(0, 0);
    button->SetHotKey(key);
    if (secondKey) button->SetSecondHotKey(secondKey);
    return button;
}

GameMessageBoxButton* GameMessageBoxPanel::GetButton(std::int32_t i) const {
    return i >= 0 && i < 2 ? static_cast<GameMessageBoxButton*>(buttons_[i]) : nullptr;
}

ClientTextLabel* GameMessageBoxPanel::GetLabel() const { return static_cast<ClientTextLabel*>(label_); }

void GameMessageBoxPanel::Finish(std::int32_t result) {
    // The result has to be set before Hide, because PopupPanel::Hide logs it through LoggedResult.
    result_ = result;
    Hide();
    done_ = true;
}

int GameMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    if (g_gameManager && g_gameManager->GetRoomNumber() == kRoomIntroMovie) return MessageBoxA(owner, text, caption, type);
    auto* box = new GameMessageBoxPanel(text, caption, type);
    // Without its window or first button the box could not be answered, and the loop below relies
    // on both.
    if (!box || !box->GetWindow() || !box->GetButton(0)) {
        delete box;
        return MessageBoxA(owner, text, caption, type);
    }
    box->Show();
    const HWND handle = box->GetWindow()->Handle();
    // Only shown buttons are entered; with a single button the second id stays 0.
    int ids[2] = {0, 0};
    for (std::int32_t i = 0; i < box->ButtonCount(); ++i)
        if (GameMessageBoxButton* button = box->GetButton(i)) ids[i] = button->GetResult();
    // The box owns the program's window as the system's box does: the window takes no second
    // close, menu choice, click or key until the box is done, and the box takes the keys.
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    const HWND main = window ? window->Handle() : nullptr;
    // True only if the window was enabled until now. A box opened over another one finds it
    // disabled and leaves it so, and the outer box enables it again.
    const bool disabled = main && box->HasOwnWindow() && IsWindowEnabled(main);
    const HWND previousActive = GetActiveWindow();
    if (disabled) {
        EnableWindow(main, FALSE);
        SetActiveWindow(handle);
    }
    PlatformOwnBoxOpened(handle);
    while (!box->IsDone()) {
        if (g_application) g_application->Idle();
        if (box->HasOwnWindow()) static_cast<ClientChildWindow*>(box->GetWindow())->FlushChanged();
        // Idle may have run a button's Click, so the platform is not asked about a box that is
        // already finished.
        if (box->IsDone()) break;
        const int answer = PlatformOwnBoxAnswer(handle, ids, box->ButtonCount());
        if (answer == 0) continue;
        GameMessageBoxButton* first = box->GetButton(0);
        GameMessageBoxButton* second = box->GetButton(1);
        // The second button is compared even while hidden, so IDCANCEL ends a plain OK box through
        // it. An answer that fits neither button still ends the box and becomes its result.
        if (second && second->GetResult() == answer) second->Click(0);
        else if (first->GetResult() == answer) first->Click(0);
        else box->Finish(answer);
    }
    // Copied out because the box is deleted before the return.
    const int result = box->GetResult();
    PlatformOwnBoxClosed(handle, caption, text, result);
    // The main window is enabled before the box's window goes; otherwise Windows could find no
    // enabled window of this program and activate another program's.
    if (disabled) EnableWindow(main, TRUE);
    delete box;
    // The window that was active earlier may have been destroyed while the loop ran.
    if (disabled && previousActive != handle && IsWindow(previousActive)) SetActiveWindow(previousActive);
    return result;
}

void InstallGameMessageBox() {
    SetGameMessageBox(GameMessageBox);
    // The current options are read, changed in one field and written back, which keeps the others
    // as they were.
    GraphicsOptions options = CurrentGraphicsOptions();
    options.showTextureError = ShowTextureErrorInGameBox;
    SetGraphicsOptions(options);
}
