/*
 * Tests the pool that hands out list rows and the scrolling list that uses them. Rows leave notes
 * when they are created, received and released, and the pool tests compare those notes in order.
 * The list tests run once for a vertical and once for a horizontal list. They express every
 * position along `flow`, so the same numbers hold for both: the box reaches from -5 to 5, and row
 * n of an unscrolled list is centred at -4 + 3n.
 */
#include "tests/ui/ui_fixture.h"
#include "ui/lists/linear_list_view.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/scroll_bar.h"

using namespace Platform;
using namespace Quorvane::UI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Row final : public ListElementOf<int>, public ICreatable, public IReceivable, public IReleasable {
    void OnSetData(const int&, bool) override {}
    void OnCreate() override { UiTest::Note("create"); }
    void OnReceived() override { UiTest::Note("receive"); }
    void OnReleased() override { UiTest::Note("release"); }
};

class RecyclerTest : public UiTest {
protected:
    // Launches in the constructor, so the pool is ready when the constructor of ListTest builds
    // its list.
    RecyclerTest() {
        engine.WriteAsset("Row.json", R"({"layer": "Page", "components": [
            {"type": "Row", "_size": [2, 2], "_useAutoSize": false},
            {"type": "BaseButton"}, {"type": "BoxCollider2D", "size": [2, 2]}]})");
        Launch<Row>(R"({"Template": "Row", "Count": 2})");
    }
};

struct Orientation {
    std::string type;
    std::string direction;
    Vector2 flow;  // from the list's start towards its end
};

/// A box of 10 with rows of 2 at intervals of 3, and a scroll bar beside it.
class ListTest : public RecyclerTest, public testing::WithParamInterface<Orientation> {
protected:
    ListTest() {
        // For the vertical list this is (1, 10), placed at (4, 0); for the horizontal one (10, 1),
        // placed at (0, 4).
        const Vector2 bar = glm::abs(flow) * 10.0f + side;
        list =
            Build<ListView>(fmt::format(R"("components": [
                {{"type": "{}", "Container": "Container", "Space": 1}}, {{"type": "BoxCollider2D", "size": [10, 10]}}],
            "children": [{{"name": "Container", "position": [0, 0, -1]}},
                {{"position": [{}, {}, -1], "components": [{{"type": "ScrollBar", "Type": "{}", "Handle": "Handle"}},
                    {{"type": "BoxCollider2D", "size": [{}, {}]}}],
                  "children": [{{"name": "Handle", "position": [0, 0, -1], "components": [
                    {{"type": "Handle"}}, {{"type": "SlicedSprite"}}, {{"type": "BoxCollider2D"}}]}}]}}])",
                                        GetParam().type, side.x * 4, side.y * 4, GetParam().direction, bar.x, bar.y));
    }

    // Adds to the rows already there: Fill(3) and then Fill(4) leave seven. The frame afterwards
    // lets the list place them.
    void Fill(int rows) {
        for (int row = 0; row < rows; ++row) list->Add<Row>(row);
        engine.Step();
    }

    /// From the centre of the box, along the list.
    float PlaceOf(int row) const { return glm::dot(list->Items[row]->Position2D(), flow); }

    const Vector2 flow = GetParam().flow;
    // Must stay below `flow`, which it reads while the members are being set up.
    const Vector2 side = 1.0f - glm::abs(flow);
    Ref<ListView> list;
};

INSTANTIATE_TEST_SUITE_P(Both, ListTest,
                         testing::Values(Orientation{"VerticalListView", "Vertical", {0, -1}},
                                         Orientation{"HorizontalListView", "Horizontal", {1, 0}}),
                         [](const auto& each) { return each.param.direction; });

// Makes a failing test print the direction in place of the raw bytes of the struct.
void PrintTo(const Orientation& orientation, std::ostream* out) { *out << orientation.direction; }

}  // namespace

TEST_F(RecyclerTest, HandsOutEachParkedInstanceOnceAndSkipsDestroyedOnes) {
    const auto first = Recycler::Get<Row>();
    const auto second = Recycler::Get<Row>();
    TakeNotes();
    Recycler::Release(first);
    Recycler::Release(second);
    // The second release of the same instance leaves no note and must not park it twice, or both
    // calls of Get below would return it.
    Recycler::Release(second);
    Destroy(&first->GetObject());
    engine.Step();

    EXPECT_EQ(Recycler::Get<Row>(), second);
    EXPECT_NE(Recycler::Get<Row>(), second);
    // Two releases, then the surviving instance is received. The pool is now empty, since the
    // other one was destroyed, so the next is created first.
    EXPECT_EQ(TakeNotes(), "release release receive create receive");
    EXPECT_FALSE(Recycler::Get<ListElement>());
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("[Recycler] Hasn't template with type of Quorvane.UI.ListElement"));
}

TEST_F(RecyclerTest, PrePoolsOneInstanceAFrameAndOnlyOnce) {
    const auto host = CreatePersistent<Element>("Host");
    host->StartRoutine(Recycler::PrePool([] { Note("done"); }));
    // The first instance is made as soon as the routine starts, and the second in a later frame,
    // followed by the callback.
    EXPECT_EQ(TakeNotes(), "create");
    engine.Step(2);
    host->StartRoutine(Recycler::PrePool([] { Note("again"); }));
    // Neither a further create nor "again" appears: the second routine ends with a warning.
    EXPECT_EQ(TakeNotes(), "create done");
    EXPECT_THAT(engine.TakeWarnings(), ElementsAre(HasSubstr("current state is Initialized")));
}

TEST_P(ListTest, AButtonInsideClicksUnlessTheListHasScrolled) {
    Fill(10);
    int clicks = 0;
    list->Items[1]->GetComponent<BaseButton>()->Click.Subscribe([&] { ++clicks; });
    // Row 1 is centred at -4 + 3 = -1, right under the tap.
    Tap(flow * -1.0f);
    // The row moves 3 along with the finger, so the finger is still over the same button when it
    // lifts. The scrolling alone has to prevent the click.
    Drag(flow * -1.0f, flow * -4.0f);
    Up(flow * -4.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_P(ListTest, AFlickGlidesOnAndComesToRest) {
    // Thirty rows are 89 long in a box of 10, which leaves room for the drag and the glide without
    // meeting the end.
    Fill(30);
    Drag(flow * 2.0f, flow * -2.0f);
    Up(flow * -2.0f);
    const float atRelease = PlaceOf(0);
    engine.Run(5s);
    const float atRest = PlaceOf(0);
    EXPECT_NEAR(atRelease - atRest, 24.0f / 2.0f, 1.0f);  // the speed over its rate of decay
    engine.Step();
    // Exact equality, because the list has to stop and not merely become very slow.
    EXPECT_EQ(PlaceOf(0), atRest);
}

TEST_P(ListTest, PastEitherEndItFollowsAtHalfStrengthAndIsPulledBack) {
    Fill(10);
    Drag({}, flow * 4.0f);
    engine.Step(2);
    // A pull of 4 past the start moves the list by 2, so row 0 goes from -4 to -2.
    EXPECT_NEAR(PlaceOf(0), -2.0f, 0.01f);
    Up(flow * 4.0f);
    engine.Run(2s);
    EXPECT_NEAR(PlaceOf(0), -4.0f, 0.01f);

    // With row 8 at the end, 3 units remain before the last row gets there, so a drag of 4 goes
    // past it.
    list->Show(8, ListView::AnchorPosition::EndListArea);
    Drag({}, flow * -4.0f, 4);
    Up(flow * -4.0f);
    engine.Run(3s);
    EXPECT_NEAR(PlaceOf(9), 4.0f, 0.01f);
}

TEST_P(ListTest, AFloatingElementStaysInViewAndKeepsItsSlot) {
    Fill(2);
    // The floating row becomes item 2 of ten.
    list->Add<Row>(0, true);
    Fill(7);
    list->Show(6, ListView::AnchorPosition::Center);
    engine.Step();
    EXPECT_NEAR(PlaceOf(6), 0.0f, 1e-3f);
    // Its slot is four rows before the centred one, at -12 and far outside the box, so it is held
    // at -4, the first place where it is fully visible.
    EXPECT_NEAR(PlaceOf(2), -4.0f, 1e-3f);
    EXPECT_LT(list->Items[2]->Position().z, list->Items[3]->Position().z);

    list->Remove(0);
    list->Show(0, ListView::AnchorPosition::StartListArea);
    engine.Step();
    // It is now item 1, and with the list at its start it lies in its own slot at -4 + 3 = -1.
    EXPECT_NEAR(PlaceOf(1), -1.0f, 1e-3f);
    EXPECT_THROW(list->Insert<Row>(list->Count() + 1), std::out_of_range);
}

TEST_P(ListTest, TheScrollBarShowsOnlyForOverflowAndMirrorsTheList) {
    // The bar's object is inactive while the rows fit, and an ordinary search would pass over it.
    const auto bar = list->GetObject().GetComponentInChildren<ScrollBar>(Search::IncludeInactive);
    Fill(3);
    EXPECT_FALSE(bar->GetObject().IsActive());
    Fill(4);  // 20 long
    // The box shows 10 of 20, so the handle takes half of a bar that is 10 long.
    EXPECT_NEAR(glm::dot(bar->Handle->Size(), glm::abs(flow)), 5.0f, 1e-3f);

    // Takes hold one unit away from the handle's centre, so a handle that jumped to the finger
    // would give a wrong position. The handle has 5 units to travel, and 2.5 of them make 0.5.
    const Vector2 grip = bar->Handle->Position2D() + glm::abs(flow);
    Drag(grip, grip + glm::abs(flow) * 2.5f);
    EXPECT_NEAR(list->ContainerNormalizedPosition(), 0.5f, 0.01f);
    Up(grip);
    list->Show(6, ListView::AnchorPosition::Center);
    engine.Step();
    // Centring the last row would need a scroll of 14, but just 10 is hidden, so the list stops at
    // its end.
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-3f);
}

TEST_P(ListTest, AFrameWithoutDurationOrAnEmptyListGivesNoNonFinitePosition) {
    Drag({}, flow);
    Up(flow);
    EXPECT_EQ(list->ContainerNormalizedPosition(), 0.0f);

    Fill(10);
    // Frames now last no time at all, so a speed worked out as distance over time would divide by
    // zero.
    Time::SetScale(0.0f);
    Drag({}, flow * -3.0f);
    engine.Step(3);
    Up(flow * -3.0f);
    // Time runs again before the last frames, so that a bad speed would have the chance to move
    // the rows.
    Time::SetScale(1.0f);
    engine.Step(3);
    EXPECT_TRUE(std::isfinite(PlaceOf(0)));
}
