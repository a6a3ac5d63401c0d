#include "client/game/ClientRoom.h"

#include "client/panel/ClientPanel.h"
#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"

ClientRoom::~ClientRoom() {
    while (panels_.Count() > 0) {
        auto* panel = static_cast<Panel*>(panels_.At(0));
        panels_.Remove(panel);
        if (modalPanel_ == panel) modalPanel_ = nullptr;
        delete panel;
    }
    Panel* roomPanel = roomPanel_;
    roomPanel_ = nullptr;
    delete roomPanel;
}

void ClientRoom::Init() {
    roomPanel_ = new ClientPanel(g_application ? g_application->Window() : nullptr, false);
    if (roomPanel_) roomPanel_->SetPicture(pictureId_);
}

std::int32_t ClientRoom::HandleEvent(InputEvent& event) {
    if (event.Claimed() || !event.Target()) return event.Claimed() ? 1 : 0;
    if (event.IsKey() && (!modalPanel_ || event.Target() != modalPanel_)) {
        if (roomPanel_) roomPanel_->HandleEvent(event);
        for (std::int32_t i = 0; i < panels_.Count(); ++i) {
            if (auto* panel = static_cast<Panel*>(panels_.At(i))) panel->HandleEvent(event);
        }
    } else if (modalPanel_) {
        event.SetTarget(modalPanel_);
        modalPanel_->HandleEvent(event);
        // Nothing behind a modal panel sees what was given to it.
        event.SetClaimed(true);
    } else {
        event.Target()->HandleEvent(event);
    }
    return event.Claimed() ? 1 : 0;
}

void ClientRoom::AddPanel(Panel* panel) {
    if (panel) panels_.PushBack(panel);
}

void ClientRoom::RemovePanel(Panel* panel) {
    if (panel) panels_.Remove(panel);
}

void ClientRoom::SetModalPanel(Panel* panel) {
    modalPanel_ = panel;
    if (panel) OnModalPanelSet();
}

void ClientRoom::OnModalPanelSet() {}
