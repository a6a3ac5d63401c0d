/*
 * Passes the game's questions to the registered computer players, or to a built-in set that plays
 * passively when none is registered. ComputerPlayers makes that choice afresh on each call, so a
 * registration takes effect with the next question. The rest is the part of the built-in answers
 * that needs the table, the seats or the game manager.
 */
#include "poker/players/ComputerPlayersService.h"

#include <cstring>

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/script/Script.h"
#include "engine/settings/Random.h"
#include "poker/players/StandInComputerPlayers.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {
// Borrowed: the registered object must outlive its registration, or be replaced with null before
// it is destroyed.
ComputerPlayersService* g_registered = nullptr;

// The names of the characters' tutorial menu items 44144-44153.
constexpr const char* kCharacterNames[10] = {"Kathryn", "Sterling", "Mrs. O'Shea", "Rick", "James",
                                             "Bart",    "Anna",     "Elayne",      "Mel",  "T-Bone"};
}  // namespace

void SetComputerPlayers(ComputerPlayersService* service) { g_registered = service; }

ComputerPlayersService& ComputerPlayers() {
    // Built on the first call, even when another service is registered, and kept until the program
    // ends.
    static StandInComputerPlayers standIn;
    return g_registered ? *g_registered : standIn;
}

void TableCharacter::ReactBet(Script* cue) { React(6 + Random(2), kCommentUsually, cue); }

StandInTableCharacter::StandInTableCharacter(std::int32_t seatNumber, std::int32_t characterId)
    : TableCharacter(seatNumber, characterId) {}

const char* StandInTableCharacter::GetName() const {
    // Ids count from 1, so id 1 reads entry 0 and id 10 the last entry.
    return characterId_ >= 1 && characterId_ <= 10 ? kCharacterNames[characterId_ - 1] : "";
}

POINT StandInTableCharacter::GetSpot(std::int32_t seatNumber) const {
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Any number outside 0-7 takes the board's spot.
    GetSeatSpot(seatNumber >= 0 && seatNumber < 8 ? seatNumber : PlayerSeat::kBoard, &x, &y);
    // Undoes the nameplate's offset: a seat spot of (100, 200) gives (106, 116), and the nameplate
    // at x - 6, y + 84 is back at (100, 200).
    return POINT{x + 6, y - 84};
}

void StandInTableCharacter::React(std::int32_t, std::int32_t, Script* cue) {
    if (!cue) return;
    const auto* manager = dynamic_cast<const PokerGameManager*>(g_gameManager);
    // Nothing is said, so the script is cued by time alone. Without a poker game manager the speed
    // counts as 2, which makes 40 ticks.
    cue->AdvanceAfter((manager ? manager->GetCardSpeed() : 2) * 20);
}

void StandInComputerPlayers::UpdateMood(PlayerSeat& seat) { seat.SetMood(0); }

void StandInComputerPlayers::RestoreOpponentRecord(PlayerSeat& seat, const std::uint8_t* bytes) {
    // The bytes must hold a whole record of kOpponentRecordSize; a seat without a record is left
    // alone.
    if (seat.GetOpponentRecord()) std::memcpy(seat.GetOpponentRecord(), bytes, PlayerSeat::kOpponentRecordSize);
}

TableCharacter* StandInComputerPlayers::MakeTableCharacter(std::int32_t seatNumber, std::int32_t characterId) {
    return new StandInTableCharacter(seatNumber, characterId);
}

BetAction StandInComputerPlayers::CheckOrCall() {
    PokerTable* table = CurrentTable();
    // With no current table the answer is a call.
    return table && table->GetBettingRound().CanCheck() ? ACTION_CHECK : ACTION_CALL;
}

void StandInComputerPlayers::ChooseTrashCards(const CardSet& hand, std::int32_t slots[3], CardSet& passed,
                                              CardSet& kept) {
    slots[0] = 2;
    slots[1] = 1;
    slots[2] = 0;
    passed.Clear();
    kept.Clear();
    for (int i = 0; i < hand.GetCount(); ++i) {
        // Slots count down from the hand index: in a seven-card hand, indexes 4, 5 and 6 are slots
        // 2, 1 and 0 and are passed. A shorter hand passes fewer cards, though the three slots are
        // still reported, and an index above 6 gives a negative slot, which is kept.
        const std::int32_t slot = 6 - i;
        if (slot >= 0 && slot <= 2)
            passed.Add(hand.GetCard(i));
        else
            kept.Add(hand.GetCard(i));
    }
}
