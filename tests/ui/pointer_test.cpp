/*
 * Feeds touches, mouse moves and focus changes to simulated devices and checks which callbacks
 * reach the controls under them, and in what order. Spy and the input actions write into the
 * journal of UiTest, and most checks compare the joined notes with one exact string. TakeNotes
 * empties the journal, so a call whose result is dropped clears away the notes of a setup step.
 * The gamepad tests go further and read, through an ActionAsset, the input that the on-screen
 * controls make of the fingers.
 */
#include "platform/engine/application.h"
#include "platform/input/action_asset.h"
#include "tests/ui/ui_fixture.h"
#include "ui/core/input_manager.h"
#include "ui/gamepad/button_control.h"
#include "ui/gamepad/gamepad.h"

using namespace Platform;
using namespace Quorvane::UI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Notes every call of every capability, and runs `then` after the one named `after`.
class Spy final : public Component,
                  public IClickable,
                  public IPressable,
                  public IHoldable,
                  public ICancelable,
                  public IHoverable {
public:
    void OnClick() override { Hear("click"); }
    void OnDown(const InputPoint&) override { Hear("down"); }
    void OnUp(const InputPoint&) override { Hear("up"); }
    // Stays silent, like OnHoverOver, so holding and hovering leave no trace in the expected
    // strings and `after` cannot name them.
    void OnHold(const InputPoint&) override {}
    void OnRelease(const InputPoint&) override { Hear("release"); }
    void OnCancel() override { Hear("cancel"); }
    void OnHoverEnter(const Vector2&) override { Hear("enter"); }
    void OnHoverOver(const Vector2&) override {}
    void OnHoverExit() override { Hear("exit"); }

    // Compared on each call, so `then` runs again whenever the same name is heard.
    std::string after;
    Action then;

private:
    void Hear(const std::string& call) {
        UiTest::Note(call);
        // The note is made first, so whatever `then` provokes is noted behind the call that caused
        // it.
        if (call == after) then();
    }
};

/// A gamepad button that counts its clicks.
class CountedButton final : public Quorvane::VirtualGamepad::Controls::ButtonControl {
public:
    void OnClick() override { ++clicks; }

    int clicks = 0;
};

class PointerTest : public UiTest {
protected:
    PointerTest() {
        Launch<Spy, CountedButton>();
        // The box is centred on the origin and spans -2 to 2 on both axes, so {1, 1} hits it and
        // {5, 0} misses.
        spy = Build<Spy>(R"("components": [{"type": "Spy"}, {"type": "BoxCollider2D", "size": [4, 4]}])");
    }

    Ref<Spy> spy;
};

/// A stick of radius 2 with a dead zone, and a button, each feeding an input action; "1" and "0" note the button's.
class GamepadTest : public PointerTest {
protected:
    GamepadTest() {
        gamepad = Build<Quorvane::VirtualGamepad::Gamepad>(R"("components": [{"type": "Gamepad"}], "children": [
            {"name": "Stick", "position": [-12, -6], "children": [{"name": "Thumb"}], "components": [
                {"type": "StickControl", "Thumb": "Thumb", "Radius": 2, "DeadRadius": 0.25},
                {"type": "CircleCollider2D", "radius": 3}]},
            {"position": [12, -6], "components": [
                {"type": "CountedButton", "ControlPath": "<Keyboard>/space"}, {"type": "CircleCollider2D", "radius": 2}]}])");
        thumb = gamepad->GetTransform().Find("Stick/Thumb");
        button = gamepad->GetObject().GetComponentInChildren<CountedButton>();
        actions.Enable();
        InputAction& hit = actions.FindMap("Map").Find("Hit");
        hit.Performed.Subscribe([](const auto&) { Note("1"); });
        hit.Cancelled.Subscribe([](const auto&) { Note("0"); });
    }

    Ref<Quorvane::VirtualGamepad::Gamepad> gamepad;
    Ref<Transform> thumb;
    Ref<CountedButton> button;
    // Created after the PointerTest constructor has launched the engine and before the body of
    // this constructor enables it. Hit listens to the path that the CountedButton feeds.
    ActionAsset actions{R"({"name": "Test", "maps": [{"name": "Map",
        "actions": [{"name": "Move", "type": "Value"}, {"name": "Hit", "type": "Button"}],
        "bindings": [{"path": "<Gamepad>/leftStick", "action": "Move"}, {"path": "<Keyboard>/space", "action": "Hit"}]}]})"};
    // Must stay below `actions`: members are initialised in the order of their declaration, and
    // this reference points into the asset.
    const InputAction& move = actions.FindMap("Map").Find("Move");
};

}  // namespace

TEST_F(PointerTest, ClicksOnlyWhenLiftedOverTheControlAndFollowsSlidingOffAndOn) {
    Tap({1, 1});
    EXPECT_EQ(TakeNotes(), "down down release up click");  // one down as a holdable, one as a pressable

    Down({0, 0});
    TakeNotes();
    // Sliding off and on again ends and restarts the press, giving up, down, up. The hold lasts
    // until the finger lifts, so release comes last, and no click follows because the lift is off
    // the control.
    Move({5, 0});
    Move({0, 0});
    Move({5, 0});
    Up({5, 0});
    EXPECT_EQ(TakeNotes(), "up down up release");
}

TEST_F(PointerTest, TheMouseHoversAndClicks) {
    Devices::MouseMove(OnScreen({9, 9}));
    engine.Step();
    TakeNotes();
    Devices::MouseMove(OnScreen({0, 0}));
    engine.Step();
    // Press and release are both issued before a frame runs, and the full click sequence must
    // still come out.
    Devices::MouseDown();
    Devices::MouseUp();
    engine.Step(2);
    Devices::MouseMove(OnScreen({9, 9}));
    engine.Step();
    EXPECT_EQ(TakeNotes(), "enter down down release up click exit");
}

TEST_F(PointerTest, ABareColliderInFrontOrOnAHigherLayerSwallowsTheTouch) {
    Build<Component>(R"("position": [1, 1, 0], "components": [{"type": "Mask", "_meshSize": [1, 1]}])");
    engine.Build(R"({"layer": "Popup", "position": [-1, -1, 9], "components": [{"type": "BoxCollider2D"}]})");
    // All three taps lie inside the spy's own box. The last one, clear of both blockers, proves
    // that the silence before it was their doing.
    Tap({1, 1});
    Tap({-1, -1});
    EXPECT_EQ(TakeNotes(), "");
    Tap({1, -1});
    EXPECT_THAT(TakeNotes(), HasSubstr("click"));
}

TEST_F(PointerTest, ACallbackMayCancelItsOwnGestureAndNothingEndsTwice) {
    // Cancelling in the first down stops the second, so the press never starts and gets no up.
    // From release or up on, the gesture is already ending: the remaining calls still come,
    // without a cancel, and only the click is withheld.
    const std::pair<const char*, const char*> cases[] = {
        {"down", "down cancel release"},
        {"release", "down down release up"},
        {"up", "down down release up"},
        {"click", "down down release up click"},
    };
    for (const auto& [after, expected] : cases) {
        spy->after = after;
        spy->then = [] { InputManager::InputPointHandler->Cancel(); };
        Tap({0, 0});
        EXPECT_EQ(TakeNotes(), expected) << "cancelled after " << after;
    }
}

TEST_F(PointerTest, LosingTheFocusOrTheControlEndsTheGestureWithoutAClick) {
    Down({0, 0});
    Application::SetFocus(false);
    Up({0, 0});
    EXPECT_EQ(TakeNotes(), "down down cancel release up");

    Application::SetFocus(true);
    spy->after = "down";
    // Both downs match `after`, so destruction is requested twice. The rest of the drag and the
    // lift must then pass without a further call.
    spy->then = [&] { Destroy(&spy->GetObject()); };
    Drag({0, 0}, {1, 0}, 3);
    Up({1, 0});
    EXPECT_EQ(TakeNotes(), "down down");
}

TEST_F(PointerTest, ASecondCameraOnALayerIsRefusedAndItsRemovalLeavesTheFirst) {
    const auto first = CameraManager::GetCamera(LayerManager::Page(), true);
    const auto second =
        engine.Build(R"({"from": "UI/Parts/UICamera", "layer": "Page", "overrides": {".": {"Camera": {"depth": 9}}}})");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("already has a UI camera")));
    EXPECT_EQ(CameraManager::GetCamera(LayerManager::Page(), true), first);
    // Taking the refused camera away must not clear the layer's entry, which still belongs to the
    // first.
    Destroy(second);
    engine.Step();
    EXPECT_EQ(CameraManager::GetCamera(LayerManager::Page(), true), first);
}

TEST_F(GamepadTest, TwoFingersOnStickAndButtonReachTheInputActions) {
    Down({-12, -6}, 0);
    // The finger is 8 units left of the centre, but the stick stops at its radius of 2, which
    // gives -2 / 2 = -1.
    Move({-20, -6}, 0);
    Down({12, -6}, 1);
    Down({13, -6}, 2);  // the button is taken
    Up({13, -6}, 2);
    EXPECT_THAT(move.Value(), IsNear(Vector2{-1, 0}));
    EXPECT_EQ(TakeNotes(), "1");

    Move({12, 6}, 1);
    Move({12, -6}, 1);
    EXPECT_EQ(TakeNotes(), "0 1");

    // Fingers 0 and 1 are still down here, so disabling has to reset the stick and let go of the
    // button by itself.
    gamepad->Disable();
    engine.Step();
    EXPECT_EQ(move.Value(), Vector2{});
    EXPECT_EQ(TakeNotes(), "0");
}

TEST_F(GamepadTest, AButtonClicksOnlyWhenLiftedOnItAndTheStickIgnoresSmallOffsets) {
    Down({12, -6}, 1);
    Move({12, 6}, 1);
    // The slide off has already noted "0", so this lift adds nothing and counts no click. The
    // second press slides back on before its lift and supplies the single click.
    Up({12, 6}, 1);
    Down({12, -6}, 1);
    Move({12, 6}, 1);
    Move({12, -6}, 1);
    Up({12, -6}, 1);
    EXPECT_EQ(TakeNotes(), "1 0 1 0 1 0");
    EXPECT_EQ(button->clicks, 1);

    Down({-12.4f, -6}, 0);  // a squared offset of 0.16 lies inside the dead radius of 0.25
    EXPECT_EQ(move.Value(), Vector2{});
    // The squared offset is now 0.36, above 0.25, and the value is -0.6 / 2 = -0.3: the dead zone
    // is not subtracted from it.
    Move({-12.6f, -6}, 0);
    EXPECT_THAT(move.Value(), IsNear(Vector2{-0.3f, 0}));
    Application::SetFocus(false);
    engine.Step();
    EXPECT_EQ(move.Value(), Vector2{});
    EXPECT_EQ(thumb->LocalPosition(), Vector3{});
}
