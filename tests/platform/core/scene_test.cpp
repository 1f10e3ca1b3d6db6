/*
 * Checks the life of objects and components: hook order, changes made from inside hooks,
 * parenting, scenes, pausing and relaunching. Most tests compare the journal of the probes with an
 * expected sequence, after clearing what the setup itself recorded. Creation wakes a component at
 * once, its start waits for the next frame, and destruction waits for the end of a frame, so
 * nearly every check depends on where the engine is stepped.
 */
#include "platform/engine/application.h"
#include "tests/platform/core/probe.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using SceneTest = CoreTest;

TEST_F(SceneTest, ComponentsLiveInOrderParentsFirst) {
    const auto root = engine.Build(R"({"name": "A", "components": [{"type": "Probe"}], "children": [
        {"name": "B", "components": [{"type": "Probe"}]},
        {"name": "Off", "active": false, "components": [{"type": "Probe"}]}]})");
    // The probe on the inactive object is not woken, and for that reason it records no Disable or
    // Destroy further down either.
    EXPECT_EQ(Probe::TakeCalls(), "A.Wake A.Enable B.Wake B.Enable");

    engine.Step();
    EXPECT_EQ(Probe::TakeCalls(), "A.Start B.Start A.Update B.Update A.Late B.Late");

    Destroy(root);
    // The reference holds until the frame ends: the object still gets a full frame of hooks, then
    // both probes are disabled before either is destroyed.
    EXPECT_TRUE(root);
    engine.Step();
    EXPECT_EQ(Probe::TakeCalls(),
              "A.Step B.Step A.Update B.Update A.Late B.Late A.Disable B.Disable A.Destroy B.Destroy");
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, HooksMayCreateSwitchOffAndDestroyObjects) {
    const auto first = MakeProbe("A");
    const auto second = MakeProbe("B");
    On("A.Update", [&](Probe& self) {
        // B loses its update because it is switched off before its turn comes.
        second->GetObject().SetActive(false);
        // Created in the middle of the update round, C wakes at once but has no Start or Update in
        // this frame.
        MakeProbe("C");
        Destroy(&self.GetObject());
    });
    On("A.Destroy", [&](Probe& self) {
        // Requested during the sweep, this is carried out in the same sweep. B shows no second
        // Disable, since it was already off.
        Destroy(&second->GetObject());
        // A child made under a dying object never wakes and does not survive, so C is the one
        // probe found at the end.
        MakeProbe("Stillborn", &self);
    });
    Probe::TakeCalls();

    engine.Step();
    EXPECT_EQ(Probe::TakeCalls(),
              "A.Start B.Start A.Update B.Disable C.Wake C.Enable A.Late A.Disable A.Destroy B.Destroy");
    EXPECT_FALSE(first || second);
    EXPECT_EQ(Scenes::FindAll<Probe>(Search::IncludeInactive).size(), 1u);
}

TEST_F(SceneTest, AThrowEndsThatHookAlone) {
    MakeProbe("A");
    MakeProbe("B");
    // Using an empty reference throws. The error ends A.Update, but B's update and A's own late
    // update still run.
    On("A.Update", [](Probe&) { Ref<Probe>()->count++; });

    engine.Step();
    EXPECT_THAT(Probe::TakeCalls(), HasSubstr("A.Update B.Update A.Late B.Late"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Probe on \"A\"")));
}

TEST_F(SceneTest, AComponentOutOfTheUpdateRoundKeepsItsOtherHooksAndRejoinsAtTheEnd) {
    const auto first = MakeProbe("A");
    MakeProbe("B");
    engine.Step();
    first->SetUpdating(false);
    Probe::TakeCalls();

    engine.Step();
    // Switching the object off and on must not bring the component back into the update round.
    first->GetObject().SetActive(false);
    first->GetObject().SetActive(true);
    engine.Step();
    EXPECT_THAT(Probe::TakeCalls(), Not(HasSubstr("A.Update")));

    first->SetUpdating(true);
    engine.Step();
    // Rejoining puts A behind B for updates, while the order of the late updates stays as it was.
    EXPECT_THAT(Probe::TakeCalls(), HasSubstr("B.Update A.Update A.Late B.Late"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndFollowsTheParentsSwitch) {
    const auto parent = engine.Build(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const auto child = MakeProbe("Child");
    Transform& transform = child->GetTransform();
    transform.SetPosition({7, 2, 0});

    transform.SetParent(&parent->GetTransform());
    // The world offset from the parent is (2, 2, 0). Undoing the quarter turn makes it (0, 2, 2),
    // and dividing by the scale of 2 gives (0, 1, 1).
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vector3{0, 1, 1}));
    EXPECT_THAT(transform.WorldScale(), IsNear(Vector3{1}));
    parent->GetTransform().SetLocalEulerAngles({});
    // Without the turn, the local (0, 1, 1) is doubled and added to (5, 0, 0).
    EXPECT_THAT(transform.Position(), IsNear(Vector3{5, 2, 2}));
    // A parent cannot be moved below its own child, as that would close a loop.
    EXPECT_THROW(parent->GetTransform().SetParent(&transform), std::invalid_argument);

    parent->SetActive(false);
    EXPECT_FALSE(child->IsActiveAndEnabled());
    transform.SetParent({});
    EXPECT_TRUE(child->IsActiveAndEnabled());
}

TEST_F(SceneTest, UnloadingDestroysWhatJoinedTheSceneButNotWhatIsKept) {
    engine.WriteAsset("Scenes/Yard.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "friends": ["B"]}]},
        {"name": "B", "components": [{"type": "Probe", "count": 4}]}]})");
    int seenOnWake = 0;
    // Set before loading, because Wake runs during the load. Reading 4 there shows that B's fields
    // were filled and the reference resolved before A woke, although B comes later in the file.
    On("A.Wake", [&](Probe& self) { seenOnWake = self.friends[0]->count; });
    engine.Load("Yard");
    const auto joined = MakeProbe("Joined");
    const auto kept = CreatePersistent<Probe>("Kept");

    engine.Unload("Yard");
    EXPECT_EQ(seenOnWake, 4);
    EXPECT_FALSE(joined);
    EXPECT_THAT(Scenes::FindAll<Probe>(), ElementsAre(kept));
    EXPECT_THROW(engine.Unload("Yard"), std::invalid_argument);
    EXPECT_THROW(engine.Load("Nowhere"), DataError);
}

TEST_F(SceneTest, ALongFrameIsCappedAndRunsThePhysicsStepsThatAreDue) {
    MakeProbe("A");
    engine.Clock().Skip(2.0);
    engine.Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.25f);
    // The physics covers the capped quarter second and not the two seconds skipped.
    EXPECT_EQ(std::ranges::count(Probe::journal->calls, "A.Step"), 12);
}

TEST_F(SceneTest, APausedGameStandsStillAndGoesOnWithoutTheTimeAway) {
    const auto probe = MakeProbe("A");
    Tweens::Move(probe->GetTransform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
    const Task<int> answer = probe->Answer(0.5);
    engine.Run(0.25s);
    Probe::TakeCalls();
    const double now = Time::Now(), wallClock = Time::Real();
    const std::int64_t frame = Time::Frame();
    const Vector3 position = probe->GetTransform().Position();

    Application::SetPaused(true);
    engine.Run(10s);
    engine.Clock().Skip(3.0);  // and a stall
    engine.Step();
    EXPECT_EQ(Probe::TakeCalls(), "");
    EXPECT_EQ(Time::Now(), now);
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_EQ(probe->GetTransform().Position(), position);
    EXPECT_EQ(probe->count, 0);
    // Ten seconds of running and three of stalling add up to about 13; the bound of 12 leaves some
    // slack.
    EXPECT_GT(Time::Real(), wallClock + 12.0) << "the wall clock goes on";

    Application::SetPaused(false);
    engine.Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 60.0f) << "as long as the frame before";
    // Whether a physics step is due in this frame depends on the time left over from before the
    // pause, so both sequences are accepted.
    EXPECT_THAT(Probe::TakeCalls(), testing::AnyOf("A.Update A.Late", "A.Step A.Update A.Late"));
    engine.Run(0.25s);
    EXPECT_GT(probe->GetTransform().Position().x, position.x);
    EXPECT_EQ(probe->count, 1) << "its half second is up";
}

TEST_F(SceneTest, ASecondLaunchStartsAfreshWithTheSameRandomNumbers) {
    const float firstDraw = Random::Value();
    const auto probe = CreatePersistent<Probe>("A");
    // Leaves a job waiting far beyond the relaunch, so that the job count below has something to
    // prove.
    probe->Answer(100);
    engine.Run(1s);

    Launch();
    EXPECT_FALSE(probe);
    EXPECT_EQ(Probe::TakeCalls(), "");
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(RunningJobCount(), 0);
    EXPECT_EQ(Random::Value(), firstDraw);
}
