/*
 * Checks at which point of a frame coroutines resume, what stops them and where their exceptions
 * end up. The tests start coroutines on a Probe or on their own, drive the engine by frames or
 * seconds, then compare journal entries, counters and outcome strings. A routine runs up to its
 * first wait inside StartRoutine, so whatever precedes that wait has happened before the next
 * frame.
 */
#include <thread>

#include "platform/async/worker.h"
#include "tests/platform/core/probe.h"

using namespace Platform;
using testing::ElementsAre;
using AsyncTest = CoreTest;

namespace {

// Has no end of its own, so the handle or the host has to stop it. The callback comes before the
// increment, which is why a tick that stops its own routine still counts.
Routine Count(int* ticks, Action onTick = {}) {
    while (true) {
        if (onTick) onTick();
        ++*ticks;
        co_await NextFrame();
    }
}

Routine Nest(Routine inner) { co_await inner; }

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("failed");
}

/// Records how the awaited thing ended.
template <class Awaitable>
Task<> Observe(Awaitable awaited, std::string* outcome) {
    try {
        co_await awaited;
        *outcome = "done";
    } catch (const std::exception& error) {
        *outcome = error.what();
    }
}

}  // namespace

TEST_F(AsyncTest, EachWaitEndsAtItsPlaceInTheFrame) {
    const auto host = MakeProbe("A");
    engine.Step();
    Probe::TakeCalls();
    host->StartRoutine([]() -> Routine {
        co_await NextPhysicsStep();
        Probe::journal->calls.push_back("step");
        // Requested during a physics step, this wait skips the frame under way: A.Update and
        // A.Late of that frame pass before "frame" is recorded.
        co_await NextFrame();
        Probe::journal->calls.push_back("frame");
        // A condition that already holds costs no frame, so "end" follows in the same frame.
        co_await WaitUntil([] { return true; });
        co_await EndOfFrame();
        Probe::journal->calls.push_back("end");
    }());
    engine.Step(2);
    EXPECT_EQ(Probe::TakeCalls(), "A.Step step A.Update A.Late A.Step A.Update frame A.Late end");
}

TEST_F(AsyncTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    std::string scaled, real;
    Time::SetScale(0.5f);
    Observe(Seconds(0.5), &scaled);
    Observe(RealSeconds(0.5), &real);
    // At 60 frames a second and half speed, 59 frames make 59/120, about 0.492 scaled seconds,
    // just short of 0.5. The real wait is over after 30 frames.
    engine.Step(59);
    EXPECT_THAT((std::array{scaled, real}), ElementsAre("", "done"));
    engine.Step();
    EXPECT_EQ(scaled, "done");
}

TEST_F(AsyncTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    int ticks = 0;
    RoutineHandle handle;
    // The first tick runs while the handle is still empty, so its stop does nothing. The second,
    // one frame later, stops the routine yet reaches its increment, which makes two.
    handle = MakeProbe("A")->StartRoutine(Nest(Count(&ticks, [&] { handle.Stop(); })));
    engine.Step(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(RunningJobCount(), 0);
}

TEST_F(AsyncTest, RoutinesEndWithTheirHostsSwitchWhileTasksEndWithItsLife) {
    const auto host = MakeProbe("A");
    int ticks = 0;
    const RoutineHandle routine = host->StartRoutine(Nest(Count(&ticks)));
    const Task<int> early = host->Answer(0.5);
    std::string late;
    Observe(host->Answer(2), &late);

    host->GetObject().SetActive(false);
    engine.Run(1s);
    host->GetObject().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(early.Result(), 1);

    host->StartRoutine(Count(&ticks));
    // Destruction waits for the end of the frame, so the new routine ticks once on starting and
    // once more in that frame: 1 becomes 3.
    Destroy(&host->GetObject());
    engine.Run(2s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(late, Cancelled().what());
    EXPECT_EQ(RunningJobCount(), 0);
}

TEST_F(AsyncTest, AFailureReachesWhoeverAwaitsOrElseTheLog) {
    std::string outcome;
    Observe(Nest(Fail()), &outcome);
    engine.Step();
    EXPECT_EQ(outcome, "failed");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre());

    MakeProbe("A")->StartRoutine(Nest(Fail()));
    Scenes::Load(99);
    engine.Step();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("There is no scene with build index 99", "failed"));
}

TEST_F(AsyncTest, ACancelledWaitEndsItsTaskQuietly) {
    CancellationSource source;
    bool reached = false;
    // Token and flag are parameters because the coroutine frame copies those; captures would die
    // with the temporary lambda.
    [](CancellationToken token, bool* flag) -> Task<> {
        co_await Seconds(1, token);
        *flag = true;
    }(source.Token(), &reached);

    source.Cancel();
    engine.Run(2s);
    EXPECT_FALSE(reached);
    EXPECT_EQ(RunningJobCount(), 0);
}

TEST_F(AsyncTest, WorkOnTheWorkerBringsBackItsResultOrItsFailure) {
    const auto where = ComputeOnWorker<std::thread::id>([] { return std::this_thread::get_id(); });
    std::string outcome;
    Observe(RunOnWorker([] { throw std::runtime_error("no luck"); }), &outcome);
    engine.Step();
    EXPECT_NE(where.Result(), std::this_thread::get_id());
    EXPECT_EQ(outcome, "no luck");
}
