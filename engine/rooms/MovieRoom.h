// Room 9002, the intro movie: "poker.avi" played by MCI's "avivideo" device in a child window of
// the main window, until it ends, stops, or a click or key ends it; then the room of the "Room"
// setting follows.
#pragma once

#include <cstdint>

#include "engine/game/Room.h"
#include "engine/script/Script.h"
#include "platform/mmsystem.h"

class SystemPalette;

// The movie's process-wide values.
struct MovieState {
    MCIDEVICEID device = 0;
    HWND window = nullptr;
    WNDPROC originalProc = nullptr;
    RECT rect{};
    std::uint32_t length = 0;
    std::uint32_t position = 0;
    bool done = false;
    SystemPalette* palette = nullptr;  // put aside while the movie plays
};
MovieState& Movie();

class MovieRoom : public Room {
public:
    // Backdrop 9998; silences the sound mixer (the movie needs the wave device) and greys the
    // first 7 entries of the menu bar.
    MovieRoom();
    // Gives the palette back, closes the device and enables the menu bar.
    ~MovieRoom() override;

    void Init() override;
    // A press or a key ends the movie; the event goes on.
    std::int32_t HandleEvent(InputEvent& event) override;
};

class MovieScript : public Script {
public:
    MovieScript() = default;
    void EnterState(std::int32_t state) override;

private:
    void OpenAndPlay();
    void Check();
};
