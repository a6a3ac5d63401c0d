/*
 * Sends this player's moves as byte messages over the network session and plays the panel sound;
 * without a session neither happens. SendBet goes through Send and then holds received game
 * messages.
 */
#include "screens/table/PanelNetwork.h"

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/sound/SoundEffect.h"
#include "poker/table/NetworkGame.h"

namespace panelnet {

namespace {
constexpr std::int32_t kPanelSound = 901;
constexpr std::int32_t kMostValues = 8;
}  // namespace

bool InNetworkGame() { return CurrentNetworkSession() != nullptr; }

void PlayPanelSound() {
    if (InNetworkGame() && g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(kPanelSound);
}

void Send(std::int32_t kind, const std::int32_t* values, std::int32_t count) {
    NetworkSession* session = CurrentNetworkSession();
    // A count above 8 would overrun payload, so such a message is dropped whole.
    if (!session || !values || count < 0 || count > kMostValues) return;
    unsigned char payload[4 * kMostValues];
    for (std::int32_t i = 0; i < count; ++i) {
        const auto v = static_cast<std::uint32_t>(values[i]);
        // The low byte goes first: 300 becomes 44, 1, 0, 0, and -1 becomes four bytes of 255.
        for (int b = 0; b < 4; ++b) payload[4 * i + b] = static_cast<unsigned char>(v >> (8 * b));
    }
    session->SendMessage(kind, payload, 4 * count);
}

void SendBet(std::int32_t action, std::int32_t amount) {
    if (!InNetworkGame()) return;
    const std::int32_t values[2] = {action, amount};
    Send(kBetMessage, values, 2);
    if (NetworkGame* game = CurrentNetworkGame()) game->HoldMessages(1);
}

}  // namespace panelnet
