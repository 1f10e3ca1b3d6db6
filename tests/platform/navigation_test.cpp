/*
 * Drives agents across a walled yard in a running engine and checks where they walk, stop and end
 * up. Each test gets a freshly launched engine, builds the yard and its walkers from JSON, then
 * steps frames and watches positions. The order of building matters: one test puts the obstacle
 * before the yard, another the agent before any mesh exists.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "tests/support/test_engine.h"

namespace {

using namespace Platform;

/// A yard of 20 by 20, cut by a wall along z = 0 with a door in the middle and a gap at the right end.
class NavigationTest : public testing::Test {
protected:
    NavigationTest() { engine.Launch(); }

    Ref<SceneObject> BuildYard() {
        // The left wall covers x from -10 to -1.5 and the right one from 1.5 to 7, which leaves a
        // door 3 wide and a gap from 7 to 10. The floor's top lies at y = 0.
        const auto yard =
            engine.Build(R"({"components": [{"type": "NavSurface", "size": [20, 20], "agentRadius": 0.4}], "children": [
            {"name": "Floor", "components": [{"type": "BoxCollider", "size": [20, 1, 20], "center": [0, -0.5, 0]}]},
            {"name": "Left", "position": [-5.75, 1, 0], "components": [{"type": "BoxCollider", "size": [8.5, 2, 1]}]},
            {"name": "Right", "position": [4.25, 1, 0], "components": [{"type": "BoxCollider", "size": [5.5, 2, 1]}]}]})");
        // The snapping test reads its agent's position straight after this returns, so a frame has
        // to have run by then.
        engine.Step();
        return yard;
    }

    Ref<NavAgent> Walker(Vector3 at) {
        const auto walker =
            engine.Build(R"({"components": [{"type": "RigidBody"}, {"type": "NavAgent", "radius": 0.4, "speed": 5}]})");
        walker->GetTransform().SetPosition(at);
        const auto agent = walker->GetComponent<NavAgent>();
        // At 100 the speed of 5 is reached in about 0.05 s, so the tests can reckon distance as
        // speed times time.
        agent->SetAcceleration(100.0f);
        return agent;
    }

    /// How far to the right the walker had to go.
    float Walk(NavAgent& agent, Vector3 goal) {
        float rightmost = 0.0f;
        EXPECT_TRUE(agent.SetDestination(goal));
        EXPECT_TRUE(engine.RunUntil(
            [&] {
                rightmost = std::max(rightmost, agent.GetTransform().Position().x);
                return agent.RemainingDistance() < 0.2f;
            },
            10s));
        EXPECT_LT(Length(agent.GetComponent<RigidBody>()->Position() - goal), 0.25f);
        return rightmost;
    }

    TestEngine engine;
};

TEST_F(NavigationTest, APathGoesRoundAnObstacleAndOpensWhenItGoes) {
    const auto crate = engine.Build(R"({"components": [{"type": "NavObstacle", "radius": 1.4}]})");
    BuildYard();
    const Ref<NavAgent> agent = Walker({0, 0, -5});
    // The crate's radius of 1.4 leaves 0.1 on either side of the door, too little for an agent of
    // radius 0.4, so the way leads past the wall's end at x = 7.
    EXPECT_GT(Walk(*agent, {0, 0, 5}), 7.0f);
    crate->GetComponent<NavObstacle>()->SetEnabled(false);
    EXPECT_LT(Walk(*agent, {0, 0, -5}), 1.0f);
}

TEST_F(NavigationTest, AnAgentWaitsForAMeshSnapsToItAndOutlivesIt) {
    const Ref<NavAgent> agent = Walker({-5, 0, 0.3f});
    engine.Step(2);
    EXPECT_FALSE(agent->SetDestination({}));

    const auto yard = BuildYard();
    // The mesh begins at the wall's face plus the agent's radius, 0.5 + 0.4 = 0.9. That is also
    // why a search from the wall's middle fails within 0.5 and succeeds within 2.
    EXPECT_NEAR(agent->GetTransform().Position().z, 1.0f, 0.25f) << "out of the wall, on the nearer side";
    EXPECT_FALSE(Navigation::SamplePosition({-5, 0, 0}, 0.5f));
    EXPECT_TRUE(Navigation::SamplePosition({-5, 0, 0}, 2.0f));

    EXPECT_TRUE(agent->SetDestination({-5, 0, 8}));
    Destroy(yard);
    engine.Step(2);
    EXPECT_FALSE(agent->IsOnMesh());
}

TEST_F(NavigationTest, AStoppedAgentStandsAndKeepsItsPath) {
    BuildYard();
    const Ref<NavAgent> agent = Walker({-8, 0, 5});
    agent->SetDestination({8, 0, 5});
    engine.Run(1s);
    agent->SetStopped(true);
    engine.Run(1s);
    // One second at speed 5 leaves 11 of the 16 units, and the stopped second must take nothing
    // off.
    EXPECT_NEAR(agent->RemainingDistance(), 11.0f, 0.3f);
    agent->SetStopped(false);
    EXPECT_TRUE(engine.RunUntil([&] { return agent->RemainingDistance() < 0.2f; }, 4s));
}

TEST_F(NavigationTest, AgentsPassEachOtherWhileTheCrowdGrows) {
    BuildYard();
    const Ref<NavAgent> east = Walker({-6, 0, 5}), west = Walker({6, 0, 5});
    east->SetDestination({6, 0, 5});
    west->SetDestination({-6, 0, 5});
    // Index 10 stands at x = 10 % 9 * 2 - 8 = -6 and z = -2 - 10 / 9 * 2 = -4, by integer
    // division. The 36 come after the two have their destinations, so a growing crowd must not
    // lose a path.
    for (int index = 0; index < 36; ++index) Walker(Vector3(index % 9 * 2 - 8, 0, -2 - index / 9 * 2));

    float closest = 100.0f;
    EXPECT_TRUE(engine.RunUntil(
        [&] {
            closest = std::min(closest, Length(east->GetTransform().Position() - west->GetTransform().Position()));
            return east->GetTransform().Position().x > 5.7f && west->GetTransform().Position().x < -5.7f;
        },
        4s));
    // Two radii of 0.4 touch at 0.8, so 0.7 allows for a slight squeeze.
    EXPECT_GT(closest, 0.7f);
}

}  // namespace
