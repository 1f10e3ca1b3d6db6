/*
 * Runs a countdown on a test engine and compares the moments of its ticks and of its end with a
 * worked timetable. Start gives the total and the step, Pause holds the count, and a timer that
 * has run out still refuses a new Start until Stop is called. Times may be off by two frames.
 */
#include "game/screens/match/timer.h"

#include "tests/support/test_engine.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Gives the timer a component to belong to; the name of its object turns up in the error.
class Host final : public Component {};

constexpr double Frame = 1.0 / 60.0;  // seconds

}  // namespace

TEST(TimerTest, CountsDownInStepsThatAPauseHoldsAndKeepsItsCountAgainstASecondStart) {
    TestEngine engine;
    engine.Launch();
    const Ref<Host> host = SceneObject::Create("Countdown")->AddComponent<Host>();
    Ravelmark::Timer timer(*host);
    const double start = Time::Now();
    std::vector<std::pair<float, double>> ticks;
    std::optional<double> elapsed;
    timer.Tick.Subscribe([&](float remaining) { ticks.emplace_back(remaining, Time::Now() - start); });
    timer.Elapsed.Subscribe([&] { elapsed = Time::Now() - start; });

    timer.Start(5.0f, 1.0f);
    engine.Run(2.5s);
    timer.Start(3.0f, 0.5f);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("[Timer] Already started: Countdown")));
    timer.Pause = true;
    engine.Run(1s);
    timer.Pause = false;  // the step under way starts over
    engine.Run(5s);

    // The pause lasts from 2.5 to 3.5 and the broken step begins again, so the tick for 2 comes at
    // 4.5 and not at 4.0.
    const std::vector<std::pair<float, double>> expected{
        {5.0f, 0.0}, {4.0f, 1.0}, {3.0f, 2.0}, {2.0f, 4.5}, {1.0f, 5.5}};
    ASSERT_EQ(ticks.size(), expected.size());
    for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
        EXPECT_EQ(ticks[tick].first, expected[tick].first);
        EXPECT_NEAR(ticks[tick].second, expected[tick].second, 2 * Frame) << "tick " << ticks[tick].first;
    }
    ASSERT_TRUE(elapsed);
    // The last tick reports 1 at 5.5. One more step leads to the end, which raises Elapsed and no
    // tick for 0.
    EXPECT_NEAR(*elapsed, 6.5, 2 * Frame);

    timer.Start(1.0f, 1.0f);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Already started"))) << "until it is stopped";
    timer.Stop();
    const double restart = Time::Now() - start;
    timer.Start(1.0f, 1.0f);
    engine.Run(1.5s);
    EXPECT_THAT(engine.TakeErrors(), IsEmpty());
    EXPECT_EQ(ticks.size(), expected.size() + 1);
    EXPECT_NEAR(*elapsed, restart + 1.0, 2 * Frame);
}
