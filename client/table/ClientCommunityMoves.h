// The client program's call and blind of a community-card hand, for its network hand script:
// the main program's moves with the client's own action codes for the characters' comments.
#pragma once

#include <cstdint>

namespace clientmoves {

// A call reports 3 also when it puts the seat all in.
std::int32_t CommunityCall(std::int32_t dryRun);
// An all-in blind reports 7, the all-in code of the comments.
std::int32_t CommunityBlindBet(std::int32_t units);

}  // namespace clientmoves
