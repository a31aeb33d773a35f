// Timed sequences: scaled and real waits, one-frame waits, wait-until, ownership and
// the order in which sequences resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

using eng::Task;

namespace {

class Recorder : public eng::Behaviour {
public:
    std::vector<std::string>* out = nullptr;
};

// A base class rather than a member of the fixture: bases are destroyed in reverse order of
// declaration, so listing this one before EngineFixture keeps the log alive until the engine is
// gone.
struct LogHolder {
    std::vector<std::string> log;
};

// The log outlives the engine, whose teardown still calls hooks that write to it.
struct SequenceTest : ::testing::Test, LogHolder, test::EngineFixture {
    Recorder& make(const std::string& name) {
        auto& n = engine().root().add_child(name);
        auto& r = n.add<Recorder>();
        r.out = &log;
        return r;
    }
};

// Records real time even though the wait is in game time, so a test can see how far the two drift
// apart. The coroutine keeps only the pointer, so the caller's variable must outlive it.
Task timed(eng::Engine& e, double seconds, double* finished_at) {
    co_await eng::wait(seconds);
    *finished_at = e.clock().unscaled_time();
}

TEST_F(SequenceTest, ScaledWaitFollowsTimeScale) {
    // At a time scale of 0.05, 0.08 s of game time takes 1.6 s of real time.
    engine().clock().set_time_scale(0.05f);
    auto& r = make("a");
    double done = -1;
    r.start_sequence(timed(engine(), 0.08, &done));
    // 1.55 s of real time is 0.0775 s of game time, just short of 0.08; the further 0.1 s brings
    // it to 0.0825.
    seconds(1.55);
    EXPECT_LT(done, 0) << "finished too early";
    seconds(0.1);
    // A wait can only end on a frame, so the finish may be off by one frame of 1/60 s.
    EXPECT_NEAR(done, 1.6, 1.0 / 60 + 1e-6);
}

TEST_F(SequenceTest, RealTimeWaitIgnoresTimeScale) {
    engine().clock().set_time_scale(0.05f);
    auto& r = make("a");
    double done = -1;
    // The lambda object dies at the end of this statement while the coroutine lives on, so its
    // data comes in as parameters, which the coroutine copies, and not as captures.
    r.start_sequence([](eng::Engine& e, double* d) -> Task {
        co_await eng::wait_real(0.5);
        *d = e.clock().unscaled_time();
    }(engine(), &done));
    // If the wait were scaled, 0.5 s would take 10 s of real time and done would still be -1 here.
    seconds(0.6);
    EXPECT_NEAR(done, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(SequenceTest, NextFrameAndUntil) {
    auto& r = make("a");
    bool flag = false;
    int stage = 0;
    r.start_sequence([](int* st, bool* f) -> Task {
        *st = 1;
        co_await eng::next_frame();
        *st = 2;
        co_await eng::until([f] { return *f; });
        *st = 3;
    }(&stage, &flag));
    EXPECT_EQ(stage, 1) << "a sequence runs at once up to its first wait";
    frames(1);
    EXPECT_EQ(stage, 2);
    frames(5);
    EXPECT_EQ(stage, 2);
    flag = true;
    frames(1);
    EXPECT_EQ(stage, 3);
}

TEST_F(SequenceTest, EndsWithItsOwner) {
    auto& a = make("a");
    auto& b = make("b");
    int ticks_a = 0, ticks_b = 0;
    auto loop = [](int* t) -> Task {
        for (;;) {
            ++*t;
            co_await eng::next_frame();
        }
    };
    a.start_sequence(loop(&ticks_a));
    b.start_sequence(loop(&ticks_b));
    frames(3);
    // One tick from the start itself plus one for each of the three frames.
    EXPECT_EQ(ticks_a, 4);
    a.node().destroy();          // still runs in this frame; gone at its end
    b.node().set_active(false);  // hiding stops it at once
    frames(3);
    EXPECT_EQ(ticks_a, 5);
    EXPECT_EQ(ticks_b, 4);
    EXPECT_EQ(engine().scheduler().count(), 0u);
}

TEST_F(SequenceTest, ResumesInStartOrderAndNestedTasksRunInline) {
    auto& r = make("a");
    auto step = [](std::vector<std::string>* out, std::string name, int n) -> Task {
        for (int i = 0; i < n; ++i) {
            out->push_back(name + std::to_string(i));
            co_await eng::next_frame();
        }
    };
    // A coroutine reads its captures through the lambda object, so outer has to stay in scope
    // until the sequence has finished.
    auto outer = [step](std::vector<std::string>* out) -> Task {
        out->push_back("outer-start");
        co_await step(out, "inner", 2);
        out->push_back("outer-end");
    };
    r.start_sequence(step(&log, "x", 2));
    r.start_sequence(outer(&log));
    r.start_sequence(step(&log, "y", 2));
    frames(3);
    // The first four entries are written by the start calls, before any frame runs; inner0 comes
    // ahead of y0 because awaiting a nested task costs no frame.
    const std::vector<std::string> want = {"x0", "outer-start", "inner0", "y0",
                                           "x1", "inner1",      "y1",     "outer-end"};
    EXPECT_EQ(log, want);
}

TEST_F(SequenceTest, StoppingItselfMidStepIsSafe) {
    auto& r = make("a");
    int after = 0;
    r.start_sequence([](Recorder* self, int* a) -> Task {
        co_await eng::next_frame();
        // The running step carries on to its next co_await and is not resumed after that, so the
        // increment is not reached.
        self->stop_all_sequences();
        co_await eng::next_frame();
        ++*a;
    }(&r, &after));
    frames(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine().scheduler().count(), 0u);
}

TEST_F(SequenceTest, RepeatingTimer) {
    auto& r = make("a");
    int calls = 0;
    r.invoke_repeating([&] { ++calls; }, 1.0, 1.0);
    seconds(0.95);
    EXPECT_EQ(calls, 0);
    // 3.05 s have now passed, which covers the calls at 1, 2 and 3 s.
    seconds(2.1);
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, FixedStepFollowsTimeScale) {
    struct Counter : eng::Behaviour {
        int n = 0;
        void fixed_update() override { ++n; }
    };
    auto& c = engine().root().add_child("c").add<Counter>();
    frames(60);  // one second: 50 fixed steps of 0.02 s
    EXPECT_NEAR(c.n, 50, 1);
    c.n = 0;
    engine().clock().set_time_scale(0.5f);
    // 60 frames at half speed are 0.5 s of game time, or 25 steps of 0.02 s.
    frames(60);
    EXPECT_NEAR(c.n, 25, 1);
}

}  // namespace
