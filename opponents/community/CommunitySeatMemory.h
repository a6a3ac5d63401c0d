// What the community-card deciders (Hold'em, Omaha, Omaha Hi-Lo, Cincinnati, Criss Cross) keep
// per seat between their calls: one program-wide entry per seat number 0-7, living from hand to
// hand and never saved. The deal marks each seat it deals in with street -1 so the seat's next
// decision starts the hand afresh.
#pragma once

#include <cstdint>

// Betting plans of the community-card deciders; they persist over a seat's decisions in a round.
enum BettingPlan : std::int16_t {
    PLAN_NONE = 0,      // first round: check when allowed, else fold
    PLAN_REASSESS = 1,  // later streets: choose a plan at this decision
    PLAN_CALL = 2,
    PLAN_RAISE_1 = 3,
    PLAN_RAISE_2 = 4,
    PLAN_RAISE_3 = 5,
    PLAN_LOCK = 6,  // river: nothing unseen beats the hand
    PLAN_BLUFF_1 = 10,
    PLAN_BLUFF_2 = 11,
    PLAN_BLUFF_3 = 12,
};

inline constexpr int kCommunitySeats = 8;
// Omaha Hi-Lo: the four low counts, then Omaha's fifteen high counts.
inline constexpr int kCommunityBoardCounts = 19;

struct CommunitySeatMemory {
    // -1 a new hand, 0 after the first-round analysis, else the board count of the last street analysis.
    std::int16_t lastBoardCount = -1;
    std::int16_t plan = PLAN_NONE;
    std::int16_t startClass = 0;  // Hold'em start class 1-6
    std::int16_t bluffDrive = 0;
    std::int16_t lastPlayersIn = 0;
    double strength = 0.0;  // latest chance that the seat wins
    // Random per-hand factors; neutral until a hand draws them.
    double handFactor = 1.0;
    double spareFactor = 1.0;
    double opponentFactor[kCommunitySeats] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    double threeFlushFear = 1.0;
    double fourFlushFear = 1.0;
    // Showdown counts of the last street analysis: Hold'em by start class - 1, Omaha at 0, Omaha
    // Hi-Lo the high at 0 and the low at 1.
    std::int32_t beats[6] = {};
    std::int32_t ties[6] = {};
    std::int32_t loses[6] = {};
    std::int32_t outs = 0;
    // Omaha's fifteen future counts from 0; Omaha Hi-Lo's four low counts at 0 and its high from 4.
    std::int32_t boardCounts[kCommunityBoardCounts] = {};
    // Cincinnati and Criss Cross estimates (in Criss Cross splitChance is the low chance).
    double highChance = 0.0;
    double splitChance = 0.0;
    double drawChance = 0.0;
    std::int32_t highOnLine1 = 0;
    std::int32_t highOnLine0 = 0;
    std::int32_t scoopFlag = 0;
    double lowChanceLine1 = 0.0;
    double lowChanceLine0 = 0.0;
};

// The seat's entry; a seat number outside 0-7 gets a scratch entry that no seat shares.
CommunitySeatMemory& GetCommunitySeatMemory(int seat);
// Called by the deal for each seat it deals in.
void StartCommunitySeatHand(int seat);
// Every entry back to its program-start state (for tests).
void ResetCommunitySeatMemory();
