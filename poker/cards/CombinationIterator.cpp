/*
 * Steps through index combinations in one array that Next() advances in place and GetIndex()
 * reads, where sizes out of range or a failed allocation make Next() return false from the start.
 */
#include "poker/cards/CombinationIterator.h"

#include "engine/core/Memory.h"

CombinationIterator::CombinationIterator(std::int32_t n, std::int32_t k)
    : n_(n), k_(k), indices_(inline_), inline_{}, usable_(n >= 0 && k >= 0 && k <= n) {
    if (usable_ && k > kInline) {
        indices_ = static_cast<std::int32_t*>(MemAlloc(sizeof(std::int32_t) * static_cast<std::size_t>(k)));
        if (!indices_) {
            indices_ = inline_;
            usable_ = false;
        }
    }
    if (usable_ && k > 0) indices_[0] = -1;
}

CombinationIterator::~CombinationIterator() {
    if (indices_ != inline_) MemFree(indices_);
}

bool CombinationIterator::Next() {
    if (!usable_) return false;
    if (!started_) {
        started_ = true;
        for (std::int32_t i = 0; i < k_; ++i) indices_[i] = i;
        return true;
    }
    // Finds the rightmost index that can still move up, then packs those after it: with n = 5 and
    // k = 3, 0 3 4 becomes 1 2 3.
    std::int32_t i = k_ - 1;
    while (i >= 0 && indices_[i] + 1 == (i == k_ - 1 ? n_ : indices_[i + 1])) --i;
    if (i < 0) return false;
    ++indices_[i];
    for (std::int32_t j = i + 1; j < k_; ++j) indices_[j] = indices_[j - 1] + 1;
    return true;
}

std::int32_t CombinationIterator::GetIndex(std::int32_t i) const {
    if (!usable_ || !started_ || i < 0 || i >= k_) return -1;
    return indices_[i];
}
