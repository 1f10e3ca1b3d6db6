/*
 * Checks how markup turns into displayed characters and their styles, colours, sizes and pictures,
 * and tests the number and emoji readers underneath directly. The text tests compare the displayed
 * string first or rely on it, then look up records by index in that string, where a picture counts
 * as one backtick. Tables pair each input with its result, and a failing row prints its input.
 */
#include "platform/core/unicode.h"
#include "tests/text/text_fixture.h"
#include "text/emoji_helper.h"
#include "text/markup_number.h"

using namespace Platform;
using namespace Quorvane::UI;
using testing::ElementsAre;

using MarkupTest = TextTest;

TEST_F(MarkupTest, KnownTagsVanishAndAnythingElseShows) {
    // Tags are matched by exact lower-case name and need a value just where one belongs, so `<B>`,
    // `<b=1>` and `<c>` show as typed. A known tag with an unknown name, such as `<q=none>`,
    // vanishes without a backtick. In `<<b>b>` the inner tag goes, and the `<b>` that is left is
    // not read again.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"a<b>b</b><i>c</i>", u"abc"},
        {"<s=2>a</s><size=2>b</size><c=red>c</c><p=loud>d</p><preset=none>e</preset>", u"abcde"},
        {"Hello<br>World", u"Hello\nWorld"},
        {"<q=star>!<quad=star><q=none>", u"`!`"},
        {"x<B>y <b=1> <c> a<b", u"x<B>y <b=1> <c> a<b"},
        {"<<b>b>", u"<b>"},
        {"a\tb\r", u"a    b"},
        {"a\xFFz", u"a\uFFFDz"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(Make(value)->DisplayText(), shown) << value;

    const Ref text = Make("<b>\t");
    // The tab is already replaced in the stored value, not just in what is shown, so it stays four
    // spaces with rich text off.
    EXPECT_EQ(text->Value(), "<b>    ");
    text->SetRichText(false);
    EXPECT_EQ(text->DisplayText(), u"<b>    ");
}

TEST_F(MarkupTest, BoldAndItalicNestButNeverUndoTheTextsOwnStyle) {
    using enum FontStyle;
    // The tags overlap instead of nesting: `</b>` ends bold while italic goes on, so `d` is italic
    // alone.
    const Ref text = Make("a<b>b<i>c</b>d</i>e");
    const auto styles = [&] {
        std::vector<FontStyle> found;
        for (const TextInfo& record : text->Records()) found.push_back(record.CharacterInfo.style);
        return found;
    };
    EXPECT_THAT(styles(), ElementsAre(Normal, Bold, BoldAndItalic, Italic, Normal));
    text->SetFontStyle(Bold);
    // With bold as the text's own style, `</b>` has nothing to take away, and `d` and `e` stay
    // bold.
    EXPECT_THAT(styles(), ElementsAre(Bold, Bold, BoldAndItalic, BoldAndItalic, Bold));
    text->SetFont(Resources::Load<Font>("Fixed"));
    // With this font the records carry Normal and a size of 32, though the text's own style is
    // still Bold.
    EXPECT_THAT(styles(), testing::Each(Normal));
    EXPECT_EQ(text->Records()[0].CharacterInfo.size, 32);
}

TEST_F(MarkupTest, ColoursComeFromTheSettingsThenHexCodesThenBuiltInNames) {
    const Color32 own{10, 20, 30};
    // Three or four hex digits are doubled, so `f80` is ff, 88, 00 or 255, 136, 0. A fourth digit
    // or pair, the alpha, has no effect: `10203000` equals `102030`. A leading `#`, five digits or
    // a capitalised name leave the text's own colour.
    const std::pair<std::string_view, Color32> cases[] = {
        {"gold", {255, 204, 0}},
        {"blue", {0, 0, 128}},
        {"f80", {255, 136, 0}},
        {"F801", {255, 136, 0}},
        {"102030", {16, 32, 48}},
        {"10203000", {16, 32, 48}},
        {"yellow", {255, 235, 4}},
        {"gray", {128, 128, 128}},
        {"#f00", own},
        {"ff000", own},
        {"Red", own},
        {"", own},
    };
    for (const auto& [name, color] : cases) {
        const Ref text = Make(fmt::format("<c={}>A</c>B", name), R"("_color": "#0a141e",)");
        EXPECT_EQ(ColorAt(text, 0), color) << name;
        // `B` is at index 1 in each case, which shows that the tag vanishes even when its colour
        // cannot be read.
        EXPECT_EQ(ColorAt(text, 1), own) << name;
    }
}

TEST(MarkupNumberTest, ReadsLenientlyButOnlyFiniteNumbers) {
    // A sign may follow the number, and parentheses make it negative. Commas group digits before
    // the point.
    const std::pair<std::u16string_view, float> numbers[] = {{u"2", 2},  {u" +1.5 ", 1.5f}, {u".5", 0.5f},
                                                             {u"3.", 3}, {u"2-", -2},       {u"(4)", -4},
                                                             {u"¤2", 2}, {u"1,000", 1000},  {u"25e-1", 2.5f}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(ParseMarkupNumber(text), value) << Unicode::ToUtf8(text);
    // `1e39` is a valid number but beyond the range of a float, so it is refused rather than read
    // as infinity. Unpaired parentheses, two signs and a comma after the point fail as well.
    for (const std::u16string_view text : {u"", u"abc", u".", u"1e", u"1e39", u"1e999", u"NaN", u"Infinity", u"-1-",
                                           u"(1", u"1)", u",1", u"1.2,3", u"1 2"}) {
        EXPECT_EQ(ParseMarkupNumber(text), std::nullopt) << Unicode::ToUtf8(text);
    }
}

TEST_F(MarkupTest, ARelayoutKeepsEachRecordWithItsCharacterAndItsSize) {
    // Two leading spaces and an emoji drop out of the display, so a record found by its place in
    // the raw value would belong to the wrong character.
    const Ref text = Make("  <c=red>A</c>😀<size=3>B<size=abc>C</size><p=loud>D</p>E ");
    text->SetAllowEmoji(false);
    text->SetLineBreaking(true);
    for (const float scale : {0.5f, 2.0f}) {
        text->SetScale(scale);
        ASSERT_EQ(text->DisplayText(), u"ABCDE");
        std::vector<float> factors;
        for (const TextInfo& record : text->Records()) factors.push_back(record.FontSize / scale);
        // Dividing by the scale makes both rounds comparable. `C` keeps the 3 of the tag around it
        // because `abc` is no number, and `D` gets 2 from its preset.
        EXPECT_THAT(factors, ElementsAre(1, 3, 3, 2, 1));
        EXPECT_TRUE(text->Records()[0].ColorData);
        EXPECT_FALSE(text->Records()[1].ColorData);
    }
}

TEST(EmojiHelperTest, TakesWholeClusters) {
    // A cluster takes in the variation selector, keycap, skin tone and whatever a zero-width
    // joiner links. Flags are pairs of regional letters, so four of them make two flags and the
    // first pair is returned. A joiner with nothing after it still belongs to the cluster.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"1\uFE0F\u20E3x", u"1\uFE0F\u20E3"},
        {u"👍🏽👍", u"👍🏽"},
        {u"👨\u200D👩\u200D👧!", u"👨\u200D👩\u200D👧"},
        {u"👩🏽\u200D🚀x", u"👩🏽\u200D🚀"},
        {u"🏳\uFE0F\u200D🌈x", u"🏳\uFE0F\u200D🌈"},
        {u"🇩🇪🇫🇷", u"🇩🇪"},
        {u"😀🇫🇷", u"😀"},
        {u"→─", u"→"},
        {u"😀\u200D", u"😀\u200D"},
    };
    for (const auto& [text, cluster] : cases) {
        EXPECT_TRUE(EmojiHelper::IsEmoji(text, 0));
        EXPECT_EQ(EmojiHelper::GetFirstEmoji(text, 0), cluster) << Unicode::ToUtf8(text);
    }
    // A digit or `#` needs its keycap to count. Half a surrogate pair is no emoji, and index 0 of
    // an empty string must be accepted.
    for (const std::u16string_view text : {u"1", u"#a", u"é", u"\xD83D", u"\xDE00", u""})
        EXPECT_FALSE(EmojiHelper::IsEmoji(text, 0));
}

TEST_F(MarkupTest, AnEmojiIsOnePictureWhoseTextureAllTextsShare) {
    const Ref first = Make("👍🏽", R"("_quality": 4,)");
    const Ref second = Make("a👍🏽🇩🇪", R"("_quality": 400, "_emojiData": {"Size": [2, 2]},)");
    EXPECT_TRUE(first->OnlyOneEmoji());
    EXPECT_FALSE(second->OnlyOneEmoji());
    EXPECT_EQ(second->CountEmojis(), 2);
    ASSERT_EQ(second->DisplayText(), u"a``");

    const auto textureAt = [&](int index) { return second->Records()[index].QuadData->GetTexture(); };
    EXPECT_EQ(textureAt(1), first->Records()[0].QuadData->GetTexture());
    // The second text asks for a quality of 400 but gets the texture that the first one made at 4,
    // which is 8 wide. Its flag is new, and 400 gives a width of 256.
    EXPECT_EQ(textureAt(1)->Width(), 8);
    EXPECT_EQ(textureAt(2)->Width(), 256);
    EXPECT_THAT(second->Quads()[0]->GetMeshRenderer()->WorldBounds().size, IsNear(Vector3(2, 2, 0)));
    // Three pictures are in use, but the shared buffer holds one entry for each distinct emoji.
    EXPECT_EQ(EmojiTexture::BufferRef->size(), 2u);
}
