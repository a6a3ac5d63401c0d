#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Memory.h"
#include "engine/core/PointerArray.h"
#include "engine/core/PurgeCache.h"
#include "engine/resource/ResourceLibrary.h"

namespace {

struct PurgeCall {
    int library;
    std::int64_t limit;
    bool announce;
    bool operator==(const PurgeCall& o) const { return std::tie(library, limit, announce) == std::tie(o.library, o.limit, o.announce); }
};
std::vector<PurgeCall> g_calls;

// A library whose cache is a few plain blocks.
struct FakeLibrary : ResourceLibrary {
    FakeLibrary(int number, int blocks) : ResourceLibrary("purge-test"), number_(number) {
        for (int i = 0; i < blocks; ++i) cache_.push_back(MemAlloc(100));
    }
    ~FakeLibrary() override {
        for (void* p : cache_) MemFree(p);
    }
    int Purge(std::int64_t limit, bool announce) override {
        g_calls.push_back({number_, limit, announce});
        int deleted = 0;
        while (!cache_.empty() && MemRunningTotal() > limit) {
            MemFree(cache_.back());
            cache_.pop_back();
            ++deleted;
        }
        return deleted;
    }
    int number_;
    std::vector<void*> cache_;
};

TEST(PurgeCache, AsksTheLibrariesInTurnUntilTheTotalIsDown) {
    const auto budget = MemBudget();
    auto* app = new PokerApplication;
    ASSERT_NE(app, nullptr);
    g_application = app;
    // The allocator's own purge would run first on every allocation; keep it out of the count.
    MemSetPurgeFunction(nullptr);
    auto* a = new FakeLibrary(1, 3);
    auto* b = new FakeLibrary(2, 3);
    ASSERT_EQ(app->Libraries()->Count(), 2);
    g_calls.clear();

    // Nothing to do below the limit.
    MemSetBudget(MemRunningTotal());
    PurgeCache(-1);
    EXPECT_TRUE(g_calls.empty());

    // 250 over the budget: the first library gives up all three blocks, the second is not asked.
    MemSetBudget(MemRunningTotal() - 250);
    PurgeCache(-1);
    EXPECT_EQ(g_calls, (std::vector<PurgeCall>{{1, MemBudget(), true}}));
    EXPECT_TRUE(a->cache_.empty());
    EXPECT_EQ(b->cache_.size(), 3u);

    // Limit 0: every library is asked, silently.
    g_calls.clear();
    PurgeCache(0);
    EXPECT_EQ(g_calls, (std::vector<PurgeCall>{{1, 0, false}, {2, 0, false}}));
    EXPECT_TRUE(b->cache_.empty());

    delete app;  // deletes the libraries still listed
    g_application = nullptr;
    MemSetBudget(budget);
}

}  // namespace
