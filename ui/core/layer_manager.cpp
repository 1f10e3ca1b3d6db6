#include "ui/core/layer_manager.h"

#include "platform/core/global.h"

using namespace Platform;

namespace Quorvane::UI {

void LayerManager::Describe(Fields<LayerManager>& fields) {
    fields.Required("_page", &LayerManager::_page);
    fields.Required("_popup", &LayerManager::_popup);
    fields.Required("_messageBox", &LayerManager::_messageBox);
}

const LayerManager& LayerManager::Instance() {
    static Global<Asset<LayerManager>> instance;
    if (!*instance) {
        *instance =
            Resources::LoadOrCreate<LayerManager>("Config/LayerManager", Log::Level::Error, "Created new LayerManager");
    }
    return **instance;
}

int LayerManager::GetLayer(std::optional<ViewType> type) {
    switch (type ? type->GetKind() : ViewType::Kind::Other) {
        case ViewType::Kind::Page: return Page();
        case ViewType::Kind::Popup: return Popup();
        case ViewType::Kind::MessageBox: return MessageBox();
        case ViewType::Kind::Other: break;
    }
    return -1;
}

}  // namespace Quorvane::UI
