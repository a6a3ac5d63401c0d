// The hand evaluator's seven options.
#pragma once

// The defaults are those of ordinary play: high hands, aces high and low, straights and flushes
// counted, no four flushes, tigers or dogs.
struct HandOptions {
    bool high = true;
    bool acesHigh = true;
    bool acesLow = true;
    bool straightsAndFlushes = true;
    bool fourFlushes = false;
    bool tigers = false;
    bool dogs = false;

    // The options in the order the evaluator's callers pass them.
    static constexpr HandOptions From(bool high, bool acesHigh, bool acesLow, bool straightsAndFlushes, bool fourFlushes,
                                      bool tigers, bool dogs) {
        return HandOptions{high, acesHigh, acesLow, straightsAndFlushes, fourFlushes, tigers, dogs};
    }
};
