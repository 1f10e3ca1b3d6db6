/*
 * Checks how sprites are ordered, batched, blended, clipped and scaled to the screen, judging by
 * pixels and by the draw calls of the last frame. Squares from the fixture are 2 units wide unless
 * a size is given, and tests overlap them so that a wrong order shows up as a wrong colour.
 * Several tests draw, alter one thing and draw again. The last ones feed in damaged assets and
 * carry a sprite over into a new launch.
 */
#include "platform/engine/screen.h"
#include "platform/sprites/toolkit_camera.h"
#include "platform/sprites/toolkit_sprite.h"
#include "tests/platform/drawing/drawing_fixture.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

using SpritesTest = DrawingTest;

TEST_F(SpritesTest, DrawsByLayerThenOrderThenDepthThenCreation) {
    // In all four pairs red must win. Here the layer outweighs both the lower order and the
    // greater distance.
    AddSquare({-6, 0, 5}, "#f00", R"("sortingLayer": "Foreground", "sortingOrder": -5,)");
    AddSquare({-6, 0, 0}, "#0f0");
    // A higher order wins although this square lies farther away.
    AddSquare({-2, 0, 5}, "#f00", R"("sortingOrder": 1,)");
    AddSquare({-2, 0, 0}, "#0f0");
    // With layer and order equal the nearer square wins, although it was created first.
    AddSquare({2, 0, -1}, "#f00");
    AddSquare({2, 0, 0}, "#0f0");
    const Ref first = AddSquare({6, 0, 0}, "#0f0");
    AddSquare({6, 0, 0}, "#f00");
    // Switching a renderer off and on must not make it count as newly created, or green would
    // cover red.
    first->SetEnabled(false);
    first->SetEnabled(true);
    Draw();
    for (const float x : {-6.0f, -2.0f, 2.0f, 6.0f}) EXPECT_THAT(At(x, 0), IsRgb(255, 0, 0)) << x;
}

TEST_F(SpritesTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    const Ref popups = Add<Camera>({0, 0, -50}, R"("type": "Camera", "orthographic": true, "depth": 1, "clear": "Depth",
                                                   "cullingMask": ["Popup"])");
    // Lies behind the green square, yet shows on top because its camera draws later and clears the
    // depth.
    AddSquare({0, 0, 40}, "#f00", "", R"("layer": "Popup",)");
    AddSquare({1, 0, 0}, "#0f0");
    // Neither camera has this layer in view, so the spot stays black.
    AddSquare({5, 0, 0}, "#00f", "", R"("layer": "Page",)");
    Draw();
    EXPECT_THAT(At(0.5f, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(1.5f, 0), IsRgb(0, 255, 0));
    EXPECT_THAT(At(5, 0), IsRgb(0, 0, 0));

    popups->SetDepth(-1);
    Draw();
    // The green square starts at x 0, so at -0.5 red alone could have been left over from the
    // earlier camera.
    EXPECT_THAT(At(-0.5f, 0), IsRgb(0, 0, 0)) << "the later camera clears the colour";
}

TEST_F(SpritesTest, ADepthMaskHidesWhatLiesBehindItFromItsOwnCameraOnly) {
    AddSquare({0, 0, 0}, "#00f", R"("size": [10, 4],)");
    Add({0, 0, -50},
        R"("type": "Camera", "orthographic": true, "depth": 1, "clear": "Depth", "cullingMask": ["Page"])");
    // Writes depth but no colour. Sprites of this camera behind it are rejected, and the blue
    // already drawn by the main camera stays visible.
    AddSquare({0, 0, -1}, "#fff", R"("materials": ["Materials/DepthMask"],)", R"("layer": "Page",)");
    AddSquare({0, 0, 0}, "#f00", R"("size": [6, 4], "sortingOrder": 9,)", R"("layer": "Page",)");
    AddSquare({0, 1.5f, -2}, "#0f0", "", R"("layer": "Page",)");
    Draw();
    EXPECT_THAT(At(0, 0), IsRgb(0, 0, 255));
    EXPECT_THAT(At(2, 0), IsRgb(255, 0, 0));
    // Inside the mask's area, but the green square at z -2 is nearer than the mask at -1.
    EXPECT_THAT(At(0, 0.8f), IsRgb(0, 255, 0));
}

TEST_F(SpritesTest, FiveHundredSpritesOfOneAtlasAreOneDrawCall) {
    const Ref source = AddSquare({}, "#fff");
    for (int index = 1; index < 500; ++index) {
        // Spreads the copies over differing depths too, which must not split the batch.
        Instantiate(source->GetObject())->GetTransform().SetPosition({index % 19 - 9, index % 9 - 4, index % 7});
    }
    AddSquare({1000, 1000, 0}, "#fff");
    AddSquare({}, "#fff0");
    Draw();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    // 500 visible sprites of two triangles each; the two extra squares add none.
    EXPECT_EQ(Graphics::Statistics().triangles, 1000) << "what is off screen or transparent is left out";
}

TEST_F(SpritesTest, AlternatingTexturesShareCallsUnlessThatWouldChangeThePicture) {
    for (const float x : {-6.0f, -3.0f, 0.0f, 3.0f}) {
        AddSquare({x, 0, 0}, "#f00");
        Add({x, 1, 0}, R"("type": "SpriteRenderer", "sprite": "Other#white", "color": "#0f0")");
    }
    Draw();
    // Created alternately, but a column does not overlap its neighbours. All red squares can
    // therefore go first and all green ones second without changing a pixel.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);

    // Uses the red squares' texture but overlaps the green one below it. Joining the first call
    // would put it underneath, so a third call is needed.
    AddSquare({3, 2, 0}, "#00f");
    Draw();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
    EXPECT_THAT(At(3, -0.5f), IsRgb(255, 0, 0));
    EXPECT_THAT(At(3, 0.5f), IsRgb(0, 255, 0));
    EXPECT_THAT(At(3, 1.5f), IsRgb(0, 0, 255));
}

TEST_F(SpritesTest, BlendsAddsAndTintsInOneCallWithoutDarkFringes) {
    AddSquare({-4, 0, 1}, "#00f", R"("size": [8, 2],)");
    AddSquare({-6, 0, 0}, "#ff000080");
    const Ref glow = AddSquare({-2, 0, 0}, "#fff", R"("materials": ["Materials/Additive"],)").As<Renderer>();
    // Changes a copy belonging to this renderer, and the copy must still fit into the shared draw
    // call.
    glow->OwnMaterial().SetColor(Material::TintColor, {1, 0, 0, 0.5f});
    AddSquare({-2, 3, 0}, "#fff", R"("materials": ["Materials/Additive"],)");
    AddSquare({5, 0, 1}, "#fff", R"("size": [8, 8],)");
    Add({5, 0, 0}, R"("type": "SpriteRenderer", "sprite": "Atlas#dot")", R"("scale": 3.3,)");
    Draw();
    // Alpha 0x80 is 128 of 255, so red contributes 128 and the blue beneath keeps 127.
    EXPECT_THAT(At(-6, 0), IsRgb(128, 0, 127));
    // Adds half of full red and leaves the blue at 255, where ordinary blending would have reduced
    // it.
    EXPECT_THAT(At(-2, 0), IsRgb(128, 0, 255));
    EXPECT_THAT(At(-2, 3), IsRgb(255, 255, 255)) << "the shared material is not tinted";
    // Crosses the edges of the enlarged white dot on white. Filtering that mixed in dark,
    // transparent texels would show as grey there.
    for (float x = 2.0f; x < 8.0f; x += 0.1f) ASSERT_THAT(At(x, 0), IsRgb(255, 255, 255)) << x;
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

TEST_F(SpritesTest, ASlicedSpriteKeepsItsBorderAndAClippedOneShowsItsPart) {
    const Ref sliced =
        Add<SlicedSprite>({-9, -4, 0}, R"("type": "SlicedSprite", "collection": "Atlas", "anchor": "LowerLeft")");
    EXPECT_TRUE(sliced->SetSprite("frame"));
    sliced->SetDimensions({320, 240});
    const Ref clipped =
        Add<ClippedSprite>({5, 0, 0}, R"("type": "ClippedSprite", "sprite": "Atlas#frame")", R"("scale": 4,)");
    clipped->SetClipRect({0, 0, 0.5f, 1});
    Draw();
    // 40 pixels make one unit, so 320 by 240 covers 8 by 6 units from the lower left corner at
    // (-9, -4).
    EXPECT_THAT(sliced->WorldBounds().Max(), IsNear(Vector3(-1, 2, 0)));
    // The borders must keep their thickness: 0.2 units inside the edge is still border, while a
    // full unit inside is the centre.
    EXPECT_THAT(At(-8.8f, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(-8.0f, 0), IsRgb(0, 0, 255));
    EXPECT_THAT(At(-5, 1.8f), IsRgb(0, 255, 0));
    EXPECT_THAT(At(2.5f, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(3.5f, 0), IsRgb(0, 0, 255));
    // Just right of the sprite's middle at x 5, where the clipped half begins.
    EXPECT_THAT(At(5.3f, 0), IsRgb(0, 0, 0));

    EXPECT_FALSE(sliced->SetSprite("absent"));
    // A failed change leaves the former sprite in place.
    EXPECT_EQ(sliced->GetSprite()->Name(), "frame");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("absent")));
}

TEST_F(SpritesTest, ARadialFillOpensAnticlockwiseFromItsStartAngle) {
    const Ref fill = AddSquare({}, "#fff", R"("size": [8, 8], "materials": ["Materials/RadialFill"],)").As<Renderer>();
    const auto quadrantsAt = [&](float value) {
        PropertyBlock block;
        block.SetFloat(ShaderProperty("_Value"), value);
        fill->SetPropertyBlock(block);
        Draw();
        // Listed anticlockwise from the upper left, the order in which the quadrants must fill.
        return std::array{At(-2, 2).r > 0, At(-2, -2).r > 0, At(2, -2).r > 0, At(2, 2).r > 0};
    };
    EXPECT_THAT(quadrantsAt(0.0f), ElementsAre(false, false, false, false));
    EXPECT_THAT(quadrantsAt(0.25f), ElementsAre(true, false, false, false));
    EXPECT_THAT(quadrantsAt(0.75f), ElementsAre(true, true, true, false));
    EXPECT_THAT(quadrantsAt(1.0f), ElementsAre(true, true, true, true));
}

TEST_F(SpritesTest, TheToolkitCameraShows1080VirtualPixelsOnAnyScreen) {
    const Ref toolkit = camera->GetObject().AddComponent<ToolkitCamera>();
    // 1080 virtual pixels at 40 per unit are 27 units of height. The 200 by 100 screen is twice as
    // wide as high, which gives 54 by 27 around the centre.
    EXPECT_THAT(toolkit->ScreenExtents().Min(), IsNear(Vector2(-27, -13.5f)));

    toolkit->UpdateCameraMatrix({100, 100});
    EXPECT_THAT(toolkit->WorldSize2D(), IsNear(Vector2(27, 27)));

    Screen::Resize(400, 300);
    // The height stays at 27 and the width follows the screen: 27 * 400 / 300 = 36.
    EXPECT_THAT(toolkit->WorldSize2D(), IsNear(Vector2(36, 27)));
    EXPECT_THAT(camera->ScreenToWorldPoint(Vector2(400, 300)), IsNear(Vector3(18, 13.5f, -50)));
    EXPECT_EQ(Graphics::Capture().width, 400);
}

TEST_F(SpritesTest, AMissingOrCorruptImageOrShaderIsReportedOnceAndTheRestIsDrawn) {
    engine.WriteAsset("Other.png", "not an image");
    engine.WriteAsset("Broken.glsl", "void main() { oops }");
    engine.WriteAsset("Shaders/Broken.json", R"({"program": "Broken", "batched": true})");
    engine.WriteAsset("BrokenMaterial.json", R"({"shader": "Broken"})");
    engine.WriteAsset("LostMaterial.json", R"({"shader": "Lost"})");
    Add({-4, 0, 0}, R"("type": "SpriteRenderer", "sprite": "Other#white")");
    AddSquare({0, 3, 0}, "#fff", R"("materials": ["LostMaterial"],)");
    AddSquare({0, 0, 0}, "#fff", R"("materials": ["BrokenMaterial"],)");
    AddSquare({4, 0, 0}, "#fff");
    Draw();
    // The second draw meets the same broken assets again and must add no further errors.
    Draw();
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre(HasSubstr("Other.png"), HasSubstr("Shaders/Lost"), HasSubstr("Broken.glsl")));
    EXPECT_THAT(At(-4, 0), IsRgb(0, 0, 0));
    EXPECT_THAT(At(4, 0), IsRgb(255, 255, 255));
}

TEST_F(SpritesTest, FramesAreDrawnOnlyWhenAskedForAndASpriteOutlivesItsLaunch) {
    const Asset<Sprite> sprite = AddSquare({}, "#fff").As<SpriteRenderer>()->GetSprite();
    Draw();
    engine.Step();
    // By default a step draws nothing, which also resets the count left by the draw before it.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 0);

    engine.options.display = DisplayMode::Offscreen;
    Launch();
    // The sprite was loaded under the previous launch and must still be drawable in this one.
    Add<SpriteRenderer>({}, R"("type": "SpriteRenderer")")->SetSprite(sprite);
    engine.Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    Draw();
    EXPECT_THAT(At(0, 0), IsRgb(255, 255, 255));
}
