// The client characters' speech tables: which lip-sync group (relative to a character's speech
// base) holds the lines of a speech situation, and which lines the gesture figure acts out.
#pragma once

#include <cstdint>

namespace client {

// Situations 0-93 and 100-239 have tables; every other number has no group.
constexpr std::int32_t kFirstSituationCount = 94;
constexpr std::int32_t kSecondSituationFirst = 100;
constexpr std::int32_t kSecondSituationLast = 239;

// The group offset of situation s, or -1 when s has no group.
std::int32_t SituationGroupOffset(std::int32_t situation);

// The gesture of a line of a lip-sync group: 'e' (arms thrown up), 'm' (hand to the chin) or 0
// for none. Only groups 10000-10999 carry gestures.
char GestureCode(std::int32_t group, std::int32_t line);

}  // namespace client
