/*
 * Checks emoji rasterizing, font glyphs and the GUI passes by reading pixels and glyph widths
 * back. The emoji helper fills an image directly, while the GUI tests subscribe drawing code to a
 * pass, step the engine and inspect the fixture's picture. Pictures count rows from the bottom but
 * GUI rectangles measure y from the top, so a box at y 0 lands in the highest rows.
 */
#include "platform/fonts/emoji_rasterizer.h"
#include "platform/fonts/font.h"
#include "platform/gui/gui.h"
#include "tests/platform/drawing/drawing_fixture.h"

using namespace Platform;

namespace {

Image Emoji(std::u16string_view cluster) {
    Image image(32, 32);
    RasterizeEmoji(cluster, image.pixels, image.width, image.height);
    return image;
}

// Looks at red and alpha alone, so a red box counts as bright just as white text does. The row
// toRow itself is not counted.
int CountBright(const Image& image, int fromRow, int toRow) {
    return static_cast<int>(std::count_if(image.pixels.begin() + fromRow * image.width,
                                          image.pixels.begin() + toRow * image.width,
                                          [](Color32 pixel) { return pixel.r > 200 && pixel.a > 200; }));
}

}  // namespace

using FontsTest = DrawingTest;
using GuiTest = DrawingTest;

TEST_F(FontsTest, AClusterIsDrawnAsOneEmojiFromTheBottomRowUp) {
    const Image flag = Emoji(u"🇺🇦");
    EXPECT_GT(flag.At(16, 10).r, 200) << "yellow below";
    EXPECT_LT(flag.At(16, 21).r, 60) << "blue above";
    EXPECT_EQ(flag.At(16, 0).a, 0);

    const Image family = Emoji(u"👨\u200D👩\u200D👧");
    EXPECT_GT(family.At(16, 16).a, 200);
    // Drawing just the first member of the joined cluster would give these same pixels.
    EXPECT_NE(family.pixels, Emoji(u"👨").pixels);
    EXPECT_LT(Emoji(u"👍🏿").At(16, 12).r, Emoji(u"👍").At(16, 12).r - 60);

    EXPECT_GT(CountBright(Emoji(u"→"), 0, 32), 0) << "a symbol without a colour picture";
    EXPECT_EQ(Emoji(u"漢").pixels, Image(32, 32).pixels);
}

TEST_F(FontsTest, SuppliesStylesAndFallsBackForCyrillic) {
    const Asset font = Resources::Load<Font>("Fonts/LeagueSpartan");
    const auto widthOf = [&](char32_t character, FontStyle style, int size = 64) {
        font->RequestCharacter(character, size, style);
        // A missing glyph becomes -1, which keeps it apart from a space, whose glyph exists with
        // width 0.
        const Glyph* glyph = font->FindGlyph(character, size, style);
        return glyph ? glyph->glyphWidth : -1;
    };
    EXPECT_GT(widthOf('l', FontStyle::Bold), widthOf('l', FontStyle::Normal));
    EXPECT_GT(widthOf('l', FontStyle::Italic), widthOf('l', FontStyle::Bold));
    EXPECT_GT(widthOf(U'Ж', FontStyle::Normal), 40);
    EXPECT_EQ(widthOf(' ', FontStyle::Normal), 0);
    EXPECT_EQ(widthOf(U'漢', FontStyle::Normal), -1);
    EXPECT_EQ(widthOf('l', FontStyle::Normal, 0), -1);
    EXPECT_EQ(widthOf('l', FontStyle::Normal, 100000), -1);
}

TEST_F(GuiTest, CoversTheCamerasAndIsDescribedOnceAFrame) {
    AddSquare({-8, 4, -40}, "#0f0", R"("size": [4, 2],)");
    int passes = 0;
    // Subscribed before the ordinary pass, yet its blue box must end up above the red one.
    Gui::TopmostPass->Subscribe([] { Gui::Box({10, 0, 10, 10}, {0, 0, 1}); });
    Gui::Pass->Subscribe([&] {
        ++passes;
        Gui::Box({0, 0, 20, 20}, Colors::Red);
        Gui::Label({100, 0, 100, 100}, "Hi", {.fontSize = 30, .alignment = Anchor::LowerRight});
    });
    engine.Step();
    Draw();
    EXPECT_EQ(passes, 1);
    EXPECT_THAT(picture.At(5, 95), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(15, 95), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(25, 95), IsRgb(0, 255, 0));
    EXPECT_GT(CountBright(picture, 0, 40), 100);
    // The red box fills rows 80 to 99 and would count as bright, so the range stops below it.
    EXPECT_EQ(CountBright(picture, 40, 75), 0);
}

TEST_F(GuiTest, AnAreaWrapsClipsAndScrollsItsText) {
    Vector2 scroll;
    float wheel = 0.0f;
    Gui::Pass->Subscribe([&] {
        Gui::SetCurrentEvent({.position = {50, 50}, .scroll = wheel});
        Gui::BeginArea({0, 30, 200, 40});
        scroll = Gui::BeginScrollView(scroll);
        Gui::TextArea("enough words to fill several lines of this narrow area", {.fontSize = 24});
        Gui::EndScrollView();
        Gui::EndArea();
    });
    engine.Step();
    wheel = -100.0f;
    engine.Step(2);
    Draw();
    EXPECT_THAT(scroll.y, testing::AllOf(testing::Gt(50), testing::Lt(150)));
    // The area spans y 30 to 70 from the top, which is also rows 30 to 70 from the bottom of a
    // 100-row picture.
    EXPECT_GT(CountBright(picture, 30, 70), 50);
    EXPECT_EQ(CountBright(picture, 0, 30) + CountBright(picture, 70, 100), 0);
}
