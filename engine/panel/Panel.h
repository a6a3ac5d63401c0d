// A container of screen objects on one window: the main window (the room panel and other
// full-view panels) or a popup window of its own (dialogs). It owns its screen objects and
// updaters, carries a backdrop picture and routes input events to its objects.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "engine/core/ObjectList.h"
#include "platform/win32.h"

class InputEvent;
class MainWindow;
class MouseCursor;
class Room;
class ScreenObject;

class Panel : public EngineObject {
public:
    // With a window the panel is shown on it at once; without one it makes a popup window of
    // its own, starts hidden and joins the current room.
    Panel(MainWindow* window, bool modal);
    ~Panel() override;

    void AddScreenObject(ScreenObject* object);
    void RemoveScreenObject(ScreenObject* object);
    void AddUpdater(ScreenObject* object);
    void RemoveUpdater(ScreenObject* object);

    // Returns 1 when the event was claimed before the objects saw it, else 0.
    std::int32_t HandleEvent(InputEvent& event);
    // Every updater's update, in list order.
    void Update();
    // The screen objects from the lowest priority up, then the drawn cursor.
    virtual void DrawAll(const RECT& clip);

    virtual void Show();
    virtual void Hide();
    void SetPicture(std::int32_t id);
    std::int32_t GetPicture() const { return pictureId_; }
    // Rebuilds palette, backdrop and (for an own window) the window's size after a new picture.
    void Rebuild();
    // With repaint also the window moves (own windows are then redrawn over the main window).
    virtual void MoveTo(std::int32_t x, std::int32_t y, bool repaint);

    bool IsModal() const { return modal_; }
    bool IsShown() const { return shown_; }
    bool HasOwnWindow() const { return ownWindow_; }
    void SetCapture(ScreenObject* object) { capture_ = object; }
    ScreenObject* GetCapture() const { return capture_; }
    MainWindow* GetWindow() const { return window_; }
    MouseCursor* GetCursor() const { return cursor_; }
    ObjectList& Features() { return features_; }
    ObjectList& Updaters() { return updaters_; }

    std::int32_t GetLeft() const { return left_; }
    std::int32_t GetTop() const { return top_; }
    std::int32_t GetWidth() const { return right_ - left_; }
    std::int32_t GetHeight() const { return bottom_ - top_; }
    // The panel's own rectangle (the backdrop sets it for own windows).
    void SetRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

protected:
    // A panel on the window given; with ownWindow set the window is the panel's own popup (made
    // and created by the caller), which starts hidden and joins the current room.
    Panel(MainWindow* window, bool modal, bool ownWindow);
    void Setup(MainWindow* window, bool ownWindow);
    // The popup a panel without a window makes for itself (created; null without memory).
    template <class Window>
    static MainWindow* MakeOwnWindow() {
        auto* window = new Window;
        if (window) window->Create();
        return window;
    }
    // Show of a modal panel takes the room's modal slot; Hide gives it up while holding it.
    virtual void TakeModalSlot(Room& room);
    virtual void ReleaseModalSlot(Room& room);
    // Where the window goes when the panel moves to x, y: the same place in the main program.
    virtual POINT WindowPlace(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const;

    MouseCursor* cursor_ = nullptr;
    MainWindow* window_ = nullptr;
    std::int32_t top_ = 0;
    std::int32_t left_ = 0;
    std::int32_t bottom_ = 0;
    std::int32_t right_ = 0;
    ObjectList features_;
    ObjectList updaters_;
    bool shown_ = false;
    std::int32_t pictureId_ = -1;
    bool ownWindow_ = false;
    bool modal_ = false;
    ScreenObject* capture_ = nullptr;
};
