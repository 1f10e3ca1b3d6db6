#pragma once

#include <map>
#include <span>
#include <string>

#include "text/emoji_texture.h"
#include "text/quad.h"
#include "text/text_data.h"

namespace Quorvane::UI {

/// Where a text stands in its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Draws a string as a mesh, in a box about its object's origin. A text that does not fit is wrapped, if it may be,
/// and shrunk; it is never cut off. Inline pictures, the shadow and the outline are child objects.
///
/// With rich text on it understands <br>, <b>, <i>, <s=1.5> or <size=1.5>, <c=colour, hex code or gradient>,
/// <p=name> or <preset=name>, their closing tags, and <q=name> or <quad=name>. Anything else shows as it is written.
///
/// A colour change touches only colours. A change of measures lays the text out again, and any other parses it again.
class Text final : public Platform::Component {
public:
    /// The texture of each emoji cluster that any text has shown, and the first `QuadData` made for it.
    static inline Platform::Global<std::map<std::u16string, EmojiTexture, std::less<>>> Emojis;
    static inline Platform::Global<std::map<std::u16string, QuadData, std::less<>>> QuadEmojis;

    /// After each full rebuild, with the value.
    Platform::Event<const std::string&> ValueChanged;

    /// For the whole text. A change shows once the effects are next rebuilt.
    bool Shadow = false;
    bool Outline = false;

    static void Describe(Platform::Fields<Text>& fields);

    static std::vector<Platform::Asset<Platform::Font>> AvailableFonts();
    static std::vector<Platform::Asset<Platform::Material>> GetMaterialList(
        const Platform::Asset<Platform::Font>& font);

    /// UTF-8, with markup.
    const std::string& Value() const { return _text; }
    void SetValue(std::string_view value);

    /// Its alpha fades everything that the text draws.
    Platform::Color Color() const { return _color.ToColor(); }
    void SetColor(const Platform::Color& color);

    bool Visible() const { return _isVisible; }
    void SetVisible(bool visible);

    /// Only a font or material that `TextData` lists is taken.
    const Platform::Asset<Platform::Font>& GetFont() const { return _font; }
    void SetFont(const Platform::Asset<Platform::Font>& font);
    const Platform::Asset<Platform::Material>& GetMaterial() const { return _material; }
    void SetMaterial(const Platform::Asset<Platform::Material>& material);

    Platform::FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(Platform::FontStyle style);
    TextAnchor GetTextAnchor() const { return _textAnchor; }
    void SetTextAnchor(TextAnchor anchor);

    /// The character size in local units.
    float Scale() const { return _scale; }
    void SetScale(float scale);

    /// Each 1 above 1 puts one more local unit between lines.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);

    /// In glyph pixels.
    float CharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing);

    /// The size in pixels at which glyphs and emoji are drawn into their textures.
    int Quality() const { return _quality; }
    void SetQuality(int quality);

    bool AllowEmoji() const { return _allowEmoji; }
    void SetAllowEmoji(bool allow);
    bool LineBreaking() const { return _lineBreaking; }
    void SetLineBreaking(bool wrap);
    bool RichText() const { return _richText; }
    void SetRichText(bool richText);

    /// The size of the box in local units.
    const Platform::Vector2& Boundary() const { return _boundary; }
    void SetBoundary(const Platform::Vector2& boundary);

    const std::optional<EmojisData>& GetEmojisData() const { return _emojiData; }
    void SetEmojisData(std::optional<EmojisData> data);

    /// The gradient over the whole text, used while `IsGradient`.
    const std::optional<GradientData>& GetGradientData() const { return _gradientData; }
    void SetGradientData(std::optional<GradientData> data);
    bool IsGradient() const { return _isGradientColor; }
    void SetIsGradient(bool isGradient) { _isGradientColor = isGradient; }
    std::vector<ColorGradient::AlphaKey> GetGradientAlphaKeys() const;
    void SetGradientAlphaKeys(std::vector<ColorGradient::AlphaKey> keys);

    /// Given to every renderer of the text.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);

    ShadowData& GetShadowData() { return _shadowData; }
    OutlineData& GetOutlineData() { return _outlineData; }

    /// Found on the object, or added to it.
    Platform::MeshRenderer& GetRenderer();
    Platform::MeshFilter& GetMeshFilter();

    // What the last rebuild made.

    /// The characters on show: without markup, with a placeholder for each picture and a line feed for each wrap.
    const std::u16string& DisplayText() const { return _hyphenedText; }

    /// Record k belongs to character k of `DisplayText`; a tag at the very end leaves one more.
    std::span<const TextInfo> Records() const { return _info; }
    std::span<const std::unique_ptr<Quad>> Quads() const { return _quads; }
    int CountEmojis() const { return _countEmojis; }
    bool OnlyOneEmoji() const { return _onlyOneEmoji; }

    /// By how much the text was shrunk to fit, from 0 to 1.
    float FactorSize() const { return _factorSize; }

    /// The size of the block of lines, and where its centre stands in the box.
    Platform::Vector2 TextSize() const;
    Platform::Vector3 TextOffset() const;

    /// The local point just after the last character, for a caret.
    Platform::Vector3 GetTextEndPosition() const;

    /// Takes the first font of `TextData` if the text has none, and parses the value.
    void Init();

    /// Parses, lays out and draws; nothing without a font.
    void Rebuild();

    /// The same without parsing.
    void RebuildMeshOnly();
    void RebuildMesh();
    void RebuildEffects();

    // The values of tags.

    /// A colour of `TextData`, a hex code, a built-in name, or else the text's own colour.
    ColorData GetColor(std::string_view name) const;
    static bool ValidHexcode(std::string_view hex);
    static Platform::Color32 HexToColor(std::string_view hex);
    Platform::FontStyle AddStyle(Platform::FontStyle oldStyle, Platform::FontStyle newStyle) const;
    Platform::FontStyle SubtractStyle(Platform::FontStyle oldStyle, Platform::FontStyle subStyle) const;

private:
    /// Records of one line, its line feed included.
    struct Line {
        std::size_t first;
        std::size_t count;
    };

    /// The glyphs of a shadow or an outline while they are gathered, and the mesh that they become.
    struct EffectMesh {
        void Clear();
        void AddGlyph(std::span<const Platform::Vector3> corners, const Platform::Vector3& shift,
                      std::span<const Platform::Vector2> cornerUvs, Platform::Color32 color);
        void Commit();
        void UpdateAlphaMesh(std::uint8_t alpha);

        std::vector<Platform::Vector3> vertices;
        std::vector<Platform::Vector2> uvs;
        std::vector<Platform::Color32> colors;
        std::vector<int> triangles;
        Platform::Asset<Platform::Mesh> mesh;
    };

    static constexpr std::size_t SlotsPerCharacter = 4;  // top left, top right, bottom right, bottom left
    static constexpr std::array QuadTriangles{0, 1, 2, 0, 2, 3};

    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Only a visible gradient that moves needs `OnUpdate`; the text steps out of it otherwise.
    bool IsAnimating() const { return _isVisible && _animateText && _textMesh; }
    void OnAtlasRebuilt(const Platform::Font& font);

    template <class T>
    void ChangeAndRebuild(T& field, T value);
    template <class Visit>
    void ForEachRenderer(Visit visit);
    void ApplySorting(Platform::Renderer& renderer) const;
    void Adopt(Platform::MeshRenderer& part);
    void DiscardCopiedParts();

    // text_markup.cpp
    void ProcessText(bool parseText);
    void ParseText(std::u16string& text);
    void TakeEmoji(std::u16string& text, std::size_t index, TextInfo& style);
    bool TakeTag(std::u16string& text, std::size_t index, TextInfo& style);
    std::optional<std::u16string_view> ApplyTag(std::u16string_view key, std::u16string_view value, TextInfo& style);
    void ApplyPreset(TextInfo& record, const TextPreset& preset);
    void ApplyGradient(TextInfo& record, const GradientData* gradient);
    void ApplySizeFactor(TextInfo& record, float factor) const;
    ColorData* NewRunColor(const Platform::Color& color);
    void EraseCharacters(std::size_t first, std::size_t count);
    void UpdateCharacterInfo();
    int GetFontSize(const TextInfo& record) const;

    // text_layout.cpp
    void RebuildTextInfo();
    void UpdateLines();
    void LineBreaks();
    std::optional<float> WrapLines(bool mayShrink);
    void SetScaleText();
    void HorizontalScale();
    void VerticalScale();
    void RedefinePositionCharacters();
    void ApplyOffsetDataToTextInfo();
    float MaxWidthLine() const;
    float GetTextHeight(std::u16string_view text, float factor) const;
    std::span<const float> GetMaxFontSizeInLines(std::u16string_view text) const;
    float CalculateCharacterPosition(float baseline, std::span<const float> sizes, std::size_t line,
                                     float factor) const;
    float QuadBottom(const TextInfo& record, float baseline, float lineSize, float factor) const;
    float FontLineHeight() const;
    float FontAscent() const;
    float FontDescent() const;

    // text_mesh.cpp
    void SetMesh(bool regenerateMesh, bool updateColors);
    void RegenerateMesh();
    bool HasGlyphQuad(std::size_t index) const { return _hyphenedText[index] != u' ' && !_info[index].QuadData; }
    std::size_t DrawnCharacterCount() const;
    void UpdateColors(bool updateQuads);
    void SetGradient(const GradientData* gradient, std::size_t index);
    void SetColor(std::size_t firstSlot, Platform::Color32 color);
    void SetColor(std::size_t firstSlot, std::size_t lastSlot, Platform::Color32 color);

    // text_effects.cpp
    void DrawShadowMesh();
    void DrawOutlineMesh();
    void DestroyShadow();
    void DestroyOutline();
    MeshObject NewEffectObject(std::string name);
    void Show(const MeshObject& object, const EffectMesh& effect, const Platform::Vector3& position) const;

    std::string _text = "Text";
    Platform::Asset<Platform::Font> _font;
    Platform::FontStyle _fontStyle = Platform::FontStyle::Normal;
    TextAnchor _textAnchor = TextAnchor::MiddleCenter;
    Platform::Asset<Platform::Material> _material;
    Platform::Color32 _color;
    int _quality = 64;
    float _lineSpacing = 1.0f;
    float _characterSpacing = 0.0f;
    float _scale = 1.0f;
    bool _isGradientColor = false;
    bool _richText = false;
    bool _allowEmoji = false;
    bool _lineBreaking = false;
    std::optional<GradientData> _gradientData;
    Platform::Vector2 _boundary{2.0f};
    ShadowData _shadowData;
    OutlineData _outlineData;
    int _sortingOrder = 0;
    std::string _sortingLayerName;
    std::optional<EmojisData> _emojiData;
    bool _isVisible = true;

    /// The children that the text made. Described, so that a copy of a live text can tell them from authored ones.
    std::vector<Platform::Ref<Platform::SceneObject>> _parts;

    // The last parse, which a relayout starts from, and the styles that its records point at.
    std::u16string _parsedText;
    std::vector<TextInfo> _parsedInfo;
    std::vector<std::unique_ptr<ColorData>> _runColors;  // those past the count wait to be used again
    std::size_t _runColorCount = 0;
    std::vector<std::unique_ptr<QuadData>> _emojiQuads;
    int _countEmojis = 0;
    bool _onlyOneEmoji = false;
    bool _animateText = false;

    bool _isRequestingGlyphs = false;
    bool _glyphsMoved = false;  // by one of the text's own requests

    // The last layout.
    std::u16string _hyphenedText;
    std::u16string _wrappedText;  // the work copy of wrapping
    std::vector<TextInfo> _info;
    std::vector<Line> _lines;
    std::vector<std::size_t> _lineBreaks;
    float _factorSize = 1.0f;
    mutable std::vector<float> _lineSizes;
    mutable float _maxTopPoint = 0.0f;  // from the first baseline, at the last measurement of the height
    mutable float _minBottomPoint = 0.0f;

    // What is drawn.
    std::vector<Platform::Vector3> _endVerts;
    std::vector<Platform::Vector2> _endUv;
    std::vector<Platform::Color32> _endCol;
    std::vector<int> _textTris;
    Platform::Asset<Platform::Mesh> _textMesh;
    Platform::Ref<Platform::MeshRenderer> _renderer;
    Platform::Ref<Platform::MeshFilter> _meshFilter;
    std::vector<std::unique_ptr<Quad>> _quads;
    EffectMesh _shadowMesh;
    EffectMesh _outlineMesh;
    std::optional<MeshObject> _shadowObject;
    std::vector<MeshObject> _outlineObjects;
};

}  // namespace Quorvane::UI
