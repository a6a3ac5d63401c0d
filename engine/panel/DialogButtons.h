// The standard buttons of a modal dialog: a picture whose cels show the normal, pressed and
// disabled looks, hot keys, and a click that calls the dialog.
#pragma once

#include <cstdint>

#include "engine/objects/ScreenObject.h"

class ModalDialog;
class ResourceHandle;

class DialogButton : public ScreenObject {
public:
    // The picture's cels: 0 normal, 1 pressed, 2 disabled; hover shows the normal cel.
    DialogButton(std::int32_t pictureId, std::uint8_t hotKey, std::uint8_t secondHotKey);
    ~DialogButton() override;

    // Takes the picture and its size.
    void Init() override;
    // Returns the claimed flag: a left press and release inside clicks, a hot key clicks.
    std::int32_t HandleEvent(InputEvent& event) override;
    void Hide() override;
    void Show() override;
    void Draw(const RECT& clip) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;

    virtual void Click();

    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_; }
    std::int32_t GetCel() const { return cel_; }
    std::int32_t GetPictureId() const { return pictureId_; }
    void SetHelpContext(std::int32_t id) { helpContext_ = id; }
    std::int32_t GetHelpContext() const { return helpContext_; }

protected:
    ModalDialog* Dialog() const;
    void SetCel(std::int32_t cel);

    std::int32_t pictureId_;
    std::uint8_t hotKey_;
    std::uint8_t secondHotKey_;
    bool pressed_ = false;
    bool enabled_ = true;
    std::int32_t cel_ = 0;
    std::int32_t helpContext_ = 0;
    ResourceHandle* picture_ = nullptr;
};

class DialogOkButton : public DialogButton {
public:
    DialogOkButton();
    void Click() override;
};

class DialogCancelButton : public DialogButton {
public:
    DialogCancelButton();
    void Click() override;
};

class DialogHelpButton : public DialogButton {
public:
    DialogHelpButton();
    // Copies its own help context id into the dialog first.
    void Click() override;
};
