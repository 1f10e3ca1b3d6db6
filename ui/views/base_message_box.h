#pragma once

#include "ui/views/modal_view.h"
#include "ui/views/views_queue.h"

namespace Quorvane::UI {

/// Of several waiting requests for such a box, only the latest is shown.
class ISingleMessageBox {
public:
    virtual ~ISingleMessageBox() = default;
};

/// The top layer of views. Requests are shown one at a time, in the order in which they were made.
class BaseMessageBox : public ModalView<BaseMessageBox> {
public:
    static constexpr std::string_view SceneName = "MessageBox";

    static void Open(ViewType type, SharedViewParam param = {});

    template <std::derived_from<BaseMessageBox> T>
    static void Open(SharedViewParam param = {}) {
        Open(ViewType::Of<T>(), std::move(param));
    }

    /// These close only a box that is fully open.
    static void CloseLast();
    void Close() override;

    /// Drops the waiting requests and closes the active box.
    static void CloseAll(Platform::Action complete = {});

    /// Whether a box is active.
    static bool IsCloseValid() { return Slot->Active().has_value(); }
    static bool IsQueueEmpty() { return Queue->Count() == 0 || !IsCloseValid(); }

    /// The waiting requests, oldest first.
    static std::vector<ViewType> OpenQueue();

private:
    friend LayerView;
    friend ModalView;

    struct Container {
        ViewType Type;
        std::optional<ViewType> PrevType;  // the box that is shown before it
        SharedViewParam ViewParam;

        bool operator==(const Container&) const = default;
    };

    static ViewRegistry& Registry();
    static void ServeNext();

    static inline Platform::Global<ViewsQueue<Container>> Queue;
};

/// The game's door to the message-box layer.
class MessageBoxManager {
public:
    template <std::derived_from<BaseMessageBox> T>
    static void Open(SharedViewParam param = {}) {
        BaseMessageBox::Open<T>(std::move(param));
    }

    static Platform::Routine LoadAll(Platform::Action complete = {}) {
        return BaseMessageBox::LoadAll(std::move(complete));
    }
    static Platform::Routine LoadAll(ViewFilter predicate, Platform::Action complete) {
        return BaseMessageBox::LoadAll(std::move(predicate), std::move(complete));
    }
};

}  // namespace Quorvane::UI
