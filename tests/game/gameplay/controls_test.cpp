/*
 * Checks on-screen controls and visual feedback through a page camera that is added to the match.
 * Touches are given in world units, converted to screen points and followed down to the hero's
 * velocity or weapon, so a test covers the whole path from finger to unit. Sticks are built from
 * JSON under a collider as large as the page, and their expected places follow from its edges at
 * 24 and 13.5 units. The remaining tests run timed effects and look at what is still shown.
 */
#include "foundation/fx/poolable_fx.h"
#include "game/gameplay/feedback/camera_effects.h"
#include "game/gameplay/feedback/circle_outline.h"
#include "game/gameplay/feedback/flight_fx.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "tests/game/gameplay/match_fixture.h"

namespace {

/// A page camera over the yard: 48 by 27 units about the origin.
class ScreenTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        camera = engine.Build(R"({"layer": "Page", "position": [0, 0, -50], "components": [
            {"type": "Camera", "cullingMask": ["Page"]}, {"type": "ToolkitCamera"}, {"type": "UICamera"}, {"type": "CameraEffects"}]})");
        engine.Step();
    }

    /// Returns the base, which is 4 units high.
    Ref<Transform> BuildStick(std::string_view components, Vector2 position = {}) {
        // The components text is pasted into the JSON as it is, so it must be one or more complete
        // objects separated by commas. Doubled braces are literal ones for fmt. The collider
        // covers the page when the stick is at the origin, so a touch anywhere reaches it.
        const auto stick = engine.Build(fmt::format(R"({{"layer": "Page", "position": [{}, {}, 0],
            "components": [{{"type": "BoxCollider2D", "size": [48, 27]}}, {}],
            "children": [{{"name": "Base", "components": [{{"type": "SpriteRenderer", "sprite": "Sprites/Particles#dot", "size": [4, 4]}}],
                           "children": [{{"name": "Knob"}}, {{"name": "Arrow"}}]}}]}})",
                                                    position.x, position.y, components));
        engine.Step();
        return stick->GetTransform().Find("Base");
    }

    void Touch(void (*phase)(int, const Vector2&), Vector2 world) {
        // All touches use finger 0, so a down, its moves and its up belong to one gesture. The
        // steps afterwards give the input time to reach the hero's body.
        phase(0, XY(camera->GetComponent<Camera>()->WorldToScreenPoint(WithZ(world, 0.0f))));
        engine.Step(4);
    }

    // Dividing by the speed gives length 1 for a stick at full tilt and 0 for a hero at rest.
    Vector3 Heading() const { return player->GetComponent<RigidBody>()->Velocity() / player->Speed(); }

    Ref<SceneObject> camera;
};

MATCHER_P(IsAbout, expected, "") { return Length(arg - expected) < 0.01f; }

TEST_F(ScreenTest, TheStickJumpsUnderTheFingerSteersAndGoesBackToItsCorner) {
    const auto base = BuildStick(
        R"({"type": "Gamepad"}, {"type": "Stick", "_stickView": "Base", "Thumb": "Knob", "_stickViewInactiveOffset": [3, 1]})");
    // The left edge plus the offset gives x = -21. The bottom edge, half the height of the base
    // and the offset give y = -10.5.
    const Vector3 rest(-24 + 3, -13.5f + 2 + 1, 0);
    EXPECT_THAT(base->Position(), IsAbout(rest));

    Touch(&Devices::TouchDown, {-10, 2});
    EXPECT_THAT(Heading(), IsAbout(Vector3()));
    Touch(&Devices::TouchMove, {-5, 2});
    EXPECT_THAT(base->Position(), IsAbout(Vector3(-10, 2, 0)));
    // The finger is 5 units from the base, yet the knob stops at 1.
    EXPECT_THAT(base->Find("Knob")->LocalPosition(), IsAbout(Axis::Right));
    EXPECT_THAT(Heading(), IsAbout(Axis::Right));

    Touch(&Devices::TouchUp, {-5, 2});
    EXPECT_THAT(base->Position(), IsAbout(rest));
    EXPECT_THAT(Heading(), IsAbout(Vector3()));

    // The page keeps its height of 27, so at 4:3 it is 36 wide and its left edge moves from -24 to
    // -18. The stick has to follow without being touched.
    Screen::Resize(960, 720);
    engine.Step(2);
    EXPECT_THAT(base->Position(), IsAbout(Vector3(-18 + 3, rest.y, 0)));
}

TEST_F(ScreenTest, AStickPlacedAwayFromTheOriginStillRestsInTheCorner) {
    const auto base =
        BuildStick(R"({"type": "Gamepad"}, {"type": "Stick", "_stickView": "Base", "Thumb": "Knob"})", {2, 1});
    // The base is a child of the shifted stick, so its local position is the corner less (2, 1).
    EXPECT_THAT(base->LocalPosition(), IsAbout(Vector3(-24 - 2, -13.5f + 2 - 1, 0)));
}

TEST_F(ScreenTest, ThePointersStickIsDraggedAlongBeyondItsRangeAndOnALockedAxis) {
    const auto base = BuildStick(
        R"({"type": "BaseScreenStick", "_stickView": "Base", "Handle": "Knob", "DirectionArrow": "Arrow", "VerticalLock": true})");
    const auto arrow = base->Find("Arrow");
    Touch(&Devices::TouchDown, {0, 0});
    // Movement along the locked axis takes the whole base with it, so there is no direction and
    // the arrow is scaled to nothing.
    Touch(&Devices::TouchMove, {0, 4});
    EXPECT_THAT(base->Position(), IsAbout(Vector3(0, 4, 0)));
    EXPECT_EQ(arrow->LocalScale(), Vector3());

    Touch(&Devices::TouchMove, {5, 4});
    // The range is 2 units: with the finger at x = 5 the base is pulled along to 3.
    EXPECT_THAT(base->Position(), IsAbout(Vector3(3, 4, 0)));
    EXPECT_THAT(arrow->EulerAngles(), IsAbout(Vector3(0, 180, 90)));
    EXPECT_THAT(Heading(), IsAbout(Axis::Right));

    Touch(&Devices::TouchUp, {5, 4});
    // Without an offset this stick rests in the middle of the bottom edge, at -13.5 + 2 = -11.5.
    EXPECT_THAT(base->Position(), IsAbout(Vector3(0, -11.5f, 0)));
    EXPECT_THAT(Heading(), IsAbout(Vector3()));
}

TEST_F(ScreenTest, AScreenButtonBoundToTheAttackStrikesOnRelease) {
    // The button feeds the same control path as the space key, so it strikes on release just as
    // the key does.
    BuildStick(R"({"type": "BaseScreenButton", "ControlPath": "<Keyboard>/space"})");
    Touch(&Devices::TouchDown, {});
    EXPECT_FALSE(player->GetWeapon().IsRecharged());
    Touch(&Devices::TouchUp, {});
    EXPECT_TRUE(player->GetWeapon().IsRecharged());
}

TEST_F(ScreenTest, TheDamageFlashStartsOverWithEachHit) {
    for (int hit = 0; hit < 2; ++hit) {
        camera->GetComponent<CameraEffects>()->ShowDamage();
        engine.Run(0.1s);
        // The second flash starts 0.5 seconds after the first and must show the same strength at
        // the same age, not a value left over from the earlier fade.
        EXPECT_EQ(camera->GetComponentInChildren<SpriteRenderer>()->Color().a, 0.5f);
        engine.Run(0.4s);
    }
    engine.Run(0.15s);
    EXPECT_EQ(camera->GetComponentInChildren<SpriteRenderer>()->Color().a, 0.0f);
    // Both flashes share a single child sprite, so repeated hits add no objects.
    EXPECT_EQ(camera->GetTransform().Children().size(), 1u);
}

TEST_F(ScreenTest, AFlightEndsWhenItsLastCoinHasArrived) {
    // The layer tells the flying coins apart from other pooled effects in the scene.
    const auto inFlight = [] {
        return std::ranges::count_if(Scenes::FindAll<PoolableFx>(), [](const auto& fx) {
            return fx->GetObject().Layer() == LayerByName("MessageBox");
        });
    };
    const Task<> flight = FlightFx::Flight("FlightCoins", {-5, -5, 0}, {10, 12, 0});
    engine.Run(0.6s);
    EXPECT_THAT(inFlight(), testing::AllOf(testing::Ge(3), testing::Le(6)));
    // The task must finish within 1.05 seconds of its start, and by then no coin may be left
    // active.
    EXPECT_TRUE(engine.RunUntil([&] { return !flight.IsRunning(); }, 0.45s));
    EXPECT_EQ(inFlight(), 0);
}

TEST_F(ScreenTest, AWarningRingFadesInAndShrinksAway) {
    const auto ring = engine.Build(
        R"({"components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": ["Materials/Unlit"]},
        {"type": "CircleOutline", "Radius": 2, "Width": 0.5, "Resolution": 8}]})");
    const auto renderer = ring->GetComponent<MeshRenderer>();
    engine.Step();
    EXPECT_FALSE(renderer->IsEnabled());
    // The width lies outside the radius: 2 * (2 + 0.5) = 5 units across.
    EXPECT_THAT(renderer->WorldBounds().size, IsAbout(Vector3(5, 5, 0)));

    const auto outline = ring->GetComponent<CircleOutline>();
    outline->StartRoutine(outline->SetRedColor());
    engine.Run(0.5s);
    EXPECT_EQ(renderer->SharedMaterial()->Color(), Colors::Red);
    // The ring colours a material of its own; tinting the shared one would turn everything else
    // that uses it red.
    EXPECT_EQ(Material::Unlit()->Color(), Colors::White);
    engine.Run(1s);
    EXPECT_FALSE(renderer->IsEnabled());
}

}  // namespace
