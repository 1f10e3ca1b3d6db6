/*
 * Checks the helpers that turn the screen's safe area into world bounds and those that change one
 * part of a transform. The screen tests step the engine after each change, because the new size
 * and safe area are picked up by frames and not by the call itself. The setters return the
 * transform, so calls can be chained.
 */
#include "foundation/engine_extensions/behaviour_extensions.h"
#include "foundation/engine_extensions/camera_extensions.h"
#include "foundation/engine_extensions/screen_utility.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "tests/foundation/foundation_test.h"

using namespace Platform;
using namespace Quorvane;
using testing::ElementsAre;

using EngineExtensionsTest = FoundationTest;

TEST_F(EngineExtensionsTest, ReportsTheFirstSizeAndEachNewOneWithItsSafeArea) {
    engine.options.safeArea = Rect{80, 0, 1200, 720};
    Launch();
    std::vector<int> widths;
    ScreenUtility::ResolutionChanged->Subscribe([&](const Resolution& size) { widths.push_back(size.width); });
    // Until a frame has run, the safe area is the whole screen.
    EXPECT_EQ(ScreenUtility::SafeArea(), (Rect{0, 0, 1280, 720}));
    engine.Step(3);
    EXPECT_EQ(ScreenUtility::SafeArea(), *engine.options.safeArea);

    Screen::Resize(1000, 500, Rect{100, 0, 900, 400});
    engine.Step(3);
    // The subscriber came after the launch and still hears the first size, since that is reported
    // by the first frames.
    EXPECT_THAT(widths, ElementsAre(1280, 1000));

    const Ref<Camera> camera = engine
                                   .Build(R"({"components": [{"type": "Camera", "orthographic": true,
        "orthographicSize": 5, "nearClip": 1, "farClip": 9}]})")
                                   ->GetComponent<Camera>();
    const Bounds bounds = CameraExtensions::GetBoundsWithSafeArea(*camera);
    // At 1000 by 500 an orthographic size of 5 shows 20 by 10 units, or 50 pixels a unit. The safe
    // area leaves out 100 pixels on the left and 100 at the top, so x runs from -10 + 2 = -8 to 10
    // and y from -5 to 5 - 2 = 3. The depth comes from the clip planes.
    EXPECT_THAT(bounds.Min(), IsNear(Vector3(-8, -5, 1)));
    EXPECT_THAT(bounds.Max(), IsNear(Vector3(10, 3, 9)));
}

TEST_F(EngineExtensionsTest, SettersKeepWhatTheyDoNotName) {
    using namespace TransformExtensions;
    Launch();
    const Ref<Transform> shelf = engine.Load("Room")->Roots().front();
    Transform& item = SceneObject::Create("Item", shelf)->GetTransform();

    SetLocalPositionY(SetLocalPosition(item, 1, 2, 3), 4);
    // The shelf stands at x = 5 with scale 2, so world x = 9 is local (9 - 5) / 2 = 2; y and z
    // keep their local values.
    EXPECT_THAT(SetPositionX(item, 9).LocalPosition(), IsNear(Vector3(2, 4, 3)));
    EXPECT_THAT(SetLocalScaleXY(SetLocalScale(item, 2, 3, 4), 5, 6).LocalScale(), IsNear(Vector3(5, 6, 4)));
    EXPECT_THAT(SetLocalRotationY(SetLocalRotation(item, {10, 20, 30}), 75).LocalEulerAngles(),
                IsNear(Vector3(10, 75, 30)));
}
