#pragma once

#include "platform/resources/fields.h"
#include "ui/core/view_type.h"

namespace Quorvane::UI {

/// The object layers on which pages, popups and message boxes are drawn and touched.
class LayerManager {
public:
    static void Describe(Platform::Fields<LayerManager>& fields);
    static const LayerManager& Instance();

    static int Page() { return Instance()._page.number; }
    static int Popup() { return Instance()._popup.number; }
    static int MessageBox() { return Instance()._messageBox.number; }

    /// -1 for a type that is no view.
    static int GetLayer(std::optional<ViewType> type);

    template <class T>
    static int GetLayer() {
        return GetLayer(ViewType::Of<T>());
    }

private:
    Platform::NamedLayer _page;
    Platform::NamedLayer _popup;
    Platform::NamedLayer _messageBox;
};

}  // namespace Quorvane::UI
