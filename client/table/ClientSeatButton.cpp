/*
 * Turns input on a seated character's place into game actions. Every event passes through
 * HandleEvent, which may silence the character and then hands the event to the base button. Click
 * picks its action from two facts, whether a WEXO session is current and who holds the seat, while
 * SecondClick leaves the decision to the room.
 */
#include "client/table/ClientSeatButton.h"

#include "client/characters/SeatedCharacter.h"
#include "client/dialogs/OptionsDialog.h"
#include "client/game/CardGameRoom.h"
#include "client/game/ClientMenuCommands.h"
#include "client/wexo/WEXO.h"
#include "client/wexo/WexoServices.h"
#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/game/NetworkSession.h"

namespace client {

SeatButton::SeatButton(SeatedCharacter* character, Panel* panel, std::int32_t x, std::int32_t y, bool large,
                       bool enabled)
    : character_(character) {
    // All looks share one cel, so pressing, hovering or disabling does not change the picture.
    for (std::int32_t& cel : lookCels_) cel = kLookCel;
    SetPanel(panel);
    MoveTo(x, y);
    SetSize(large ? kLargeWidth : kSmallWidth, large ? kLargeHeight : kSmallHeight);
    SetPriority(1);
    Init();
    ApplyLook();
    enabled_ = enabled;
}

std::int32_t SeatButton::HandleEvent(InputEvent& event) {
    // The press also ends what the character is saying.
    if (event.IsPress() && enabled_ && !hidden_ && !event.Claimed() && ContainsEvent(event) && character_)
        character_->CutSpeech();
    return ClientPushButton::HandleEvent(event);
}

void SeatButton::Click(std::int32_t) {
    SeatedCharacter* character = character_;
    auto* session = dynamic_cast<WEXO*>(CurrentNetworkSession());
    // The cast gives null without a session or with one of another type. Such a click, like one on
    // a seat where IsBoardHuman() is false, goes on to the options dialog.
    if (session && character && character->IsBoardHuman()) {
        if (character->GetSeat() == session->GetOwnPlayerNumber()) {
            OnClientMenuCommand(kOwnSeatCommand);
        } else {
            ShowGameMessageBox(MainWindowHandle(), "Cannot change network player.", "Network Game",
                               MB_TASKMODAL);
        }
        // A human's seat in a session ends here, so the options dialog does not open for it.
        return;
    }
    if (OptionsDialog* dialog = MakeOptionsDialog()) dialog->ShowPageForCharacter(character);
}

void SeatButton::SecondClick(std::int32_t) {
    if (CardGameRoom* room = CurrentCardGameRoom()) room->OnCharacterClicked(character_);
}

}  // namespace client
