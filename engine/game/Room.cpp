/*
 * Runs one screen by passing events and per-pass updates to its panels. The room panel is kept
 * apart from the listed panels, so the two are served and deleted separately. A modal panel takes
 * over: Update reaches it alone, and HandleEvent sends it everything except keys aimed elsewhere.
 * Init must run before the room panel and its cursor can be used.
 */
#include "engine/game/Room.h"

#include "engine/core/Owned.h"
#include "engine/app/Application.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Memory.h"
#include "engine/graphics/Picture.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/script/Script.h"
#include "engine/window/MainWindow.h"

namespace {
constexpr int kLoadingPicture = 8061;
}

Room::Room() { MemResetPeak(); }

Room::~Room() {
    DebugTraceF("Max Memory used = %d.\n", static_cast<int>(MemPeak()));
    DeleteRoomPanel();
    DeleteListedPanels();
    Script* script = script_;
    script_ = nullptr;
    delete script;
}

void Room::DeleteListedPanels() {
    while (panels_.Count() > 0) {
        auto* panel = static_cast<Panel*>(panels_.At(0));
        // Unlinking comes before the delete so that neither the list nor the modal slot points at
        // a dying panel; it also shortens the list, which ends the loop.
        panels_.Remove(panel);
        if (modalPanel_ == panel) modalPanel_ = nullptr;
        delete panel;
    }
}

void Room::DeleteRoomPanel() {
    Panel* roomPanel = roomPanel_;
    // The field is cleared first, so code reached from the panel's destructor finds no room panel.
    roomPanel_ = nullptr;
    delete roomPanel;
}

void Room::Init() {
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    roomPanel_ = new Panel(window, false);
    if (roomPanel_) roomPanel_->SetPicture(pictureId_);
    if (!window) return;
    // The loading picture in the centre of the view, until the room draws itself.
    auto* loading = new Picture(kLoadingPicture, DefaultResourceLibrary(), false);
    if (!loading) return;
    loading->DrawToWindow(window, RECT{224, 97, 224 + 203, 97 + 224}, RECT{0, 0, 203, 224});
    delete loading;
}

std::int32_t Room::HandleEvent(InputEvent& event) {
    if (event.Claimed() || !event.Target()) return event.Claimed() ? 1 : 0;
    // A key not aimed at the modal panel goes to the room panel and every listed panel, whatever
    // its target; a claim does not end the loop.
    if (event.IsKey() && (!modalPanel_ || event.Target() != modalPanel_)) {
        if (roomPanel_) roomPanel_->HandleEvent(event);
        for (std::int32_t i = 0; i < panels_.Count(); ++i) {
            if (auto* panel = static_cast<Panel*>(panels_.At(i))) panel->HandleEvent(event);
        }
    } else if (modalPanel_) {
        // Other events are retargeted, so they do not go to a panel behind the modal one.
        event.SetTarget(modalPanel_);
        modalPanel_->HandleEvent(event);
        if (modalPanelClaims_) event.SetClaimed(true);
    } else {
        event.Target()->HandleEvent(event);
    }
    return event.Claimed() ? 1 : 0;
}

void Room::Update() {
    // The script and the other panels stand still until the modal slot is empty.
    if (modalPanel_) {
        modalPanel_->Update();
        return;
    }
    if (script_) script_->CheckWake();
    if (roomPanel_) roomPanel_->Update();
    for (std::int32_t i = 0; i < panels_.Count(); ++i) {
        if (auto* panel = static_cast<Panel*>(panels_.At(i))) panel->Update();
    }
}

void Room::SetScript(Script* script) {
    ReplaceOwned(script_, script);
    if (script_) script_->AttachTo(this);
}

// May be called before Init, which hands the kept number to the new room panel.
void Room::SetPicture(std::int32_t id) {
    pictureId_ = id;
    if (roomPanel_) roomPanel_->SetPicture(id);
}

void Room::UseCursorFor(Panel* modal) {
    MouseCursor* cursor = roomPanel_ ? roomPanel_->GetCursor() : nullptr;
    if (!cursor) return;
    if (modal) cursor->UseArrowCursor(false);
    else cursor->UseSpriteCursor(false);
}

void Room::AddPanel(Panel* panel) {
    if (!panel) return;
    panels_.PushBack(panel);
    if (panel->IsModal()) SetModalPanel(panel);
}

void Room::RemovePanel(Panel* panel) {
    if (!panel) return;
    panels_.Remove(panel);
    if (modalPanel_ == panel) SetModalPanel(nullptr);
}

void Room::SetModalPanel(Panel* panel) {
    modalPanel_ = panel;
    UseCursorFor(panel);
}
