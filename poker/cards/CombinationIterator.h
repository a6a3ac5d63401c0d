// The k-subsets of the positions 0 .. n-1 in lexicographic order, the first being 0 .. k-1.
#pragma once

#include <cstdint>

class CombinationIterator {
public:
    CombinationIterator(std::int32_t n, std::int32_t k);
    ~CombinationIterator();
    CombinationIterator(const CombinationIterator&) = delete;
    CombinationIterator& operator=(const CombinationIterator&) = delete;

    // True while a combination is available; the first call yields 0 .. k-1.
    bool Next();
    // The i-th index of the current combination; -1 outside it or before the first call.
    std::int32_t GetIndex(std::int32_t i) const;

    std::int32_t GetN() const { return n_; }
    std::int32_t GetK() const { return k_; }

private:
    // Small combinations, all the evaluator and the enumerations need, keep their indices inline.
    static constexpr std::int32_t kInline = 8;

    std::int32_t n_;
    std::int32_t k_;
    std::int32_t* indices_;
    std::int32_t inline_[kInline];
    bool usable_;
    bool started_ = false;
};
