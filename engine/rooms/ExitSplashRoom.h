// Room 9004, the exit screen: a splash picture for 10 seconds, or until the first click or key,
// then the program ends. The two splash pictures alternate from run to run ("LastSplash"). The
// client's splash room shows its own picture.
#pragma once

#include <cstdint>

#include "engine/game/Room.h"
#include "engine/script/Script.h"

class ExitSplashRoom : public Room {
public:
    // Deletes a network session that is still open; picture 9997 or 9996 by "LastSplash", which
    // it turns over; greys the first 10 entries of the menu bar. The client passes its picture.
    explicit ExitSplashRoom(std::int32_t picture = 0);
    // Clears the main window's view.
    ~ExitSplashRoom() override;

    void Init() override;
    // A press or a key makes the script's next step due at once; the event is claimed.
    std::int32_t HandleEvent(InputEvent& event) override;
};

class ExitSplashScript : public Script {
public:
    ExitSplashScript() = default;
    void EnterState(std::int32_t state) override;
};
