/*
 * Checks what a text turns its value and settings into: vertices, triangles, colours, child
 * objects and events. The tests build a text with Make, change it through its setters and read the
 * meshes back, often without running a frame, since setters take effect at once. Frames are run
 * where time matters, for moving gradients and for children that go away. Three tests judge by
 * more than single meshes: two capture a picture, and one feeds in random strings and values. The
 * last test leaves the fixture aside and uses the game's own settings.
 */
#include "platform/core/random.h"
#include "tests/text/text_fixture.h"

using namespace Platform;
using namespace Quorvane::UI;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(TextTest, EachCharacterHasFourSlotsAndSpacesAndPicturesNoTriangles) {
    // Four characters, a letter, a space, a picture and a letter, make 4 * 4 = 16 vertices.
    const Ref text = Make("a <q=star>b");
    EXPECT_THAT(MeshOf(text).Vertices(), SizeIs(16));
    // Character 0 draws from vertices 0 to 3 and character 3 from 12 to 15. The slots between them
    // stay in the mesh but no triangle uses them.
    EXPECT_THAT(std::vector(MeshOf(text).Triangles().begin(), MeshOf(text).Triangles().end()),
                ElementsAre(0, 1, 2, 0, 2, 3, 12, 13, 14, 12, 14, 15));
    // A size of zero over both characters means that all eight unused vertices lie on one point.
    EXPECT_EQ(BoundsOf(text, 1, 2).size, Vector3());
}

TEST_F(TextTest, FadingFadesEverythingAndKeepsItsColours) {
    // The characters are a, b, c, d, star, tinted and the emoji, at indices 0 to 6.
    const Ref text = Make("a<c=gold>b</c><c=up>c</c><p=loud>d</p><q=star><q=tinted>😀");
    text->SetColor({0, 1, 1, 0.5f});
    int meshes = 0;
    text->GetObject().ForEachComponentInChildren<MeshFilter>([&](const MeshFilter& filter) {
        ++meshes;
        // An alpha of 0.5 becomes 255 * 0.5 = 127.5, rounded to 128, in children as well as in the
        // text's own mesh.
        for (const Color32 color : filter.SharedMesh()->Colors()) EXPECT_EQ(color.a, 128) << filter.GetObject().Name();
    });
    // The text itself, three pictures (star, tinted and the emoji), then one shadow and eight
    // outline copies, which the `loud` preset brings in for d.
    EXPECT_EQ(meshes, 1 + 3 + 1 + 8);
    EXPECT_THAT(ColorAt(text, 0), IsRgb(0, 255, 255));
    EXPECT_THAT(ColorAt(text, 1), IsRgb(255, 204, 0));
    EXPECT_THAT(ColorAt(text, 3), IsRgb(0, 255, 0));
    EXPECT_THAT(MeshOf(*ChildrenNamed(text, "star")[0]).Colors()[0], IsRgb(255, 255, 255));
    EXPECT_EQ(text->Quads()[0]->Color(), text->Color());  // drawn white, it still holds the colour it was given
    // `IsColored` makes this picture take the text's colour where star stays white.
    EXPECT_THAT(MeshOf(*ChildrenNamed(text, "tinted")[0]).Colors()[0], IsRgb(0, 255, 255));
}

TEST_F(TextTest, AFadingTextDoesNotSinkIntoItsOutline) {
    engine.Build(
        R"({"position": [0, 0, -50], "components": [{"type": "Camera", "orthographic": true, "background": "#888"}]})");
    const Ref text = Make("H", R"("Outline": true, "_outlineData": {"Color": "#000"}, "_scale": 5,)");
    text->SetColor({1, 1, 1, 0.4f});
    const Image picture = Graphics::Capture();
    // White at 0.4 over the grey background gives about 0.6 * 136 + 0.4 * 255 = 184, brighter than
    // 0x88. Over solid black it would reach just 102, so bright pixels show that the outline does
    // not lie behind the letter.
    EXPECT_GT(std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel.r > 0x88; }), 1000);
}

TEST_F(TextTest, GradientsFollowThePositionAndWinOverAPresetsColour) {
    const Ref text = Make("<c=up>a<p=loud>b</p>c", R"("_isGradientColor": true, "_color": "#00f",)");
    // Vertex 0 of a character is its top left and vertex 3 its bottom left. With a spread of 0.5
    // the vertical gradient gets halfway to red at the top, 255 * 0.5 rounded to 128, and is black
    // at the bottom. Character 1 gives the same values despite the green of `loud`.
    for (const int first : {0, 4}) {
        EXPECT_THAT(MeshOf(text).Colors()[first], IsRgb(128, 0, 0));
        EXPECT_THAT(MeshOf(text).Colors()[first + 3], IsRgb(0, 0, 0));
    }
    // After `</p>` the gradient from the tag no longer applies. The text is set to use its own
    // gradient but has none, so a default colour is expected and not the blue of `_color`.
    EXPECT_EQ(ColorAt(text, 2), Color32{}) << "the text's own gradient is missing";

    text->SetValue("HHHH");
    text->SetGradientData(
        GradientData{.Gradient = {.ColorKeys = {{Colors::Black, 0}, {Colors::Red, 1}}}, .ScrollSpeed = 0.5f});
    text->SetGradientAlphaKeys({{0.5f, 0}});
    // The first and last letters sit at different x, so a gradient that ignored position would
    // fail for at least one. A left edge at x = -1 gives 255 * (0.5 - 0.1) = 102. No frame is run
    // after the gradient is set, so scrolling has not shifted it yet.
    for (const int index : {0, 3}) {
        EXPECT_NEAR(ColorAt(text, index).r, 255 * (0.5f + 0.1f * BoundsOf(text, index).Min().x), 1);
        EXPECT_EQ(ColorAt(text, index).a, 128);
    }
}

TEST_F(TextTest, AColourChangeOrAnAnimatedGradientTouchesOnlyColours) {
    const Ref text = Make("<c=moving>a</c>b<q=tinted>", R"("Shadow": true, "Outline": true,)");
    // Collects the geometry version of the text and of its shadow, outline and picture children,
    // so that a rebuild of any of them shows up as a difference.
    const auto geometryVersions = [&] {
        std::vector<std::uint32_t> versions;
        for (const Ref<MeshFilter>& filter : text->GetObject().GetComponentsInChildren<MeshFilter>()) {
            versions.push_back(filter->SharedMesh()->GeometryVersion());
        }
        return versions;
    };
    const std::vector before = geometryVersions();
    engine.Step();
    const int start = ColorAt(text, 0).r;
    engine.Run(250ms);
    text->SetColor(Colors::Red);

    // A quarter of a second moves the gradient by a quarter of its range, 255 / 4 or about 64.
    // Adding 255 before the remainder handles the wrap from black to white: from 30 to 221 is (30
    // - 221 + 255) % 255 = 64.
    EXPECT_NEAR((start - ColorAt(text, 0).r + 255) % 255, 64, 2);
    EXPECT_THAT(ColorAt(text, 1), IsRgb(255, 0, 0));
    EXPECT_EQ(geometryVersions(), before);
}

TEST_F(TextTest, AGradientAnimatesWhenItIsSetLaterAndWhenItIsShownAgain) {
    // Starts without a gradient and lets time pass, so the animation has to begin with the later
    // SetValue and not with the creation of the text.
    const Ref text = Make("b");
    engine.Run(250ms);
    text->SetValue("<c=moving>a</c>");
    const auto turnsInAQuarterSecond = [&] {
        // One frame runs before the start colour is read, so the difference covers the 250 ms
        // alone.
        engine.Step();
        const int start = ColorAt(text, 0).r;
        engine.Run(250ms);
        return (start - ColorAt(text, 0).r + 255) % 255;
    };
    EXPECT_NEAR(turnsInAQuarterSecond(), 64, 2);

    text->SetVisible(false);
    engine.Run(250ms);
    text->SetVisible(true);
    EXPECT_NEAR(turnsInAQuarterSecond(), 64, 2);
}

TEST_F(TextTest, TheShadowAndTheEightOutlineCopiesComeAndGo) {
    const Ref text = Make("a 😀", R"("Shadow": true, "Outline": true, "_sortingOrder": 7,)");
    // Half the width the text needs makes it shrink to half its size, which is why the outline
    // offset below is divided by 2.
    text->SetBoundary({text->TextSize().x / 2, 50});
    const Mesh& shadow = MeshOf(*ChildrenNamed(text, "Shadow").at(0));
    // Of the three characters just the letter has a place in the shadow. Unlike the main mesh, the
    // shadow keeps no empty slots for the space and the emoji.
    ASSERT_THAT(shadow.Vertices(), SizeIs(4));
    // The shadow is shifted in its vertices, while the outline copies are moved by their
    // transforms.
    EXPECT_THAT(shadow.Vertices()[0] - MeshOf(text).Vertices()[0], IsNear(Vector3(0.02f, -0.02f, 0), 1e-5f));
    ASSERT_THAT(ChildrenNamed(text, "Outline"), SizeIs(8));
    EXPECT_THAT(ChildrenNamed(text, "Outline")[1]->GetTransform().LocalPosition(),
                IsNear(Vector3(-0.0166667f, 0.0166667f, 0.02f) / 2.0f, 1e-5f));

    // The flags are plain members, and the new value that follows makes the text act on them.
    // `shadow` refers to the mesh of a child that goes away here, so it must not be read after
    // this.
    text->Shadow = text->Outline = false;
    text->SetValue("a");
    engine.Step();
    EXPECT_THAT(text->GetTransform().Children(), IsEmpty());

    // The children of the next value are made while the text is hidden.
    text->SetVisible(false);
    text->SetValue("<p=loud>a</p>b<q=star>");
    const SceneObject& copy = *ChildrenNamed(text, "Outline").at(4);
    // The outline belongs to the preset, so it holds the four vertices of a and nothing for b or
    // the star.
    EXPECT_THAT(MeshOf(copy).Colors(), testing::AllOf(SizeIs(4), testing::Each(Color32{255, 0, 0})));
    EXPECT_NEAR(copy.GetTransform().LocalPosition().x, 0.3f * text->FactorSize(), 1e-5f);
    // False comes first to check that children made while hidden do not show, then true checks
    // that they appear with the rest.
    for (const bool visible : {false, true}) {
        text->SetVisible(visible);
        text->GetObject().ForEachComponentInChildren<Renderer>([&](const Renderer& renderer) {
            EXPECT_EQ(renderer.IsEnabled(), visible) << renderer.GetObject().Name();
            EXPECT_EQ(renderer.SortingOrder(), 7);
        });
    }
}

TEST_F(TextTest, SurvivesItsChildrenBeingDestroyedAndBeingCopied) {
    const Ref text = Make("a<q=star>", R"("Shadow": true, "Outline": true,)");
    // The copy is taken before anything is destroyed, so it starts with a full set of ten
    // children: a shadow, eight outline copies and a star.
    const Ref copy = Instantiate(text->GetObject())->GetComponent<Text>();
    for (Transform* child : text->GetTransform().Children()) Destroy(&child->GetObject());
    engine.Step();
    text->SetValue("bb<q=star>");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Object is null"));
    // Nine of the ten destroyed children are there again, at the price of one reported error.
    EXPECT_THAT(text->GetTransform().Children(), SizeIs(9));
    EXPECT_THAT(copy->GetTransform().Children(), SizeIs(10));
    // Two characters, a and the star, make 8 vertices. The change to `bb<q=star>`, which has
    // three, did not reach the copy.
    EXPECT_THAT(MeshOf(copy).Vertices(), SizeIs(8));
}

TEST_F(TextTest, ReportsFullRebuildsOnlyAndRefusesWhatTheSettingsDoNotList) {
    const Ref text = Make("a");
    std::vector<std::string> reported;
    // Subscribing after Make keeps the initial "a" out of the list.
    text->ValueChanged.Subscribe([&](const std::string& value) { reported.push_back(value); });
    text->SetValue("b");
    text->SetValue("b");
    text->SetColor(Colors::Red);
    text->SetScale(2);
    text->SetBoundary({3, 3});
    // This font is not in the settings, and FixedMaterial is listed for `Fixed` and not for the
    // current font, so both calls leave the text as it was.
    text->SetFont(Resources::Load<Font>("Fonts/Gui"));
    text->SetMaterial(Resources::Load<Material>("FixedMaterial"));
    EXPECT_THAT(reported, ElementsAre("b"));
    EXPECT_EQ(text->GetRenderer().SharedMaterial(), Resources::Load<Material>("Materials/Text"));

    // A change to a listed font rebuilds the text, so the same value is reported again, and the
    // material listed for that font comes with it.
    text->SetFont(Text::AvailableFonts().at(1));
    EXPECT_THAT(reported, ElementsAre("b", "b"));
    EXPECT_EQ(text->GetRenderer().SharedMaterial(), Resources::Load<Material>("FixedMaterial"));
}

TEST_F(TextTest, WithoutAFontDrawsNothingUntilInitFindsOne) {
    const Ref text = SceneObject::Create("Bare")->AddComponent<Text>();
    // Setting a colour and asking for the size must both work before there is a font.
    text->SetColor(Colors::Clear);
    EXPECT_EQ(text->TextSize(), Vector2());
    text->Init();
    EXPECT_EQ(text->DisplayText(), u"Text");

    // The new settings list no fonts, and the second launch is what brings them into use.
    engine.WriteAsset("Text/TextData.json", "{}");
    engine.Launch(Quorvane::RegisterText);
    SceneObject::Create("Bare")->AddComponent<Text>()->Init();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Font not found! Create new font."));
}

TEST_F(TextTest, EveryTextLooksTheSameAfterTheAtlasHasGrownAndBeenEmptied) {
    engine.Build(
        R"({"position": [0, 0, -50], "components": [{"type": "Camera", "orthographic": true, "background": "#468"}]})");
    const Ref bystander = Make("Bystander", R"("Outline": true,)");
    bystander->GetTransform().SetPosition({0, 2, 0});
    const Image before = Graphics::Capture();
    EXPECT_GT(std::ranges::count(before.pixels, Color32{}), 1000);
    // The letters and their eight outline copies have to share one draw call.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);

    int rebuilds = 0;
    Font::AtlasRebuilt->Subscribe([&](const Font&) { ++rebuilds; });
    // Hidden, so that it fills the font's atlas without appearing in the second picture.
    const Ref culprit = Make("ABCDEFGHKMNOQRSUVWXYZ", R"("_isVisible": false,)");
    // A new quality asks for the 21 letters at a new size, which fills the atlas until it has been
    // rebuilt four times.
    for (int quality = 300; rebuilds < 4; ++quality) {
        culprit->SetQuality(quality);
        for (std::size_t index = 0; index < culprit->DisplayText().size(); ++index) {
            const Glyph* glyph =
                culprit->GetFont()->FindGlyph(culprit->DisplayText()[index], quality, FontStyle::Normal);
            ASSERT_TRUE(glyph);
            // A mesh that kept old coordinates after a rebuild would differ here from the glyph's
            // current place in the atlas.
            ASSERT_EQ(MeshOf(culprit).Uvs()[index * 4], glyph->uvTopLeft);
        }
    }

    const Image after = Graphics::Capture();
    // Small differences are allowed because the letters may now be sampled from other places in
    // the atlas.
    EXPECT_TRUE(
        std::ranges::equal(before.pixels, after.pixels, [](Color32 a, Color32 b) { return std::abs(a.r - b.r) <= 4; }));
}

TEST_F(TextTest, RandomStringsAndChangesLeaveEveryVertexFinite) {
    // Mixes whole tags with cut off ones, parts of emoji sequences and invalid UTF-8. The zero
    // character needs its length spelled out, since a string view made from the literal alone
    // would be empty.
    const std::string_view pieces[] = {"a",
                                       "word",
                                       " ",
                                       "  ",
                                       "\n",
                                       "\t",
                                       "\r",
                                       "<",
                                       ">",
                                       "=",
                                       "<b>",
                                       "</b>",
                                       "<i>",
                                       "<br>",
                                       "<s=",
                                       "<s=0>",
                                       "<s=(2)>",
                                       "<s=3e38>",
                                       "</s>",
                                       "<c=up>",
                                       "<c=moving>",
                                       "<c=f00>",
                                       "</c>",
                                       "<p=loud>",
                                       "<p=hollow>",
                                       "</p>",
                                       "<q=star>",
                                       "<q=blank>",
                                       "<q=",
                                       "Ж",
                                       "漢",
                                       "😀",
                                       "🇩",
                                       "🏽",
                                       "\u200D",
                                       "\uFE0F",
                                       "\u20E3",
                                       "1",
                                       "\xED\xA0\xBD",
                                       "\xFF",
                                       "\xF0\x9F",
                                       "🫠",
                                       std::string_view("\0", 1)};
    const float numbers[] = {0,
                             -1,
                             1e-6f,
                             0.3f,
                             1,
                             2.5f,
                             9,
                             1e30f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(),
                             std::nanf("")};
    const int qualities[] = {-5, 0, 1, 24, 64, 1 << 30};
    // The fixed seed makes every run draw the same sequence, so a reported round can be reached
    // again.
    RandomGenerator random(7);
    // The upper end of the range is exclusive, so the size itself is never used as an index.
    const auto pick = [&](const auto& choices) {
        return choices[random.Range(0, static_cast<int>(std::size(choices)))];
    };
    const auto coin = [&] { return random.Range(0, 2) == 0; };

    const Ref text = Make("");
    // Rich text is switched on three times out of four, because it takes two failed coins to
    // switch it off. That keeps the tags in play for most rounds.
    const std::function<void()> changes[] = {
        [&] { text->SetScale(pick(numbers)); },
        [&] { text->SetBoundary({pick(numbers), pick(numbers)}); },
        [&] { text->SetLineSpacing(pick(numbers)); },
        [&] { text->SetCharacterSpacing(pick(numbers)); },
        [&] { text->SetQuality(pick(qualities)); },
        [&] { text->SetColor({pick(numbers), 1, 0, pick(numbers)}); },
        [&] { text->SetTextAnchor(static_cast<TextAnchor>(random.Range(-1, 10))); },
        [&] { text->SetFontStyle(static_cast<FontStyle>(random.Range(0, 4))); },
        [&] { text->SetFont(pick(Text::AvailableFonts())); },
        [&] { text->SetEmojisData(EmojisData{{pick(numbers), pick(numbers)}}); },
        [&] { text->SetLineBreaking(coin()); },
        [&] { text->SetAllowEmoji(coin()); },
        [&] { text->SetRichText(coin() || coin()); },
        [&] { text->SetIsGradient(coin()); },
        [&] { text->Shadow = coin(), text->Outline = coin(); },
        [&] { text->Init(); },
        [&] { engine.Step(); },
    };
    const auto isFinite = [](const Vector3& point) {
        return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    };

    // The same text lives through all 1500 rounds, so extreme values from earlier rounds are still
    // in force when new ones arrive. The checks run after each of the four changes, 6000 times in
    // all.
    for (int round = 0; round < 1500; ++round) {
        std::string value;
        for (int count = random.Range(0, 24); count > 0; --count) value += pick(pieces);
        text->SetValue(value);
        for (int change = 0; change < 4; ++change) {
            pick(changes)();
            ASSERT_GE(text->Records().size(), text->DisplayText().size());
            ASSERT_TRUE(isFinite(text->GetTextEndPosition())) << round;
            for (const Ref<MeshFilter>& filter : text->GetObject().GetComponentsInChildren<MeshFilter>()) {
                ASSERT_TRUE(isFinite(filter->GetTransform().LocalPosition())) << round;
                // A filter may have no mesh, but one that is there must have finite vertices.
                ASSERT_TRUE(!filter->SharedMesh() || std::ranges::all_of(filter->SharedMesh()->Vertices(), isFinite))
                    << round;
            }
        }
    }
}

TEST(LabelTemplatesTest, DrawWithTheGamesOwnSettings) {
    // A plain engine and not the fixture, whose settings would replace the game's and contain no
    // `title`.
    TestEngine engine;
    engine.Launch(Quorvane::RegisterText);
    for (const std::string_view path : {"UI/Parts/Label", "UI/Parts/PlainLabel"}) {
        const Ref text = Instantiate(path)->GetComponent<Text>();
        text->SetValue("<p=title>A</p>");
        EXPECT_TRUE(text->Records()[0].GradientData) << path;
        EXPECT_EQ(text->GetMaterial()->MainTexture(), text->GetFont()->Atlas()) << path;
    }
}
