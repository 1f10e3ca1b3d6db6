/*
 * Feeds raw device events into a launched engine and checks what the game sees after each step.
 * Events queue up until a step handles them, so the number of steps between events and
 * expectations matters throughout. The first fixture covers mouse, touch and the text keyboard.
 * The second builds on it with an action asset whose listeners record phase names, which tests
 * then compare frame by frame.
 */
#include "platform/engine/application.h"
#include "platform/input/action_asset.h"
#include "platform/input/devices.h"
#include "platform/input/on_screen_control.h"
#include "platform/input/text_keyboard.h"
#include "tests/support/matchers.h"
#include "tests/support/test_engine.h"

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct InputTest : testing::Test {
    InputTest() { engine.Launch(); }

    // Queues both events without a step between them, so the press and release fall into the same
    // frame.
    static void Press(Key key) {
        Devices::KeyDown(key);
        Devices::KeyUp(key);
    }

    TestEngine engine;
};

TEST_F(InputTest, AClickWithinOneFrameIsDeliveredOverTwoWhereItHappened) {
    Devices::MouseMove({10, 20});
    Devices::MouseDown();
    Devices::MouseUp();
    // Comes after the release and has to wait behind it. Otherwise the game would see the click at
    // (500, 500).
    Devices::MouseMove({500, 500});

    engine.Step();
    EXPECT_TRUE(Input::MouseButton().wentDown && Input::MouseButton().isHeld && !Input::MouseButton().wentUp);
    engine.Step();
    EXPECT_TRUE(Input::MouseButton().wentUp && !Input::MouseButton().isHeld);
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    engine.Step();
    EXPECT_FALSE(Input::MouseButton().wentUp);
    EXPECT_EQ(Input::MousePosition(), Vector2(500, 500));
}

TEST_F(InputTest, FingersGoThroughTheirPhasesOldestFirstAndHideTheMouse) {
    using enum TouchPhase;
    using Seen = std::pair<int, TouchPhase>;
    const auto next = [&] {
        engine.Step();
        std::vector<Seen> seen;
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.fingerId, touch.phase);
        return seen;
    };
    EXPECT_TRUE(Input::IsMousePresent());

    Devices::TouchDown(3, {1, 1});
    Devices::TouchDown(10, {1, 1});
    // Finger 5 was not down, so its release must leave no touch. Finger 10 does not appear in the
    // results either.
    Devices::TouchUp(5, {1, 1});
    Devices::TouchDown(0, {2, 2});
    Devices::TouchUp(0, {2, 2});
    // Ordered by when the fingers went down, not by id. Finger 0 has already been lifted, but its
    // end is held back for the next frame.
    EXPECT_THAT(next(), ElementsAre(Seen{3, Began}, Seen{0, Began}));
    EXPECT_THAT(next(), ElementsAre(Seen{3, Stationary}, Seen{0, Ended}));
    Devices::TouchMove(3, {9, 9});
    EXPECT_THAT(next(), ElementsAre(Seen{3, Moved}));
    // Losing focus ends the touch still held: it is reported as cancelled for one frame and then
    // disappears.
    Application::SetFocus(false);
    EXPECT_THAT(next(), ElementsAre(Seen{3, Cancelled}));
    EXPECT_THAT(next(), IsEmpty());

    EXPECT_FALSE(Input::IsMousePresent());
    // The touches have hidden the mouse, and its next movement brings it back.
    Devices::MouseMove({4, 4});
    engine.Step();
    EXPECT_TRUE(Input::IsMousePresent());
}

TEST_F(InputTest, TheTextKeyboardEditsWholeCharactersWithinItsLimit) {
    TextKeyboard keyboard("A");
    keyboard.SetCharacterLimit(7);
    // The line break and the invalid byte are dropped. What remains takes 1 + 1 + 4 = 6 of the 7
    // units.
    Devices::TypeText("ж\n\xff👍🏽");  // the emoji takes four units
    // Needs two units where one is left, so it is refused whole instead of being cut in half.
    Devices::TypeText("😀");
    engine.Step();
    EXPECT_EQ(keyboard.Text(), "Aж👍🏽");

    // Removes the thumb together with its skin tone, as one character.
    Press(Key::Backspace);
    Press(Key::Enter);
    // Arrives after Enter has finished the input, so it must not change the text.
    Devices::TypeText("late");
    engine.Step();
    EXPECT_EQ(keyboard.Text(), "Aж");
    EXPECT_EQ(keyboard.GetStatus(), TextKeyboard::Status::Done);
}

TEST_F(InputTest, EscapeCancelsTheTextKeyboardAndIsThenNotTheBackKey) {
    const TextKeyboard keyboard("kept");
    Press(Key::Escape);
    engine.Step();
    EXPECT_EQ(keyboard.GetStatus(), TextKeyboard::Status::Cancelled);
    EXPECT_EQ(keyboard.Text(), "kept");
    // The keyboard used up this key press. Passing it on would make the game go back as well.
    EXPECT_FALSE(Input::KeyState(Key::Escape).wentDown);

    Press(Key::Escape);
    engine.Step();
    EXPECT_TRUE(Input::KeyState(Key::Escape).wentDown);
}

// Parts of a composite follow the entry they belong to. Move can be driven by keys or by a stick,
// and its bindings have no group, while Attack belongs to two groups; the mask test relies on that
// difference.
constexpr std::string_view Controls = R"json({"maps": [{"name": "Hero",
    "actions": [{"name": "Move", "type": "Value"}, {"name": "Attack", "type": "Button"}],
    "bindings": [
        {"path": "2DVector", "action": "Move", "isComposite": true},
        {"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true},
        {"name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true},
        {"path": "2DVector(mode=2)", "action": "Move", "isComposite": true},
        {"name": "up", "path": "<Gamepad>/leftStick/up", "action": "Move", "isPartOfComposite": true},
        {"name": "left", "path": "<Gamepad>/leftStick/left", "action": "Move", "isPartOfComposite": true},
        {"path": "<Keyboard>/space", "action": "Attack", "groups": "Desk;Couch"}]}]})json";

// A control without any visuals, whose SendValue is made public so that tests can act as the
// finger on it.
class TestControl final : public OnScreenControl {
public:
    using OnScreenControl::SendValue;

    const std::string& GetControlPath() const override { return _path; }
    void SetControlPath(std::string path) override { _path = std::move(path); }

private:
    std::string _path;
};

// Listens to every phase of both actions. The base class launches the engine before the asset is
// created, and the listeners are attached before the asset is enabled.
struct ActionTest : InputTest {
    ActionTest() {
        for (const Ref<InputAction>& action : asset->Actions()) {
            for (auto* event : {&action->Started, &action->Performed, &action->Cancelled}) {
                event->Subscribe(
                    [this](const InputAction::Context& context) { heard.push_back(EnumName(context.phase)); });
            }
        }
        asset->Enable();
    }

    std::vector<std::string> HeardInNextFrame() {
        engine.Step();
        // Hands over the names and leaves the list empty, so the next call returns just what is
        // new.
        return std::exchange(heard, {});
    }

    static TestControl& Control(std::string path) {
        TestControl& control = *SceneObject::Create("Control")->AddComponent<TestControl>();
        control.SetControlPath(std::move(path));
        return control;
    }

    // Must be declared before the two references, which are initialised from it. They are valid
    // only while the asset exists; it is optional so that a test can destroy it early.
    std::optional<ActionAsset> asset{Controls};
    InputAction& move = asset->FindMap("Hero").Find("Move");
    InputAction& attack = asset->FindMap("Hero").Find("Attack");
    std::vector<std::string> heard;
};

TEST_F(ActionTest, AButtonHearsAKeyAndAnOnScreenControlAlike) {
    Press(Key::Space);
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Started", "Performed"));
    // As with the mouse, the release within the same frame is delivered one frame later.
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Cancelled"));

    TestControl& button = Control("<Keyboard>/space");
    // Sends press and release during a single update, and all three phases must be heard in that
    // frame.
    const Subscription tap = Input::BeforeUpdate->Subscribe([&] {
        button.SendValue(1.0f);
        button.SendValue(0.0f);
    });
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Started", "Performed", "Cancelled"));
    // Otherwise the listener would go on sending a release and disturb the held press that
    // follows.
    Input::BeforeUpdate->Unsubscribe(tap);

    button.SendValue(1.0f);
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Started", "Performed"));
    EXPECT_THAT(HeardInNextFrame(), IsEmpty());
    // Hiding a held control has to release it, or the action would stay pressed.
    button.GetObject().SetActive(false);
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Cancelled"));
}

TEST_F(ActionTest, KeysGiveUnitVectorsSticksTheirDeflectionAndTheFurthestCounts) {
    // Has length 0.5, which must be kept and not stretched to a unit vector.
    Control("<Gamepad>/leftStick").SendValue(Vector2(-0.3f, 0.4f));
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Started", "Performed"));
    EXPECT_THAT(move.Value(), IsNear(Vector2(-0.3f, 0.4f)));

    Devices::PadChanged(ControlPath(PadControl::LeftStick), {0.0f, 0.8f});
    // Length 0.8 exceeds the control's 0.5 and takes over. The action is already under way, so it
    // does not start again.
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Performed"));
    EXPECT_THAT(move.Value(), IsNear(Vector2(0.0f, 0.8f)));

    Devices::KeyDown(Key::W);
    Devices::KeyDown(Key::D);
    engine.Step();
    // Two keys give (1, 1), shortened to length 1, which outweighs the stick's 0.8.
    EXPECT_THAT(move.Value(), IsNear(Vector2(0.7071f, 0.7071f)));
}

TEST_F(ActionTest, DisablingCancelsAndOnEnablingOnlyAValueTakesUpWhatIsHeld) {
    Devices::KeyDown(Key::W);
    Devices::KeyDown(Key::Space);
    HeardInNextFrame();
    asset->Disable();
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Cancelled", "Cancelled"));

    asset->Enable();
    // These two are from Move, which takes up the held key. Attack is a button and needs a new
    // press, so its later release is silent as well.
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Started", "Performed"));
    EXPECT_EQ(attack.Value(), Vector2());
    Devices::KeyUp(Key::Space);
    EXPECT_THAT(HeardInNextFrame(), IsEmpty());
}

TEST_F(ActionTest, AMaskOrADeviceListShutsBindingsOut) {
    asset->SetBindingMask("Couch");
    Devices::KeyDown(Key::W);
    Devices::KeyDown(Key::Space);
    engine.Step();
    // Move's bindings carry no group and are therefore shut out by the mask.
    EXPECT_EQ(move.Value(), Vector2());
    EXPECT_EQ(attack.Value().x, 1.0f);

    asset->SetDevices(std::vector{DeviceKind::Gamepad});
    engine.Step();
    EXPECT_EQ(attack.Value().x, 0.0f);
}

TEST_F(ActionTest, AListenerMayDestroyTheAsset) {
    move.Started.Subscribe([&](const InputAction::Context&) { asset.reset(); });
    Devices::KeyDown(Key::W);
    Devices::KeyDown(Key::Space);
    // The fixture's listener was subscribed first and still hears the start. After that the
    // dispatch must stop without touching the destroyed actions, so neither Performed nor Attack
    // follows.
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("Started"));
}

TEST_F(ActionTest, RefusesADefinitionThatNamesWhatDoesNotExist) {
    for (const auto& [right, wrong] :
         std::initializer_list<std::pair<std::string, std::string>>{{"<Keyboard>/w", "<Keyboard>/ww"},
                                                                    {"leftStick/up", "start/up"},
                                                                    {"mode=2", "mode=9"},
                                                                    {R"("action": "Attack")", R"("action": "Dance")"},
                                                                    {R"("name": "right")", R"("name": "east")"}}) {
        std::string text(Controls);
        // Replaces the first match, leaving one wrong name in an otherwise valid definition. A
        // text that is not found would make replace throw.
        text.replace(text.find(right), right.size(), wrong);
        EXPECT_THROW(ActionAsset{text}, DataError) << wrong;
    }
}

}  // namespace
