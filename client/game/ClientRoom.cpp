/*
 * Builds the room panel from the room's picture and keeps the panel list separate from the modal
 * slot, so adding or removing a panel leaves the modal one as it was.
 */
#include "client/game/ClientRoom.h"

#include "client/panel/ClientPanel.h"
#include "engine/app/Application.h"

ClientRoom::ClientRoom() {
    // Nothing behind a modal panel sees what was given to it.
    modalPanelClaims_ = true;
}

ClientRoom::~ClientRoom() {
    DeleteListedPanels();
    DeleteRoomPanel();
}

void ClientRoom::Init() {
    roomPanel_ = new ClientPanel(g_application ? g_application->Window() : nullptr, false);
    if (roomPanel_) roomPanel_->SetPicture(pictureId_);
}

void ClientRoom::AddPanel(Panel* panel) {
    if (panel) panels_.PushBack(panel);
}

void ClientRoom::RemovePanel(Panel* panel) {
    if (panel) panels_.Remove(panel);
}

void ClientRoom::SetModalPanel(Panel* panel) {
    modalPanel_ = panel;
    // The hook runs after the slot is stored; clearing it with null skips the hook.
    if (panel) OnModalPanelSet();
}

void ClientRoom::OnModalPanelSet() {}
