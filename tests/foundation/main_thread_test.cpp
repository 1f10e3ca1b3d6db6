/*
 * Tests how work reaches the main thread and how calls are put off by frames or seconds. Actions
 * posted to `MainThreadHelper`, from any thread, wait in a queue that a frame empties before it
 * raises the update. `DelayedCall` counts from the frame that calls it and belongs to no loaded
 * scene. The other tests cover the life of the single dispatcher: which one is adopted, which are
 * removed, and what is left of it during quit.
 */
#include <thread>

#include "foundation/delayed_calls/delayed_call.h"
#include "foundation/main_thread/main_thread_helper.h"
#include "platform/engine/application.h"
#include "tests/foundation/foundation_test.h"

using namespace Platform;
using Quorvane::MainThreadHelper;
using testing::ElementsAre;
using testing::HasSubstr;

using MainThreadTest = FoundationTest;

TEST_F(MainThreadTest, RunsActionsInOrderBeforeTheUpdateAndGoesOnPastOneThatThrows) {
    Launch();
    std::string order;
    MainThreadHelper::ApplicationUpdate->Subscribe([&] { order += 'u'; });
    MainThreadHelper::Run([&] {
        order += 'a';
        // Posted from inside an action, this goes to the end of the queue but still runs in the
        // same frame: a, b, c, then the update. The second frame adds only its own update, which
        // gives "abcuu".
        MainThreadHelper::Run([&] { order += 'c'; });
        throw std::runtime_error("oops");
    });
    // An empty action is passed over without an error.
    MainThreadHelper::Run({});
    MainThreadHelper::Run([&] { order += 'b'; });
    engine.Step(2);
    EXPECT_EQ(order, "abcuu");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(MainThreadTest, OtherThreadsPostAndSubscribeWhileFramesRun) {
    Launch();
    constexpr int Threads = 4;
    constexpr int PostsEach = 200;
    // A plain int is enough because only actions on the main thread change it; the workers just
    // post.
    int ranOnMainThread = 0;
    int heardFocus = 0;
    std::atomic<int> finished = 0;
    // Declared after the counters its threads refer to, so it is destroyed first and joins them
    // while those still exist.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back([&] {
            EXPECT_FALSE(MainThreadHelper::IsMainThread());
            for (int post = 0; post < PostsEach; ++post) {
                MainThreadHelper::Run([&] { ranOnMainThread += MainThreadHelper::IsMainThread(); });
                MainThreadHelper::ApplicationFocusChanged->Subscribe([&](bool) { ++heardFocus; });
            }
            ++finished;
        });
    }
    while (finished < Threads) engine.Step();
    // A thread counts itself finished after its last post, so everything is queued by now, and one
    // more frame runs whatever the last one missed.
    engine.Step();
    Application::SetFocus(false);
    EXPECT_EQ(ranOnMainThread, Threads * PostsEach);
    EXPECT_EQ(heardFocus, Threads * PostsEach);
}

TEST_F(MainThreadTest, RaisesQuitOnceAndIsGoneForGood) {
    Launch();
    EXPECT_EQ(MainThreadHelper::GetPersistentDataPath(), engine.options.dataFolder);
    int quits = 0;
    MainThreadHelper::ApplicationQuit->Subscribe([&] {
        ++quits;
        // By the time quit is raised the dispatcher can no longer be reached, so handlers must not
        // post through it.
        EXPECT_FALSE(MainThreadHelper::Instance());
        EXPECT_EQ(MainThreadHelper::ProductName(), "");
    });
    const Ref<MainThreadHelper> latecomer = SceneObject::Create("Second")->AddComponent<MainThreadHelper>();
    engine.Step();
    // A second dispatcher is removed by the next frame, and its end must not be taken for the end
    // of the game.
    EXPECT_FALSE(latecomer);
    EXPECT_EQ(quits, 0);
    engine.Quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(MainThreadTest, AdoptsOnePlacedDispatcherButReplacesSeveral) {
    const auto place = [] { return SceneObject::Create("Placed")->AddComponent<MainThreadHelper>(); };
    engine.Launch();
    const Ref<MainThreadHelper> only = place();
    // A single dispatcher placed in the scene is adopted and renamed, not replaced.
    EXPECT_EQ(MainThreadHelper::Instance(), only);
    EXPECT_EQ(only->GetObject().Name(), "MainThreadHelper");

    engine.Launch();
    const std::array placed{place(), place()};
    const Ref<MainThreadHelper> fresh = MainThreadHelper::Instance();
    engine.Step();
    // With two there is no telling which to keep, so both are destroyed and a new one is made.
    EXPECT_FALSE(placed[0] || placed[1]);
    EXPECT_TRUE(fresh && MainThreadHelper::Instance() == fresh);
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("You have more than one MainThreadHelper in the scene. Sry, i'll kill them...'"));
}

using DelayedCallTest = FoundationTest;

TEST_F(DelayedCallTest, CountsFramesFromTheEndOfTheCallingOne) {
    Launch();
    std::vector<std::int64_t> ranAfter;
    MainThreadHelper::Run([&] {
        // Negative and zero counts both mean the end of the calling frame: after this action has
        // returned, but with the frame number unchanged.
        for (const int frames : {-3, 0, 1, 2}) {
            DelayedCall::Run(frames, [&, start = Time::Frame()] { ranAfter.push_back(Time::Frame() - start); });
        }
        EXPECT_TRUE(ranAfter.empty());
    });
    engine.Step(5);
    EXPECT_THAT(ranAfter, ElementsAre(0, 0, 1, 2));
}

TEST_F(DelayedCallTest, CountsScaledSecondsSurvivesScenesAndCanBeStopped) {
    Launch();
    engine.Load("Room");
    std::string ran;
    // At half speed 0.5 scaled seconds take 1 s, so `a` is due between the checks at 0.9 s and 1.1
    // s. `b` would have come after 0.4 s, and `c` after 10 s had `StopAll` not cut it off.
    Time::SetScale(0.5f);
    DelayedCall::Run(0.5f, [&] { ran += 'a'; });
    DelayedCall::Stop(DelayedCall::Run(0.2f, [&] { ran += 'b'; }));
    DelayedCall::Run(5.0f, [&] { ran += 'c'; });
    engine.Unload("Room");
    engine.Run(0.9s);
    EXPECT_EQ(ran, "");
    engine.Run(0.2s);
    DelayedCall::StopAll();
    engine.Run(12s);
    EXPECT_EQ(ran, "a");
}
