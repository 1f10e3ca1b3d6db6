/*
 * Gives a text test a launched engine with known assets, and ways to look at the meshes that come
 * out. SetUp writes the fonts, materials, picture and text settings first and launches last. Make
 * then builds a text from JSON and sets its value, and the mesh helpers read the result by the
 * rule that a character owns four vertices in a row. The names in the settings, such as `up` and
 * `loud`, are the ones the tests use in their tags.
 */
#pragma once

#include "tests/support/matchers.h"
#include "tests/support/pixels.h"
#include "tests/support/test_engine.h"
#include "text/register.h"
#include "text/text.h"

/// Texts in the game's font, with a small vocabulary of the tests' own.
class TextTest : public testing::Test {
protected:
    using Text = Quorvane::UI::Text;

    void SetUp() override {
        engine.WriteAsset("Fixed.json", R"({"dynamic": false, "size": 32, "ascent": 24, "lineHeight": 32,
            "normal": ["DejaVuSans-Bold.ttf"]})");
        engine.WriteAsset("FixedMaterial.json", R"({"shader": "Unlit", "font": "Fixed"})");
        engine.WriteAsset("Icons.json", R"({"pixelsPerUnit": 40, "sprites": {"star": {"rect": [0, 0, 8, 8]}}})");
        Platform::Image icons(8, 8);
        std::ranges::fill(icons.pixels, Platform::Color32{});
        icons.SavePng(engine.options.assetFolders.front() + "/Icons.png");
        // The null font drops out of the list the text offers, so `Fixed` comes second there: a
        // test that sets AvailableFonts().at(1) ends up with FixedMaterial.
        engine.WriteAsset("Text/TextData.json", R"({
            "Fonts": ["Fonts/LeagueSpartan", null, "Fixed"],
            "Materials": [{"Font": "Fonts/LeagueSpartan", "Material": "Materials/Text"},
                          {"Font": "Fixed", "Material": "FixedMaterial"}],
            "Colors": [{"Name": "gold", "Color": "#ffcc00"}, {"Name": "blue", "Color": "#000080"}],
            "Gradients": [
                {"Name": "up", "Direction": "Vertical", "GradientSpread": 0.5,
                 "Gradient": {"ColorKeys": [{"Color": "#000", "Time": 0}, {"Color": "#f00", "Time": 1}]}},
                {"Name": "moving", "Animated": true,
                 "Gradient": {"ColorKeys": [{"Color": "#000", "Time": 0}, {"Color": "#fff", "Time": 1}]}}],
            "Quads": [{"Name": "star", "Sprite": "Icons#star"}, {"Name": "blank"},
                      {"Name": "tinted", "Sprite": "Icons#star", "IsColored": true, "Advance": 0.2, "Offset": [0.1, 0, 0]}],
            "Presets": [{"Name": "loud", "Scale": 2, "Color": "#00ff00", "IsShadow": true, "Shadow": {"Color": "#00f"},
                         "IsOutline": true, "Outline": {"Color": "#f00", "Offset": 0.3}},
                        {"Name": "hollow", "IsGradient": true, "IsShadow": true, "IsOutline": true}]})");
        engine.Launch(Quorvane::RegisterText);
    }

    /// Rich text with emoji in a roomy box; `fields` are further ones, each followed by a comma.
    Platform::Ref<Text> Make(std::string_view value, std::string_view fields = "") {
        const Platform::Ref text = engine
                                       .Build(fmt::format(R"({{"components": [{{{} "type": "Text", "_text": "",
            "_font": "Fonts/LeagueSpartan", "_material": "Materials/Text", "_richText": true, "_allowEmoji": true,
            "_boundary": [100, 50]}}]}})",
                                                          fields))
                                       ->GetComponent<Text>();
        // The value goes through the setter and not the JSON, so it may hold quotes, line breaks
        // or broken UTF-8 without escaping.
        text->SetValue(value);
        return text;
    }

    // Both pointers are followed unchecked, so the object must have a MeshFilter that already
    // holds a mesh.
    static const Platform::Mesh& MeshOf(const Platform::SceneObject& object) {
        return *object.GetComponent<Platform::MeshFilter>()->SharedMesh();
    }
    static const Platform::Mesh& MeshOf(Platform::Ref<Text> text) { return MeshOf(text->GetObject()); }

    static Platform::Color32 ColorAt(Platform::Ref<Text> text, std::size_t character) {
        return MeshOf(text).Colors()[character * 4];
    }

    /// Around the glyphs of `count` characters.
    static Platform::Bounds BoundsOf(Platform::Ref<Text> text, std::size_t first, std::size_t count = 1) {
        // Character 1 with a count of 2 reads vertices 4 to 11.
        const auto vertices = MeshOf(text).Vertices().subspan(first * 4, count * 4);
        // Starting at the first vertex keeps the origin out of the result unless a glyph reaches
        // it.
        Platform::Bounds bounds{vertices.front(), {}};
        for (const Platform::Vector3& vertex : vertices) bounds.Enclose(vertex);
        return bounds;
    }

    // Looks at direct children and keeps their order, which tests rely on when they pick outline
    // copy 1 or 4.
    static std::vector<Platform::SceneObject*> ChildrenNamed(Platform::Ref<Text> text, std::string_view name) {
        std::vector<Platform::SceneObject*> found;
        for (Platform::Transform* child : text->GetTransform().Children()) {
            if (child->GetObject().Name() == name) found.push_back(&child->GetObject());
        }
        return found;
    }

    TestEngine engine;
};
