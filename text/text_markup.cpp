/*
 * Turns the raw string of a text into characters to draw, with a `TextInfo` record for each UTF-16
 * unit. `ProcessText` cleans the string and parses it if needed, then copies the result to
 * `_hyphenedText` and `_info`, trims those copies and fetches the glyphs. Parsing walks the string
 * with one running style: a tag or an emoji changes that style and is replaced in place, and the
 * next plain character is stored with it. Text and records are matched by index, so they must be
 * edited together. Records hold pointers to colours, gradients and quads, whose owners must keep
 * them in place.
 */
#include "platform/core/unicode.h"
#include "text/emoji_helper.h"
#include "text/markup_number.h"
#include "text/text.h"

namespace Quorvane::UI {

using Platform::FontStyle;
namespace Unicode = Platform::Unicode;

namespace {

// One UTF-16 unit that stands where a picture goes, which gives the picture an index and a record
// of its own.
constexpr std::u16string_view Placeholder = u"`";
constexpr std::string_view Tab = "    ";

constexpr std::pair<std::string_view, Platform::Color> BuiltInColors[] = {
    {"green", {0.0f, 1.0f, 0.0f}},   {"yellow", {1.0f, 0.92156863f, 0.015686275f}},
    {"red", {1.0f, 0.0f, 0.0f}},     {"cyan", {0.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f}},   {"clear", {0.0f, 0.0f, 0.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f}}, {"blue", {0.0f, 0.0f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f}},    {"gray", {0.5f, 0.5f, 0.5f}},
    {"white", {1.0f, 1.0f, 1.0f}},
};

/// Null when the list has none of that name.
template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    // The first of several entries with the same name wins. The result points into the list, so it
    // is good only as long as the list is not changed.
    const auto found = std::ranges::find(list, name, &T::Name);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
const T* AddressOf(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

// Bold and italic are one bit each.
int Bits(FontStyle style) { return static_cast<int>(style); }

void NormalizeWhiteSpace(std::string& text) {
    std::erase(text, '\r');
    // The search goes on from the spaces just put in, which hold no tab, so the loop ends. "a\tb"
    // becomes "a", four spaces and "b".
    for (std::size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at)) text.replace(at, 1, Tab);
}

}  // namespace

void Text::ProcessText(bool parseText) {
    NormalizeWhiteSpace(_text);
    // Without a new parse, the result of the last one is used again. A result that is empty cannot
    // be told from one not yet made, so it is parsed again.
    if (parseText || _parsedText.empty()) {
        Unicode::ToUtf16(_text, _parsedText);
        ParseText(_parsedText);
        if (IsAnimating()) SetUpdating(true);
    }

    // Trimming works on copies. The parsed text stays whole for a later call that does not parse.
    _hyphenedText = _parsedText;
    _info = _parsedInfo;
    // Kept records have a `FontSize` from the `_scale` at parse time, so it is worked out anew: a
    // factor of 1.5 at a scale of 2 gives 3.
    for (TextInfo& record : _info) ApplySizeFactor(record, record.SizeFactor);

    if (_lineBreaking) {
        while (!_hyphenedText.empty() && Unicode::IsWhiteSpace(_hyphenedText.back())) {
            EraseCharacters(_hyphenedText.size() - 1, 1);
        }
        // Text of white space alone is already empty here, and the count is then 0.
        EraseCharacters(0, std::ranges::find_if_not(_hyphenedText, Unicode::IsWhiteSpace) - _hyphenedText.begin());
    }
    // Going from the back, an erasure moves only characters already looked at. Both halves of a
    // surrogate pair go, while an emoji of one plain unit stays.
    for (std::size_t index = _hyphenedText.size(); !_allowEmoji && index-- > 0;) {
        if (Unicode::IsSurrogate(_hyphenedText[index])) EraseCharacters(index, 1);
    }
    UpdateCharacterInfo();
}

// The only way to shorten `_hyphenedText` here, since a record left behind would shift the style
// of what follows. The range must lie within the text.
void Text::EraseCharacters(std::size_t first, std::size_t count) {
    _hyphenedText.erase(first, count);
    const auto record = _info.begin() + static_cast<std::ptrdiff_t>(first);
    _info.erase(record, record + static_cast<std::ptrdiff_t>(count));
}

/// Replaces the markup and emoji of `text` by what is shown for them, and fills `_parsedInfo`.
void Text::ParseText(std::u16string& text) {
    _parsedInfo.clear();
    // Hands the colour objects of the last parse out again, see `NewRunColor`.
    _runColorCount = 0;
    _emojiQuads.clear();
    _countEmojis = 0;
    _onlyOneEmoji = false;
    _animateText = _isGradientColor && _gradientData && _gradientData->Animated;

    TextInfo style(*this);
    // The length is read anew on each turn because tags shrink the text. For "<b>a" the first turn
    // removes the tag and stores a bold record at index 0; the second reads "a" at index 0 and
    // stores it again. A tag at the very end thus leaves one record more than there are
    // characters.
    for (std::size_t index = 0; index < text.size();) {
        const bool isEmoji = _allowEmoji && EmojiHelper::IsEmoji(text, index);
        if (isEmoji) TakeEmoji(text, index, style);
        const bool wasReplaced = isEmoji || (_richText && TakeTag(text, index, style));

        _parsedInfo.resize(index + 1);
        _parsedInfo.back() = style;
        if (wasReplaced) continue;  // what stands here now is read next, in the new style
        // The quad belongs to the placeholder just stored. The character after it must not inherit
        // it, unlike the rest of the style.
        style.QuadData = nullptr;
        ++index;
    }
}

void Text::TakeEmoji(std::u16string& text, std::size_t index, TextInfo& style) {
    // A copy of its own, because the text it was found in is edited below.
    const std::u16string cluster(EmojiHelper::GetFirstEmoji(text, index));
    // A texture is made only for a cluster not yet in the map, so the `_quality` of its first use
    // holds for later ones.
    const EmojiTexture& texture = Emojis->try_emplace(cluster, cluster, _quality).first->second;
    // Held by `unique_ptr`, so the address kept in the record stays good when the vector grows.
    style.QuadData =
        _emojiQuads.emplace_back(std::make_unique<QuadData>(_emojiData.value_or(EmojisData{}), texture)).get();
    QuadEmojis->try_emplace(cluster, *style.QuadData);

    text.erase(index, cluster.size());
    ++_countEmojis;
    // Has to stand between the erasure and the placeholder: the text is empty here only if nothing
    // stood before or after the emoji.
    _onlyOneEmoji = _countEmojis == 1 && text.empty();
    // A selector left behind by the cluster is swallowed, or it would become a character of its
    // own.
    const bool hasSelector = index < text.size() && text[index] == EmojiHelper::Vs16;
    text.replace(index, hasSelector ? 1 : 0, Placeholder);
}

/// False when no known tag starts at the index.
bool Text::TakeTag(std::u16string& text, std::size_t index, TextInfo& style) {
    // A tag ends at the first '>', so a value cannot contain one. A '<' that is not closed stays
    // as plain text.
    const std::size_t close = text[index] == u'<' ? text.find(u'>', index) : text.npos;
    if (close == text.npos) return false;

    const std::u16string_view tag = std::u16string_view(text).substr(index, close + 1 - index);
    // The key keeps its '=', which tells "<s=" from "<s>". In "<size=1.5>" the sign is at 5, so
    // the key is "<size=" and the value has 10 - 5 - 2 = 3 characters, "1.5".
    const std::size_t equals = tag.find(u'=');
    const std::optional<std::u16string_view> replacement =
        equals == tag.npos
            ? ApplyTag(tag, {}, style)
            : ApplyTag(tag.substr(0, equals + 1), tag.substr(equals + 1, tag.size() - equals - 2), style);
    // Key and value are views into `text`, so the edit must wait until `ApplyTag` is done with
    // them.
    if (replacement) text.replace(index, tag.size(), *replacement);
    return replacement.has_value();
}

/// What stands in the tag's place; absent for an unknown key.
std::optional<std::u16string_view> Text::ApplyTag(std::u16string_view key, std::u16string_view value, TextInfo& style) {
    const TextData& data = TextData::Instance();
    FontStyle& fontStyle = style.CharacterInfo.style;
    // A style that the whole text has by `_fontStyle` survives the closing tag. Tags are not
    // counted: one "</b>" ends several "<b>".
    const auto close = [&](FontStyle closed) {
        if (!(Bits(_fontStyle) & Bits(closed))) fontStyle = SubtractStyle(fontStyle, closed);
    };
    // Both go together, because `UpdateColors` looks at the gradient first and an old one would
    // hide a new colour.
    const auto clearColor = [&] {
        style.ColorData = nullptr;
        style.GradientData = nullptr;
    };

    if (key == u"<br>") return u"\n";
    if (key == u"<b>") {
        fontStyle = AddStyle(fontStyle, FontStyle::Bold);
    } else if (key == u"<i>") {
        fontStyle = AddStyle(fontStyle, FontStyle::Italic);
    } else if (key == u"</b>") {
        close(FontStyle::Bold);
    } else if (key == u"</i>") {
        close(FontStyle::Italic);
    } else if (key == u"<s=" || key == u"<size=") {
        // A value that is no number leaves the size alone, yet the tag still vanishes. Factors do
        // not multiply: "<s=2><s=3>" gives 3.
        if (const std::optional<float> factor = ParseMarkupNumber(value)) ApplySizeFactor(style, *factor);
    } else if (key == u"</s>" || key == u"</size>") {
        ApplySizeFactor(style, 1.0f);
    } else if (key == u"<c=") {
        const std::string name = Unicode::ToUtf8(value);
        clearColor();
        // A gradient wins over a colour of the same name.
        ApplyGradient(style, FindNamed(data.Gradients, name));
        if (!style.GradientData) style.ColorData = NewRunColor(GetColor(name).Color);
    } else if (key == u"</c>") {
        clearColor();
    } else if (key == u"<p=" || key == u"<preset=") {
        if (const TextPreset* preset = FindNamed(data.Presets, Unicode::ToUtf8(value))) ApplyPreset(style, *preset);
    } else if (key == u"</p>" || key == u"</preset>") {
        clearColor();
        style.ShadowData = nullptr;
        style.OutlineData = nullptr;
        ApplySizeFactor(style, 1.0f);
    } else if (key == u"<q=" || key == u"<quad=") {
        // An unknown name gives null, and the tag then vanishes without a placeholder.
        style.QuadData = FindNamed(data.Quads, Unicode::ToUtf8(value));
        if (style.QuadData) return Placeholder;
    } else {
        // The style is untouched and the tag is shown as it was typed.
        return std::nullopt;
    }
    return u"";
}

void Text::ApplyPreset(TextInfo& record, const TextPreset& preset) {
    ApplySizeFactor(record, preset.Scale);
    if (preset.IsGradient) {
        ApplyGradient(record, AddressOf(preset.GradientData));
    } else {
        record.ColorData = NewRunColor(preset.Color);
    }
    // The record points into the preset itself. A preset without a shadow or outline leaves the
    // one already in force.
    if (preset.IsShadow) record.ShadowData = AddressOf(preset.Shadow);
    if (preset.IsOutline) record.OutlineData = AddressOf(preset.Outline);
}

void Text::ApplyGradient(TextInfo& record, const GradientData* gradient) {
    record.GradientData = gradient;
    if (gradient && gradient->Animated) _animateText = true;
}

void Text::ApplySizeFactor(TextInfo& record, float factor) const {
    record.SizeFactor = factor;
    record.FontSize = _scale * factor;
}

// Each run gets an object of its own because `UpdateColors` writes the alpha into it. The pool is
// kept between parses: after a text with three colours, one with two allocates nothing.
// `unique_ptr` keeps the addresses steady as it grows.
ColorData* Text::NewRunColor(const Platform::Color& color) {
    if (_runColorCount == _runColors.size()) _runColors.push_back(std::make_unique<ColorData>());
    ColorData* run = _runColors[_runColorCount++].get();
    run->Color = color;
    return run;
}

ColorData Text::GetColor(std::string_view name) const {
    // Names of the list come first, so an entry called "red" replaces the built-in one. Hex comes
    // next: "fade" is read as four digits. What is left over gets `Color()`.
    if (const ColorData* named = FindNamed(TextData::Instance().Colors, name)) return {named->Color};
    if (ValidHexcode(name)) return {HexToColor(name).ToColor()};
    for (const auto& [builtInName, color] : BuiltInColors) {
        if (builtInName == name) return {color};
    }
    return {Color()};
}

bool Text::ValidHexcode(std::string_view hex) {
    // The name comes without '#', which `HexToColor` adds; "#ff0000" fails here with its length of
    // 7.
    const bool hasValidLength = hex.size() == 3 || hex.size() == 4 || hex.size() == 6 || hex.size() == 8;
    return hasValidLength && hex.find_first_not_of("0123456789ABCDEFabcdef") == hex.npos;
}

Platform::Color32 Text::HexToColor(std::string_view hex) {
    return Platform::Color32::From(Platform::Color::FromHex("#" + std::string(hex)).value_or(Platform::Colors::White));
}

// Only a dynamic font can take a style; with another font, or none, the result is `Normal`
// whatever was asked for.
FontStyle Text::AddStyle(FontStyle oldStyle, FontStyle newStyle) const {
    return _font && _font->IsDynamic() ? static_cast<FontStyle>(Bits(oldStyle) | Bits(newStyle)) : FontStyle::Normal;
}

FontStyle Text::SubtractStyle(FontStyle oldStyle, FontStyle subStyle) const {
    return _font && _font->IsDynamic() ? static_cast<FontStyle>(Bits(oldStyle) & ~Bits(subStyle)) : FontStyle::Normal;
}

int Text::GetFontSize(const TextInfo& record) const {
    // Needs a font. A fixed font has one size of its own, which overrides the record's.
    if (!_font->IsDynamic() && _font->NominalSize() != 0) return _font->NominalSize();
    return record.CharacterInfo.size != 0 ? record.CharacterInfo.size : _quality;
}

void Text::UpdateCharacterInfo() {
    // A request can move or evict the glyphs before it, so none is read until all have been made.
    const auto requestAll = [&] {
        for (std::size_t index = 0; index < _hyphenedText.size(); ++index) {
            _font->RequestCharacter(_hyphenedText[index], GetFontSize(_info[index]), _info[index].CharacterInfo.style);
        }
    };
    _isRequestingGlyphs = true;
    _glyphsMoved = false;
    requestAll();
    // One repeat at most, so a font that cannot hold all the glyphs at once does not keep this
    // going.
    if (_glyphsMoved) requestAll();
    _isRequestingGlyphs = false;

    for (std::size_t index = 0; index < _hyphenedText.size(); ++index) {
        Platform::Glyph& glyph = _info[index].CharacterInfo;
        // Size and style must match those of the request, so they are read before the record is
        // overwritten.
        const Platform::Glyph* found = _font->FindGlyph(_hyphenedText[index], GetFontSize(_info[index]), glyph.style);
        // A glyph that the font no longer has is dropped: the old record would point into an atlas that has moved.
        glyph = found ? *found : Platform::Glyph{.style = glyph.style};
    }
}

}  // namespace Quorvane::UI
