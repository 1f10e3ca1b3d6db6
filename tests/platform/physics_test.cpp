/*
 * Checks body movement, trigger events and spatial queries against positions worked out by hand
 * from the sizes of the shapes. The fixture launches an engine that knows the logging component,
 * and its helpers turn a name, place and component list into a scene object. Most expected numbers
 * follow from the fighter's capsule of radius 0.4, so changing that shape shifts them throughout.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collider_2d.h"
#include "tests/support/test_engine.h"

namespace {

using namespace Platform;
using testing::ElementsAre;

// Sits beside a collider and records what it is told. Enters and exits are kept in order by the
// other object's name, while stays are merely counted, since they come once per physics step.
struct TriggerLog final : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override { changes.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { changes.push_back("exit " + other.GetObject().Name()); }

    std::vector<std::string> changes;
    int stays = 0;
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        // Objects name this component in their JSON, so it has to be registered at launch, before
        // the first is built.
        engine.Launch([](Registry& registry) { registry.AddComponent<TriggerLog>("TriggerLog"); });
    }

    Ref<SceneObject> Place(std::string_view name, Vector3 at, std::string_view components,
                           std::string_view layer = "Default") {
        // Doubled braces are literal ones to fmt. `components` is the inside of the array: several
        // are joined by commas, without brackets.
        return engine.Build(
            fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}, {}], "components": [{}]}})", name, layer,
                        at.x, at.y, at.z, components));
    }

    // The capsule reaches from 0.1 to 1.7 above the body's position, so a fighter at height 0 does
    // not touch the ground plane.
    Ref<RigidBody> Fighter(Vector3 at) {
        return Place("Fighter", at, R"({"type": "RigidBody"}, {"type": "TriggerLog"},
            {"type": "CapsuleCollider", "radius": 0.4, "height": 1.6, "center": [0, 0.9, 0]})",
                     "Unit")
            ->GetComponent<RigidBody>();
    }

    TestEngine engine;
};

TEST_F(PhysicsTest, AThinWallStopsACapsuleAtEightyUnitsASecond) {
    Place("Wall", {0, 1, 5}, R"({"type": "BoxCollider", "size": [200, 2, 0.5]})");
    const Ref<RigidBody> fighter = Fighter({});
    for (int attempt = 0; attempt < 40; ++attempt) {
        // The start moves back from 4.3 to 0.01 over the 40 attempts, so the wall is met at a
        // different point within a physics step each time. At 80 units a second a step of 0.02 s
        // covers 1.6, more than three times the wall's thickness of 0.5.
        fighter->GetTransform().SetPosition({0, 0, 4.3f - 0.11f * attempt});
        for (int frame = 0; frame < 15; ++frame) {
            // The velocity is set anew each frame because the impact takes it away. Angles run
            // from 0 to 57 degrees, and the wall is 200 wide so that sliding along it does not
            // lead past its end.
            fighter->SetVelocity(AngleAxis(3.0f * (attempt % 20), Axis::Up) * Axis::Forward * 80.0f);
            engine.Step();
        }
        fighter->SetVelocity({});
        engine.Run(0.2s);
        // The wall's near face is at 5 - 0.25 = 4.75, and the capsule's radius of 0.4 holds its
        // centre at 4.35.
        EXPECT_NEAR(fighter->Position().z, 4.35f, 0.1f) << "attempt " << attempt;
        EXPECT_EQ(fighter->Position().y, 0.0f);
    }
}

TEST_F(PhysicsTest, ABodyIsShownEvenlyBetweenItsSteps) {
    const Ref<RigidBody> fighter = Fighter({});
    fighter->SetVelocity({6, 0, 0});
    engine.Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = fighter->GetTransform().Position().x;
        engine.Step();
        // At 6 units a second a frame of 1/60 s is worth 0.1, while a physics step of 0.02 s moves
        // the body by 0.12. Without blending between steps the shown movement would jump between 0
        // and 0.12.
        EXPECT_NEAR(fighter->GetTransform().Position().x - before, 0.1f, 1e-3f);
    }
}

TEST_F(PhysicsTest, ACarriedBodyStandsFirmAgainstAFreeOne) {
    const Ref<RigidBody> runner = Fighter({});
    const Ref<RigidBody> carried = Fighter({2, 0, 0});
    carried->SetCarried(true);
    runner->SetVelocity({5, 0, 0});
    engine.Run(1s);
    EXPECT_EQ(carried->Position(), Vector3(2, 0, 0));
    // Free, the runner would get 5 units far; two radii of 0.4 stop it 0.8 short of the carried
    // body at 2.
    EXPECT_NEAR(runner->Position().x, 1.2f, 0.05f);
}

TEST_F(PhysicsTest, ATriggerReportsEnterStayAndExitToBothSides) {
    const auto zone = Place("Zone", {3, 1, 0},
                            R"({"type": "SphereCollider", "radius": 1, "isTrigger": true}, {"type": "TriggerLog"})");
    const Ref<RigidBody> fighter = Fighter({});
    fighter->SetVelocity({5, 0, 0});
    engine.Run(1.5s);

    EXPECT_THAT(zone->GetComponent<TriggerLog>()->changes, ElementsAre("enter Fighter", "exit Fighter"));
    EXPECT_THAT(fighter->GetComponent<TriggerLog>()->changes, ElementsAre("enter Zone", "exit Zone"));
    // The shapes overlap while the centres are less than 1 + 0.4 apart, from x = 1.6 to 4.4. That
    // makes 28 steps, the first of which is reported as the enter.
    EXPECT_NEAR(zone->GetComponent<TriggerLog>()->stays, 27, 1);  // 2.8 units at a tenth of one a step
}

TEST_F(PhysicsTest, TriggersMeetOnceAndPartWhenOneIsDisabledOrDestroyed) {
    constexpr auto Zone = R"({"type": "BoxCollider", "isTrigger": true}, {"type": "TriggerLog"})";
    const auto log = Place("First", {}, Zone)->GetComponent<TriggerLog>();
    const auto second = Place("Second", {0.5f, 0, 0}, Zone);
    engine.Step(3);
    // No step runs between the two calls, yet the log must show an exit and a second enter.
    // Destroying the object later gives the last exit.
    second->GetComponent<Collider>()->SetEnabled(false);
    second->GetComponent<Collider>()->SetEnabled(true);
    engine.Step(3);
    Destroy(second);
    engine.Step(3);
    EXPECT_THAT(log->changes, ElementsAre("enter Second", "exit Second", "enter Second", "exit Second"));
}

TEST_F(PhysicsTest, QueriesSeeObjectsWhereTheyAreNowOnTheirMask) {
    const Ref<RigidBody> fighter = Fighter({20, 0, 0});
    Place("Cloud", {0, 1, 6}, R"({"type": "SphereCollider", "isTrigger": true})", "Fog");
    engine.Step(2);
    // No step follows this move, so the queries below must take the new position from the
    // transform and not from the last physics step.
    fighter->GetTransform().SetPosition({0, 0, 3});

    const LayerMask units = LayerMask::Of(LayerByName("Unit"));
    std::array<Ref<Collider>, 4> found;
    EXPECT_EQ(Physics::Overlap(Volume::Sphere({0, 1, 1.7f}, 1.0f), units, found), 1);
    // The centres are about 1.56 apart, more than 1 + 0.4, so this misses. The fighter's bounding
    // box would be hit, which shows that the round shape itself is tested.
    EXPECT_EQ(Physics::Overlap(Volume::Sphere({1.1f, 1, 1.9f}, 1.0f), units, found), 0);

    std::array<CastHit, 4> hits;
    const Volume capsule = Volume::Capsule({}, Axis::Up, 0.6f);
    EXPECT_EQ(Physics::Cast(capsule, Axis::Forward, 1.9f, units, hits), 0);
    ASSERT_EQ(Physics::Cast(capsule, Axis::Forward, 9.0f, units, hits), 1);
    // The fighter is 3 away, less its radius of 0.4 and the cast capsule's 0.6. Hence a cast of
    // 1.9 falls short.
    EXPECT_NEAR(hits[0].distance, 2.0f, 0.02f);
    EXPECT_EQ(Physics::Cast(Volume::Capsule({0, 0, 3}, {0, 1, 3}, 1.5f), Axis::Up, 1.0f, units, hits), 1)
        << "inside at the start";

    const Ray ray{{0, 1, 0}, Axis::Forward};
    ASSERT_EQ(Physics::Raycast(ray, 10.0f, LayerMask::Everything(), hits), 2);
    // The second hit is the cloud, a trigger: its centre at 6 less a radius of 0.5. Hits are
    // expected nearest first.
    EXPECT_NEAR(hits[1].distance, 5.5f, 0.02f);
    // The count is limited by the room in the span, although the ray meets two colliders.
    EXPECT_EQ(Physics::Raycast(ray, 10.0f, LayerMask::Everything(), std::span(hits).first(1)), 1);
}

TEST_F(PhysicsTest, APointFindsTheNearestFlatCollidersFirst) {
    constexpr auto Box = R"({"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0]})";
    Place("Far", {0, 0, 9}, Box);
    // Doubling the scale stretches this box to x from 0 to 4 and y from -1 to 1, offset included.
    // A depth scale of 0 must not hide it.
    Place("Near", {0, 0, -1}, Box)->GetTransform().SetLocalScale({2, 2, 0});
    Place("Middle", {1, 0, 4}, R"({"type": "CircleCollider2D", "radius": 1})");
    Place("Hidden", {0, 0, -5}, Box)->SetActive(false);
    Place("Other layer", {0, 0, -5}, Box, "Popup");

    const auto namesAt = [](Vector2 point) {
        // There is room for two, so at (1, 0), where three colliders overlap, the farthest has to
        // be dropped even though it was placed first.
        std::array<Ref<Collider2D>, 2> found;
        std::vector<std::string> names;
        const int count = Physics2D::OverlapPoint(point, LayerMask::Of(0), found);
        for (int index = 0; index < count; ++index) names.push_back(found[index]->GetObject().Name());
        return names;
    };
    EXPECT_THAT(namesAt({1, 0}), ElementsAre("Near", "Middle"));
    // This lies 1.05 from the circle's centre, just outside its radius of 1 but inside both boxes.
    EXPECT_THAT(namesAt({1.95f, 0.45f}), ElementsAre("Near", "Far"));
    EXPECT_THAT(namesAt({3.5f, 0.9f}), ElementsAre("Near"));
    EXPECT_THAT(namesAt({-0.1f, 0}), ElementsAre());
}

}  // namespace
