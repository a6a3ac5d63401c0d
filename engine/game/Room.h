// A numbered screen of the program: the room panel with its backdrop, further panels, one room
// script and the modal slot.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "engine/core/ObjectList.h"

class InputEvent;
class Panel;
class Script;

class Room : public EngineObject {
public:
    // Resets the allocator's peak counter.
    Room();
    // Traces the memory peak; deletes the room panel, the listed panels, then the script.
    ~Room() override;

    // Makes the room panel on the main window with the room's picture and shows the loading
    // picture. Rooms override Init and call this first.
    virtual void Init();
    // Returns the claimed flag.
    virtual std::int32_t HandleEvent(InputEvent& event);
    // Per-pass work: the script's due step and every panel's updaters, or only the modal
    // panel's updaters while one is set.
    virtual void Update();

    // Deletes the previous script; the new one's first step is due at once.
    void SetScript(Script* script);
    Script* GetScript() const { return script_; }
    void SetPicture(std::int32_t id);
    std::int32_t GetPicture() const { return pictureId_; }
    // A modal panel also takes the modal slot.
    virtual void AddPanel(Panel* panel);
    virtual void RemovePanel(Panel* panel);
    virtual void SetModalPanel(Panel* panel);
    Panel* GetModalPanel() const { return modalPanel_; }
    Panel* GetRoomPanel() const { return roomPanel_; }
    ObjectList& Panels() { return panels_; }

protected:
    // The room panel's drawn cursor follows the modal slot.
    void UseCursorFor(Panel* modal);
    // The destructor's parts: the listed panels (each taken out of the list and the modal slot
    // first) and the room panel.
    void DeleteListedPanels();
    void DeleteRoomPanel();

    // Set by the client's rooms: an event given to the modal panel is claimed.
    bool modalPanelClaims_ = false;

    Panel* roomPanel_ = nullptr;
    Script* script_ = nullptr;
    ObjectList panels_;
    std::int32_t pictureId_ = 0;
    Panel* modalPanel_ = nullptr;
};
