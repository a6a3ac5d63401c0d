#include "opponents/analysis/HoldemStartClass.h"

double HoldemStartClassFrequency(std::int32_t startClass) {
    static const int kHoldings[6] = {312, 420, 166, 238, 124, 66};
    if (startClass < 1 || startClass > 6) return 0.0;
    return kHoldings[startClass - 1] / 1326.0;
}
