/*
 * Opens and closes pages, popups and message boxes and checks the order of their hooks, events and
 * callbacks. Each test view derives from Noting, which writes its hooks to the journal of UiTest
 * and stands in for the animations with a plain delay. ViewTest writes a template for each view,
 * registers their paths and opens Home, so a test starts with the main page up and an empty
 * journal. Requests only start work; Settle runs the engine long enough to finish it and hands
 * back the notes made on the way.
 */
#include "tests/ui/ui_fixture.h"
#include "ui/views/back_manager.h"
#include "ui/views/base_message_box.h"
#include "ui/views/base_page.h"
#include "ui/views/base_popup.h"
#include "ui/views/blocker.h"

using namespace Platform;
using namespace Quorvane::UI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Read when an animation starts, so a change affects later animations and leaves a running one at
// its length.
Global<float> animationTime;

/// A view that notes its hooks, and animates for `animationTime`: at once when that is 0.
template <class Base>
class Noting : public Base {
    void OnOpenStart(const ViewParam*) override { Hear("opening"); }
    void OnOpenComplete() override { Hear("open"); }
    void OnCloseStart() override { Hear("closing"); }
    void OnCloseComplete() override { Hear("shut"); }
    void PlayAnimationOpen(Ref<View>) override {
        // `this->` is required because the base is a template parameter, and an unqualified name
        // would not be looked up in it.
        Animate([this] { this->CompleteAnimationOpen(); });
    }
    void PlayAnimationClose(Ref<View>) override {
        Animate([this] { this->CompleteAnimationClose(); });
    }

    void Hear(const std::string& hook) { UiTest::Note(this->Type().Name() + '.' + hook); }
    void Animate(Action complete) {
        // Completes inside the PlayAnimation call itself, so the caller sees the view finished
        // before that call returns.
        if (*animationTime == 0.0f) return complete();
        Sequence(*this).AppendInterval(*animationTime).OnComplete(complete);
    }
};

struct Home final : Noting<BasePage>, IMainPage {};
struct Loader final : Noting<BasePage>, ILoadingPage {};
struct Map final : Noting<BasePage> {};
struct Bag final : Noting<BasePage> {};
struct PopA final : Noting<BasePopup> {};
struct PopB final : Noting<BasePopup> {};
// Gets a path in ViewTest, but no asset is written there, so it fails while being loaded.
struct PopLost final : Noting<BasePopup> {};
struct Ask final : Noting<BaseMessageBox> {};
struct Hint final : Noting<BaseMessageBox>, ISingleMessageBox {};
// Has no path at all, which is a different failure from that of PopLost.
struct BoxLost final : Noting<BaseMessageBox> {};

ViewParam Noted(const std::string& tag) {
    ViewParam param;
    // Each callback holds its own copy of the tag, since it runs long after this function has
    // returned.
    param.Open = [tag] { UiTest::Note(tag + ":Open"); };
    param.Opened = [tag] { UiTest::Note(tag + ":Opened"); };
    param.Close = [tag] { UiTest::Note(tag + ":Close"); };
    param.Closed = [tag] { UiTest::Note(tag + ":Closed"); };
    return param;
}

class ViewTest : public UiTest {
protected:
    /// `uiConfig` is the JSON of the framework's switches, or empty for the game's.
    explicit ViewTest(const std::string& uiConfig = "") {
        // Written ahead of Launch so that the switches are in place when the framework starts.
        if (!uiConfig.empty()) engine.WriteAsset("SettingsAssets/Config.json", uiConfig);
        Launch<Home, Loader, Map, Bag, PopA, PopB, Ask, Hint>();
        *BasePage::TypePath = Templates<Home, Loader, Map, Bag>("Page");
        *BasePopup::TypePath = Templates<PopA, PopB>("Popup");
        *BaseMessageBox::TypePath = Templates<Ask, Hint>("MessageBox");
        BasePopup::TypePath->TryAdd(ViewType::Of<PopLost>(), "Nowhere");
        *animationTime = 0.1f;
        // Home is opened from the completion callback, after the pages have loaded. Settle then
        // waits for it and throws away its notes.
        BackManager::Instance()->StartRoutine(PageManager::LoadAll([] { PageManager::Open<Home>(); }));
        Settle();
    }

    // Writes one asset per view, named after its type, and returns the matching paths.
    // Templates<Map>("Page") writes Map.json with the layer Page and a single component of type
    // Map, and maps that type to "Map".
    template <class... Views>
    ViewPaths Templates(const std::string& layer) {
        (engine.WriteAsset(
             TypeName<Views>() + ".json",
             fmt::format(R"({{"layer": "{}", "components": [{{"type": "{}"}}]}})", layer, TypeName<Views>())),
         ...);
        return {{ViewType::Of<Views>(), TypeName<Views>()}...};
    }

    /// The notes of all that was under way.
    std::string Settle() {
        // A fixed span rather than a wait for idleness: it must stay well above the sum of the
        // animations a test sets off, each 0.1 by default.
        engine.Run(2s);
        return TakeNotes();
    }

    template <class Layer>
    static void NoteEvents() {
        // These notes carry no view name. Subscribe after the setup has settled, or its
        // transitions show up in the expected string too.
        Layer::OpenStart->Subscribe([](View&) { Note("OpenStart"); });
        Layer::OpenComplete->Subscribe([](View&) { Note("OpenComplete"); });
        Layer::CloseStart->Subscribe([](View&) { Note("CloseStart"); });
        Layer::CloseComplete->Subscribe([](View&) { Note("CloseComplete"); });
    }

    // Needs a view in front, as the result is dereferenced.
    static std::string Front() { return BackManager::FrontView()->Type().Name(); }
    static bool IsBlocked() { return !Scenes::FindAll<Blocker>().empty(); }
};

class OnDemandCameraTest : public ViewTest {
protected:
    OnDemandCameraTest() : ViewTest(R"({"_disableCameraWhenAllPopupsClosed": true})") {}

    static bool Draws(int layer) { return CameraManager::GetCamera(layer, true)->IsEnabled(); }
};

}  // namespace

TEST_F(ViewTest, APageTransitionRunsInOrderAndRefusesRequestsMeanwhile) {
    PageManager::Open<Map>(Noted("m"));
    Settle();
    NoteEvents<BasePage>();
    // The transition starts at once, so the request for Home in the next line meets it under way
    // and is refused with a warning, not queued.
    PageManager::Open<Bag>(Noted("b"));
    PageManager::Open<Home>();
    EXPECT_TRUE(IsBlocked());
    // The old page is shut before the new one starts to open, yet CloseComplete and m:Closed are
    // raised only once Bag.opening has been noted.
    EXPECT_EQ(Settle(),
              "m:Close CloseStart Map.closing Map.shut b:Open OpenStart Bag.opening CloseComplete m:Closed "
              "Bag.open OpenComplete b:Opened");
    EXPECT_THAT(engine.TakeWarnings(),
                ElementsAre("[PageStack] Request on open Home rejected, transition in progress."));
    EXPECT_THAT(Scenes::FindAll<BasePage>(), ElementsAre(BasePage::GetPage<Bag>()));
}

TEST_F(ViewTest, ThePageStackReturnsToWhatIsInItAndEndsAtTheMainPage) {
    // The third request finds Map already in the stack and returns to it, dropping Bag above it:
    // Home, Map, Bag becomes Home, Map. Going back therefore leads to Home, and a further press
    // there does nothing.
    for (const ViewType page : {ViewType::Of<Map>(), ViewType::Of<Bag>(), ViewType::Of<Map>()}) {
        BasePage::Open(page);
        Settle();
    }
    EXPECT_FALSE(BasePage::IsPageInStack<Bag>());
    PressBack();
    EXPECT_EQ(Settle(), "Map.closing Map.shut Home.opening Home.open");
    PressBack();
    EXPECT_EQ(Settle(), "");
}

TEST_F(ViewTest, TheLoadingPageClosesBoxesThenPopupsThenThePage) {
    PopupManager::Open<PopA>();
    MessageBoxManager::Open<Ask>();
    Settle();
    PageManager::OpenLoadingPage();
    EXPECT_EQ(Settle(),
              "Ask.closing Ask.shut PopA.closing PopA.shut Home.closing Home.shut Loader.opening Loader.open");
    // Opening it while it is already up repeats the start hook alone: nothing closes and no
    // completion follows.
    PageManager::OpenLoadingPage();
    EXPECT_EQ(Settle(), "Loader.opening");
}

TEST_F(ViewTest, APopupMakesWayForAnotherAndComesBackAheadOfThoseThatWait) {
    // PopB is loaded beforehand, while PopA is left to load on its first request.
    BackManager::Instance()->StartRoutine(BasePopup::Load<PopB>());
    PopupManager::Open<PopA>(Noted("a"));
    Settle();
    NoteEvents<BasePopup>();
    PopupManager::Open<PopB>(Noted("b"));
    // Asks for the type that PopB has just displaced. It has to wait, and the displaced request
    // "a" returns ahead of it.
    PopupManager::Open<PopA>(Noted("late"));
    // Unlike a page, a popup runs the Opened callback of its parameters before its own hook and
    // before OpenComplete.
    EXPECT_EQ(Settle(),
              "a:Close CloseStart PopA.closing PopA.shut b:Open OpenStart PopB.opening CloseComplete a:Closed "
              "b:Opened PopB.open OpenComplete");
    PressBack();
    EXPECT_THAT(Settle(), HasSubstr("a:Opened"));
    PressBack();
    // Both requests use PopA. Its closing must still report to "a", although "late" has already
    // begun to open.
    EXPECT_THAT(Settle(), HasSubstr("late:Open OpenStart PopA.opening CloseComplete a:Closed late:Opened"));
}

TEST_F(ViewTest, ClosingAllPopupsWaitsForOneThatIsOpeningAndDropsTheRest) {
    PopupManager::Open<PopA>();
    // Stops in the middle of the opening, so that PopB has to queue and CloseAll arrives too early
    // to close PopA directly.
    ASSERT_TRUE(engine.RunUntil(BasePopup::OpenInProgress));
    PopupManager::Open<PopB>();
    BasePopup::AllClosed->Subscribe([] { Note("AllClosed"); });
    BasePopup::CloseAll([] { Note("complete"); });
    // PopA finishes opening before it is closed, and PopB leaves no note because it was dropped
    // from the queue. The caller's callback runs ahead of the AllClosed event.
    EXPECT_EQ(Settle(), "PopA.opening PopA.open PopA.closing PopA.shut complete AllClosed");
}

TEST_F(ViewTest, BoxesQueueInOrderAndOnlyTheLatestOfASingleOneShows) {
    BackManager::Instance()->StartRoutine(MessageBoxManager::LoadAll());
    PopupManager::Open<PopA>();
    Settle();
    MessageBoxManager::Open<Ask>();
    // Hint is a single box, so the later request tagged "last" replaces this one. The queue behind
    // the first Ask is then "ask", "last".
    MessageBoxManager::Open<Hint>(Noted("first"));
    MessageBoxManager::Open<Ask>(Noted("ask"));
    MessageBoxManager::Open<Hint>(Noted("last"));
    Settle();
    PressBack();
    EXPECT_EQ(Settle(), "Ask.closing Ask.shut ask:Open Ask.opening ask:Opened Ask.open");
    PressBack();
    EXPECT_THAT(Settle(), HasSubstr("last:Opened"));
    PressBack();
    Settle();
    // With all the boxes gone, the popup opened before them is in front again.
    EXPECT_EQ(Front(), "PopA");
}

TEST_F(ViewTest, ARequestThatCannotBeLoadedIsDroppedAndTheNextIsServed) {
    PopupManager::Open<PopLost>();
    PopupManager::Open<PopB>();
    MessageBoxManager::Open<BoxLost>();
    MessageBoxManager::Open<Ask>();
    Settle();
    EXPECT_TRUE(BasePopup::IsOpen<PopB>());
    EXPECT_EQ(Front(), "Ask");
    // The error for BoxLost comes first although PopLost was requested earlier. The loading of
    // PopLost fails in two steps, each with its own message.
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("[MessageBox] MessageBox with type BoxLost is missing",
                            "[View] Can't instantiate view, path: Nowhere", "Can't load popup - PopLost"));
}

TEST_F(ViewTest, RandomRequestsNeverLeaveALayerStuckOrABlockerUp) {
    const std::vector<Action> requests{
        [] { PageManager::Open<Home>(); },      [] { PageManager::Open<Map>(); },
        [] { PageManager::Open<Bag>(); },       [] { PageManager::OpenLoadingPage(); },
        [] { PopupManager::Open<PopA>(); },     [] { PopupManager::Open<PopB>({}, true); },
        [] { MessageBoxManager::Open<Ask>(); }, [] { MessageBoxManager::Open<Hint>(); },
        [] { BasePage::CloseLast(); },          [] { BasePopup::CloseLast(); },
        [] { BaseMessageBox::CloseLast(); },    [] { BasePopup::CloseAll(); },
        [] { BaseMessageBox::CloseAll(); },     [this] { PressBack(); },
    };
    // Each round fires 20 random requests, then drains the views and checks that all layers have
    // come to rest. The assertions stop at the first bad round, since later rounds would start
    // from its broken state.
    for (int round = 0; round < 100; ++round) {
        for (int request = 0; request < 20; ++request) {
            *animationTime = static_cast<float>(Random::Range(0, 3)) * 0.05f;
            Random::Pick(requests)();
            // May run no frame at all, so several requests can fall into the same one.
            engine.Step(Random::Range(0, 4));
        }
        // The limit of 200 turns a layer that never empties into a failed assertion instead of an
        // endless loop.
        for (int press = 0; press < 200 && !BackManager::IsEmpty(); ++press) PressBack();
        Settle();
        // Draining may end on another page than the main one. If the page layer were stuck, this
        // request would go unserved and the assertions below would catch it.
        if (!BasePage::IsOpened<IMainPage>()) PageManager::Open<Home>();
        Settle();
        ASSERT_TRUE(BackManager::IsEmpty() && BaseMessageBox::OpenQueue().empty()) << "round " << round;
        ASSERT_TRUE(BasePage::IsOpened<IMainPage>() && BasePage::BaseMainPage()->GetObject().IsActive())
            << "round " << round;
        ASSERT_FALSE(IsBlocked()) << "round " << round;
    }
}

TEST_F(ViewTest, APageOpenedWithoutParametersForgetsItsEarlierOnesWhileAPopupKeepsThem) {
    PageManager::Open<Map>(Noted("m"));
    PopupManager::Open<PopA>(Noted("a"));
    Settle();
    // Both views are closed again first, so the two requests below are true reopenings.
    BasePopup::CloseLast();
    Settle();
    PressBack();
    Settle();
    PageManager::Open<Map>();
    EXPECT_EQ(Settle(), "Home.closing Home.shut Map.opening Map.open");
    PopupManager::Open<PopA>();
    // The request passes no parameters, yet the callbacks given under "a" run again.
    EXPECT_EQ(Settle(), "a:Open PopA.opening a:Opened PopA.open");
}

TEST_F(ViewTest, WhileLockedBackClosesMessageBoxesAlone) {
    PageManager::Open<Map>();
    PopupManager::Open<PopA>();
    MessageBoxManager::Open<Ask>();
    Settle();
    BackManager::SetLocked(true);
    // Ignored here, but the box is also in front of the popup. The same call is repeated below
    // once the box has gone, which leaves the lock as the only reason.
    BackManager::Back(BasePopup::Top());
    BackManager::Back(BaseMessageBox::Top());
    EXPECT_EQ(Settle(), "Ask.closing Ask.shut");
    BackManager::Back(BasePopup::Top());
    BackManager::Back(BasePage::TopPage());
    EXPECT_EQ(Settle(), "");

    BackManager::SetLocked(false);
    BackManager::Back(BasePage::TopPage());  // the popup is in front of it
    EXPECT_EQ(Settle(), "");
    BackManager::Back(BasePopup::Top());
    EXPECT_EQ(Settle(), "PopA.closing PopA.shut");
    BackManager::Back(BasePage::TopPage());
    EXPECT_EQ(Settle(), "Map.closing Map.shut Home.opening Home.open");
}

TEST_F(OnDemandCameraTest, ThePopupCameraDrawsOnlyWhileSomethingAsksForIt) {
    const int popups = LayerManager::Popup();
    EXPECT_FALSE(Draws(popups));
    EXPECT_TRUE(Draws(LayerManager::MessageBox()));

    const auto first = engine.Build(R"({"layer": "Popup"})");
    const auto second = engine.Build(R"({"layer": "Popup"})");
    // Two requesters share the camera, and it must stay on until the last has withdrawn.
    CameraManager::AddCameraRequest(*first);
    CameraManager::AddCameraRequest(*second);
    CameraManager::RemoveCameraRequest(*first);
    EXPECT_TRUE(Draws(popups));
    CameraManager::RemoveCameraRequest(*second);
    EXPECT_FALSE(Draws(popups));

    PopupManager::Open<PopA>();
    // The camera has to draw from the opening on, not just once the popup is fully open.
    ASSERT_TRUE(engine.RunUntil(BasePopup::OpenInProgress));
    EXPECT_TRUE(Draws(popups));
    Settle();
    BasePopup::CloseLast();
    engine.Step();
    EXPECT_TRUE(Draws(popups));  // while it closes
    Settle();
    EXPECT_FALSE(Draws(popups));
}

TEST(ViewsQueueTest, KeepsItsOrderWhileItWrapsGrowsAndShrinks) {
    ViewsQueue<int> queue;
    EXPECT_THROW(queue.Peek(), std::logic_error);
    for (const int item : {1, 2, 3, 4}) queue.Enqueue(item);
    queue.Dequeue();
    // With 1 taken out there are four items again, so 5 can wrap round into the freed slot. The 6
    // added below is the fifth item and makes the capacity 8, which TrimExcess cuts back to the
    // count of 5.
    queue.Enqueue(5);
    EXPECT_EQ(queue.PeekLast(), 5);

    // Any change to the queue invalidates an enumerator made before it, so its next step throws.
    auto walk = queue.GetEnumerator();
    queue.Enqueue(6);
    EXPECT_THROW(walk.MoveNext(), std::logic_error);
    EXPECT_EQ(queue.Capacity(), 8);
    queue.TrimExcess();
    EXPECT_EQ(queue.Capacity(), 5);
    EXPECT_THAT(queue.ToArray(), ElementsAre(2, 3, 4, 5, 6));
}
