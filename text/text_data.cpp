/*
 * Holds the one `TextData` that all texts share and names the fields under which its contents are
 * stored, each of them registered as optional.
 */
#include "text/text_data.h"

namespace Quorvane::UI {

namespace {

Platform::Global<Platform::Asset<TextData>> instance;

}  // namespace

void MaterialData::Describe(Platform::Fields<MaterialData>& fields) {
    fields.Optional("Font", &MaterialData::Font);
    fields.Optional("Material", &MaterialData::Material);
}

void TextData::Describe(Platform::Fields<TextData>& fields) {
    fields.Optional("Fonts", &TextData::Fonts);
    fields.Optional("Materials", &TextData::Materials);
    fields.Optional("Colors", &TextData::Colors);
    fields.Optional("Gradients", &TextData::Gradients);
    fields.Optional("Quads", &TextData::Quads);
    fields.Optional("Presets", &TextData::Presets);
}

// The empty fallback is kept like a found asset, so later calls do not search again.
TextData& TextData::Instance() {
    if (!*instance) *instance = Platform::Resources::Find<TextData>("Text/TextData");
    if (!*instance) *instance = std::make_shared<TextData>();
    return **instance;
}

}  // namespace Quorvane::UI
