/*
 * Exercises the small widgets of the front end on a set of fixture objects placed over the running
 * main page. GameWidgetTest loads the set once per test and finds its parts by path, and the tests
 * then touch them or call them directly and read back sizes, colours and callbacks. The last test
 * needs no engine and covers the lookup of view parameters.
 */
#include "game/screens/bases/view_param_extensions.h"
#include "game/screens/widgets/button.h"
#include "game/screens/widgets/fps_meter.h"
#include "game/screens/widgets/popup_message.h"
#include "game/screens/widgets/progress_bar_sr.h"
#include "game/screens/widgets/ui_button.h"
#include "game/screens/widgets/vertical_grid_view.h"
#include "tests/game/screens/front_end_fixture.h"

using namespace Platform;
using namespace Quorvane::UI;

namespace {

class GameWidgetTest : public FrontEndTest {
protected:
    // The fixture folder has to be set before the launch for its assets to be found. The step at
    // the end gives the new objects a frame before a test uses them.
    void SetUp() override {
        fixtureAssets = {SOURCE_FOLDER "/tests/fixtures/widgets"};
        LaunchToMainPage();
        Instantiate("Widgets");
        driver->Step();
    }

    // The parent of the first UIButton found serves as the root of all paths, so that button must
    // be the one from the fixture.
    static Ref<Transform> Part(std::string_view name) { return Scenes::FindFirst<UIButton>()->Parent()->Find(name); }
};

TEST_F(GameWidgetTest, AButtonThatIsNotInteractiveIgnoresTouchesAndKeepsItsSize) {
    const auto button = Part("Button")->GetObject().GetComponent<Button>();
    const Ref<Transform> content = Part("Button/Content");
    int clicks = 0;
    button->Click.Subscribe([&] { ++clicks; });

    Play("touch 0 down 0.5 0.5\nwait 0.1");
    EXPECT_LT(content->LocalScale().x, 1.0f);
    // Switched off in the middle of a press: the release must neither click nor leave the content
    // shrunk, and the next press must not shrink it again.
    button->Interactively = false;
    Play("touch 0 up 0.5 0.5\nwait 0.1\ntouch 0 down 0.5 0.5\nwait 0.1");
    EXPECT_FLOAT_EQ(content->LocalScale().x, 1.0f);
    Play("touch 0 up 0.5 0.5\nwait 0.1");
    EXPECT_EQ(clicks, 0);

    button->Interactively = true;
    Drive::Tap(*driver, *Drive::ScreenPlaceOf(button->GetObject()));
    EXPECT_EQ(clicks, 1);

    button->SetEnabled(false);
    EXPECT_EQ(button->SpriteRenderer()->Color(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(button->Collider()->IsEnabled());
}

TEST_F(GameWidgetTest, AToolkitButtonSwapsItsSpriteWhilePressed) {
    const auto sprite = Find<SpriteRenderer>("UIButton");
    Play("touch 0 down 0.5 0.75\nwait 0.1");
    EXPECT_EQ(sprite->GetSprite()->Name(), "button_red");
    EXPECT_FLOAT_EQ(Part("Toolkit/Content")->LocalPosition().y, -0.2f);
    Play("touch 0 up 0.5 0.75\nwait 0.1");
    EXPECT_EQ(sprite->GetSprite()->Name(), "button_blue");
    EXPECT_FLOAT_EQ(Part("Toolkit/Content")->LocalPosition().y, 0.0f);

    Find<UIButton>("UIButton")->SetEnabled(false);
    EXPECT_EQ(sprite->Color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(GameWidgetTest, ABarClampsItsValueAndAddsItsOffset) {
    const auto bar = Part("Bar")->GetObject().GetComponent<ProgressBarSR>();  // 10 long, with an offset of 0.2
    std::vector<float> changes;
    bar->Changed.Subscribe([&](float value) { changes.push_back(value); });
    // The length is 0.2 + 10 * value, held to 10. A value of 0.5 gives 5.2, while 1.7 is clamped
    // to 1, where 10.2 is cut to 10.
    for (const auto& [value, length] : {std::pair{0.0f, 0.2f}, {0.5f, 5.2f}, {1.7f, 10.0f}}) {
        bar->SetValue(value);
        EXPECT_FLOAT_EQ(bar->Size().x, length);
    }

    bool arrived = false;
    bar->SetAnimationValue(-1.0f, [&] { arrived = true; }, 0.5f);
    // The clamped target, 0 for -1, is reported at once, although the bar takes another half
    // second to get there.
    EXPECT_THAT(changes, testing::ElementsAre(0.0f, 0.5f, 1.0f, 0.0f));
    EXPECT_NEAR(SecondsUntil([&] { return arrived; }), 0.5, FewFrames);
    EXPECT_FLOAT_EQ(bar->Size().x, 0.2f);
}

TEST_F(GameWidgetTest, AGridCentresItsRows) {
    const auto grid = Part("Grid")->GetObject().GetComponent<VerticalGridView>();  // 20 x 10, with gaps of 1
    // Cards 4 wide with gaps of 1 stand 5 apart, so three of them centre on -5, 0 and 5. The top
    // row lies at 10 / 2 - 3 / 2 = 3.5 and the next one 3 + 1 lower. The lone fourth card keeps
    // the first column.
    for (const Vector2& place : {Vector2(-5, 3.5f), Vector2(0, 3.5f), Vector2(5, 3.5f), Vector2(-5, -0.5f)}) {
        const Ref<ListElement> element = SceneObject::Create("Card")->AddComponent<ListElement>();
        element->SetSize({4.0f, 3.0f});
        grid->SetItemInRow(element, 3);
        grid->Items.Add(element);
        EXPECT_EQ(element->LocalPosition2D(), place);
    }
}

TEST_F(GameWidgetTest, AToastLingersAndGoesBackToTheRecycler) {
    const Ref<PopupMessage> toast = Recycler::Get<PopupMessage>();
    toast->SetMessage("No video").SetDuration(2.0f).SetEndPosition({0.0f, 5.0f, -3.0f}).Show();
    const auto caption = Find<Text>("PopupMessage._text");
    driver->Wait(2.2);
    EXPECT_EQ(caption->Color().a, 1.0f);
    EXPECT_EQ(toast->Position(), Vector3(0.0f, 5.0f, -3.0f));
    // The toast is still opaque at 2.2 s and gone about 0.2 s later, so it outlasts its duration
    // of 2 s by some 0.4 s.
    EXPECT_NEAR(SecondsUntil([&] { return !toast->GetObject().IsActive(); }), 0.2, FewFrames);
}

TEST_F(GameWidgetTest, LiftingTheFirstOfFiveFingersShowsTheFrameRate) {
    EXPECT_FALSE(FPSMeter::Show());
    // Play returns after each script, so the fingers go down one after another and the other four
    // are still down when finger 0 lifts.
    for (int finger = 0; finger < 5; ++finger) Play(fmt::format("touch {} down 0.3 0.7", finger));
    Play("touch 0 up 0.3 0.7\nwait 0.1");
    EXPECT_TRUE(FPSMeter::Show());
}

TEST(ViewParamExtensionsTest, FallsBackOnlyForWhatIsAbsent) {
    using ViewParamExtensions::GetValueOrDefault;
    const ViewParam param = ViewParam("number", 3).Add("empty", nullptr);
    EXPECT_EQ(GetValueOrDefault(nullptr, "number", 7), 7);
    EXPECT_EQ(GetValueOrDefault(&param, "other", 7), 7);
    // The name is present but holds nothing, which gives the type's zero value and not the
    // fallback of 7. A value of the wrong type throws instead of falling back.
    EXPECT_EQ(GetValueOrDefault(&param, "empty", 7), 0);
    EXPECT_EQ(GetValueOrDefault(&param, "number", 7), 3);
    EXPECT_ANY_THROW(GetValueOrDefault<std::string>(&param, "number"));
}

}  // namespace
