// A test build of the main program for the end-to-end case of the engine's own rooms: the intro
// movie, the credits with their music, the exit screen; the other rooms are stand-ins. At the
// end it reads back the audio capture and logs when sound began ("probe" lines), and how long
// the exit screen stood.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/WinMain.h"
#include "engine/game/GameManager.h"
#include "engine/game/ProgramServices.h"
#include "engine/rooms/EngineRooms.h"
#include "platform/mmsystem.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"
#include "tools/packmaker/sound/IntroMovie.h"
#include "tools/packmaker/sound/SoundContent.h"

namespace {

constexpr WPARAM kShowCredits = 40300;
constexpr WPARAM kLeaveCredits = 44076;
DWORD g_exitRoomAt = 0;

// The sounds of these rooms in a pack of their own beside the sample one, so that the case does
// not depend on which groups the sample pack lists.
bool WriteSoundPack() {
    packmaker::PackWriter pack;
    packmaker::AddCreditsMusic(pack, packmaker::Program::Zarn);
    packmaker::AddAltDigitSounds(pack, packmaker::Program::Zarn);
    return pack.WriteFile("roomsounds.prf", packmaker::ByteOrder::Little);
}

Room* MakeRoom(std::int32_t number, std::int32_t) {
    if (number == kRoomExit) g_exitRoomAt = timeGetTime();
    return BuildEngineRoom(number);
}

void OnCommand(HWND, WPARAM wParam) {
    if (!g_gameManager) return;
    if (LOWORD(wParam) == kShowCredits) g_gameManager->RequestRoom(kRoomCredits);
    if (LOWORD(wParam) == kLeaveCredits) g_gameManager->RequestRoom(kRoomCardTable);
}

// Sound that begins after a fifth of a second of silence, in milliseconds since the start.
void LogOnsets(const char* path) {
    PlatformAudioPump();
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 44) return;
    const std::size_t frames = (b.size() - 44) / 4;
    const std::size_t quietNeeded = 22050 / 5;
    std::size_t quiet = quietNeeded;
    for (std::size_t f = 0; f < frames; ++f) {
        const auto left = static_cast<std::int16_t>(b[44 + 4 * f] | (b[45 + 4 * f] << 8));
        if (left > 200 || left < -200) {
            if (quiet >= quietNeeded) {
                char text[64];
                std::snprintf(text, sizeof text, "onset\t%zu", f * 1000 / 22050 / 100 * 100);
                PlatformLogEvent("probe", text);
            }
            quiet = 0;
        } else {
            ++quiet;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0]) || !WriteSoundPack() || !packmaker::WriteIntroMovie("poker.avi")) {
        std::fprintf(stderr, "sound_rooms: cannot prepare the pack and the movie\n");
        return 3;
    }
    SetUpZarn();
    SetRoomFactory(MakeRoom);
    SetMenuCommandHandler(OnCommand);
    const int code = WinMainFromArguments(argc, argv);
    char text[64];
    std::snprintf(text, sizeof text, "exit screen\t%u s", static_cast<unsigned>((timeGetTime() - g_exitRoomAt) / 1000));
    PlatformLogEvent("probe", text);
    if (const char* capture = std::getenv("PLATFORM_AUDIO_CAPTURE")) LogOnsets(capture);
    return code;
}
