// Routines: every wait kind against the manual clock, stopping, failures, nesting.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core_test_support.h"

namespace {

using coretest::Journal;
using Lines = std::vector<std::string>;

// A host that records its Update and LateUpdate, so that resumption points show in the journal.
class Host : public engine::Component {
public:
    explicit Host(Journal& j) : j_(j) {}

protected:
    // The frame number in the line lets a test tell frames apart without clearing the journal.
    void Update() override { j_.Add("Update " + std::to_string(engine::Time::frameCount())); }
    void LateUpdate() override { j_.Add("LateUpdate " + std::to_string(engine::Time::frameCount())); }

private:
    Journal& j_;
};

// A host without callbacks, so that the journal holds only what the routines write.
class Quiet : public engine::Component {};

// Members are built in the order they are declared: the journal first, as it must outlive the
// routines that write to it, then the runtime, which has to exist before an object can be created.
struct RoutineTest : ::testing::Test {
    Journal j;
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Host");
    Quiet& host = object.AddComponent<Quiet>();

    // The frame in which a routine resumed, recorded by Mark.
    void Mark(const std::string& what) { j.Add(what + " @" + std::to_string(engine::Time::frameCount())); }
    // Gives the frame of the first matching line, or -1 if there is none yet. The " @" belongs to
    // the compared prefix, so "eof" does not match "eof again @3".
    int FrameOf(const std::string& what) const {
        for (const auto& line : j.lines) {
            // rfind from position 0 tests for a prefix. For "next @2" the number starts at 4 + 2 =
            // 6.
            if (line.rfind(what + " @", 0) == 0)
                return std::stoi(line.substr(what.size() + 2));
        }
        return -1;
    }
    void Steps(int n, float dt) { runtime.RunFrames(n, dt); }
};

TEST_F(RoutineTest, TheBodyRunsAtOnceUpToItsFirstWait) {
    host.StartRoutine([this]() -> engine::Routine {
        Mark("begin");
        co_await engine::NextFrame();
        Mark("after");
    });
    // No step has been made: the first part ran inside StartRoutine, in frame 0.
    EXPECT_EQ(j.lines, (Lines{"begin @0"}));
    Steps(1, 0.1f);
    EXPECT_EQ(FrameOf("after"), 1);
}

TEST_F(RoutineTest, FrameWaitsResumeAfterUpdateOfTheLaterFrame) {
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<Host>(j);
    (void)recorder;
    Steps(1, 0.1f);  // the recorder starts
    j.lines.clear();
    host.StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame();
        Mark("next");
        // Counts from the frame it is awaited in: from frame 2 to frame 5.
        co_await engine::WaitFrames(3);
        Mark("three");
        co_await engine::WaitFrames(0);  // does not wait
        Mark("zero");
    });
    Steps(1, 0.1f);
    // The resumption falls between Update and LateUpdate of the same frame.
    EXPECT_EQ(j.lines, (Lines{"Update 2", "next @2", "LateUpdate 2"}));
    Steps(3, 0.1f);
    EXPECT_EQ(FrameOf("three"), 5);
    EXPECT_EQ(FrameOf("zero"), 5);
}

// One wait and the frame in which it must end, counted from a fresh runtime.
struct TimedCase {
    float dt;
    float seconds;
    int expectedFrame;
};

TEST_F(RoutineTest, ATimedWaitResumesInTheFirstFrameWhoseElapsedTimeReachesIt) {
    // At 0.25 s a frame, 1.01 s is not yet reached after four frames (1.0 s), so the fifth ends
    // it. The case with 90 frames of 1/60 s checks that rounding in the sum does not cost an extra
    // frame.
    const TimedCase cases[] = {
        {0.25f, 1.0f, 4},   // exactly reached in frame 4
        {0.25f, 1.01f, 5},  // just past: one more frame
        {0.25f, 0.0f, 1},   // no time: the next frame
        {0.25f, -3.0f, 1},  // negative counts as none
        {0.5f, 0.1f, 1},   {1.0f / 60.0f, 1.5f, 90},
    };
    for (const TimedCase& c : cases) {
        // A runtime of its own for each case, so that frames count from 0. Being the newest, it is
        // the one that Create and the clock functions use.
        engine::Runtime local;
        auto& h = engine::GameObject::Create("H").AddComponent<Quiet>();
        int scaledFrame = -1, realFrame = -1;
        h.StartRoutine([&]() -> engine::Routine {
            co_await engine::WaitForSeconds(c.seconds);
            scaledFrame = engine::Time::frameCount();
        });
        // At time scale 1 both kinds of wait must end in the same frame.
        h.StartRoutine([&]() -> engine::Routine {
            co_await engine::WaitForSecondsRealtime(c.seconds);
            realFrame = engine::Time::frameCount();
        });
        // The limit makes a wait that never ends a failed check instead of a hanging test.
        for (int i = 0; i < 200 && (scaledFrame < 0 || realFrame < 0); ++i)
            local.Step(c.dt);
        EXPECT_EQ(scaledFrame, c.expectedFrame) << "dt " << c.dt << " wait " << c.seconds;
        EXPECT_EQ(realFrame, c.expectedFrame) << "dt " << c.dt << " wait " << c.seconds;
    }
}

TEST_F(RoutineTest, TheTimeScaleStretchesScaledWaitsButNotRealTimeOnes) {
    engine::Time::timeScale(0.5f);
    host.StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitForSeconds(1.0f);
        Mark("scaled");
    });
    host.StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(1.0f);
        Mark("real");
    });
    // A frame adds 0.25 s of real time but 0.125 s of scaled time, so one second takes 4 frames
    // for the one and 8 for the other.
    Steps(10, 0.25f);
    EXPECT_EQ(FrameOf("real"), 4);
    EXPECT_EQ(FrameOf("scaled"), 8);

    // At scale 0 scaled time stands still; real time goes on.
    engine::Time::timeScale(0.0f);
    host.StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitForSeconds(0.1f);
        Mark("frozen");
    });
    host.StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(0.5f);
        Mark("unfrozen");
    });
    // These waits begin after frame 10, and 0.5 s of real time is two frames, hence 12.
    Steps(20, 0.25f);
    EXPECT_EQ(FrameOf("frozen"), -1);
    EXPECT_EQ(FrameOf("unfrozen"), 12);
}

TEST_F(RoutineTest, ARealTimeWaitCanBeEndedEarly) {
    engine::WaitForSecondsRealtime kept(10.0f);
    // The capture copies the wait object, so the test keeps one to end it with.
    host.StartRoutine([this, kept]() -> engine::Routine {
        co_await kept;
        Mark("ended");
    });
    // Only 0.75 s of the 10 s have passed, so the wait is clearly still running.
    Steps(3, 0.25f);
    EXPECT_EQ(FrameOf("ended"), -1);
    kept.End();  // a copy: the waiting routine shares its state
    // Ending the wait does not resume the routine on the spot; that happens in the next frame's
    // pass.
    EXPECT_EQ(FrameOf("ended"), -1);
    Steps(1, 0.25f);
    EXPECT_EQ(FrameOf("ended"), 4);
    EXPECT_TRUE(kept.IsEnded());
}

TEST_F(RoutineTest, ConditionsAreTestedOncePerFrameFromTheNextFrame) {
    int tests = 0;
    bool open = false;
    host.StartRoutine([&]() -> engine::Routine {
        // Counts its calls, which shows when and how often the engine asks.
        co_await engine::WaitUntil([&] {
            ++tests;
            return open;
        });
        Mark("until");
        co_await engine::WaitWhile([&] { return open; });
        Mark("while");
    });
    open = true;  // already true, but not tested in the frame it was awaited
    EXPECT_EQ(tests, 0);
    Steps(1, 0.1f);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(FrameOf("until"), 1);
    // The second wait began in frame 1, and its condition still holds in frames 2 and 3.
    Steps(2, 0.1f);
    EXPECT_EQ(FrameOf("while"), -1);
    open = false;
    Steps(1, 0.1f);
    EXPECT_EQ(FrameOf("while"), 4);
    // A condition that was met is not asked again while the routine goes on to other waits.
    EXPECT_EQ(tests, 1);
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterLateUpdateAndDrawing) {
    engine::GameObject::Create("Recorder").AddComponent<Host>(j);
    // Journals the draw phase, so the end-of-frame wait can be placed after it as well as after
    // LateUpdate.
    runtime.AddFrameHook(engine::FramePhase::Draw, "draw", [this] { j.Add("draw"); });
    Steps(1, 0.1f);
    j.lines.clear();
    host.StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitForEndOfFrame();  // between frames: the end of the next frame
        Mark("eof");
        co_await engine::WaitForEndOfFrame();  // at the end of a frame: the end of the next one
        Mark("eof again");
    });
    Steps(1, 0.1f);
    EXPECT_EQ(j.lines, (Lines{"Update 2", "LateUpdate 2", "draw", "eof @2"}));
    Steps(1, 0.1f);
    // The second wait was begun at the end of frame 2 and must not be satisfied by that same end.
    EXPECT_EQ(FrameOf("eof again"), 3);

    // Awaited during a frame (after a frame wait): the end of that same frame.
    j.lines.clear();
    host.StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame();
        co_await engine::WaitForEndOfFrame();
        Mark("same frame");
    });
    Steps(1, 0.1f);
    EXPECT_EQ(FrameOf("same frame"), 4);
}

TEST_F(RoutineTest, AnOuterRoutineResumesInTheFrameTheRoutineItAwaitsEnds) {
    // The outer routine is older (checked first each frame), the inner one ends later in the same pass.
    engine::RoutineHandle inner;
    // Takes the handle by reference, because it is assigned only after this routine has started.
    host.StartRoutine([&]() -> engine::Routine {
        // Needed for the test itself: the body runs at once, and without this wait it would await
        // a handle that is still empty.
        co_await engine::NextFrame();
        co_await inner;
        Mark("outer");
    });
    inner = host.StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitFrames(3);
        Mark("inner");
    });
    Steps(5, 0.1f);
    EXPECT_EQ(FrameOf("inner"), 3);
    // The outer routine had its turn before the inner one ended, yet it does not have to wait for
    // frame 4.
    EXPECT_EQ(FrameOf("outer"), 3);

    // Awaiting a routine that has already ended does not wait.
    host.StartRoutine([&]() -> engine::Routine {
        co_await inner;
        Mark("no wait");
    });
    // No step lies between the start and this check, so the body ran through within StartRoutine.
    EXPECT_EQ(FrameOf("no wait"), 5);
}

TEST_F(RoutineTest, NestedRoutinesRunOnTheSameHostAndPassFailuresUp) {
    engine::LogCapture log;
    struct Flow {
        // An ordinary coroutine function with parameters. Both calls below share it, one ending
        // normally and one failing.
        static engine::Routine Inner(RoutineTest& t, bool fail) {
            t.Mark("inner begins");
            co_await engine::WaitFrames(2);
            if (fail)
                throw std::runtime_error("inner failed");
            t.Mark("inner ends");
        }
    };
    host.StartRoutine([this]() -> engine::Routine {
        // Awaiting a Routine directly starts it at once, hence "inner begins" in frame 0.
        co_await Flow::Inner(*this, false);
        Mark("after inner");
        try {
            // The failure comes out of the co_await like one from a normal call, so the outer
            // routine can catch it.
            co_await Flow::Inner(*this, true);
        } catch (const std::runtime_error& e) {
            Mark(std::string("caught ") + e.what());
        }
    });
    EXPECT_EQ(FrameOf("inner begins"), 0);
    Steps(4, 0.1f);
    EXPECT_EQ(FrameOf("inner ends"), 2);
    EXPECT_EQ(FrameOf("after inner"), 2);
    // The first inner routine takes frames 0 to 2; the second starts in frame 2 and fails two
    // frames later.
    EXPECT_EQ(FrameOf("caught inner failed"), 4);
    EXPECT_FALSE(log.Contains("inner failed"));  // handled by the outer routine, not logged
}

TEST_F(RoutineTest, RoutinesStopByHandleAllAtOnceAndWithTheirHostsObject) {
    int a = 0, b = 0, c = 0;
    // Makes routine bodies that count once at the start and then once a frame. They never end by
    // themselves, so a count that stands still means the routine was stopped.
    auto counter = [](int& n) {
        return [&n]() -> engine::Routine {
            while (true) {
                ++n;
                co_await engine::NextFrame();
            }
        };
    };
    engine::RoutineHandle ha = host.StartRoutine(counter(a));
    host.StartRoutine(counter(b));
    auto& other = engine::GameObject::Create("Other").AddComponent<Quiet>();
    other.StartRoutine(counter(c));
    Steps(1, 0.1f);
    host.StopRoutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    // Stopping a routine that no longer runs is allowed.
    host.StopRoutine(ha);  // again: nothing
    Steps(1, 0.1f);
    // One count at the start and one in frame 1. The routine of b also ran in frame 2, so stopping
    // by handle left it alone.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host.StopAllRoutines();
    Steps(1, 0.1f);
    EXPECT_EQ(b, 3);
    // Stopping all routines of one host does not touch those of another: one at the start and
    // three frames.
    EXPECT_EQ(c, 4);

    // Deactivating the host's object stops its routines; reactivating does not restart them.
    other.gameObject().SetActive(false);
    other.gameObject().SetActive(true);
    Steps(2, 0.1f);
    // Still 4 after two more frames.
    EXPECT_EQ(c, 4);

    // Disabling the component alone does not.
    engine::RoutineHandle hc = other.StartRoutine(counter(c));
    other.enabled(false);
    Steps(1, 0.1f);
    EXPECT_TRUE(hc.IsRunning());
    // The new routine counts once at its start and once in the frame after the component was
    // disabled: 4 + 2.
    EXPECT_EQ(c, 6);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostFailsClearly) {
    object.SetActive(false);
    // Written out instead of EXPECT_THROW, because the message must name the inactive object.
    try {
        host.StartRoutine([]() -> engine::Routine { co_return; });
        FAIL() << "no error";
    } catch (const engine::InactiveHostError& e) {
        EXPECT_NE(std::string(e.what()).find("'Host' is inactive"), std::string::npos) << e.what();
    }
    // A default-made Routine has no body to run, so it is refused too.
    EXPECT_THROW(host.StartRoutine(engine::Routine()), std::invalid_argument);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsAlone) {
    engine::LogCapture log;
    int survivor = 0;
    // Three routines on one host: one throws in its body, one just counts, one throws in its wait
    // condition.
    engine::RoutineHandle failing = host.StartRoutine([]() -> engine::Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("routine exploded");
    });
    host.StartRoutine([&]() -> engine::Routine {
        // Counts at the start and in frames 1 and 2, so it reaches 3 only if the failures beside
        // it leave it running.
        for (int i = 0; i < 3; ++i) {
            ++survivor;
            co_await engine::NextFrame();
        }
    });
    host.StartRoutine([]() -> engine::Routine {
        // Here the exception arises while the engine tests the condition, not in the body, and
        // must be caught there as well.
        co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("condition exploded"); });
    });
    Steps(3, 0.1f);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(survivor, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine exploded"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "condition exploded"));
}

TEST_F(RoutineTest, ARoutineMayDeactivateOrStopItsOwnHostWhileRunning) {
    int after = 0;
    host.StartRoutine([&]() -> engine::Routine {
        co_await engine::NextFrame();
        object.SetActive(false);  // stops this routine at its next wait
        // Still runs: a stopped routine goes on to its next wait, since its coroutine cannot be
        // destroyed while it is executing.
        ++after;
        co_await engine::NextFrame();
        ++after;
    });
    auto& other = engine::GameObject::Create("Other").AddComponent<Quiet>();
    engine::RoutineHandle self;
    self = other.StartRoutine([&]() -> engine::Routine {
        // Lets StartRoutine return first, so that the handle is assigned before the body uses it.
        co_await engine::NextFrame();
        other.StopRoutine(self);
        ++after;
        co_await engine::NextFrame();
        ++after;
    });
    Steps(3, 0.1f);
    // One count from each routine. The counts behind the second waits are never reached.
    EXPECT_EQ(after, 2);
    EXPECT_FALSE(self.IsRunning());
}

// The captures of a coroutine lambda live in the lambda object and not in the coroutine frame, so
// the engine must keep that object for as long as the routine runs.
TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
    std::string result;
    {
        std::string word = "persistent";
        // Both the lambda object and the string are gone from this scope before the routine
        // resumes; the copy it reads must be the one kept with the routine.
        host.StartRoutine([word, &result]() -> engine::Routine {
            co_await engine::WaitFrames(2);
            result = word;
        });
    }
    Steps(2, 0.1f);
    EXPECT_EQ(result, "persistent");
}

}  // namespace
