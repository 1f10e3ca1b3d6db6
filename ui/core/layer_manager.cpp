/*
 * Maps each kind of view to its object layer, using three named layers held in the settings at
 * `Config/LayerManager`. The static getters all read them through `Instance`.
 */
#include "ui/core/layer_manager.h"

#include "foundation/engine_extensions/field_attributes.h"

using namespace Platform;

namespace Quorvane::UI {

void LayerManager::Describe(Fields<LayerManager>& fields) {
    fields.Required("_page", &LayerManager::_page, LayerAttribute{});
    fields.Required("_popup", &LayerManager::_popup, LayerAttribute{});
    fields.Required("_messageBox", &LayerManager::_messageBox, LayerAttribute{});
}

const LayerManager& LayerManager::Instance() {
    return Resources::Settings<LayerManager>("Config/LayerManager", Log::Level::Error, "Created new LayerManager");
}

int LayerManager::GetLayer(std::optional<ViewType> type) {
    // An absent type is treated as `Other`, so both fall out of the switch to the -1 below.
    switch (type ? type->GetKind() : ViewType::Kind::Other) {
        case ViewType::Kind::Page: return Page();
        case ViewType::Kind::Popup: return Popup();
        case ViewType::Kind::MessageBox: return MessageBox();
        case ViewType::Kind::Other: break;
    }
    return -1;
}

}  // namespace Quorvane::UI
