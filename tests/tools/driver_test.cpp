/*
 * Runs the driver as a program would be run, with a script and options, and judges it by exit
 * code, output and errors. The last test instead drives an engine directly and counts memory
 * allocations over quiet frames.
 */
#include "tools/driver/driver.h"

#include <chrono>

#include "tests/support/drive.h"
#include "tests/support/test_engine.h"
#include "tools/driver/allocation_count.h"

using namespace Platform;
using testing::HasSubstr;

TEST(DriverTest, StoresPreferencesBeforeLaunchAndKeepsThemInTheDataFolder) {
    const TemporaryFolder data;
    // The name ends at the first equals sign, so `Motto` keeps the one inside its quotes.
    EXPECT_EQ(Play("", {"--data", data.Path(), "--pref", "Lucky=7", "--pref", "Motto=\"a=b\""}).exitCode, 0);
    const DriveResult result = Play("pref Lucky # a comment\n\npref Motto\npref Nothing", {"--data", data.Path()});
    EXPECT_THAT(result.output, HasSubstr("pref Lucky 7\npref Motto \"a=b\"\npref Nothing null\n"));
}

TEST(DriverTest, RefusesABadScriptOrOptionBeforeItLaunches) {
    for (const char* script : {"dance", "wait", "wait soon", "wait -1", "stats now"}) {
        const DriveResult result = Play(std::string("pref Coins\n") + script);
        EXPECT_EQ(result.exitCode, 2) << script;
        EXPECT_THAT(result.errors, HasSubstr("line 2"));
        EXPECT_EQ(result.output, "");
    }
    const std::vector<std::string> options[] = {
        {"--size", "12"}, {"--date", "2027-02-30T10:00:00Z"}, {"--pref", "A=[1]"}, {"--fly", "high"}, {"--seed", "x"}};
    for (const auto& option : options) EXPECT_EQ(Play("", option).exitCode, 2) << option[0];
}

TEST(DriverTest, PacedFramesTakeAtLeastTheirSixtiethOfASecond) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Play("wait 1", {"--pace"}).exitCode, 0);
    // One second of script is 60 frames of a sixtieth each, measured against the real clock.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(IdleFrameTest, AllocatesNothing) {
    struct Idle : Component {};
    TestEngine engine;
    engine.Launch();
    for (int index = 0; index < 10'000; ++index) SceneObject::Create("Idle")->AddComponent<Idle>();
    Tweens::Move(SceneObject::Create("Mover")->GetTransform(), Vector3{1}, 100);
    // The lambda captures nothing, which matters because it is gone after this statement while its
    // coroutine goes on.
    []() -> Task<> {
        while (true) co_await NextFrame();
    }();
    // These frames let first-time allocations happen before the count is taken.
    engine.Step(5);

    const std::uint64_t before = Drive::AllocationCount();
    engine.Step(100);
    EXPECT_EQ(Drive::AllocationCount(), before);
    // Shows that the counter works, since a counter stuck at zero would pass the line above.
    EXPECT_GT(before, 10'000u);
}
