/*
 * Runs a set of screen objects inside one window: it hands them events, updates and drawing, and
 * deletes them when it goes. features_ holds the objects by falling priority, so events walk it
 * forwards and drawing walks it backwards; updaters_ is a separate list for Update. A panel either
 * sits on a window it was given or owns a popup, and ownWindow_ decides between the two for
 * palette, size and deletion. A modal panel also takes the room's modal slot when shown.
 */
#include "engine/panel/Panel.h"

#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/graphics/FramedPicture.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/objects/CelAnimator.h"
#include "engine/objects/ScreenObject.h"
#include "engine/panel/MouseCursor.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/window/ChildWindow.h"
#include "engine/window/MainWindow.h"

namespace {

Room* CurrentRoom() { return g_gameManager ? g_gameManager->GetRoom() : nullptr; }

// The drawn cursor shows view 1 with its hot spot one pixel in.
constexpr std::int32_t kCursorView = 1;

}  // namespace

Panel::Panel(MainWindow* window, bool modal) : modal_(modal) {
    Setup(window ? window : MakeOwnWindow<ChildWindow>(), window == nullptr);
}

Panel::Panel(MainWindow* window, bool modal, bool ownWindow) : modal_(modal) { Setup(window, ownWindow); }

// The window must be set before the cursor is made, as the cursor's Init asks the panel for it. A
// panel on a given window counts as shown at once; one with its own window starts hidden and is
// added to the current room.
void Panel::Setup(MainWindow* window, bool ownWindow) {
    window_ = window;
    if (!ownWindow) {
        shown_ = true;
    } else {
        shown_ = false;
        ownWindow_ = true;
        if (Room* room = CurrentRoom()) room->AddPanel(this);
    }
    if (window_) {
        const RECT& view = window_->ViewRect();
        left_ = view.left;
        top_ = view.top;
        right_ = view.right;
        bottom_ = view.bottom;
        window_->SetPanel(this);
    }
    cursor_ = new MouseCursor(this);
    if (cursor_) {
        cursor_->SetHotSpot(1, 0);
        cursor_->SetView(kCursorView);
        cursor_->Init();
        // The cursor draws itself after the objects; it is not one of them.
        RemoveScreenObject(cursor_);
        cursor_->SetCelAnimator(new LoopCelAnimator);
        cursor_->UseArrowCursor(false);
        // The forced call sets the lock, so a later unforced UseSpriteCursor has no effect.
        cursor_->UseArrowCursor(true);
    }
}

// The room's pointers to this panel go first and the window goes last, so the objects still have a
// window while they are destroyed.
Panel::~Panel() {
    if (Room* room = CurrentRoom()) {
        if (room->GetModalPanel() == this) room->SetModalPanel(nullptr);
        room->RemovePanel(this);
    }
    MouseCursor* cursor = cursor_;
    cursor_ = nullptr;
    delete cursor;
    while (features_.Count() > 0) {
        auto* object = static_cast<ScreenObject*>(features_.At(0));
        features_.Remove(object);
        // Leaving both lists keeps the second loop from deleting the object again, and the cleared
        // list pointer keeps its destructor from going back to features_.
        updaters_.Remove(object);
        if (object) object->SetList(nullptr);
        delete object;
    }
    while (updaters_.Count() > 0) {
        CountedObject* object = updaters_.At(0);
        updaters_.Remove(object);
        delete object;
    }
    if (window_) {
        window_->SetPanel(nullptr);
        if (ownWindow_) delete window_;
        window_ = nullptr;
    }
}

void Panel::AddScreenObject(ScreenObject* object) {
    // Adding an object twice changes nothing, which lets View::SetView run Init again on an object
    // already listed.
    if (!object || features_.Contains(object)) return;
    features_.PushFront(object);
    object->SetList(&features_);
}

void Panel::RemoveScreenObject(ScreenObject* object) {
    if (!object) return;
    features_.Remove(object);
    object->SetList(nullptr);
}

void Panel::AddUpdater(ScreenObject* object) {
    if (object && !updaters_.Contains(object)) updaters_.PushFront(object);
}

void Panel::RemoveUpdater(ScreenObject* object) { updaters_.Remove(object); }

std::int32_t Panel::HandleEvent(InputEvent& event) {
    if (!shown_) return 0;
    // The cursor follows the mouse even when the event is already claimed.
    if (event.IsMove() && cursor_) cursor_->HandleEvent(event);
    if (event.Claimed()) return 1;
    if (capture_) capture_->HandleEvent(event);
    // Each object gets the event even after another has claimed it, and their return values are
    // not used.
    for (std::int32_t i = 0; i < features_.Count(); ++i) {
        if (auto* object = static_cast<ScreenObject*>(features_.At(i))) object->HandleEvent(event);
    }
    return 0;
}

void Panel::Update() {
    for (std::int32_t i = 0; i < updaters_.Count(); ++i) {
        if (auto* object = static_cast<ScreenObject*>(updaters_.At(i))) object->Update();
    }
}

void Panel::DrawAll(const RECT& clip) {
    // Back to front, so the highest priority ends on top.
    for (std::int32_t i = features_.Count() - 1; i >= 0; --i) {
        if (auto* object = static_cast<ScreenObject*>(features_.At(i))) object->Draw(clip);
    }
    if (cursor_) cursor_->Draw(clip);
}

void Panel::Show() {
    if (window_) window_->Show();
    shown_ = true;
    Room* room = CurrentRoom();
    if (modal_ && room) TakeModalSlot(*room);
    if (window_) window_->Invalidate(RECT{0, 0, window_->ViewWidth(), window_->ViewHeight()});
}

void Panel::Hide() {
    if (window_) window_->Hide();
    shown_ = false;
    Room* room = CurrentRoom();
    // Another modal panel may have taken the slot since, and it must keep it.
    if (modal_ && room && room->GetModalPanel() == this) ReleaseModalSlot(*room);
}

void Panel::TakeModalSlot(Room& room) { room.SetModalPanel(this); }

void Panel::ReleaseModalSlot(Room& room) { room.SetModalPanel(nullptr); }

void Panel::SetPicture(std::int32_t id) {
    if (id == pictureId_) return;
    pictureId_ = id;
    Rebuild();
}

void Panel::Rebuild() {
    if (!window_) return;
    ResourceLibrary* library = DefaultResourceLibrary();
    if (ownWindow_) {
        // A popup draws in the palette of the room it stands over.
        if (SystemPalette* palette = CurrentSystemPalette()) palette->RealizeOn(window_->Dc());
    } else if (library) {
        auto* palette = static_cast<SystemPalette*>(library->Get(kResourcePalette, pictureId_));
        if (palette && palette->Data()) {
            // The new palette becomes current before the old one is released, and it is held until
            // the next replacement.
            SystemPalette* previous = CurrentSystemPalette();
            SetCurrentSystemPalette(palette);
            if (previous) library->Release(previous);
            palette->Realize();
        } else if (palette) {
            library->Release(palette);
        }
    }

    window_->Invalidate(RECT{0, 0, 640, 480});
    window_->Clear();
    window_->SetBackdrop(new FramedPicture(pictureId_, library, false));

    Picture* backdrop = window_->Backdrop();
    // Only a popup takes its size from the backdrop; it keeps its position while window,
    // rectangles and back buffer change together.
    if (!ownWindow_ || !backdrop) return;
    const std::int32_t width = backdrop->GetWidth();
    const std::int32_t height = backdrop->GetHeight();
    const POINT at = window_->Position();
    if (window_->Handle()) MoveWindow(window_->Handle(), at.x, at.y, width, height, TRUE);
    SetRect(at.x, at.y, width, height);
    window_->SetViewRect(RECT{0, 0, width, height});
    window_->SetClientRect(RECT{0, 0, width, height});
    window_->SetBackBuffer(new Picture(width, height, BackBufferBits()));
}

void Panel::MoveTo(std::int32_t x, std::int32_t y, bool repaint) {
    const std::int32_t width = right_ - left_;
    const std::int32_t height = bottom_ - top_;
    SetRect(x, y, width, height);
    if (!window_) return;
    // The panel's rectangle keeps the position asked for, while the window goes where WindowPlace
    // says.
    const POINT at = WindowPlace(x, y, width, height);
    window_->SetPosition(at.x, at.y);
    if (!repaint) return;
    MainWindow* main = g_application ? g_application->Window() : nullptr;
    if (window_->Handle()) MoveWindow(window_->Handle(), at.x, at.y, width, height, TRUE);
    // Moving a popup uncovers part of the main window, which is painted at once instead of waiting
    // for its next paint message.
    if (main && main != window_ && main->Handle()) UpdateWindow(main->Handle());
    if (main && ownWindow_ && shown_) main->RedrawAll();
}

POINT Panel::WindowPlace(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) const { return POINT{x, y}; }

// The right and bottom edges lie one past the last pixel: left 10 and width 100 give right 110.
void Panel::SetRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    left_ = left;
    top_ = top;
    right_ = left + width;
    bottom_ = top + height;
}
