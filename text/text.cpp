/*
 * Holds the settings of a text component and answers each change with a matching amount of work.
 * Content, font and style go through Rebuild, which processes the text, lays it out, builds the
 * mesh with its effects and raises ValueChanged. Scale, spacing, anchor and boundary go through
 * RebuildMeshOnly, and a colour mostly needs just SetMesh. Both rebuilds do nothing without a
 * font. Visibility and sorting reach the text's own renderer, its quads, shadow and outline
 * through ForEachRenderer.
 */
#include "text/text.h"

namespace Quorvane::UI {

using Platform::Asset;

namespace {

constexpr float SmallestSize = 0.0001f;
constexpr float SameSquaredDistance = 1e-10f;

/// Also makes a number of what is none.
float ClampToAtLeast(float value, float lowest) {
    // NaN fails the comparison and becomes the lowest value, while infinity is cut to the largest
    // float.
    return value > lowest ? std::min(value, std::numeric_limits<float>::max()) : lowest;
}

bool IsSame(const Platform::Color& a, const Platform::Color& b) {
    // The limit is a distance of 0.00001, far below one step of an 8-bit channel (about 0.004), so
    // a single step counts as a change.
    const Platform::Color difference = a - b;
    return Platform::SquaredLength(Platform::Vector4(difference.r, difference.g, difference.b, difference.a)) <
           SameSquaredDistance;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void Text::Describe(Platform::Fields<Text>& fields) {
    fields.Optional("_text", &Text::_text);
    fields.Optional("_font", &Text::_font);
    fields.Optional("_fontStyle", &Text::_fontStyle);
    fields.Optional("_textAnchor", &Text::_textAnchor);
    fields.Optional("_material", &Text::_material);
    fields.Optional("_color", &Text::_color);
    fields.Optional("_quality", &Text::_quality);
    fields.Optional("_lineSpacing", &Text::_lineSpacing);
    fields.Optional("_characterSpacing", &Text::_characterSpacing);
    fields.Optional("_scale", &Text::_scale);
    fields.Optional("_isGradientColor", &Text::_isGradientColor);
    fields.Optional("_richText", &Text::_richText);
    fields.Optional("_allowEmoji", &Text::_allowEmoji);
    fields.Optional("_lineBreaking", &Text::_lineBreaking);
    fields.Optional("_gradientData", &Text::_gradientData);
    fields.Optional("_boundary", &Text::_boundary);
    fields.Optional("_shadowData", &Text::_shadowData);
    fields.Optional("_outlineData", &Text::_outlineData);
    fields.Optional("_sortingOrder", &Text::_sortingOrder);
    fields.Optional("_sortingLayerName", &Text::_sortingLayerName);
    fields.Optional("_emojiData", &Text::_emojiData);
    fields.Optional("Shadow", &Text::Shadow);
    fields.Optional("Outline", &Text::Outline);
    fields.Optional("_isVisible", &Text::_isVisible);
    fields.Optional("_parts", &Text::_parts);
}

template <class T>
void Text::ChangeAndRebuild(T& field, T value) {
    // The new value is in place before Rebuild reads it; the exchange hands back the old one for
    // the comparison.
    if (std::exchange(field, value) != value) Rebuild();
}

template <class Visit>
void Text::ForEachRenderer(Visit visit) {
    // This creates the text's own renderer if there is none yet. Children that are already
    // destroyed are skipped below.
    visit(GetRenderer());
    for (const auto& quad : _quads) {
        if (quad->GetMeshRenderer()) visit(*quad->GetMeshRenderer());
    }
    if (_shadowObject && _shadowObject->Exists()) visit(*_shadowObject->MeshRenderer);
    for (const MeshObject& copy : _outlineObjects) {
        if (copy.Exists()) visit(*copy.MeshRenderer);
    }
}

void Text::OnWake() {
    GetRenderer().SetSharedMaterial(_material);
    // Subscribed before the first build, so that an atlas rebuilt while its glyphs are requested
    // is noticed.
    Platform::Font::AtlasRebuilt->Subscribe(this, &Text::OnAtlasRebuilt);
    Rebuild();
}

void Text::OnUpdate() {
    // Updates switch themselves off when nothing animates; SetVisible can switch them on again.
    if (!IsAnimating()) return SetUpdating(false);
    UpdateColors(false);
    _textMesh->SetColors(_endCol);
}

void Text::OnDestroy() {
    // The cache is shared by all texts. A quad that is rebuilt later makes its entry anew in
    // ApplyMaterials.
    Quad::Materials->clear();
    // Without this the event would still call a text that is gone.
    Platform::Font::AtlasRebuilt->Unsubscribe(this);
    _quads.clear();
    DestroyShadow();
    DestroyOutline();
}

void Text::OnAtlasRebuilt(const Platform::Font&) {
    if (_isRequestingGlyphs) {
        _glyphsMoved = true;  // the lookup that is under way makes up for it
    } else if (_font) {
        // Glyphs have new places in the atlas, so their data must be fetched before the mesh is
        // built from it. The text itself is not processed again.
        UpdateCharacterInfo();
        RebuildMesh();
    }
}

void Text::Init() {
    if (!_font) {
        const auto& fonts = TextData::Instance().Fonts;
        if (fonts.empty() || !fonts.front()) {
            Platform::Log::Error("Font not found! Create new font.");
            return;
        }
        // The first listed font is the fallback. This only processes the text and builds no mesh.
        _font = fonts.front();
    }
    ProcessText(true);
}

void Text::Rebuild() {
    if (!_font) return;
    ProcessText(true);
    RebuildTextInfo();
    RebuildMesh();
    // Sorting comes after the mesh and effects, so that it reaches the renderers that exist once
    // they are built.
    ForEachRenderer([&](Platform::Renderer& renderer) { ApplySorting(renderer); });
    // Raised on every full rebuild, also when just the style or quality changed. A handler that
    // sets the same text again causes no loop, because SetValue ignores an equal value.
    ValueChanged.Raise(_text);
}

void Text::RebuildMeshOnly() {
    if (!_font) return;
    ProcessText(false);
    RebuildTextInfo();
    // The flags differ from RebuildMesh, which passes true for both; the colour setters pass false
    // and true.
    SetMesh(true, false);
    RebuildEffects();
}

void Text::RebuildMesh() {
    SetMesh(true, true);
    RebuildEffects();
}

std::vector<Asset<Platform::Font>> Text::AvailableFonts() {
    std::vector<Asset<Platform::Font>> fonts = TextData::Instance().Fonts;
    // The nulls are removed from a copy, so the shared list keeps its entries.
    std::erase(fonts, nullptr);
    return fonts;
}

std::vector<Asset<Platform::Material>> Text::GetMaterialList(const Asset<Platform::Font>& font) {
    std::vector<Asset<Platform::Material>> materials;
    for (const MaterialData& entry : TextData::Instance().Materials) {
        // The order of the shared list is kept, and SetFont relies on it by taking the first
        // match.
        if (entry.Font == font && entry.Material) materials.push_back(entry.Material);
    }
    return materials;
}

void Text::SetValue(std::string_view value) {
    if (value == _text) return;
    _text = value;
    Rebuild();
}

void Text::SetColor(const Platform::Color& color) {
    if (IsSame(color, Color())) return;
    // Kept from before the change, because the effects are rebuilt only when the stored alpha byte
    // differs.
    const std::uint8_t oldAlpha = _color.a;
    _color = Platform::Color32::From(color);
    SetMesh(false, true);
    if (_color.a != oldAlpha) RebuildEffects();
}

void Text::SetVisible(bool visible) {
    if (std::exchange(_isVisible, visible) == visible) return;
    ForEachRenderer([&](Platform::Renderer& renderer) { renderer.SetEnabled(visible); });
    // OnUpdate may have switched updates off in the meantime, so an animation has to be started
    // again here.
    if (IsAnimating()) SetUpdating(true);
}

void Text::SetFont(const Asset<Platform::Font>& font) {
    // A font must be listed in TextData. Null is refused too, as AvailableFonts leaves it out.
    if (font == _font || !Holds(AvailableFonts(), font)) return;
    _font = font;
    const std::vector<Asset<Platform::Material>> materials = GetMaterialList(font);
    if (materials.empty()) return;
    _material = materials.front();
    GetRenderer().SetSharedMaterial(_material);
    Rebuild();
}

void Text::SetMaterial(const Asset<Platform::Material>& material) {
    // Only a material listed for the current font is taken; a request for another is dropped
    // without a message.
    if (!_font || !Holds(GetMaterialList(_font), material)) return;
    _material = material;
    GetRenderer().SetSharedMaterial(_material);
}

void Text::SetFontStyle(Platform::FontStyle style) { ChangeAndRebuild(_fontStyle, style); }
void Text::SetQuality(int quality) { ChangeAndRebuild(_quality, quality); }
void Text::SetAllowEmoji(bool allow) { ChangeAndRebuild(_allowEmoji, allow); }
void Text::SetLineBreaking(bool wrap) { ChangeAndRebuild(_lineBreaking, wrap); }
void Text::SetRichText(bool richText) { ChangeAndRebuild(_richText, richText); }

void Text::SetTextAnchor(TextAnchor anchor) {
    // The anchor affects only the layout, so ValueChanged is not raised from here.
    if (std::exchange(_textAnchor, anchor) != anchor) RebuildMeshOnly();
}

void Text::SetScale(float scale) {
    if (Platform::Approximately(scale, _scale)) return;
    // Zero or a negative scale is stored as 0.0001, so the text never has a scale of nothing.
    _scale = ClampToAtLeast(scale, SmallestSize);
    RebuildMeshOnly();
}

void Text::SetLineSpacing(float spacing) {
    if (Platform::Approximately(spacing, _lineSpacing)) return;
    _lineSpacing = ClampToAtLeast(spacing, 0.0f);
    RebuildMeshOnly();
}

void Text::SetCharacterSpacing(float spacing) {
    if (Platform::Approximately(spacing, _characterSpacing)) return;
    // Not clamped, unlike the line spacing, so a negative value is kept.
    _characterSpacing = spacing;
    RebuildMeshOnly();
}

void Text::SetBoundary(const Platform::Vector2& boundary) {
    if (Platform::SquaredLength(boundary - _boundary) < SameSquaredDistance) return;
    // Each side is clamped by itself: (-1, 5) becomes (0.0001, 5).
    _boundary = {ClampToAtLeast(boundary.x, SmallestSize), ClampToAtLeast(boundary.y, SmallestSize)};
    RebuildMeshOnly();
}

void Text::SetEmojisData(std::optional<EmojisData> data) {
    // There is no comparison with the old data, so each call costs a full rebuild.
    _emojiData = data;
    Rebuild();
}

void Text::SetGradientData(std::optional<GradientData> data) {
    _gradientData = std::move(data);
    SetMesh(false, true);
}

std::vector<ColorGradient::AlphaKey> Text::GetGradientAlphaKeys() const {
    // Without gradient data the answer is that of a fresh gradient: alpha 1 at times 0 and 1.
    return _gradientData ? _gradientData->Gradient.AlphaKeys : ColorGradient().AlphaKeys;
}

void Text::SetGradientAlphaKeys(std::vector<ColorGradient::AlphaKey> keys) {
    // The keys need gradient data to live in, so it is created on demand.
    if (!_gradientData) _gradientData.emplace();
    _gradientData->Gradient.AlphaKeys = std::move(keys);
    RebuildMesh();
}

void Text::SetSortingOrder(int order) {
    _sortingOrder = order;
    ForEachRenderer([&](Platform::Renderer& renderer) { ApplySorting(renderer); });
}

void Text::SetSortingLayerName(std::string name) {
    _sortingLayerName = std::move(name);
    ForEachRenderer([&](Platform::Renderer& renderer) { ApplySorting(renderer); });
}

void Text::ApplySorting(Platform::Renderer& renderer) const {
    renderer.SetSortingOrder(_sortingOrder);
    // An empty name leaves the renderer on the layer it has, so clearing the name does not move it
    // back.
    if (!_sortingLayerName.empty()) renderer.SetSortingLayerName(_sortingLayerName);
}

Platform::MeshRenderer& Text::GetRenderer() {
    if (!_renderer) _renderer = GetComponent<Platform::MeshRenderer>();
    if (!_renderer) {
        _renderer = GetObject().AddComponent<Platform::MeshRenderer>();
        // Only a renderer added here gets the material; one found on the object keeps its own
        // until a setter or OnWake replaces it.
        _renderer->SetSharedMaterial(_material);
    }
    return *_renderer;
}

Platform::MeshFilter& Text::GetMeshFilter() {
    if (!_meshFilter) _meshFilter = GetComponent<Platform::MeshFilter>();
    if (!_meshFilter) _meshFilter = GetObject().AddComponent<Platform::MeshFilter>();
    return *_meshFilter;
}

void Text::Adopt(Platform::MeshRenderer& part) {
    // A new part starts with the current visibility and sorting, since the setters reach only
    // renderers that exist when they are called.
    part.SetEnabled(_isVisible);
    ApplySorting(part);
    // Entries of destroyed objects go first, or the list would grow with each part that is
    // replaced.
    std::erase_if(_parts, [](const Platform::Ref<Platform::SceneObject>& each) { return !each; });
    _parts.emplace_back(&part.GetObject());
}

void Text::DiscardCopiedParts() {
    // The exchange empties the list before the loop, so no destroyed part stays listed.
    for (const Platform::Ref<Platform::SceneObject>& part : std::exchange(_parts, {})) {
        // Hidden at once, as destruction may take until the end of the frame.
        if (part) part->SetActive(false);
        Platform::Destroy(part);
    }
}

}  // namespace Quorvane::UI
