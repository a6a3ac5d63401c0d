/*
 * Runs each kind of cel animator on a real view, one pass per tick, and compares the cel shown
 * after every pass with an expected string. Forward and reverse animators wake their caller once
 * and are dropped by the view at the end, while the ping-pong one goes on for good.
 */
#include "client/objects/ClientCelAnimators.h"

#include <string>

#include "engine/objects/AnimatedView.h"
#include "engine/script/Script.h"
#include "tests/client/objects/ClientObjectTestSupport.h"

namespace {

using clienttest::Waiter;

enum class Kind { Forward, Reverse, PingPong };

struct Case {
    const char* name;
    Kind kind;
    std::int32_t view;   // 100: cels 0-3, 101: one cel
    std::int32_t start;
    const char* cels;    // the cel after each pass (4 ticks a cel)
    bool ends;           // the caller is woken once and the view drops the animator
};

// The first cel has three passes, not four, because tick 1 runs before the animator is attached
// and the strings begin at tick 2. Cel 1 then appears at tick 5. Ping-pong holds an end cel for
// eight passes, since the turn takes a step of its own.
const Case kCases[] = {
    {"forward to the last cel", Kind::Forward, 100, 0, "000111122223333", true},
    {"forward already on the last cel", Kind::Forward, 100, 3, "3333", true},
    {"forward on a single cel", Kind::Forward, 101, 0, "0000", true},
    {"reverse to cel 0", Kind::Reverse, 100, 3, "333222211110000", true},
    {"reverse already on cel 0", Kind::Reverse, 100, 0, "0000", true},
    {"ping-pong turns at both ends", Kind::PingPong, 100, 0, "00011112222333333332222111100000000111", false},
    {"ping-pong on a single cel", Kind::PingPong, 101, 0, "000000000", false},
};

class ClientCelAnimatorsTest : public clienttest::ClientFixture {};

TEST_F(ClientCelAnimatorsTest, EachKindStepsToItsEndOrForGood) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* view = new AnimatedView;
        view->SetPanel(panel_);
        view->SetView(c.view);
        view->Init();
        view->Show();
        view->SetCel(c.start);
        Waiter waiter;
        std::int32_t tick = 1;
        RunPass(tick);
        CelAnimator* animator = nullptr;
        switch (c.kind) {
        case Kind::Forward: animator = new ForwardCelAnimator(&waiter); break;
        case Kind::Reverse: animator = new ReverseCelAnimator(&waiter); break;
        // Takes no caller, as it never finishes, so the waiter must stay at 0 wakes.
        case Kind::PingPong: animator = new PingPongCelAnimator; break;
        }
        view->SetCelAnimator(animator);
        std::string cels;
        // The length of the expected string sets how long the case runs.
        for (std::size_t pass = 0; pass < std::string(c.cels).size(); ++pass) {
            RunPass(++tick);
            cels += static_cast<char>('0' + view->GetCel());
        }
        EXPECT_EQ(cels, c.cels);
        EXPECT_EQ(waiter.wakes_, c.ends ? 1 : 0);
        EXPECT_EQ(view->GetCelAnimator() == nullptr, c.ends);
        delete view;
    }
}

}  // namespace
