// The animated occupant of a seat, as the poker game sees it. The computer players make the real
// characters (through ComputerPlayersService::MakeTableCharacter); the seat owns the one it holds.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class Script;

// The drawn part of a character: placed at its seat with its idle animation, and its speech.
class CharacterPortrait : public EngineObject {
public:
    CharacterPortrait() = default;
    ~CharacterPortrait() override = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Flushes the speech queues.
    virtual void StopTalking() = 0;
};

// Speech categories of the reactions (whether the Attitude setting lets the comment be said).
inline constexpr std::int32_t kCommentOften = 1;
inline constexpr std::int32_t kCommentUsually = 2;
inline constexpr std::int32_t kCommentAlways = 3;
inline constexpr std::int32_t kCommentSometimes = 4;

class TableCharacter : public CharacterPortrait {
public:
    TableCharacter(std::int32_t seatNumber, std::int32_t characterId) : seatNumber_(seatNumber), characterId_(characterId) {}
    ~TableCharacter() override = default;

    // Shown on a computer seat's nameplate and in the high-score and tournament texts.
    virtual const char* GetName() const = 0;
    // Where the character stands for a seat; the nameplate lies at (x - 6, y + 84) from it.
    virtual POINT GetSpot(std::int32_t seatNumber) const = 0;
    // Says comment n when the Attitude allows its category and cues the script when the speech
    // ends; otherwise cues it after CardSpeed x 20 ticks. Null: nothing to cue.
    virtual void React(std::int32_t comment, std::int32_t category, Script* cue) = 0;

    std::int32_t GetSeatNumber() const { return seatNumber_; }
    std::int32_t GetCharacterId() const { return characterId_; }

    void ReactFold(Script* cue) { React(0, kCommentOften, cue); }
    void ReactFoldLastRound(Script* cue) { React(1, kCommentUsually, cue); }
    void ReactFoldBigPot(Script* cue) { React(2, kCommentUsually, cue); }
    void ReactCheck(Script* cue) { React(3, kCommentOften, cue); }
    void ReactRaise(Script* cue) { React(4, kCommentUsually, cue); }
    void ReactRaiseLastRound(Script* cue) { React(5, kCommentUsually, cue); }
    // Comment 6 or 7, drawn with Random(2).
    void ReactBet(Script* cue);
    void ReactAllIn(Script* cue) { React(8, kCommentUsually, cue); }
    void ReactBetLastRound(Script* cue) { React(9, kCommentUsually, cue); }
    void ReactCall(Script* cue) { React(10, kCommentSometimes, cue); }
    void ReactWinShowdown(Script* cue) { React(12, kCommentUsually, cue); }
    void ReactWinUncontested(Script* cue) { React(13, kCommentUsually, cue); }
    void ReactWinWithStrongHand(Script* cue) { React(14, kCommentUsually, cue); }
    void ReactWinSmallPot(Script* cue) { React(15, kCommentUsually, cue); }
    void ReactWinBigPot(Script* cue) { React(16, kCommentUsually, cue); }
    void ReactLoseToPlayer(Script* cue) { React(17, kCommentUsually, cue); }
    void ReactPlayerWinsUncontested(Script* cue) { React(18, kCommentUsually, cue); }
    void ReactLoseToPlayerShowdown(Script* cue) { React(19, kCommentUsually, cue); }
    void ReactLoseToPlayerSmallPot(Script* cue) { React(20, kCommentUsually, cue); }
    void ReactLoseToPlayerBigPot(Script* cue) { React(21, kCommentUsually, cue); }
    void ReactLoseToPlayerAlt(Script* cue) { React(22, kCommentUsually, cue); }
    void ReactSplitPot(Script* cue) { React(23, kCommentUsually, cue); }
    void ReactLoseWithStrongHand(Script* cue) { React(24, kCommentUsually, cue); }
    void ReactLoseWithHighCard(Script* cue) { React(25, kCommentUsually, cue); }
    void ReactDrawOne(Script* cue) { React(26, kCommentUsually, cue); }
    void ReactDrawSeveral(Script* cue) { React(27, kCommentUsually, cue); }
    void ReactStandPat(Script* cue) { React(28, kCommentUsually, cue); }
    void ReactOtherDrawsOne(Script* cue) { React(29, kCommentUsually, cue); }
    void ReactOtherDrawsMany(Script* cue) { React(30, kCommentUsually, cue); }
    void ReactOtherStandsPat(Script* cue) { React(31, kCommentUsually, cue); }
    void ReactCallShowingLow(Script* cue) { React(32, kCommentUsually, cue); }
    void ReactSplitHighLow(Script* cue) { React(33, kCommentUsually, cue); }
    void ReactRaiseShowingLow(Script* cue) { React(34, kCommentUsually, cue); }
    void ReactScoopHighLow(Script* cue) { React(35, kCommentUsually, cue); }
    void ReactPlayerScoopsHighLow(Script* cue) { React(36, kCommentUsually, cue); }
    void ReactDeclareHigh(Script* cue) { React(37, kCommentUsually, cue); }
    void ReactDeclareLow(Script* cue) { React(38, kCommentUsually, cue); }
    void ReactDeclareBoth(Script* cue) { React(39, kCommentUsually, cue); }
    void ReactOpenPair(Script* cue) { React(40, kCommentUsually, cue); }
    void ReactOtherOpenPair(Script* cue) { React(41, kCommentUsually, cue); }
    void ReactRaiseShowingStrength(Script* cue) { React(42, kCommentUsually, cue); }
    void ReactRaiseShowingWeakness(Script* cue) { React(43, kCommentUsually, cue); }
    void ReactCallMiddleRound(Script* cue) { React(44, kCommentUsually, cue); }
    void ReactCallLastRound(Script* cue) { React(45, kCommentUsually, cue); }
    void ReactCallFirstRound(Script* cue) { React(46, kCommentUsually, cue); }
    void ReactWinTournament(Script* cue) { React(47, kCommentAlways, cue); }
    void ReactPlayerWinsTournament(Script* cue) { React(48, kCommentAlways, cue); }
    void ReactPlayerWinsTournamentAlt(Script* cue) { React(49, kCommentAlways, cue); }
    void ReactWinTournamentAlt(Script* cue) { React(50, kCommentAlways, cue); }
    void ReactMatchPot(Script* cue) { React(51, kCommentUsually, cue); }
    void ReactDeclineMatchPot(Script* cue) { React(52, kCommentUsually, cue); }
    void ReactExtraCard(Script* cue) { React(53, kCommentUsually, cue); }
    void ReactSplitHighLowAlt(Script* cue) { React(54, kCommentUsually, cue); }
    void ReactScoopHighLowAlt(Script* cue) { React(55, kCommentUsually, cue); }
    void ReactQueenOfSpadesShown(Script* cue) { React(56, kCommentAlways, cue); }
    void ReactOpenJacks(Script* cue) { React(57, kCommentUsually, cue); }
    void ReactRedeal(Script* cue) { React(58, kCommentUsually, cue); }
    void ReactTrashPassed(Script* cue) { React(59, kCommentUsually, cue); }
    void ReactWinWhileLeading(Script* cue) { React(60, kCommentUsually, cue); }

protected:
    std::int32_t seatNumber_;
    std::int32_t characterId_;
};
