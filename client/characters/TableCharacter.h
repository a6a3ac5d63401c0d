// The client's character at a table seat: a seated character whose reactions name a speech
// situation and an importance. The seat's PlayerSeat of the current PokerTable holds it as its
// character, so the talk core reads the seats' kinds, hand states, cash and characters there.
#pragma once

#include <cstdint>

#include "client/characters/SeatedCharacter.h"

class PokerTable;

namespace client {

// Speech situations of the reactions.
inline constexpr std::int32_t kSayFold = 228;
inline constexpr std::int32_t kSayCheck = 229;
inline constexpr std::int32_t kSayBet = 230;
inline constexpr std::int32_t kSayRaise = 231;
inline constexpr std::int32_t kSayCall = 232;
inline constexpr std::int32_t kSayWin = 207;
inline constexpr std::int32_t kSayLoseToPlayer = 208;
inline constexpr std::int32_t kSayWinUncontested = 233;
inline constexpr std::int32_t kSayPlayerWinsUncontested = 234;
inline constexpr std::int32_t kSayLoseWithStrongHand = 235;
inline constexpr std::int32_t kSayWinWithStrongHand = 236;
inline constexpr std::int32_t kSayBroke = 226;
inline constexpr std::int32_t kSayNothing = -1;

// What the talk core reads of the table's seats.
struct TalkSeat {
    std::int32_t kind = 0;       // SeatKind
    std::int32_t handState = 0;  // HandState
    std::int32_t cash = 0;
    SeatedCharacter* character = nullptr;
};
struct TalkSeats {
    static constexpr std::int32_t kCount = 8;
    TalkSeat seats[kCount];
    std::int32_t potWinningSeat = -1;
};
// The seats of the current table; false without one.
bool ReadTalkSeats(TalkSeats* out);

class TableCharacter : public SeatedCharacter {
public:
    TableCharacter(std::int32_t x, std::int32_t y, std::int32_t seat, std::int32_t kind, std::uint32_t layoutFlags,
                   bool buttonEnabled, const char* name);
    ~TableCharacter() override = default;

    // Only stores the seat.
    void PlaceAtSeat(std::int32_t seat) override;
    // The shared hand scripts' comment numbers, mapped to this program's reactions (a comment
    // without one is silent).
    void React(std::int32_t comment, std::int32_t category, Script* cue) override;

    // The talk core: a broke player, the leader and the trailing seat may take the line over.
    // A situation of -1 cues the caller at the next frame.
    void Talk(Script* caller, std::int32_t situation, double importance);
    // The same over given seats (null: no table).
    void TalkAmong(const TalkSeats* seats, Script* caller, std::int32_t situation, double importance);

    void ReactFold(Script* caller) { Talk(caller, kSayFold, 0.25); }
    void ReactFoldBigPot(Script* caller) { Talk(caller, kSayFold, 0.75); }
    void ReactCheck(Script* caller) { Talk(caller, kSayCheck, 0.25); }
    void ReactBet(Script* caller) { Talk(caller, kSayBet, 1.0); }
    void ReactRaise(Script* caller) { Talk(caller, kSayRaise, 1.0); }
    void ReactCall(Script* caller) { Talk(caller, kSayCall, 0.75); }
    void ReactWinShowdown(Script* caller) { Talk(caller, kSayWin, 1.0); }
    void ReactWinUncontested(Script* caller) { Talk(caller, kSayWinUncontested, 1.0); }
    // 236 when the pot's winning seat holds at least a straight, else 207.
    void ReactWinWithStrongHand(Script* caller);
    void ReactWinSmallPot(Script* caller) { Talk(caller, kSayWin, 1.0); }
    void ReactWinBigPot(Script* caller) { Talk(caller, kSayWin, 1.0); }
    void ReactLoseToPlayer(Script* caller) { Talk(caller, kSayLoseToPlayer, 1.0); }
    void ReactPlayerWinsUncontested(Script* caller) { Talk(caller, kSayPlayerWinsUncontested, 1.0); }
    void ReactLoseToPlayerShowdown(Script* caller) { Talk(caller, kSayLoseToPlayer, 1.0); }
    void ReactLoseToPlayerSmallPot(Script* caller) { Talk(caller, kSayLoseToPlayer, 1.0); }
    void ReactLoseToPlayerBigPot(Script* caller) { Talk(caller, kSayLoseToPlayer, 1.0); }
    void ReactLoseWithStrongHand(Script* caller) { Talk(caller, kSayLoseWithStrongHand, 1.0); }
    // 209 in a close race, else 10.
    void ReactLeading(Script* caller, bool closeRace) { Talk(caller, closeRace ? 209 : 10, 1.0); }
    // 210 in a close race, else 11.
    void ReactPlayerLeading(Script* caller, bool closeRace) { Talk(caller, closeRace ? 210 : 11, 1.0); }

    // Silent: they only cue at the next frame.
    void ReactAllIn(Script* caller) { Talk(caller, kSayNothing, 1.0); }
    void ReactSplitPot(Script* caller) { Talk(caller, kSayNothing, 1.0); }
    void ReactDrawOne(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactDrawSeveral(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactStandPat(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactOtherDrawsOne(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactOtherDrawsMany(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactOtherStandsPat(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactOpenJacks(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactSplitHighLow(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactScoopHighLow(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactPlayerScoopsHighLow(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactPlayerWinsTournament(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactWinTournamentAlt(Script* caller) { Talk(caller, kSayNothing, 0.5); }
    void ReactWinWhileLeading(Script* caller) { Talk(caller, kSayNothing, 0.5); }
};

// The client character of a seat of the current table, or null.
TableCharacter* SeatTableCharacter(std::int32_t seat);

}  // namespace client
