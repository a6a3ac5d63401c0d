#include "client/table/ClientCommunityMoves.h"

#include "poker/community/CommunityHandState.h"
#include "poker/community/CommunityMoves.h"

namespace clientmoves {

namespace {

constexpr std::int32_t kCodeCall = 3;
constexpr std::int32_t kCodeAllIn = 6;
constexpr std::int32_t kClientCodeAllIn = 7;

// The main program's move, then its all-in code replaced by the client's.
std::int32_t Recoded(std::int32_t result, std::int32_t allInCode) {
    std::int32_t& code = CurrentCommunityHand().actionCode;
    if (code == kCodeAllIn) code = allInCode;
    return result;
}

}  // namespace

std::int32_t CommunityCall(std::int32_t dryRun) { return Recoded(::CommunityCall(dryRun), kCodeCall); }

std::int32_t CommunityBlindBet(std::int32_t units) { return Recoded(::CommunityBlindBet(units), kClientCodeAllIn); }

}  // namespace clientmoves
