// One of the eight places at the card table, or the board (seat number -1) that holds the
// community cards. It holds the occupant's table money in dollars, the cards dealt to it (the
// deck's sprites, not owned), its state in the hand, its character, its nameplate, bubbles and
// markers, and the record of how the other seats have played.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/CountedObject.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"
#include "poker/table/StrategyGroups.h"

class CardSprite;
class ObjectList;
class Panel;
class Script;
class TableCharacter;
class TextLabel;
class View;

// The spot of seat 0-7, or of the board (-1), in the 640 x 480 view; (0, 0) for another number.
void GetSeatSpot(std::int32_t seatNumber, std::int32_t* x, std::int32_t* y);

// SeatKind
inline constexpr std::int32_t kSeatEmpty = 0;
inline constexpr std::int32_t kSeatComputer = 1;
inline constexpr std::int32_t kSeatHuman = 2;
inline constexpr std::int32_t kSeatRemote = 3;

// HandState
inline constexpr std::int32_t kHandSittingOut = 0;
inline constexpr std::int32_t kHandIn = 1;
inline constexpr std::int32_t kHandAllIn = 2;
inline constexpr std::int32_t kHandFolded = 3;

class PlayerSeat : public EngineObject {
public:
    static constexpr std::int32_t kBoard = -1;
    static constexpr std::int32_t kOpponentRecordSize = 3752;
    static constexpr std::int32_t kCardMarkers = 7;

    PlayerSeat();
    // A local human seat made outside network play gives its money back to the roster first.
    ~PlayerSeat() override;

    // Construction and set-up.
    // Nothing for an empty seat; new card lists, and unless listsOnly a new character, the
    // display objects and the personality.
    void Setup(std::int32_t listsOnly = 0);
    void SetSeatNumber(std::int32_t number);
    void CountHandPlayed() { ++handsPlayed_; }
    // A computer seat gets fresh cash from the table's stakes.
    void SetKind(std::int32_t kind);
    // Through the computer players: the personality of the seat's character, the mood of this
    // hand, and the size of a home-game bet or raise by the bet-size class.
    void PickPersonality();
    void UpdateMood();
    std::int32_t ChooseBetSize(std::int32_t minimum, std::int32_t maximum);

    // Accessors.
    std::int32_t GetCash() const { return cash_; }
    void SetCash(std::int32_t dollars) { cash_ = dollars; }
    std::int32_t GetReserve() const { return reserve_; }
    void SetReserve(std::int32_t dollars) { reserve_ = dollars; }
    std::int32_t GetKind() const { return kind_; }
    std::int32_t GetHandState() const { return handState_; }
    void SetHandState(std::int32_t state) { handState_ = state; }
    std::int32_t GetBettingPosition() const { return bettingPosition_; }
    void SetBettingPosition(std::int32_t position) { bettingPosition_ = position; }
    void SetDealer(std::int32_t dealer) { dealer_ = dealer; }
    std::int32_t IsDealer() const { return dealer_; }
    void SetCharacterId(std::int32_t id) { characterId_ = id; }
    std::int32_t GetCharacterId() const { return characterId_; }
    std::int32_t GetSeatNumber() const { return seatNumber_; }
    std::int32_t GetPlannedBet() const { return plannedBet_; }
    void SetPlannedBet(std::int32_t dollars) { plannedBet_ = dollars; }
    void SetBetSizeClass(std::int16_t sizeClass) { betSizeClass_ = sizeClass; }
    std::int16_t GetBetSizeClass() const { return betSizeClass_; }
    std::int16_t GetMood() const { return mood_; }
    void SetMood(std::int16_t mood) { mood_ = mood; }
    std::int32_t GetHandsPlayed() const { return handsPlayed_; }
    std::int32_t GetSeatX() const { return seatX_; }
    std::int32_t GetSeatY() const { return seatY_; }
    std::int32_t GetAnsweredFlag() const { return answered_; }
    void SetAnsweredFlag(std::int32_t flag) { answered_ = flag; }
    std::int32_t GetNetworkFlag() const { return networkFlag_; }
    std::int32_t GetDrawCount() const { return drawCount_; }
    void SetDrawCount(std::int32_t count) { drawCount_ = count; }
    std::int32_t GetOpenedFlag() const { return opened_; }
    void SetOpenedFlag(std::int32_t flag) { opened_ = flag; }
    std::int32_t GetLeftFlag() const { return left_; }
    void SetLeftFlag(std::int32_t flag) { left_ = flag; }
    TableCharacter* GetCharacter() const { return character_; }
    Panel* GetAntePanel() const { return antePanel_; }
    ObjectList* GetHandList() const { return hand_; }
    ObjectList* GetExtraList() const { return extra_; }

    // The strategy parameters the personality fills.
    StrategyGroups& GetStrategy() { return strategy_; }
    const StrategyGroups& GetStrategy() const { return strategy_; }

    // The opponent model, kOpponentRecordSize bytes, zeroed at construction.
    std::uint8_t* GetOpponentRecord() { return opponentRecord_; }
    const std::uint8_t* GetOpponentRecord() const { return opponentRecord_; }
    // What this seat sees of seat s in a hand of n players dealt, counted by the computer players
    // in the played game's family (Hold'em passes the shown start class).
    void NoteDeal(std::int32_t s, std::int32_t n);
    void NoteFlop(std::int32_t s, std::int32_t n);
    void NoteUncontested(std::int32_t s, std::int32_t n);
    void NoteShowdown(std::int32_t s, std::int32_t n, std::int32_t startClass = 0);
    void SwapOpponentSeats(std::int32_t a, std::int32_t b);
    // Copies a whole record in (a resumed game; its counters are held to what counting can
    // reach) or out (a saved one).
    void SetOpponentRecord(const std::uint8_t* bytes);
    void CopyOpponentRecord(std::uint8_t* out) const;

    // The roster cash of the current player becomes the seat's cash and reserve (its odd cents
    // kept), counted in the winnings of the game being played; then the roster is saved.
    void WriteBackHumanCash();

    // Money: the new cash; in a network game the own seat mirrors it into the session.
    std::int32_t AddCash(std::int32_t dollars);
    std::int32_t SubtractCash(std::int32_t dollars);
    std::int32_t CanAffordBetUnit() const;

    // Cards.
    void ClearHandLists();
    void HideCards();
    // Descending rank order, wild cards 100 more, the highest at list position 0.
    void SortHand();
    void LayOutHand();
    void SortAndLayOutHand();
    void LayOutHandInFront(std::int32_t front);

    CardSet GetHandCards() const;
    CardSet GetCrissCrossLine(std::int32_t row, std::int32_t turned) const;
    CardSet GetTurnedBoardCards(std::int32_t turned) const;
    CardSet GetAllCardsThreesNinesWild() const;
    CardSet GetHandCardsQueenOfSpadesWild() const;
    CardSet GetUpCards() const;
    CardSet GetUpCardsThreesNinesWild() const;
    CardSet GetDownCards() const;

    // Shown or hidden with the character, nameplate and labels.
    void Show();
    void Hide();

    // 1 when the seat antes or its answer is awaited, 0 when it sits out.
    std::int32_t AnteOrSitOut(Script* script);

    // Display (made once per seat and kept).
    void CreateNameplate();
    void CreateCashLabel();
    void CreateBubblesAndMarkers();
    void CreateActionTexts();
    void SetColorScheme(std::int16_t scheme);
    std::int16_t GetColorScheme() const { return colorScheme_; }
    void UpdateCashText();
    void ShowHandCategory(HandCategory category);
    void ShowDrawHandValue(HandValue value);
    void ShowHandValue(HandValue value);
    void HideHandLabel();
    void HideActionBubble();
    void ShowActionBubble(std::int32_t code, std::int32_t amount);
    void HideStatusBubble();
    void ShowWinMarker();
    void HideWinMarker();
    void ShowSplitMarker(std::int32_t n);
    void HideSplitMarker();
    void ShowSecondWinMarker();
    void HideSecondWinMarker();
    void ShowCardMarkers(const CardSet& cards, std::int32_t mode);
    void HideCardMarkers();

    // The display objects, for the table and the tests.
    View* GetUpperBubble() const { return upperBubble_; }
    TextLabel* GetHandLabel() const { return handLabel_; }
    View* GetLowerBubble() const { return lowerBubble_; }
    TextLabel* GetValueLabel() const { return valueLabel_; }
    View* GetWinMarker() const { return winMarker_; }
    View* GetSplitMarker() const { return splitMarker_; }
    View* GetSecondWinMarker() const { return secondWinMarker_; }
    View* GetNameplate() const { return nameplate_; }
    TextLabel* GetNameLabel() const { return nameLabel_; }
    TextLabel* GetCashLabel() const { return cashLabel_; }
    View* GetActionPicture() const { return actionPicture_; }
    TextLabel* GetActionLine1() const { return actionLine1_; }
    TextLabel* GetActionLine2() const { return actionLine2_; }
    View* GetCardMarker(std::int32_t i) const { return i >= 0 && i < kCardMarkers ? cardMarkers_[i] : nullptr; }

    // Cards to bytes (a deck picture 2800-2851; anything else is no card).
    static Card CardOfSprite(const CardSprite* card);
    static Card CardOfSpriteThreesNinesWild(const CardSprite* card);
    static Card CardOfSpriteQueenOfSpadesWild(const CardSprite* card);

    // The offsets of the right-hand side (seats 2-5) and of the others.
    bool IsRightSide() const { return seatNumber_ >= 2 && seatNumber_ <= 5; }

private:
    // The card dealt i-th (0 the first), null past the count.
    CardSprite* DealtCard(std::int32_t i) const;
    CardSprite* HandCardAt(std::int32_t position) const;
    // Moves the hand's sprites to their places; priorityBase -1 shows the faces, else each card
    // keeps its look and takes priorityBase - position.
    void PlaceHandCards(std::int32_t priorityBase);
    void LogMarker(std::int32_t picture, bool shown) const;
    void LogLabel(const char* text) const;
    void SetLabelFonts();

    ObjectList* hand_ = nullptr;
    ObjectList* extra_ = nullptr;
    TableCharacter* character_ = nullptr;
    std::int32_t seatX_ = 0;
    std::int32_t seatY_ = 0;
    std::int32_t answered_ = 0;
    std::int32_t networkFlag_ = 0;
    std::int32_t drawCount_ = -1;
    std::int32_t opened_ = 0;
    std::int32_t left_ = 0;
    View* upperBubble_ = nullptr;
    TextLabel* handLabel_ = nullptr;
    View* lowerBubble_ = nullptr;
    TextLabel* valueLabel_ = nullptr;
    View* winMarker_ = nullptr;
    View* splitMarker_ = nullptr;
    View* secondWinMarker_ = nullptr;
    View* nameplate_ = nullptr;
    TextLabel* nameLabel_ = nullptr;
    TextLabel* cashLabel_ = nullptr;
    View* actionPicture_ = nullptr;
    TextLabel* actionLine1_ = nullptr;
    TextLabel* actionLine2_ = nullptr;
    View* cardMarkers_[kCardMarkers] = {};
    std::int16_t mood_ = 0;
    std::int16_t colorScheme_ = 0;
    std::int32_t handsPlayed_ = 0;
    std::int32_t cash_ = 0;
    std::int32_t reserve_ = 0;
    std::int32_t kind_ = kSeatHuman;
    std::int32_t handState_ = kHandIn;
    std::int32_t bettingPosition_ = -1;
    std::int32_t dealer_ = 0;
    std::int32_t characterId_ = 1;
    std::int32_t seatNumber_ = 1;
    Panel* antePanel_ = nullptr;
    std::int32_t plannedBet_ = 0;
    std::int16_t betSizeClass_ = 0;
    StrategyGroups strategy_;
    std::uint8_t* opponentRecord_ = nullptr;
};

// Money as the seat display and the panels write it: "$%d", "$%d,%.3d" or "$%d,%.3d,%.3d".
void FormatMoney(char* out, std::size_t size, std::int32_t dollars);
// Category texts by the high nibble ("High Card" ... "5 Of A Kind"); "" for none.
const char* HandCategoryText(HandCategory category);
// The two action lines of a code ("Open :" and the amount for any code not listed).
void ActionBubbleTexts(std::int32_t code, std::int32_t amount, char* line1, std::size_t size1, char* line2,
                       std::size_t size2);
// The text of a draw hand value: the five ranks of a high-card value, else its category.
void DrawHandValueText(HandValue value, char* out, std::size_t size);
