/*
 * Runs particles, trails and the follow camera through simulated time and compares counts and
 * positions with simple arithmetic. Components are built from JSON, and time passes only through
 * the engine's steps and runs, so the expected numbers follow from rates, speeds and durations.
 * Where something is moved or stopped midway, the step before it matters, since it lets the effect
 * begin first.
 */
#include "platform/follow_camera/follow_camera.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/trail_renderer.h"
#include "tests/support/test_engine.h"

namespace {

using namespace Platform;

struct StopCounter final : Component, IParticleStopListener {
    void OnParticlesStopped() override { ++stops; }
    int stops = 0;
};

class MotionTest : public testing::Test {
protected:
    MotionTest() { engine.Launch(); }

    // The system starts by itself as it is built. The fields are inserted after a comma, so they
    // must not be empty.
    Ref<ParticleSystem> Play(std::string_view fields) {
        const auto effect = engine.Build(
            fmt::format(R"({{"components": [{{"type": "ParticleSystem", "playOnWake": true, {}}}]}})", fields));
        return effect->GetComponent<ParticleSystem>();
    }

    TestEngine engine;
};

TEST_F(MotionTest, AnEffectReportsOnceWhenItsLastSystemHasRunOut) {
    const auto effect = engine.Build(R"({"components": [{"type": "ParticleSystem", "duration": 0.1}], "children": [
        {"components": [{"type": "ParticleSystem", "duration": 0.1, "lifetime": 1, "bursts": [{"count": 5}]}]}]})");
    const auto counter = effect->AddComponent<StopCounter>();
    const auto root = effect->GetComponent<ParticleSystem>();
    root->Play();
    engine.Run(0.9s);
    // Both systems stop emitting after 0.1 seconds, but the child's particles live for a whole
    // second and hold the report back.
    EXPECT_EQ(counter->stops, 0);
    engine.Run(1s);
    EXPECT_EQ(counter->stops, 1);

    root->Play();
    engine.Step();
    root->Stop(ParticleStop::StopEmittingAndClear);
    engine.Run(2s);
    EXPECT_EQ(counter->stops, 1) << "a cleared effect reports nothing";
    EXPECT_TRUE(Renderer::Enabled().empty()) << "idle systems are nothing to cameras";
}

TEST_F(MotionTest, EmissionFollowsRateBurstsDelayAndLimit) {
    const std::pair<std::string, int> afterASecond[] = {
        {R"("rate": 20, "duration": 0.52)", 10},
        {R"("rate": 20, "delay": 0.48)", 10},
        {R"("loop": true, "duration": 0.3, "bursts": [{"time": 0, "count": 2}, {"time": 0.2, "count": 1}])", 11},
        {R"("rate": 500, "maxParticles": 7)", 7},
    };
    for (const auto& [fields, count] : afterASecond) {
        const auto system = Play(R"("lifetime": 5, )" + fields);
        engine.Run(1s);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(MotionTest, LocalParticlesGoWithTheirEmitterAndWorldOnesStay) {
    const std::string thrown =
        R"("bursts": [{"count": 1}], "lifetime": 5, "speed": 2, "direction": [1, 0, 0], "gravity": 2)";
    const auto world = Play(thrown), local = Play(thrown + R"(, "space": "Local")");
    // Lets the burst happen at the origin before the emitters are moved.
    engine.Step();
    for (const auto& system : {world, local}) system->GetTransform().SetPosition({0, 0, 10});
    engine.Run(1s);
    // After one second the particle has gone 2 * 1 along x and fallen by 2 * 1 * 1 / 2 = 1.
    EXPECT_LT(Length(world->WorldBounds().center - Vector3(2, -1, 0)), 0.05f);
    EXPECT_LT(Length(local->WorldBounds().center - Vector3(2, -1, 10)), 0.05f);
}

TEST_F(MotionTest, ATrailCoversTheRecentWayAndFadesOnceItStopsEmitting) {
    const auto trail = engine.Build(R"({"components": [{"type": "TrailRenderer", "time": 0.5, "width": 0}]})")
                           ->GetComponent<TrailRenderer>();
    Tweens::Move(trail->GetTransform(), {20, 0, 0}, 2.0f).SetEase(Ease::Linear);
    engine.Run(1s);
    // The trail moves 10 units a second and remembers half a second, so 5 units remain. With width
    // 0 the bounds hold nothing but the path.
    EXPECT_NEAR(trail->WorldBounds().size.x, 5.0f, 0.2f);
    trail->SetEmitting(false);
    // Longer than the 0.5 seconds a point lasts, so all of them have expired although the object
    // keeps moving.
    engine.Run(0.6s);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(MotionTest, TheFollowCameraStartsOnItsTargetAndThenTrailsIt) {
    const auto rig = engine.Build(R"({"rotation": [50, 0, 0],
        "components": [{"type": "FollowCamera", "camera": "Eye", "target": "Hero", "orthographicSize": 7}],
        "children": [{"name": "Eye", "components": [{"type": "Camera", "orthographic": true}]}, {"name": "Hero", "position": [9, 0, 9]}]})");
    const auto camera = rig->GetComponentInChildren<Camera>();
    const auto hero = rig->GetTransform().Find("Hero");
    // Distance of the hero from the middle of the view, where the viewport runs from 0 to 1.
    const auto offCentre = [&] { return Length(XY(camera->WorldToViewportPoint(hero->Position())) - Vector2(0.5f)); };
    engine.Step();
    // The first frame must jump straight to the target instead of gliding there.
    EXPECT_LT(offCentre(), 1e-3f);
    EXPECT_EQ(camera->OrthographicSize(), 7.0f);

    hero->SetPosition(hero->Position() + Vector3(5, 0, 0));
    engine.Step();
    // One frame after the hero's jump the camera must still lag behind, and within a second it has
    // caught up.
    EXPECT_GT(offCentre(), 0.1f);
    engine.Run(1s);
    EXPECT_LT(offCentre(), 1e-3f);
}

}  // namespace
