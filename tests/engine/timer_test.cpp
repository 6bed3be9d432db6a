/*
 * Moves the engine's time on with advance() and checks which timers have fired, in what order and
 * with what time in their events. The callbacks write to locals captured by reference, which the
 * test then compares. An event carries the time its timer was due, not the time of the frame that
 * ran it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class Timer : public EngineTest {};

TEST_F(Timer, OneShotFiresOnceWhenDue) {
    std::vector<double> at;
    e().timers().after(500, [&](const eng::TimerEvent& ev) { at.push_back(ev.time); });
    // 480 and 40 more bring the time to 520, past the due time, yet the event must say 500. The
    // 2000 after that show that a spent timer is dropped.
    advance(480);
    EXPECT_TRUE(at.empty());
    advance(40);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_DOUBLE_EQ(at[0], 500);
    advance(2000);
    EXPECT_EQ(at.size(), 1u);
    EXPECT_EQ(e().timers().size(), 0u);
}

TEST_F(Timer, RepeatingTimerCountsItsFiringsAndStops) {
    std::vector<int> counts;
    e().timers().after(
        100, [&](const eng::TimerEvent& ev) { counts.push_back(ev.count); }, 4);
    advance(1000);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
    int endless = 0;
    // A count of 0 means no end: 180,000 / 60,000 gives 3 firings with the timer still waiting, so
    // the first cancel finds it and the second does not.
    auto id = e().timers().after(
        60'000, [&](const eng::TimerEvent&) { ++endless; }, 0);
    advance(180'000);
    EXPECT_EQ(endless, 3);
    EXPECT_TRUE(e().timers().cancel(id));
    advance(120'000);
    EXPECT_EQ(endless, 3);
    EXPECT_FALSE(e().timers().cancel(id));
}

TEST_F(Timer, PauseKeepsTheRemainingTime) {
    int fired = 0;
    auto id = e().timers().after(1000, [&](const eng::TimerEvent&) { ++fired; });
    advance(400);
    EXPECT_TRUE(e().timers().pause(id));
    EXPECT_TRUE(e().timers().paused(id));
    advance(5000);
    EXPECT_EQ(fired, 0);
    // 400 of the 1000 ms ran before the pause, so 600 remain: 590 falls 10 short and 20 more pass
    // the mark.
    EXPECT_TRUE(e().timers().resume(id));
    advance(590);
    EXPECT_EQ(fired, 0);
    advance(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timer, CallbacksMayCancelAndChainTimers) {
    std::vector<int> order;
    // Declared ahead of the first callback, which reads it only when it fires, after the
    // assignment below. Both timers are due at 100 and the one made first runs first, so its
    // cancel comes in time.
    eng::TimerId second = 0;
    e().timers().after(100, [&](const eng::TimerEvent&) {
        order.push_back(1);
        e().timers().cancel(second);
        // A chained timer counts from when this one was due.
        e().timers().after(50, [&](const eng::TimerEvent& ev) {
            order.push_back(3);
            EXPECT_DOUBLE_EQ(ev.time, 150);
        });
    });
    second = e().timers().after(100, [&](const eng::TimerEvent&) { order.push_back(2); });
    advance(200);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(Timer, ATimerWhoseObjectIsGoneDoesNothingThroughItsHandle) {
    auto r = eng::newRect(nullptr, 0, 0, 5, 5);
    eng::Handle<eng::Rect> h(r);
    bool touched = false;
    e().timers().after(100, [h, &touched](const eng::TimerEvent&) {
        if (auto obj = h.get()) {
            obj->x = 1;
            touched = true;
        }
    });
    r->removeSelf();
    r.reset();
    advance(200);
    EXPECT_FALSE(touched);
}

TEST_F(Timer, ATimerMadeWhileTimersFireWaitsForTheNextFrameWhenDueAlready) {
    // A zero-delay timer that starts itself again fires once a frame.
    std::vector<int> frames;
    // Needs a name so that the lambda can pass itself on. The size check ends the chain at four
    // firings, though six frames run.
    std::function<void(const eng::TimerEvent&)> again = [&](const eng::TimerEvent&) {
        frames.push_back(e().frameNumber());
        if (frames.size() < 4) e().timers().after(0, again);
    };
    e().timers().after(0, again);
    advance(eng::Engine::kFrameMs * 6);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));

    // A chained timer whose due time a late frame has already passed: the next frame, with its
    // own due time in the event.
    std::vector<std::pair<int, double>> fired;
    e().timers().after(10, [&](const eng::TimerEvent&) {
        e().timers().after(
            5, [&](const eng::TimerEvent& ev) { fired.emplace_back(e().frameNumber(), ev.time); });
    });
    const int frame = e().frameNumber();
    const double start = e().now();
    advance(eng::Engine::kFrameMs);  // both are due within this frame
    EXPECT_TRUE(fired.empty());
    advance(eng::Engine::kFrameMs);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, frame + 2);
    EXPECT_NEAR(fired[0].second, start + 15, 1e-9);
}

}  // namespace
