/*
 * Builds the hand readout and the two tutorial hint lines for the community-card games.
 * ShowCommunityHandDisplay drives it: it evaluates the seat's cards with the board cards turned so
 * far, updates the seat's display and, in tutorial mode, passes two texts to SetLines. For Hold'em
 * and Omaha the text comes from a board class between 1 and 70 that indexes one table per game;
 * null entries are filled in by a switch that also looks at the straight-flush test. Cincinnati
 * words its split card, and Criss Cross rotates rule reminders with a counter kept between calls.
 */
#include "poker/community/CommunityHints.h"

#include <cstdio>

#include "engine/text/TextLabel.h"
#include "poker/cards/CardSet.h"
#include "poker/community/CommunityShowdown.h"
#include "poker/community/CommunityTable.h"
#include "poker/players/ComputerPlayersService.h"

using namespace community;

namespace {

// Used by both Hold'em and Omaha high-low before a board class or low count applies, unless
// IsHomeGame returns 1.
constexpr const char* kBlindOpen = "Blind Open and Raise in First Round";
constexpr const char* kFourFull = "Four Of A Kind, Full House Possible";
constexpr const char* kFourPossible = "Four Of A Kind Possible";
constexpr const char* kSfFlushLikely = "Straight Flush Possible, Flush Likely";
constexpr const char* kSfFour = "Straight Flush, Four Of A Kind Possible";
constexpr const char* kSfFlush = "Straight Flush, Flush Possible";
constexpr const char* kFlushLikely = "Flush Likely";
constexpr const char* kFlushPossible = "Flush Possible";
constexpr const char* kFlushDeveloping = "Flush Possibility Developing";
constexpr const char* kFlushUnlikely = "Flush Unlikely";
constexpr const char* kHalfFlush = "About 1 in 2 Flush Possibility";
constexpr const char* kQuarterFlush = "About 1 in 4 Flush Possibility";
constexpr const char* kNoFlushes = "No Flushes Possible";
constexpr const char* kStraightVery = "Straight Very Possible";
constexpr const char* kStraightPossible = "Straight Possible";
constexpr const char* kStraightDeveloping = "Straight Possibility Developing";
constexpr const char* kNoStraightsYet = "No Straights Developed Yet";
constexpr const char* kNoStraights = "No Straights Possible";
constexpr const char* kFullLikely = "Full House Likely";
constexpr const char* kFourOnBoard = "Four Of A Kind on Board";
constexpr const char* kBest5th = "Best 5th Card Wins";
constexpr const char* kAllWin = "All Hands Win";
constexpr const char* kStraightOnBoard = "Straight on Board";

// Texas Hold'em rows that do not depend on the straight-flush test: {line 1, line 2} by class.
struct Row {
    // Null means the text depends on more than the class, and HoldemHintLines must have a case for
    // it. An empty string, as in row 70, is a finished blank line.
    const char* line1;
    const char* line2;
};
// The class number is the index, so row 0 is a placeholder and rows must keep their places.
// Setting an entry to null calls for a matching case in HoldemHintLines; a filled entry is
// overwritten if its class has a case there.
constexpr Row kHoldemRows[71] = {
    {nullptr, nullptr},
    {kFourPossible, kFullLikely},                 // 1
    {kFourFull, kFlushDeveloping},                // 2
    {kFourFull, kFlushUnlikely},                  // 3
    {kSfFlushLikely, kStraightPossible},          // 4
    {kFlushLikely, kStraightDeveloping},          // 5
    {kFlushLikely, kNoStraightsYet},              // 6
    {kFlushDeveloping, kStraightPossible},        // 7
    {kFlushDeveloping, kStraightDeveloping},      // 8
    {kFlushDeveloping, kNoStraightsYet},          // 9
    {kFlushUnlikely, kStraightPossible},          // 10
    {kFlushUnlikely, kStraightDeveloping},        // 11
    {kFlushUnlikely, kNoStraightsYet},            // 12
    {kFourOnBoard, kBest5th},                     // 13
    {kFourPossible, kFullLikely},                 // 14
    {kFourFull, kHalfFlush},                      // 15
    {kFourFull, kQuarterFlush},                   // 16
    {kFourFull, kNoFlushes},                      // 17
    {nullptr, nullptr},                           // 18: by the straight-flush test
    {kFourFull, kHalfFlush},                      // 19
    {kFourFull, kQuarterFlush},                   // 20
    {kFourFull, kNoFlushes},                      // 21
    {kSfFlushLikely, kStraightVery},              // 22
    {kSfFlushLikely, kStraightPossible},          // 23
    {kFlushLikely, kNoStraightsYet},              // 24
    {kFlushLikely, kNoStraights},                 // 25
    {nullptr, kStraightVery},                     // 26
    {nullptr, kStraightPossible},                 // 27
    {kFlushPossible, kNoStraightsYet},            // 28
    {kFlushPossible, kNoStraights},               // 29
    {kHalfFlush, kStraightVery},                  // 30
    {kHalfFlush, kStraightPossible},              // 31
    {kHalfFlush, kNoStraightsYet},                // 32
    {kHalfFlush, kNoStraights},                   // 33
    {kQuarterFlush, kStraightVery},               // 34
    {kQuarterFlush, kStraightPossible},           // 35
    {kQuarterFlush, kNoStraightsYet},             // 36
    {kQuarterFlush, kNoStraights},                // 37
    {kNoFlushes, kStraightVery},                  // 38
    {kNoFlushes, kStraightPossible},              // 39
    {kNoFlushes, kNoStraightsYet},                // 40
    {kNoFlushes, kNoStraights},                   // 41
    {"Straight Flush on Board", kAllWin},         // 42
    {"Straight Flush on Board", "Better Straight Flush Possible"},  // 43
    {kFourOnBoard, kAllWin},                      // 44
    {kFourOnBoard, kBest5th},                     // 45
    {kFourPossible, "Full House on Board"},       // 46
    {"Straight Flush Possible", "Flush on Board"},  // 47
    {"Straight Flush Possible", "Flush on Board"},  // 48
    {"Flush on Board", "High Flush Wins"},        // 49
    {nullptr, nullptr},                           // 50
    {nullptr, kStraightOnBoard},                  // 51
    {kStraightOnBoard, kAllWin},                  // 52
    {kStraightOnBoard, "Better Straight Possible"},  // 53
    {nullptr, nullptr},                           // 54
    {nullptr, nullptr},                           // 55
    {kFourFull, kNoFlushes},                      // 56
    {nullptr, nullptr},                           // 57
    {nullptr, nullptr},                           // 58
    {kFourFull, "No Flushes Possible, Straight Very Possible"},  // 59
    {kFourFull, "No Flushes Possible, Straight Possible"},       // 60
    {kFourFull, "No Straights or Flushes Possible"},             // 61
    {nullptr, kStraightVery},                     // 62
    {nullptr, kStraightPossible},                 // 63
    {kFlushLikely, kNoStraights},                 // 64
    {nullptr, kStraightVery},                     // 65
    {nullptr, kStraightPossible},                 // 66
    {kFlushPossible, kNoStraights},               // 67
    {kNoFlushes, kStraightVery},                  // 68
    {kNoFlushes, kStraightPossible},              // 69
    {"No Straights or Flushes Possible", ""},     // 70
};

constexpr const char* kOmahaFourFull = "Four Of A Kind, Full House Possible";
constexpr const char* kOmahaSfFlushStraight = "Straight Flush, Flush, Straight Possible";
constexpr const char* kOmahaSfFour = "Straight Flush, Four Of A Kind, ... Possible";

// Omaha's line 1 by class; null rows go by the straight-flush test.
constexpr const char* kOmahaRows[71] = {
    nullptr,
    kOmahaFourFull, kOmahaFourFull, kOmahaFourFull,                                   // 1-3
    kOmahaSfFlushStraight,                                                            // 4
    "Flush Possible", "Flush Possible",                                               // 5-6
    "Straight Possible",                                                              // 7
    "Flush and Straight Developing", "Flush Developing",                              // 8-9
    "Straight Possible", "Straight Developing", "No Good Possibilities Yet",           // 10-12
    "Full House Possible",                                                            // 13
    kOmahaFourFull, kOmahaFourFull, kOmahaFourFull, kOmahaFourFull,                   // 14-17
    nullptr,                                                                          // 18
    kOmahaFourFull, kOmahaFourFull, kOmahaFourFull,                                   // 19-21
    nullptr, nullptr,                                                                 // 22-23
    "Flush Possible", "Flush Possible",                                               // 24-25
    nullptr, nullptr,                                                                 // 26-27
    "Flush Possible", "Flush Possible",                                               // 28-29
    "Straight Possible", "Straight Possible",                                         // 30-31
    "Flush and Straight Developing", "Flush Developing",                              // 32-33
    "Straight Possible", "Straight Possible",                                         // 34-35
    "Flush and Straight Developing", "Flush Developing",                              // 36-37
    "Straight Possible", "Straight Possible",                                         // 38-39
    "Straight Developing",                                                            // 40
    "No Flushes or Straights Possible",                                               // 41
    nullptr, nullptr,                                                                 // 42-43
    "Full House Possible", "Full House Possible",                                     // 44-45
    kOmahaFourFull,                                                                   // 46
    nullptr, nullptr,                                                                 // 47-48
    "Flush Possible",                                                                 // 49
    nullptr, nullptr,                                                                 // 50-51
    "Straight Possible", "Straight Possible",                                         // 52-53
    nullptr, nullptr,                                                                 // 54-55
    kOmahaFourFull,                                                                   // 56
    nullptr, nullptr,                                                                 // 57-58
    kOmahaFourFull, kOmahaFourFull, kOmahaFourFull,                                   // 59-61
    nullptr, nullptr,                                                                 // 62-63
    "Flush Possible",                                                                 // 64
    nullptr, nullptr,                                                                 // 65-66
    "Flush Possible",                                                                 // 67
    "Straight Possible", "Straight Possible",                                         // 68-69
    "No Straights or Flushes Possible",                                               // 70
};

// Number of the rule pair shown last, 1 to 3; 0 before the first call. It belongs to the program
// and not to a table or hand, so the rotation carries on from hand to hand.
std::int16_t g_crissCrossTurn = 0;

// Passed both to the evaluation of the Omaha low and to the picking of its five cards. The two
// calls must use the same options, or the marked cards would not match the value shown.
constexpr HandOptions kLowOptions = HandOptions::From(false, false, true, false, false, false, false);

// Accepts null for a blank line and skips a label that does not exist. Both labels are written on
// each call, so a text from an earlier stage of the hand does not linger beside a new one.
void SetLines(PokerTable& table, const char* line1, const char* line2) {
    if (TextLabel* label = table.GetHintLabel(0)) label->SetText(line1 ? line1 : "");
    if (TextLabel* label = table.GetHintLabel(1)) label->SetText(line2 ? line2 : "");
    table.ShowTutorialHints();
}

// The limit is a bare nine-high hand and the comparison is strict, so the highest card may be an
// eight at most: 8-7-6-5-4 qualifies, 9-4-3-2-A does not. A pair fails as well, being of a higher
// category than high card.
bool Qualifies(HandValue low) {
    HandValue eight;
    eight.Set(kCategoryHighCard, CardRank(9));
    return low.IsLess(eight);
}

}  // namespace

// Writes one rank of a low hand, with the ace as 1: rank 1 gives 'A', rank 5 gives '5'. Ranks
// above 8 have no place in a qualifying low and come out as '?', as does 0.
char LowRankChar(CardRank rank) {
    const std::int32_t r = rank.Value();
    if (r == 1) return 'A';
    if (r >= 2 && r <= 8) return static_cast<char>('0' + r);
    return '?';
}

// Takes the table row for the class, then lets the switch replace the parts that depend on sf or
// the longest suit. Class 26 with sf set gives "Straight Flush, Flush Possible" over "Straight
// Very Possible"; without sf the first line is "Flush Possible". Both output pointers must be
// valid, and the texts are constants that the caller does not free.
void HoldemHintLines(std::int32_t c, bool sf, std::int32_t longestSuit, const char** line1, const char** line2) {
    *line1 = "";
    *line2 = "";
    // Keeps the index inside the table. Both lines were set to empty strings first, so an
    // unclassified board yields blank text and not null.
    if (c < 1 || c > 70) return;
    const Row& row = kHoldemRows[c];
    *line1 = row.line1;
    *line2 = row.line2;
    switch (c) {
        case 18:
        case 55:
        case 58:
            *line1 = sf ? kSfFour : kFourFull;
            *line2 = sf ? "Full House, Flush Possible" : kFlushPossible;
            break;
        // In these classes sf changes the first line alone; the second, about the straight, stays
        // as the table has it.
        case 26:
        case 27:
        case 51:
        case 65:
        case 66: *line1 = sf ? kSfFlush : kFlushPossible; break;
        case 50:
            *line1 = sf ? "Straight Flush Possible" : kFlushLikely;
            *line2 = sf ? "Flush Likely, Straight on Board" : kStraightOnBoard;
            break;
        // The one class that looks at the longest suit. The flush texts need exactly three board
        // cards of one suit: with longestSuit 2 the lines are four of a kind and full house, even
        // if sf is set.
        case 54:
            *line1 = longestSuit == 3 && sf ? kSfFour : kFourPossible;
            *line2 = longestSuit == 3 ? "Full House Likely, Flush Possible" : kFullLikely;
            break;
        case 57:
            *line1 = sf ? kSfFour : kFourFull;
            *line2 = sf ? "Full House Possible, Flush Likely" : kFlushLikely;
            break;
        // Same pattern as classes 26 and 27, but the flush is worded as likely, both with and
        // without the straight flush.
        case 62:
        case 63: *line1 = sf ? kSfFlushLikely : kFlushLikely; break;
        default: break;
    }
    // Catches a row left null without a case above, so that callers can print both lines without a
    // test. With the present table each null entry in rows 1 to 70 has its case.
    if (!*line1) *line1 = "";
    if (!*line2) *line2 = "";
}

// Gives Omaha's first line. A class outside 1 to 70, such as the 0 passed before three board cards
// are out, yields the rule about the two hand cards. A filled row is returned as it is, and sf
// counts for null rows alone.
const char* OmahaHintLine(std::int32_t c, bool sf) {
    if (c < 1 || c > 70) return "Must Use Exactly 2 Cards From Hand";
    if (kOmahaRows[c]) return kOmahaRows[c];
    switch (c) {
        case 18:
        case 55:
        case 57:
        case 58: return sf ? kOmahaSfFour : "Four Of A Kind, Full House, Flush Possible";
        // Class 54 has no flush in its text without sf, unlike the four classes above it.
        case 54: return sf ? kOmahaSfFour : kOmahaFourFull;
        // Covers the remaining null rows, such as 22, 42 and 65. A new null row without its own
        // case would also get this flush and straight text.
        default: return sf ? kOmahaSfFlushStraight : "Flush, Straight Possible";
    }
}

// Has two forms. While the split card is still face down it is named by its place: number 3 with 2
// cards turned gives "3rd Board Card Determines Pot Split". Once it is turned the suit is named,
// as in "High Spade Splits Pot". The text is written to the caller's buffer and cut off if it
// exceeds size, which must be positive.
void CincinnatiHintLine(std::int32_t splitNumber, std::int32_t boardCount, CardSuit suit, bool high, char* out,
                        std::int32_t size) {
    static constexpr const char* kOrdinals[5] = {"", "1st", "2nd", "3rd", "4th"};
    if (splitNumber > boardCount) {
        // Numbers outside 1 to 4 use the empty entry 0, so the array is not read past its end.
        std::snprintf(out, static_cast<std::size_t>(size), "%s Board Card Determines Pot Split",
                      kOrdinals[splitNumber >= 1 && splitNumber <= 4 ? splitNumber : 0]);
        return;
    }
    // Clubs are the fallback: a suit other than the first three is worded as "Club".
    const char* name = suit == kSuitSpades ? "Spade"
                       : suit == kSuitHearts ? "Heart"
                       : suit == kSuitDiamonds ? "Diamond"
                                               : "Club";
    std::snprintf(out, static_cast<std::size_t>(size), "%s %s Splits Pot", high ? "High" : "Low", name);
}

void NextCrissCrossRuleLines(const char** line1, const char** line2) {
    static constexpr const char* kBestLow = "               5-4-3-2-A Best Low Hand";
    static constexpr const char* kRowOrColumn = "                    Use row or column, not both";
    static constexpr const char* kWinBoth = "                    Hi/Lo Declare must win both";
    // Moves on before choosing, so the first call shows pair 1 and the sequence runs 1, 2, 3, 1.
    // Three reminders are shown two at a time, and over three calls each appears twice.
    g_crissCrossTurn = static_cast<std::int16_t>(g_crissCrossTurn >= 3 ? 1 : g_crissCrossTurn + 1);
    switch (g_crissCrossTurn) {
        case 1:
            *line1 = kBestLow;
            *line2 = kRowOrColumn;
            break;
        case 2:
            *line1 = kBestLow;
            *line2 = kWinBoth;
            break;
        default:
            *line1 = kWinBoth;
            *line2 = kRowOrColumn;
            break;
    }
}

// The seat's readout is updated in every mode, while the hint lines are left alone outside
// tutorial mode. boardCount must be the number of cards already turned, since the hints and the
// values are worked out from it and would otherwise reveal or miss cards.
void ShowCommunityHandDisplay(PokerTable& table, PlayerSeat& seat, std::int32_t boardCount) {
    const bool tutorial = table.GetTutorialMode() != 0;
    const CardSet hole = seat.GetHandCards();
    const CardSet board = BoardCards(table, boardCount);
    ComputerPlayersService& players = ComputerPlayers();
    switch (table.GetVariant()) {
        case kHoldem: {
            seat.ShowHandCategory(HighValue(table, seat, boardCount).GetCategory());
            if (!tutorial) return;
            // Boards of fewer than three cards are not classified and count as class 0, which
            // leads to the blind-open line or blank text below.
            const std::int32_t c = board.GetCount() >= 3 ? players.ClassifyBoardForHint(board) : 0;
            const char* line1 = "";
            const char* line2 = "";
            if (c >= 1 && c <= 70)
                HoldemHintLines(c, players.BoardAllowsStraightFlush(board, 1) != 0, board.GetLongestSuit(), &line1,
                                &line2);
            else if (table.IsHomeGame() != 1)
                line1 = kBlindOpen;
            SetLines(table, line1, line2);
            return;
        }
        case kOmaha: {
            const bool hiLo = table.GetHiLoMode() != 0;
            // An Omaha hand takes exactly two cards from the hand and three from the board, so its
            // evaluation waits for the third board card. Until then HighValue supplies the
            // category.
            if (board.GetCount() >= 3) {
                CardSet five;
                players.PickOmahaHand(hole, board, HandOptions{}, five);
                seat.ShowHandCategory(players.EvaluateOmahaHand(hole, board, HandOptions{}).GetCategory());
                // The markers tell the two halves of a high-low hand apart: 1 for the high five
                // and 2 for the low five. When high plays alone, they get 0.
                seat.ShowCardMarkers(five, hiLo ? 1 : 0);
                if (hiLo) {
                    const HandValue low = players.EvaluateOmahaHand(hole, board, kLowOptions);
                    // A low above eight-high wins nothing, so neither its value nor its cards are
                    // shown. The five cards are picked only after this test.
                    if (Qualifies(low)) {
                        CardSet lowFive;
                        players.PickOmahaHand(hole, board, kLowOptions, lowFive);
                        seat.ShowHandValue(low);
                        seat.ShowCardMarkers(lowFive, 2);
                    }
                }
            } else {
                seat.ShowHandCategory(HighValue(table, seat, boardCount).GetCategory());
            }
            if (!tutorial) return;
            const std::int32_t c = board.GetCount() >= 3 ? players.ClassifyBoardForHint(board) : 0;
            // The class is checked first, so the straight-flush test runs just for a classified
            // board. With class 0 the result is the two-card rule.
            const char* line1 = OmahaHintLine(c, c >= 1 && c <= 70 && players.BoardAllowsStraightFlush(board, 0) != 0);
            // Declared outside the branches because line2 may point into it until SetLines has
            // run. The longest text is 35 characters and fits.
            char lowLine[64] = "";
            const char* line2 = "";
            if (!hiLo) {
                line2 = boardCount == 0 ? "Must Use Exactly 3 Cards From Board" : "";
            } else {
                const std::int32_t lows = board.GetCount() > 0 ? players.CountLowBoardRanks(board) : 0;
                // A low hand needs three low ranks from the board, as the hand gives just two
                // cards. From there on the best low is spelled out from its highest card down, for
                // instance "8-7-3-2-A".
                if (lows >= 3) {
                    const HandValue best = players.BestPossibleLow(board);
                    std::snprintf(lowLine, sizeof lowLine, "Low Hand Possible (Best: %c-%c-%c-%c-%c)",
                                  LowRankChar(best.GetRank()), LowRankChar(best.GetKicker1()),
                                  LowRankChar(best.GetKicker2()), LowRankChar(best.GetKicker3()),
                                  LowRankChar(best.GetKicker4()));
                    line2 = lowLine;
                } else if (boardCount == 0) {
                    line2 = table.IsHomeGame() != 1 ? kBlindOpen : "Must Use Exactly 3 Cards From Board";
                } else if (boardCount == 3) {
                    // Two board cards are still to come, so the count can rise by two at most: 2
                    // low ranks need one more, 1 needs two more, and 0 can no longer reach three.
                    line2 = lows == 2   ? "Low Hand Needs One More Card"
                            : lows == 1 ? "Low Hand Needs Two More Cards"
                                        : "Low Hand Not Possible";
                } else if (boardCount == 4) {
                    // With one card to come, just a count of 2 can still reach three.
                    line2 = lows == 2 ? "Low Hand Needs One More Card" : "Low Hand Not Possible";
                } else {
                    line2 = "Low Hand Not Possible";
                }
            }
            SetLines(table, line1, line2);
            return;
        }
        case kCincinnati: {
            CardSet all;
            // Cincinnati has no rule on how many cards come from the hand, so hole and board cards
            // are evaluated as one set.
            hole.Combine(board, all);
            HandValue v;
            seat.ShowHandCategory(all.EvaluateHand(v, true, true, true, true, false, false, false).GetCategory());
            if (!tutorial) return;
            char line[64];
            CincinnatiHintLine(table.GetSplitCardNumber(), boardCount, table.GetSplitCardSuit(),
                               table.IsSplitCardHigh() != 0, line, sizeof line);
            SetLines(table, line, "");
            return;
        }
        // Criss Cross, and any variant without a case above. The hole cards are joined with the
        // column and with the row separately, because a hand may use one line and not both.
        default: {
            const PlayerSeat* boardSeat = table.GetBoard();
            CardSet column, row;
            // Without a board seat both sets stay empty and are evaluated that way.
            if (boardSeat) {
                hole.Combine(boardSeat->GetCrissCrossLine(0, boardCount), column);
                hole.Combine(boardSeat->GetCrissCrossLine(1, boardCount), row);
            }
            HandValue ch, rh;
            column.EvaluateHand(ch, true, true, true, true, false, false, false);
            row.EvaluateHand(rh, true, true, true, true, false, false, false);
            const HandValue cl = LowValueOf(column);
            const HandValue rl = LowValueOf(row);
            // With one card turned only the column holds a board card.
            const bool columnOnly = boardCount <= 1;
            // High and low are chosen independently, so the category may come from the column and
            // the low value from the row. On a tie the column is taken for both.
            seat.ShowHandCategory((columnOnly || ch.IsAtLeast(rh) ? ch : rh).GetCategory());
            seat.ShowHandValue(columnOnly || cl.IsLess(rl) || cl.Equals(rl) ? cl : rl);
            if (!tutorial) return;
            const char* line1 = "";
            const char* line2 = "";
            // The reminders appear before the first card is turned, and each such call moves the
            // rotation on. Once a card is out both lines are set blank, which removes the
            // reminders.
            if (boardCount == 0) NextCrissCrossRuleLines(&line1, &line2);
            SetLines(table, line1, line2);
            return;
        }
    }
}
