/*
 * Operates single widgets as a user would, by taps, drags and typing, and compares their notes,
 * values and positions with figures worked out by hand. Each widget test builds its object from
 * JSON on the page layer, lets the engine step, and then acts through the helpers of UiTest. The
 * small components at the top report what a widget tells them. The last two tests need no engine:
 * they check text helpers and the annotations attached to described fields.
 */
#include "foundation/engine_extensions/field_attributes.h"
#include "platform/engine/screen.h"
#include "platform/sprites/sprite_renderer.h"
#include "tests/ui/ui_fixture.h"
#include "ui/core/camera_anchor.h"
#include "ui/core/screen_resolution.h"
#include "ui/extensions/element_extensions.h"
#include "ui/extensions/string_extensions.h"
#include "ui/lists/list_element.h"
#include "ui/views/attribute_helper.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/drag_element.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/toggle.h"

using namespace Platform;
using namespace Quorvane::UI;
using testing::ElementsAre;

namespace {

class SlowContent final : public TabContent {
    void OnOpenStart() override { UiTest::Note(GetObject().Name()); }
    // Keeps a tab switch going for 0.5, long enough for further taps to land in the middle of it.
    void PlayAnimationClose(Action complete) override { Sequence(*this).AppendInterval(0.5f).OnComplete(complete); }
};

class Bin final : public Component, public IDragItemHoverable {
    void OnHoverEnter() override { UiTest::Note("enter"); }
    void OnHoverOver() override {}
    void OnHoverExit() override { UiTest::Note("exit"); }
};

class Card final : public DragElement {
    // The target is null when the card is let go over nothing. That is noted as "missed", so an
    // unwanted drop could not pass unseen.
    void OnDroppedOver(Ref<IDragItemHoverable> target) override { UiTest::Note(target ? "dropped" : "missed"); }
};

struct Caption {
    std::string text;
};

struct Dial {
    static void Describe(Fields<Dial>& fields) {
        // Carries two annotations of the same type, so that a lookup has to choose between them.
        fields.Optional("layer", &Dial::layer, Quorvane::LayerAttribute{}, Caption{"first"}, Caption{"second"});
    }
    int layer = 0;
};

struct FineDial : Dial {
    static void Describe(Fields<FineDial>& fields) {
        // Inherits before adding its own field, yet the finished list has `steps` first and
        // `layer` last.
        fields.Inherit<Dial>();
        fields.Optional("steps", &FineDial::steps);
    }
    int steps = 0;
};

class WidgetTest : public UiTest {
protected:
    WidgetTest() { Launch<SlowContent, Bin, Card>(); }
};

}  // namespace

TEST_F(WidgetTest, AButtonRaisesItsOneOffListenersFirstAndOnce) {
    const auto button = Build<BaseButton>(R"("components": [{"type": "BaseButton"}, {"type": "BoxCollider2D"}])");
    // The listeners are subscribed in the reverse of the expected order, so the result cannot stem
    // from the order of subscription.
    BaseButton::StaticClick->Subscribe([](BaseButton&) { Note("any"); });
    button->Click.Subscribe([] { Note("click"); });
    button->ClickOnce.Subscribe([] { Note("once"); });
    Tap({});
    Tap({});
    EXPECT_EQ(TakeNotes(), "once click any click any");
}

TEST_F(WidgetTest, AToggleFlipsOnATapAndFollowsItsKnobOnADrag) {
    const auto toggle = Build<Toggle>(
        R"("components": [{"type": "Toggle", "Indicator": "Knob"}, {"type": "BoxCollider2D", "size": [8, 2]}],
        "children": [{"name": "Knob", "position": [-3, 0], "components": [{"type": "ToggleIndicator", "SizeX": 2}]}])");
    toggle->Changed.Subscribe([](bool on) { Note(on ? "on" : "off"); });
    // The box is 8 wide and the knob 2, so the knob travels between -3 and 3. A drag of 2 ends at
    // -1, short of the middle, and falls back without a change; a drag of 4 ends at 1 and switches
    // on.
    for (const float distance : {2.0f, 4.0f}) {
        Drag({-3, 0}, {-3 + distance, 0});
        Up({-3 + distance, 0});
        Note(fmt::format("{}", toggle->Indicator->LocalPosition().x));
    }
    Tap({});
    EXPECT_EQ(TakeNotes(), "-3 on 3 off");
}

TEST_F(WidgetTest, ARotatedSliderFollowsItsOwnAxisAndSnapsToItsSteps) {
    const auto slider = Build<Slider>(
        R"("rotation": [0, 0, 90], "children": [{"name": "Handle", "components": [{"type": "Handle"}, {"type": "BoxCollider2D"}]}],
        "components": [{"type": "Slider", "Handle": "Handle", "_anchorsCount": 4}, {"type": "BoxCollider2D", "size": [10, 1]}])");
    // Turned by 90 degrees, the slider runs along world y from -5 to 5, and the 6 units sideways
    // are ignored. A y of 2.2 gives (2.2 + 5) / 10 = 0.72, which snaps to 0.75 and puts the handle
    // at -5 + 7.5 = 2.5.
    Drag({0, -4}, {6, 2.2f});
    EXPECT_EQ(slider->Value(), 0.75f);
    EXPECT_THAT(slider->Handle->Position2D(), IsNear(Vector2{0, 2.5f}));

    // Four anchors make steps of 0.25. The value 0.375 lies exactly between two of them and goes
    // to the lower, and 1.2 is limited to 1.
    for (const auto [value, snapped] : {std::pair{0.3f, 0.25f}, {0.375f, 0.25f}, {0.4f, 0.5f}, {1.2f, 1.0f}}) {
        slider->SetValue(value);
        EXPECT_EQ(slider->Value(), snapped);
    }
}

TEST_F(WidgetTest, OfTheTabsClickedDuringASwitchTheLatestFollows) {
    std::string children;
    for (const int index : {0, 1, 2, 3}) {
        // Every round leaves a trailing comma, which the empty object appended below takes up to
        // keep the JSON valid.
        children += fmt::format(
            R"({{"name": "Tab{0}", "position": [{0}, 0], "components": [{{"type": "Tab", "Content": "Page{0}"}}, {{"type": "BoxCollider2D"}}]}},
            {{"name": "Page{0}", "active": false, "components": [{{"type": "SlowContent"}}]}},)",
            index);
    }
    const auto tabs = Build<TabView>(
        R"("components": [{"type": "TabView", "Tabs": ["Tab0", "Tab1", "Tab2", "Tab3"]}], "children": [)" + children +
        "{}]");
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f}) Tap({x, 0});
    engine.Run(2s);
    // The taps on Tab2 and Tab3 arrive while Page0 is still closing for Page1. Only the latest of
    // them is kept, so Page2 never opens.
    EXPECT_EQ(TakeNotes(), "Page0 Page1 Page3");
    EXPECT_THAT(Scenes::FindAll<TabContent>(), ElementsAre(tabs->Tabs[3]->Content));
}

TEST_F(WidgetTest, AnInputFieldTakesTypingUpToItsLimitUntilAPressElsewhere) {
    const auto field = Build<InputField>(R"("components": [{"type": "BoxCollider2D", "size": [12, 2]},
            {"type": "InputField", "Text": "Value", "Placeholder": "Hint", "_maxCharacters": 5, "TextMask": "Name: {0}"}],
        "children": [{"name": "Value", "from": "UI/Parts/PlainLabel"}, {"name": "Hint", "from": "UI/Parts/PlainLabel"}])");
    field->EditEnded.Subscribe(Note);
    Tap({});
    // The emoji counts as two characters: 3 + 2 reaches the limit of 5 exactly, and both
    // exclamation marks are dropped.
    Devices::TypeText("Bob😀!!");
    engine.Step();
    EXPECT_EQ(field->Text->Value(), "Name: Bob😀");
    EXPECT_FALSE(field->Placeholder->Visible());

    Tap({0, 9});
    // Editing has already ended, so this second press elsewhere must not raise EditEnded again.
    // The event carries the bare value, without the mask.
    Tap({0, 9});
    EXPECT_EQ(TakeNotes(), "Bob😀");
    // Removes the emoji as a whole, leaving "Bob" rather than half a character.
    field->DeleteLastCharacter();
    // Typing past the limit drops the excess, but a value set in code that is too long, here 6
    // against 5, is refused altogether.
    field->SetValue("Robert");
    EXPECT_EQ(field->Value(), "Bob");
    EXPECT_THAT(engine.TakeWarnings(), ElementsAre("Text length more than maximum characters"));

    Tap({});
    // The field is being edited at this point, so switching it off has to close the keyboard as
    // well.
    field->GetObject().SetActive(false);
    EXPECT_FALSE(TextKeyboard::Current());
}

TEST_F(WidgetTest, ADraggedElementTellsItsTargetAndDropsNothingWhenCancelled) {
    // The bin spans 4.5 to 7.5 in x and lies at z 1, with the card at 0. The second drag must pick
    // the card up from over the bin, where the first one left it.
    Build<Bin>(R"("position": [6, 0, 1], "components": [{"type": "Bin"}, {"type": "BoxCollider2D", "size": [3, 3]}])");
    const auto card = Build<Card>(R"("components": [{"type": "Card"}, {"type": "BoxCollider2D"}])");
    Drag({}, {6, 0});
    Up({6, 0});
    // The drop is reported before the hover ends.
    EXPECT_EQ(TakeNotes(), "enter dropped exit");

    Drag({6, 0}, {6, 1});
    // The finger is still down over the bin. The cancel ends the hover, and the lift that follows
    // must not count as a drop.
    card->OnCancel();
    Up({6, 1});
    EXPECT_EQ(TakeNotes(), "enter exit");
}

TEST_F(WidgetTest, AnchorsFollowTheScreenAndItsSafeArea) {
    const auto corner = Build<CameraAnchor>(
        R"("components": [{"type": "CameraAnchor", "_anchorPoint": "UpperLeft", "Offset": [40, -80], "_safeZoneOffset": [0.5, 0.25]}])");
    const auto edge = Build<CameraAnchor>(
        R"("components": [{"type": "CameraAnchor", "_anchorPoint": "MiddleLeft", "_ignoreSafeZone": true}])");
    // The view is 48 by 27 units here, so the corner is at -24 + 1 and 13.5 - 2, with Offset at 40
    // pixels to the unit. The safe zone offset plays no part yet.
    EXPECT_THAT(corner->GetTransform().Position(), IsNear(Vector3{-23, 11.5f, 0}));

    Screen::Resize(2520, 1080, Rect{120, 0, 2400, 1080});
    engine.Step();
    // From the left edge at -31.5, the inset of 120 pixels adds 3, the safe zone offset takes 0.5
    // and Offset adds 1. In y it is 13.5 - 2 - 0.25: that offset counts although the top has no
    // inset.
    EXPECT_THAT(corner->GetTransform().Position(), IsNear(Vector3{-31.5f + 3 - 0.5f + 1, 11.25f, 0}));
    EXPECT_THAT(edge->GetTransform().Position(), IsNear(Vector3{-31.5f, 0, 0}));
}

TEST_F(WidgetTest, AnElementMeasuresWhatItDrawsSwitchedOffOrNotButNoParticles) {
    const auto bare = Build<Element>(R"("position": [3, 4], "components": [{"type": "Element"}])");
    EXPECT_EQ(bare->Bounds().center, Vector3(3, 4, 0));
    EXPECT_EQ(bare->Size(), Vector2{});

    const auto element = Build<Element>(R"("components": [{"type": "Element"}], "children": [
        {"name": "Bar", "active": false, "position": [6, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/UI#bar_gold"}]},
        {"position": [-9, 0], "components": [{"type": "ParticleSystem"}]}])");
    const Bounds drawn = element->GetTransform().Find("Bar")->GetObject().GetComponent<SpriteRenderer>()->WorldBounds();
    // Ensures that the 0 expected below comes from the element's own position, which the bounds
    // include, and not from the sprite. Had the particles at -9 been counted, the minimum would be
    // lower still.
    ASSERT_GT(drawn.Min().x, 0.0f);
    EXPECT_EQ(element->Bounds().Min().x, 0.0f);
    EXPECT_EQ(element->Bounds().Max().x, drawn.Max().x);

    element->GetTransform().Find("Bar")->SetLocalPosition({8, 0, 0});
    EXPECT_EQ(element->Bounds().Max().x, drawn.Max().x);  // measured once
    EXPECT_EQ(element->RecalculateBounds().Max().x, drawn.Max().x + 2.0f);
}

TEST_F(WidgetTest, ElementsAreArrangedInACentredGrid) {
    std::vector<Ref<Element>> items;
    for (int index = 0; index < 3; ++index) {
        items.push_back(SceneObject::Create("Item")->AddComponent<ListElement>());
        items.back()->SetSize({2, 1});
    }
    // The arguments are the gap across, the gap down and the items per row. Items of 2 by 1 lie 2
    // + 1 = 3 apart in x and 1 + 3 = 4 in y, and the lone third one is centred in its row.
    ElementExtensions::ArrangeHorizontalByCenter(items, 1, 3, 2);
    EXPECT_THAT((std::array{items[0]->Position2D(), items[1]->Position2D(), items[2]->Position2D()}),
                ElementsAre(Vector2{-1.5f, 2}, Vector2{1.5f, 2}, Vector2{0, -2}));
}

TEST(TextUtilityTest, DigestsAndParsesResolutions) {
    EXPECT_EQ(StringExtensions::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // These 62 bytes leave no room in a 64-byte block for the padding and length, so the digest
    // has to run over a second block.
    EXPECT_EQ(StringExtensions::ToMD5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(Quorvane::ScreenResolution::Parse("1920x1080").ToString(), "1920x1080");
    // One part too few, one too many, and parts that are not numbers.
    for (const char* text : {"1920", "1920x1080x1", "axb"}) {
        EXPECT_THROW(Quorvane::ScreenResolution::Parse(text), std::runtime_error);
    }
}

TEST(AttributeHelperTest, InheritedFieldsComeLastAndKeepTheirAnnotations) {
    using namespace AttributeHelper;
    const FieldList& fields = FieldsOf<FineDial>();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "steps");

    const Caption* caption = nullptr;
    // Asserted rather than expected, because the next line dereferences the pointer that only a
    // successful lookup sets.
    ASSERT_TRUE(HasAttribute(fields[1], &caption));
    EXPECT_EQ(caption->text, "first");
    EXPECT_TRUE(HasAttribute<Quorvane::LayerAttribute>(fields[1]));
    EXPECT_FALSE(HasAttribute<Quorvane::EnumFlagAttribute>(fields[1]));
    EXPECT_FALSE(HasAttribute<Caption>(fields[0]));
}
