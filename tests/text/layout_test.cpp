/*
 * Checks where text ends up: alignment, shrinking, wrapping, baselines, pictures and the caret. A
 * test makes a text, changes a property or its value, and reads the new layout at once from its
 * records, bounds and size, without stepping a frame itself. Record indices count displayed
 * characters, line breaks and pictures included but tags left out. Sizes are mostly compared with
 * a text's natural size, so they do not depend on the font.
 */
#include "tests/text/text_fixture.h"

using namespace Platform;
using namespace Quorvane::UI;

using LayoutTest = TextTest;

namespace {
constexpr float Bearing = 0.12f;  // glyph quads end near the edge of their block, not on it
}

TEST(TextInfoTest, AdvancesLessAtTheEndsOfALine) {
    TextInfo record;
    record.FontSize = 1.0f;
    record.Position = {3, 4, 0};
    // The record has a font size and a position but no glyph yet, so it must take no room, and its
    // corner is the origin rather than (3, 4).
    EXPECT_EQ(record.Advance(5, 1, false, false), 0) << "an empty glyph";
    EXPECT_EQ(record.TopRightVert(), Vector3());

    record.CharacterInfo = {.size = 1, .advance = 9, .glyphWidth = 4};
    // The first call is for a character inside a line, 9 of advance and 1 more. Either result
    // below with a flag set has to be smaller.
    EXPECT_EQ(record.Advance(1, 1, false, false), 10);
    EXPECT_EQ(record.Advance(1, 1, false, true), 6);
    EXPECT_EQ(record.Advance(1, 1, true, true), 7);
}

TEST_F(LayoutTest, AlignsTheBlockInItsBoxAndJustifiesItsLines) {
    const Ref text = Make("HHHH\nHH");
    text->SetBoundary({10, 6});
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE(anchor);
        text->SetTextAnchor(static_cast<TextAnchor>(anchor));
        // The nine anchors run row by row. Anchor 5 gives across = 5 % 3 / 2 = 1 and down = 5 / 3
        // / 2 = 0.5, the integer division coming first: right edge, middle height.
        const float across = anchor % 3 / 2.0f;
        const float down = anchor / 3 / 2.0f;
        const Bounds upper = BoundsOf(text, 0, 4);
        // Records 0 to 3 are the upper line and 4 is the line break, so the lower line starts at
        // 5.
        const Bounds lower = BoundsOf(text, 5, 2);
        for (const Bounds& line : {upper, lower}) {
            // The interpolation picks the left edge, centre or right edge of the line and of the
            // box, which spans -5 to 5. Testing each line, not just the block, shows that the
            // short one is justified too.
            EXPECT_NEAR(Lerp(line.Min().x, line.Max().x, across), Lerp(-5.0f, 5.0f, across), Bearing);
        }
        EXPECT_NEAR(Lerp(upper.Max().y, lower.Min().y, down), Lerp(3.0f, -3.0f, down), 0.2f);
    }
}

TEST_F(LayoutTest, ShrinksToFitTheWidthOrTheHeightButNeverGrows) {
    const Ref text = Make("one two");
    const Vector2 natural = text->TextSize();
    EXPECT_EQ(text->FactorSize(), 1.0f);

    // A height of 50 leaves the width as the sole limit. Below, a quarter of the height is tighter
    // than half the width, and the smaller factor wins for both directions.
    text->SetBoundary({natural.x / 2, 50});
    EXPECT_FLOAT_EQ(text->FactorSize(), 0.5f);
    EXPECT_EQ(text->DisplayText(), u"one two");
    text->SetBoundary({natural.x / 2, natural.y / 4});
    EXPECT_THAT(text->TextSize(), IsNear(natural / 4.0f));

    text->SetBoundary({0, 5});
    text->SetScale(0);
    // Zero is raised to 0.0001 in both setters, while the 5 beside it stays as it was.
    EXPECT_EQ(text->Boundary(), Vector2(0.0001f, 5));
    EXPECT_EQ(text->Scale(), 0.0001f);
}

TEST_F(LayoutTest, WrapsAtSpacesOfTheOverflowingLineOnly) {
    // Half a unit of slack lets "one two" fit on a line but not "three" after it.
    const float width = Make("one two")->TextSize().x + 0.5f;
    const Ref text = Make("one two three", R"("_lineBreaking": true,)");
    text->SetBoundary({width, 50});
    EXPECT_EQ(text->DisplayText(), u"one two\nthree");
    // The break takes the place of the space at index 7, so later characters keep their indices.
    EXPECT_EQ(text->Records()[7].CharacterInfo.character, U'\n');
    EXPECT_EQ(text->FactorSize(), 1.0f);

    text->SetValue("one two\nunbreakableword");
    EXPECT_EQ(text->DisplayText(), u"one two\nunbreakableword");
    // The long word has no space to break at, so the whole text shrinks until that word fits; the
    // first line, which fits already, is left unbroken.
    EXPECT_NEAR(text->TextSize().x, width, 1e-3f);

    text->SetValue("one two three");
    text->SetBoundary({50, 50});
    // Breaks are worked out afresh from the value, so widening the box brings the space back.
    EXPECT_EQ(text->DisplayText(), u"one two three");
}

TEST_F(LayoutTest, AParagraphThatIsTooHighIsWrappedAgainAtASmallerSize) {
    const Ref text = Make("The quick brown fox jumps over the lazy dog and runs on to the end of the road",
                          R"("_lineBreaking": true,)");
    text->SetBoundary({8, 50});
    const auto roomyLines = std::ranges::count(text->DisplayText(), u'\n');
    text->SetBoundary({8, 2.5f});
    // Smaller letters let more words onto a line, so fitting the height also removes breaks.
    // Keeping the old ones would call for a smaller factor than is needed.
    EXPECT_LT(std::ranges::count(text->DisplayText(), u'\n'), roomyLines);
    EXPECT_LE(text->TextSize().x, 8.001f);
    EXPECT_LE(text->TextSize().y, 2.501f);
    EXPECT_GT(text->FactorSize(), 0.5f);
}

TEST_F(LayoutTest, BaselinesFollowTheLargestCharacterAndTheLineSpacing) {
    const Ref text = Make("a\n<s=2>b</s>\nc");
    text->SetFont(Resources::Load<Font>("Fixed"));  // ascent 0.75, descent 0.25
    // From the first baseline at 0 it goes down by the descent of `a`, 0.25, and the doubled
    // ascent of `b`, 1.5. The next gap is 0.5 + 0.75, which gives -3.
    EXPECT_FLOAT_EQ(text->Records()[2].Position.y, -1.75f);
    EXPECT_FLOAT_EQ(text->Records()[4].Position.y, -3.0f);
    EXPECT_FLOAT_EQ(text->TextSize().y, 4.0f);
    text->SetLineSpacing(2);
    // The spacing is added and does not multiply: the two gaps above this line each grow by 1.
    EXPECT_FLOAT_EQ(text->Records()[4].Position.y, -5.0f);
}

TEST_F(LayoutTest, APictureIsCentredOnItsLineAndALineOfPicturesIsAsHighAsThey) {
    const Ref text = Make("ab<q=tinted>c");
    const Bounds picture = text->Quads()[0]->GetMeshRenderer()->WorldBounds();
    EXPECT_THAT(picture.size, IsNear(Vector3(1, 1, 0)));
    EXPECT_NEAR(picture.center.y, 0.0f, 1e-4f);
    EXPECT_NEAR(picture.Min().x, BoundsOf(text, 1).Max().x + 0.1f, Bearing);
    // From the picture to `c` it is the picture's width of 1 and 0.3 more.
    EXPECT_NEAR(text->Records()[3].Position.x - text->Records()[2].Position.x, 1.3f, 1e-4f);

    text->SetValue("<q=star>");
    // No glyph gives this line a height, so it has to come from the picture.
    EXPECT_THAT(text->TextSize(), IsNear(Vector2(1, 1)));
}

TEST_F(LayoutTest, TheCaretStandsAfterTheLastCharacter) {
    const Ref text = Make("HHHH\nH", R"("_textAnchor": "UpperLeft",)");
    const Bounds last = BoundsOf(text, 5);
    EXPECT_THAT(XY(text->GetTextEndPosition()), IsNear(Vector2(last.Max().x, last.center.y), Bearing));

    text->SetValue("H\n");
    // After a trailing line break the caret stays level with the last visible character instead of
    // moving to the empty line.
    EXPECT_NEAR(text->GetTextEndPosition().y, BoundsOf(text, 0).center.y, Bearing);
}

TEST_F(LayoutTest, TextsWithoutGlyphsHaveNoSizeAndAMissingGlyphMovesNothing) {
    for (const std::string_view value : {"", "\n", "\n\n\n", "<b>", "漢"}) {
        const Ref text = Make(value);
        // Only the width is checked for all of these; the empty text must have no height either.
        EXPECT_EQ(text->TextSize().x, 0.0f) << value;
        EXPECT_EQ(text->FactorSize(), 1.0f) << value;
    }
    EXPECT_EQ(Make("")->TextSize(), Vector2());
    EXPECT_FALSE(Make("")->GetRenderer().IsEnabled());
    // The character without a glyph adds no width, or the four letters would be pushed off centre.
    EXPECT_NEAR(BoundsOf(Make("HHHH漢"), 0, 4).center.x, 0.0f, Bearing);
}
