// The ten personality profiles: every stored strategy value of every group, one row per
// parameter (in the group's index order) and one column per profile 1-10.
//
// The characters. The Hold'em and bet-size columns are the reference and set them:
//   1 and 9 solid; 2 tight and cautious; 3 loose and aggressive; 4 a big bettor; 5 passive;
//   6 the tightest and most timid; 7 a calling station chasing draws; 8 a bluffer; 10
//   aggressive and tricky.
//
// How the other groups were filled. Each parameter has a profile-1 value and the lowest and
// highest value the ten profiles should span. Every profile's value is placed by its Hold'em
// counterpart: where that profile stands between profile 1 and the Hold'em extreme on the same
// side, the value stands between the profile-1 value and the bound on that side (linearly,
// rounded to nearest). So profile 1 is exact, the profiles holding the Hold'em extremes take
// the two bounds, and the order of the characters is the same in every game. Parameters of the
// same name use the Hold'em parameter of that name; the others use the nearest Hold'em trait
// (a minus sign: the order is reversed):
//   BoardThreatCut: FourFlushFear
//   BoardWeight: ThreeFlushFear
//   CheckWeight: BluffFactor
//   DeclareBothFactor: BluffSpread
//   DrewMoreWeight: RoundRaiseWeight
//   DrewOneWeight: RoundRaiseWeight
//   DrewThreeWeight: RoundRaiseWeight
//   DrewTwoWeight: RoundRaiseWeight
//   FirstRoundRaiseGate: PotOddsNoise
//   GambleChance: DrawWeight
//   HighCardBonus: RaiseChance level 1
//   LowBonus: DrawWeight
//   NonNutWeight: minus FourFlushFear
//   OpenTrialChance: RaiseChance level 1
//   PairBonus: RaiseTrials
//   PatWeight: RoundRaiseWeight
//   ProspectWeight: DrawWeight
//   StraightDivisor: minus DrawWeight
//   SuitBonus: DrawWeight
//   TrialChance: RaiseTrials
// CheckWeight so comes out the same in Draw and Lowball, as the decisions rely on.
//
// Start priors (profiles 1 and 8 share one table, 3 and 9 another; 1 and 6 are given): each
// other profile lies on the line through the tight table (6) and the solid one (1) by a
// looseness L: L below 1 moves from 6 toward 1 (2: 0.6), L above 1 closes that share of the
// gap between profile 1 and 100 (5: 1.1, 4: 1.2, 10: 1.25, 3 and 9: 1.3, 7: 1.45); the best
// class stays at 100. Entries never fall from one class to the next.
//
// Class tables. The 5 Card Draw entries of made hands are the chance, per mille, that a hand of
// the class beats one random five-card hand (counted over all 2,598,960 hands, a tie half),
// which gives profile 1's listed entries exactly; each profile's entries are that chance
// mapped piecewise linearly through its own listed entries (classes 0, 7, 14, 21, 28). Lowball
// made lows use the same chance for ace-to-five lows through entries 0, 20 and 41. A lowball
// draw run uses the chance that the completed hand beats a random playable low (no pair, ten
// or better), averaged over the kept ranks of the class, mapped linearly through the run's
// listed first and last entries, so every run falls.
#include "opponents/personality/ProfileTables.h"

namespace {

// BetSizingParams
const std::int16_t kBetSizingValues[][kProfileCount] = {
    {   2,   10,    2,    2,    5,   10,    2,    2,    2,    2},  // MinimumShare class 1
    {   1,   10,    1,    5,    1,    2,    1,    1,    1,    1},  // MinimumShare class 2
    {   1,    2,    1,    5,    1,    1,    1,    1,    1,    1},  // MinimumShare class 3
    {  28,   30,   28,   28,   25,   40,   28,   28,   28,   18},  // LowShare class 1
    {  19,   10,   14,    2,   19,   27,   19,   19,   19,   14},  // LowShare class 2
    {  14,   18,    9,    1,   14,   22,   14,   14,   14,   14},  // LowShare class 3
    {  40,   30,   30,   25,   40,   20,   40,   40,   40,   40},  // MiddleShare class 1
    {  35,   35,   25,   33,   40,   26,   35,   35,   35,   30},  // MiddleShare class 2
    {  30,   25,   25,   29,   30,   30,   30,   30,   30,   25},  // MiddleShare class 3
    {  20,   20,   20,   20,   25,   20,   20,   20,   20,   30},  // HighShare class 1
    {  25,   30,   30,   30,   25,   30,   25,   25,   25,   35},  // HighShare class 2
    {  30,   35,   30,   30,   35,   26,   30,   30,   30,   30},  // HighShare class 3
    {  10,   10,   20,   25,    5,   10,   10,   10,   10,   10},  // MaximumShare class 1
    {  20,   15,   30,   30,   15,   15,   20,   20,   20,   20},  // MaximumShare class 2
    {  25,   20,   35,   35,   20,   21,   25,   25,   25,   30},  // MaximumShare class 3
};

// HoldemParams
const std::int16_t kHoldemValues[][kProfileCount] = {
    {  15,   30,    8,   35,   20,   45,   25,   13,   15,   11},  // StartClassPriorOffset
    {   5,    2,    8,   10,    7,    0,    3,    5,    8,    7},  // RaiseTrials
    {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25},  // UncontestedPrior
    {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40},  // LooseThreshold
    {  10,   10,    6,   12,   30,   20,    7,   11,   12,    6},  // StartClassTrust
    {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18},  // UncontestedTrust
    {  50,   20,   70,   30,   15,    3,   80,   50,   50,   60},  // DrawWeight
    {  10,   20,    7,   10,   15,   30,    8,   10,   12,    8},  // EarlierRaiseWeight
    {   3,    6,    4,    7,    2,   10,    2,    4,    5,    4},  // EarlierCallWeight
    {  20,   40,   14,   22,   30,   40,   15,   20,   20,   17},  // RoundRaiseWeight
    {   5,   12,    8,   10,    3,   20,    3,    6,    7,    8},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   45,   28,   40,   35,   47,   45,   40,   40,   32},  // RaiseMargin level 3
    {  25,   35,   12,   22,   25,   38,   35,   25,   25,   14},  // RaiseMargin level 2
    {  10,   25,    6,    8,   15,   25,   25,    8,   14,    8},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90},  // RaiseChance level 3
    {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60},  // RaiseChance level 2
    {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30},  // RaiseChance level 1
    {  50,   70,   30,   40,   45,   65,   50,   50,   50,   38},  // RaiseDropChance
    {  25,   60,   20,   20,   40,   55,    5,   25,   25,   20},  // ReassessChance
    {   3,    1,    6,    5,    2,    1,    2,    6,    3,    6},  // BluffFactor
    {   3,    8,    2,    3,    5,   10,    7,    1,    3,    2},  // RaiseDeterrence
    {  60,   35,   90,   70,   50,   25,   40,   80,   50,   80},  // BluffSpread
    {  10,   30,    5,   20,   15,   50,   10,   12,   10,    5},  // ThreeFlushFear
    {  40,   90,   20,   45,   50,  120,   50,   45,   40,   30},  // FourFlushFear
    {  17,   13,   42,   34,   25,    7,   54,   17,   42,   38},  // StartPrior class 1, 2 players
    {  10,    7,   37,   28,   19,    3,   50,   10,   37,   33},  // StartPrior class 1, 3 players
    {   7,    5,   35,   26,   16,    1,   49,    7,   35,   30},  // StartPrior class 1, 4 players
    {   5,    3,   34,   24,   15,    1,   48,    5,   34,   29},  // StartPrior class 1, 5 players
    {   3,    2,   32,   22,   13,    1,   47,    3,   32,   27},  // StartPrior class 1, 6 players
    {   2,    1,   31,   22,   12,    0,   46,    2,   31,   27},  // StartPrior class 1, 7 players
    {   1,    1,   31,   21,   11,    1,   46,    1,   31,   26},  // StartPrior class 1, 8 players
    {  50,   37,   65,   60,   55,   17,   73,   50,   65,   63},  // StartPrior class 2, 2 players
    {  30,   21,   51,   44,   37,    8,   62,   30,   51,   48},  // StartPrior class 2, 3 players
    {  20,   13,   44,   36,   28,    3,   56,   20,   44,   40},  // StartPrior class 2, 4 players
    {  15,   10,   41,   32,   24,    2,   53,   15,   41,   36},  // StartPrior class 2, 5 players
    {  10,    7,   37,   28,   19,    2,   50,   10,   37,   33},  // StartPrior class 2, 6 players
    {   6,    4,   34,   25,   15,    1,   48,    6,   34,   30},  // StartPrior class 2, 7 players
    {   3,    2,   32,   22,   13,    1,   47,    3,   32,   27},  // StartPrior class 2, 8 players
    { 100,   76,  100,  100,  100,   40,  100,  100,  100,  100},  // StartPrior class 3, 2 players
    {  80,   60,   86,   84,   82,   30,   89,   80,   86,   85},  // StartPrior class 3, 3 players
    {  75,   53,   83,   80,   78,   20,   86,   75,   83,   81},  // StartPrior class 3, 4 players
    {  60,   40,   72,   68,   64,   10,   78,   60,   72,   70},  // StartPrior class 3, 5 players
    {  50,   32,   65,   60,   55,    5,   73,   50,   65,   63},  // StartPrior class 3, 6 players
    {  33,   20,   53,   46,   40,    1,   63,   33,   53,   50},  // StartPrior class 3, 7 players
    {  30,   18,   51,   44,   37,    1,   62,   30,   51,   48},  // StartPrior class 3, 8 players
    { 100,  100,  100,  100,  100,  100,  100,  100,  100,  100},  // StartPrior class 4, 2 players
    { 100,   92,  100,  100,  100,   80,  100,  100,  100,  100},  // StartPrior class 4, 3 players
    { 100,   86,  100,  100,  100,   65,  100,  100,  100,  100},  // StartPrior class 4, 4 players
    {  95,   77,   97,   96,   96,   50,   97,   95,   97,   96},  // StartPrior class 4, 5 players
    {  90,   70,   93,   92,   91,   40,   95,   90,   93,   93},  // StartPrior class 4, 6 players
    {  82,   61,   87,   86,   84,   30,   90,   82,   87,   87},  // StartPrior class 4, 7 players
    {  80,   56,   86,   84,   82,   20,   89,   80,   86,   85},  // StartPrior class 4, 8 players
    { 100,  100,  100,  100,  100,  100,  100,  100,  100,  100},  // StartPrior class 5, 2 players
    { 100,  100,  100,  100,  100,  100,  100,  100,  100,  100},  // StartPrior class 5, 3 players
    { 100,   99,  100,  100,  100,   98,  100,  100,  100,  100},  // StartPrior class 5, 4 players
    { 100,   98,  100,  100,  100,   94,  100,  100,  100,  100},  // StartPrior class 5, 5 players
    { 100,   96,  100,  100,  100,   89,  100,  100,  100,  100},  // StartPrior class 5, 6 players
    {  95,   91,   97,   96,   96,   84,   97,   95,   97,   96},  // StartPrior class 5, 7 players
    {  97,   90,   98,   98,   97,   80,   98,   97,   98,   98},  // StartPrior class 5, 8 players
    { 100,  100,  100,  100,  100,  100,  100,  100,  100,  100},  // StartPrior class 6, 2 players
    { 100,  100,  100,  100,  100,  100,  100,  100,  100,  100},  // StartPrior class 6, 3 players
    { 100,  100,  100,  100,  100,  100,  100,  100,  100,  100},  // StartPrior class 6, 4 players
    { 100,  100,  100,  100,  100,  100,  100,  100,  100,  100},  // StartPrior class 6, 5 players
    { 100,  100,  100,  100,  100,   99,  100,  100,  100,  100},  // StartPrior class 6, 6 players
    { 100,  100,  100,  100,  100,   97,  100,  100,  100,  100},  // StartPrior class 6, 7 players
    { 100,  100,  100,  100,  100,   95,  100,  100,  100,  100},  // StartPrior class 6, 8 players
};

// OmahaParams
const std::int16_t kOmahaValues[][kProfileCount] = {
    {  20,   16,   24,   26,   22,   14,   18,   20,   24,   22},  // TrialChance
    {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25},  // UncontestedPrior
    {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40},  // LooseThreshold
    {  12,   25,    8,   10,   17,   50,   12,   11,   12,    9},  // UncontestedTrust
    {  50,  150,   25,   50,  100,  250,   33,   50,   70,   33},  // EarlierRaiseWeight
    {  10,   38,   19,   47,    5,   75,    5,   19,   29,   19},  // EarlierCallWeight
    { 300, 1000,  150,  370,  650, 1000,  175,  300,  300,  225},  // RoundRaiseWeight
    { 150,  220,  180,  200,   30,  300,   30,  160,  170,  180},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  35,   42,   30,   35,   33,   45,   42,   35,   35,   32},  // RaiseMargin level 3
    {  22,   28,   15,   20,   22,   30,   28,   22,   22,   16},  // RaiseMargin level 2
    {  10,   17,    4,    7,   12,   17,   17,    7,   12,    7},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  80,   90,   90,   83,   90,   73,   70,   80,   80,   90},  // RaiseChance level 3
    {  65,   65,   75,   75,   52,   45,   52,   65,   65,   75},  // RaiseChance level 2
    {  50,   53,   53,   60,   38,   25,   38,   53,   57,   53},  // RaiseChance level 1
    {  70,   80,   50,   60,   65,   78,   70,   70,   70,   58},  // RaiseDropChance
    {  40,   80,   35,   35,   57,   74,   20,   40,   40,   35},  // ReassessChance
    {   4,    2,    8,    7,    3,    2,    3,    8,    4,    8},  // BluffFactor
    {   3,    8,    2,    3,    5,   10,    7,    1,    3,    2},  // RaiseDeterrence
    {  60,   35,   95,   72,   50,   25,   40,   83,   50,   83},  // BluffSpread
    {  50,   60,   43,   56,   61,   65,   40,   50,   50,   47},  // StraightDivisor
    {   1,    1,    2,    2,    1,    1,    1,    1,    2,    1},  // PairBonus
    {   1,    0,    2,    1,    0,    0,    2,    1,    1,    1},  // SuitBonus
    {   1,    1,    1,    2,    1,    0,    1,    1,    2,    1},  // HighCardBonus
    {  10,   13,    8,   12,   11,   16,   10,   10,   10,    8},  // BoardWeight
    {  50,   41,   60,   49,   48,   35,   48,   49,   50,   55},  // NonNutWeight
    {  20,   23,   13,   20,   21,   25,   21,   20,   20,   17},  // BoardThreatCut
};

// OmahaHiLoParams
const std::int16_t kOmahaHiLoValues[][kProfileCount] = {
    {  20,   18,   24,   26,   22,   16,   18,   20,   24,   22},  // TrialChance
    {  20,   33,   15,   18,   23,   27,   20,   18,   20,   15},  // UncontestedPrior
    {  40,   50,   30,   25,   35,   48,   25,   36,   40,   30},  // LooseThreshold
    {  12,   20,    8,   10,   15,   35,   12,   11,   12,    9},  // UncontestedTrust
    {  50,  100,   25,   50,   75,  150,   33,   50,   60,   33},  // EarlierRaiseWeight
    {  10,   38,   19,   47,    5,   75,    5,   19,   29,   19},  // EarlierCallWeight
    { 300,  600,  150,  330,  450,  600,  175,  300,  300,  225},  // RoundRaiseWeight
    { 150,  220,  180,  200,   30,  300,   30,  160,  170,  180},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {   5,    7,    2,    4,    6,    7,    2,    5,    5,    3},  // PotOddsNoise
    {  80,   90,   90,   83,   90,   73,   70,   80,   80,   90},  // RaiseChance level 3
    {  65,   65,   75,   75,   52,   45,   52,   65,   65,   75},  // RaiseChance level 2
    {  50,   53,   53,   60,   38,   25,   38,   53,   57,   53},  // RaiseChance level 1
    {  70,   80,   50,   60,   65,   78,   70,   70,   70,   58},  // RaiseDropChance
    {  40,   80,   35,   35,   57,   74,   20,   40,   40,   35},  // ReassessChance
    {   4,    2,    8,    7,    3,    2,    3,    8,    4,    8},  // BluffFactor
    {   3,    8,    2,    3,    5,   10,    7,    1,    3,    2},  // RaiseDeterrence
    {  60,   35,   95,   72,   50,   25,   40,   83,   50,   83},  // BluffSpread
    {  50,   60,   41,   56,   61,   65,   37,   50,   50,   46},  // StraightDivisor
    {   1,    1,    2,    2,    1,    1,    1,    1,    2,    1},  // PairBonus
    {   1,    0,    2,    1,    0,    0,    2,    1,    1,    1},  // SuitBonus
    {   1,    1,    1,    2,    1,    0,    1,    1,    2,    1},  // HighCardBonus
    {   2,    1,    3,    2,    1,    1,    4,    2,    2,    3},  // LowBonus
    {   5,    6,    4,    6,    5,    7,    5,    5,    5,    4},  // BoardWeight
    {  50,   43,   60,   49,   49,   38,   49,   49,   50,   55},  // NonNutWeight
    {  20,   23,   15,   20,   21,   25,   21,   20,   20,   18},  // BoardThreatCut
};

// StudParams
const std::int16_t kStudValues[][kProfileCount] = {
    {  80,   90,   50,   68,   83,   85,   80,   68,   80,   50},  // UncontestedPrior
    { 100,  130,   87,   80,   93,  123,   80,   95,  100,   87},  // LooseThreshold
    {  25,   32,   17,   21,   28,   45,   25,   23,   25,   19},  // UncontestedTrust
    {  10,   15,    7,   10,   13,   20,    8,   10,   11,    8},  // EarlierRaiseWeight
    {   3,    6,    4,    7,    2,   10,    2,    4,    5,    4},  // EarlierCallWeight
    {  30,   60,   20,   33,   45,   60,   22,   30,   30,   25},  // RoundRaiseWeight
    {   8,   15,   11,   13,    5,   23,    5,    9,   10,   11},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   44,   26,   40,   34,   45,   44,   40,   40,   31},  // RaiseMargin level 3
    {  25,   29,   13,   22,   25,   30,   29,   25,   25,   15},  // RaiseMargin level 2
    {  10,   15,    6,    8,   12,   15,   15,    8,   11,    8},  // RaiseMargin level 1
    {  30,   12,   40,   35,   25,    7,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90},  // RaiseChance level 3
    {  50,   50,   65,   65,   43,   40,   43,   50,   50,   65},  // RaiseChance level 2
    {  25,   32,   32,   45,   20,   15,   20,   32,   38,   32},  // RaiseChance level 1
    {  70,   85,   50,   60,   65,   81,   70,   70,   70,   58},  // RaiseDropChance
    {  40,   70,   36,   36,   53,   66,   25,   40,   40,   36},  // ReassessChance
    {   3,    1,    7,    6,    2,    1,    2,    7,    3,    7},  // BluffFactor
    {   3,    8,    3,    3,    5,   10,    7,    2,    3,    3},  // RaiseDeterrence
    {  60,   39,  100,   73,   51,   30,   43,   87,   51,   87},  // BluffSpread
    {   4,    7,    2,    3,    5,    7,    2,    4,    4,    3},  // FirstRoundRaiseGate
};

// SplitStudParams
const std::int16_t kSplitStudValues[][kProfileCount] = {
    {  50,   75,   30,   42,   56,   63,   50,   42,   50,   30},  // UncontestedPrior
    {  75,  115,   55,   45,   65,  105,   45,   67,   75,   55},  // LooseThreshold
    {  20,   30,   12,   16,   24,   50,   20,   18,   20,   14},  // UncontestedTrust
    {   4,    7,    3,    4,    6,   10,    3,    4,    5,    3},  // EarlierRaiseWeight
    {   1,    2,    1,    3,    1,    4,    1,    1,    2,    1},  // EarlierCallWeight
    {  20,   30,   10,   21,   25,   30,   12,   20,   20,   15},  // RoundRaiseWeight
    {   6,   10,    8,    9,    4,   15,    4,    7,    7,    8},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   49,   29,   40,   35,   52,   49,   40,   40,   33},  // RaiseMargin level 3
    {  25,   32,   15,   23,   25,   34,   32,   25,   25,   17},  // RaiseMargin level 2
    {  10,   15,    7,    9,   12,   15,   15,    9,   11,    9},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   3,    6,    1,    2,    4,    6,    1,    3,    3,    2},  // PotOddsNoise
    {  75,   85,   85,   78,   85,   65,   60,   75,   75,   85},  // RaiseChance level 3
    {  50,   50,   60,   60,   43,   40,   43,   50,   50,   60},  // RaiseChance level 2
    {  25,   28,   28,   35,   20,   15,   20,   28,   32,   28},  // RaiseChance level 1
    {  70,   85,   50,   60,   65,   81,   70,   70,   70,   58},  // RaiseDropChance
    {  40,   70,   36,   36,   53,   66,   25,   40,   40,   36},  // ReassessChance
    {   3,    1,    7,    6,    2,    1,    2,    7,    3,    7},  // BluffFactor
    {   3,    7,    3,    3,    5,    9,    6,    2,    3,    3},  // RaiseDeterrence
    {  60,   39,  100,   73,   51,   30,   43,   87,   51,   87},  // BluffSpread
    {   2,    4,    1,    2,    3,    4,    1,    2,    2,    1},  // FirstRoundRaiseGate
};

// DrawParams
const std::int16_t kDrawValues[][kProfileCount] = {
    {   5,    0,   10,    8,    3,    0,    3,   10,    5,   10},  // CheckWeight
    {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25},  // UncontestedPrior
    {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40},  // LooseThreshold
    {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18},  // UncontestedTrust
    {  20,   29,   15,   20,   25,   38,   17,   20,   22,   17},  // EarlierRaiseWeight
    {  15,   20,   17,   22,    8,   27,    8,   17,   18,   17},  // EarlierCallWeight
    {  30,   50,   20,   32,   40,   50,   22,   30,   30,   25},  // RoundRaiseWeight
    {  20,   27,   23,   25,   11,   35,   11,   21,   22,   23},  // RoundCallWeight
    { 200,  320,  120,  212,  260,  320,  133,  200,  200,  160},  // PatWeight
    {  80,  120,   50,   84,  100,  120,   55,   80,   80,   65},  // DrewOneWeight
    { 130,  240,   80,  141,  185,  240,   88,  130,  130,  105},  // DrewTwoWeight
    {  40,   60,   23,   42,   50,   60,   26,   40,   40,   32},  // DrewThreeWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   44,   30,   40,   36,   46,   44,   40,   40,   33},  // RaiseMargin level 3
    {  20,   28,   18,   20,   20,   30,   28,   20,   20,   18},  // RaiseMargin level 2
    {   5,   17,    4,    5,    9,   17,   17,    5,    8,    5},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90},  // RaiseChance level 3
    {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60},  // RaiseChance level 2
    {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30},  // RaiseChance level 1
    {  70,   85,   50,   60,   65,   81,   70,   70,   70,   58},  // RaiseDropChance
    {  60,   80,   55,   55,   69,   77,   40,   60,   60,   55},  // ReassessChance
    {   3,    1,    6,    5,    2,    1,    2,    6,    3,    6},  // BluffFactor
    {  30,   66,   23,   30,   44,   80,   59,   15,   30,   23},  // RaiseDeterrence
    {  60,   35,   83,   68,   50,   25,   40,   75,   50,   75},  // BluffSpread
    {  24,   24,   24,   24,   24,   24,   24,   24,   24,   24},  // ClassTable 0
    {  72,   71,   72,   72,   72,   72,   71,   72,   72,   72},  // ClassTable 1
    { 138,  136,  138,  138,  138,  138,  136,  138,  138,  138},  // ClassTable 2
    { 243,  239,  243,  243,  243,  243,  239,  243,  243,  243},  // ClassTable 3
    { 404,  397,  404,  404,  404,  404,  397,  404,  404,  404},  // ClassTable 4
    { 517,  508,  517,  517,  517,  517,  508,  517,  517,  517},  // ClassTable 5
    { 550,  540,  550,  550,  550,  550,  540,  550,  550,  550},  // ClassTable 6
    { 582,  572,  582,  582,  582,  582,  572,  582,  582,  582},  // ClassTable 7
    { 615,  605,  615,  615,  615,  615,  605,  615,  615,  615},  // ClassTable 8
    { 647,  637,  647,  647,  647,  647,  637,  647,  647,  647},  // ClassTable 9
    { 680,  670,  680,  680,  680,  680,  670,  680,  680,  680},  // ClassTable 10
    { 712,  702,  712,  712,  712,  712,  702,  712,  712,  712},  // ClassTable 11
    { 745,  735,  745,  745,  745,  745,  735,  745,  745,  745},  // ClassTable 12
    { 777,  767,  777,  777,  777,  777,  767,  777,  777,  777},  // ClassTable 13
    { 810,  800,  810,  810,  810,  810,  800,  810,  810,  810},  // ClassTable 14
    { 843,  833,  843,  843,  841,  840,  829,  843,  843,  843},  // ClassTable 15
    { 875,  865,  875,  875,  871,  869,  857,  875,  875,  875},  // ClassTable 16
    { 908,  898,  908,  908,  902,  899,  886,  908,  908,  908},  // ClassTable 17
    { 935,  925,  935,  935,  928,  924,  910,  935,  935,  935},  // ClassTable 18
    { 955,  945,  955,  955,  947,  942,  928,  955,  955,  955},  // ClassTable 19
    { 968,  958,  968,  968,  959,  954,  939,  968,  968,  968},  // ClassTable 20
    { 979,  969,  979,  979,  969,  964,  949,  979,  979,  979},  // ClassTable 21
    { 989,  983,  989,  989,  983,  980,  972,  989,  989,  989},  // ClassTable 22
    { 992,  988,  992,  992,  988,  986,  980,  992,  992,  992},  // ClassTable 23
    { 994,  992,  994,  994,  992,  991,  987,  994,  994,  994},  // ClassTable 24
    { 997,  996,  997,  997,  996,  996,  994,  997,  997,  997},  // ClassTable 25
    { 999,  999,  999,  999,  999,  998,  998,  999,  999,  999},  // ClassTable 26
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // ClassTable 27
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // ClassTable 28
    { 191,  171,  211,  161,  181,  151,  191,  206,  226,  206},  // ClassTable 29
    { 170,  150,  190,  140,  160,  130,  170,  185,  205,  185},  // ClassTable 30
    {  85,   65,  105,   55,   75,   45,   85,  100,   85,   85},  // ClassTable 31
    {   3,    2,    5,    2,    2,    1,    6,    3,    3,    4},  // GambleChance
    {  50,   57,   57,   70,   35,   20,   35,   57,   63,   57},  // OpenTrialChance
};

// LowballParams
const std::int16_t kLowballValues[][kProfileCount] = {
    {   5,    0,   10,    8,    3,    0,    3,   10,    5,   10},  // CheckWeight
    {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25},  // UncontestedPrior
    {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40},  // LooseThreshold
    {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18},  // UncontestedTrust
    {  60,   83,   45,   60,   71,  105,   50,   60,   65,   50},  // EarlierRaiseWeight
    {  30,   40,   33,   44,   16,   54,   16,   33,   37,   33},  // EarlierCallWeight
    {  75,  150,   60,   83,  113,  150,   63,   75,   75,   68},  // RoundRaiseWeight
    {  40,   54,   46,   50,   22,   70,   22,   42,   44,   46},  // RoundCallWeight
    {  50,   80,   35,   53,   65,   80,   38,   50,   50,   43},  // PatWeight
    {  20,   30,   16,   21,   25,   30,   17,   20,   20,   18},  // DrewOneWeight
    {  10,   15,    7,   11,   13,   15,    8,   10,   10,    9},  // DrewMoreWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   44,   30,   40,   36,   46,   44,   40,   40,   33},  // RaiseMargin level 3
    {  20,   28,   18,   20,   20,   30,   28,   20,   20,   18},  // RaiseMargin level 2
    {   5,   17,    4,    5,    9,   17,   17,    5,    8,    5},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90},  // RaiseChance level 3
    {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60},  // RaiseChance level 2
    {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30},  // RaiseChance level 1
    {  70,   85,   50,   60,   65,   81,   70,   70,   70,   58},  // RaiseDropChance
    {  60,   80,   55,   55,   69,   77,   40,   60,   60,   55},  // ReassessChance
    {   6,    2,   12,   10,    4,    2,    4,   12,    6,   12},  // BluffFactor
    {  30,   66,   23,   30,   44,   80,   59,   15,   30,   23},  // RaiseDeterrence
    {  30,   17,   43,   34,   25,   12,   20,   39,   25,   39},  // BluffSpread
    {  15,   15,   15,   15,   15,   15,   15,   15,   15,   15},  // ClassTable 0
    {  88,   79,   88,   79,   84,   79,   88,   88,   88,   88},  // ClassTable 1
    { 145,  128,  145,  128,  137,  128,  145,  145,  145,  145},  // ClassTable 2
    { 174,  153,  174,  153,  163,  153,  174,  174,  174,  174},  // ClassTable 3
    { 202,  177,  202,  177,  190,  177,  202,  202,  202,  202},  // ClassTable 4
    { 230,  202,  230,  202,  216,  202,  230,  230,  230,  230},  // ClassTable 5
    { 259,  227,  259,  227,  243,  227,  259,  259,  259,  259},  // ClassTable 6
    { 287,  251,  287,  251,  269,  251,  287,  287,  287,  287},  // ClassTable 7
    { 316,  276,  316,  276,  296,  276,  316,  316,  316,  316},  // ClassTable 8
    { 344,  300,  344,  300,  322,  300,  344,  344,  344,  344},  // ClassTable 9
    { 373,  325,  373,  325,  349,  325,  373,  373,  373,  373},  // ClassTable 10
    { 401,  350,  401,  350,  375,  350,  401,  401,  401,  401},  // ClassTable 11
    { 479,  417,  479,  417,  448,  417,  479,  479,  479,  479},  // ClassTable 12
    { 561,  489,  561,  489,  525,  489,  561,  561,  561,  561},  // ClassTable 13
    { 583,  508,  583,  508,  545,  508,  583,  583,  583,  583},  // ClassTable 14
    { 630,  549,  630,  549,  590,  549,  630,  630,  630,  630},  // ClassTable 15
    { 685,  596,  685,  596,  640,  596,  685,  685,  685,  685},  // ClassTable 16
    { 697,  606,  697,  606,  651,  606,  697,  697,  697,  697},  // ClassTable 17
    { 723,  629,  723,  629,  676,  629,  723,  723,  723,  723},  // ClassTable 18
    { 757,  659,  757,  659,  708,  659,  757,  757,  757,  757},  // ClassTable 19
    { 769,  669,  769,  669,  719,  669,  769,  769,  769,  769},  // ClassTable 20
    { 801,  714,  801,  714,  758,  714,  801,  801,  801,  801},  // ClassTable 21
    { 841,  773,  841,  773,  807,  773,  841,  841,  841,  841},  // ClassTable 22
    { 866,  808,  866,  808,  837,  808,  866,  866,  866,  866},  // ClassTable 23
    { 879,  827,  879,  827,  853,  827,  879,  879,  879,  879},  // ClassTable 24
    { 885,  836,  885,  836,  861,  836,  885,  885,  885,  885},  // ClassTable 25
    { 888,  839,  888,  839,  863,  839,  888,  888,  888,  888},  // ClassTable 26
    { 904,  862,  904,  862,  883,  862,  904,  904,  904,  904},  // ClassTable 27
    { 928,  897,  928,  897,  913,  897,  928,  928,  928,  928},  // ClassTable 28
    { 942,  916,  942,  916,  929,  916,  942,  942,  942,  942},  // ClassTable 29
    { 948,  925,  948,  925,  937,  925,  948,  948,  948,  948},  // ClassTable 30
    { 950,  928,  950,  928,  939,  928,  950,  950,  950,  950},  // ClassTable 31
    { 959,  942,  959,  942,  951,  942,  959,  959,  959,  959},  // ClassTable 32
    { 973,  961,  973,  961,  967,  961,  973,  973,  973,  973},  // ClassTable 33
    { 979,  970,  979,  970,  975,  970,  979,  979,  979,  979},  // ClassTable 34
    { 981,  973,  981,  973,  977,  973,  981,  981,  981,  981},  // ClassTable 35
    { 986,  980,  986,  980,  983,  980,  986,  986,  986,  986},  // ClassTable 36
    { 992,  989,  992,  989,  991,  989,  992,  992,  992,  992},  // ClassTable 37
    { 995,  992,  995,  992,  993,  992,  995,  995,  995,  995},  // ClassTable 38
    { 997,  996,  997,  996,  996,  996,  997,  997,  997,  997},  // ClassTable 39
    { 999,  999,  999,  999,  999,  999,  999,  999,  999,  999},  // ClassTable 40
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // ClassTable 41
    { 331,  355,  374,  277,  305,  277,  352,  285,  313,  387},  // ClassTable 42
    { 328,  352,  371,  274,  302,  274,  349,  282,  310,  383},  // ClassTable 43
    { 320,  343,  362,  268,  295,  268,  341,  276,  303,  375},  // ClassTable 44
    { 305,  327,  345,  255,  281,  255,  324,  263,  288,  357},  // ClassTable 45
    { 275,  294,  310,  229,  253,  229,  292,  237,  260,  321},  // ClassTable 46
    { 216,  230,  244,  179,  200,  179,  230,  186,  204,  253},  // ClassTable 47
    { 104,  108,  117,   84,   97,   83,  110,   90,   98,  122},  // ClassTable 48
    {  11,    6,   12,    5,   11,    3,   11,   10,   10,   13},  // ClassTable 49
    { 152,  120,  189,  116,  136,   67,  176,  154,  152,  189},  // ClassTable 50
    { 151,  119,  188,  115,  135,   66,  175,  153,  151,  188},  // ClassTable 51
    { 149,  117,  185,  114,  133,   66,  172,  151,  149,  185},  // ClassTable 52
    { 145,  115,  181,  111,  130,   64,  168,  147,  145,  181},  // ClassTable 53
    { 139,  109,  172,  106,  124,   61,  160,  141,  139,  172},  // ClassTable 54
    { 126,   99,  157,   96,  113,   55,  146,  128,  126,  157},  // ClassTable 55
    { 103,   80,  127,   77,   92,   44,  118,  104,  102,  127},  // ClassTable 56
    {  56,   42,   70,   41,   51,   23,   65,   57,   56,   70},  // ClassTable 57
    {   8,    3,    9,    3,    8,    1,    8,    8,    7,    9},  // ClassTable 58
    {  79,   60,  103,   56,   71,   43,   92,   80,   87,   92},  // ClassTable 59
    {  79,   60,  102,   56,   71,   43,   92,   80,   87,   92},  // ClassTable 60
    {  78,   59,  102,   55,   70,   42,   91,   79,   86,   91},  // ClassTable 61
    {  77,   58,  100,   55,   69,   42,   90,   78,   85,   90},  // ClassTable 62
    {  75,   57,   98,   53,   68,   41,   88,   76,   83,   88},  // ClassTable 63
    {  72,   55,   94,   51,   65,   39,   84,   73,   80,   84},  // ClassTable 64
    {  67,   50,   87,   47,   60,   36,   78,   67,   73,   78},  // ClassTable 65
    {  55,   42,   72,   39,   50,   30,   65,   56,   61,   65},  // ClassTable 66
    {  34,   24,   44,   23,   31,   17,   39,   34,   37,   39},  // ClassTable 67
    {   5,    2,    6,    2,    6,    1,    6,    5,    5,    6},  // ClassTable 68
};

// FiveStudParams
const std::int16_t kFiveStudValues[][kProfileCount] = {
    {  80,   90,   50,   68,   83,   85,   80,   68,   80,   50},  // UncontestedPrior
    { 100,  130,   87,   80,   93,  123,   80,   95,  100,   87},  // LooseThreshold
    {  50,   63,   35,   43,   55,   90,   50,   46,   50,   40},  // UncontestedTrust
    {  10,   15,    7,   10,   13,   20,    8,   10,   11,    8},  // EarlierRaiseWeight
    {   3,    6,    4,    7,    2,   10,    2,    4,    5,    4},  // EarlierCallWeight
    {  30,   60,   20,   33,   45,   60,   22,   30,   30,   25},  // RoundRaiseWeight
    {   8,   18,   12,   15,    5,   30,    5,    9,   11,   12},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   44,   25,   40,   34,   45,   44,   40,   40,   30},  // RaiseMargin level 3
    {  25,   29,   14,   22,   25,   30,   29,   25,   25,   16},  // RaiseMargin level 2
    {  10,   15,    5,    8,   12,   15,   15,    8,   11,    8},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90},  // RaiseChance level 3
    {  50,   50,   70,   70,   43,   40,   43,   50,   50,   70},  // RaiseChance level 2
    {  25,   33,   33,   50,   20,   15,   20,   33,   42,   33},  // RaiseChance level 1
    {  70,   85,   50,   60,   65,   81,   70,   70,   70,   58},  // RaiseDropChance
    {  40,   70,   36,   36,   53,   66,   25,   40,   40,   36},  // ReassessChance
    {   3,    1,    7,    6,    2,    1,    2,    7,    3,    7},  // BluffFactor
    {   3,    8,    3,    3,    5,   10,    7,    2,    3,    3},  // RaiseDeterrence
    {  30,   17,   50,   37,   25,   12,   20,   43,   25,   43},  // BluffSpread
    {   4,    8,    2,    3,    5,    8,    2,    4,    4,    3},  // FirstRoundRaiseGate
};

// CincinnatiParams
const std::int16_t kCincinnatiValues[][kProfileCount] = {
    {   5,    0,   10,    8,    3,    0,    3,   10,    5,   10},  // CheckWeight
    {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25},  // UncontestedPrior
    {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40},  // LooseThreshold
    {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18},  // UncontestedTrust
    {  20,   40,   10,   20,   30,   60,   13,   20,   24,   13},  // EarlierRaiseWeight
    {   6,   12,    8,   14,    4,   20,    4,    8,   10,    8},  // EarlierCallWeight
    {  40,   80,   28,   44,   60,   80,   30,   40,   40,   34},  // RoundRaiseWeight
    {  10,   24,   16,   20,    6,   40,    6,   12,   14,   16},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   44,   30,   40,   36,   46,   44,   40,   40,   33},  // RaiseMargin level 3
    {  20,   28,   17,   19,   20,   30,   28,   20,   20,   17},  // RaiseMargin level 2
    {   5,   17,    4,    5,    9,   17,   17,    5,    8,    5},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90},  // RaiseChance level 3
    {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60},  // RaiseChance level 2
    {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30},  // RaiseChance level 1
    {  70,   85,   50,   60,   65,   81,   70,   70,   70,   58},  // RaiseDropChance
    {  60,   80,   55,   55,   69,   77,   40,   60,   60,   55},  // ReassessChance
    {   6,    2,   12,   10,    4,    2,    4,   12,    6,   12},  // BluffFactor
    {  30,   66,   23,   30,   44,   80,   59,   15,   30,   23},  // RaiseDeterrence
    {  30,   17,   45,   35,   25,   12,   20,   40,   25,   40},  // BluffSpread
    {  75,   59,   85,   64,   56,   50,   90,   75,   75,   80},  // ProspectWeight
};

// CrissCrossParams
const std::int16_t kCrissCrossValues[][kProfileCount] = {
    {   5,    0,   10,    8,    3,    0,    3,   10,    5,   10},  // CheckWeight
    {  15,   25,   10,   13,   18,   20,   15,   13,   15,   10},  // UncontestedPrior
    {  40,   55,   33,   30,   37,   51,   30,   37,   40,   33},  // LooseThreshold
    {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18},  // UncontestedTrust
    {  20,   40,   10,   20,   30,   60,   13,   20,   24,   13},  // EarlierRaiseWeight
    {   6,   12,    8,   14,    4,   20,    4,    8,   10,    8},  // EarlierCallWeight
    {  40,   80,   28,   44,   60,   80,   30,   40,   40,   34},  // RoundRaiseWeight
    {  10,   24,   16,   20,    6,   40,    6,   12,   14,   16},  // RoundCallWeight
    {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17},  // CallOnlyChance
    {  40,   44,   30,   40,   36,   46,   44,   40,   40,   33},  // RaiseMargin level 3
    {  25,   30,   20,   24,   25,   32,   30,   25,   25,   21},  // RaiseMargin level 2
    {   5,   17,    4,    5,    9,   17,   17,    5,    8,    5},  // RaiseMargin level 1
    {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40},  // FairShareNoise
    {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3},  // PotOddsNoise
    {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90},  // RaiseChance level 3
    {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60},  // RaiseChance level 2
    {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30},  // RaiseChance level 1
    {  70,   85,   50,   60,   65,   81,   70,   70,   70,   58},  // RaiseDropChance
    {  60,   80,   55,   55,   69,   77,   40,   60,   60,   55},  // ReassessChance
    {   6,    2,   12,   10,    4,    2,    4,   12,    6,   12},  // BluffFactor
    {  30,   66,   23,   30,   44,   80,   59,   15,   30,   23},  // RaiseDeterrence
    {  20,   13,   34,   25,   17,   10,   14,   29,   17,   29},  // BluffSpread
    {  75,   59,   85,   64,   56,   50,   90,   75,   75,   80},  // ProspectWeight
    {  85,   71,   95,   88,   79,   65,   74,   92,   79,   92},  // DeclareBothFactor
};

}  // namespace

const ProfileTable& GetProfileTable(StrategyGroup group) {
    static const ProfileTable kTables[] = {
        {kBetSizingValues, static_cast<int>(sizeof kBetSizingValues / sizeof kBetSizingValues[0])},
        {kHoldemValues, static_cast<int>(sizeof kHoldemValues / sizeof kHoldemValues[0])},
        {kOmahaValues, static_cast<int>(sizeof kOmahaValues / sizeof kOmahaValues[0])},
        {kOmahaHiLoValues, static_cast<int>(sizeof kOmahaHiLoValues / sizeof kOmahaHiLoValues[0])},
        {kStudValues, static_cast<int>(sizeof kStudValues / sizeof kStudValues[0])},
        {kSplitStudValues, static_cast<int>(sizeof kSplitStudValues / sizeof kSplitStudValues[0])},
        {kDrawValues, static_cast<int>(sizeof kDrawValues / sizeof kDrawValues[0])},
        {kLowballValues, static_cast<int>(sizeof kLowballValues / sizeof kLowballValues[0])},
        {kFiveStudValues, static_cast<int>(sizeof kFiveStudValues / sizeof kFiveStudValues[0])},
        {kCincinnatiValues, static_cast<int>(sizeof kCincinnatiValues / sizeof kCincinnatiValues[0])},
        {kCrissCrossValues, static_cast<int>(sizeof kCrissCrossValues / sizeof kCrissCrossValues[0])},
    };
    return kTables[static_cast<int>(group)];
}
