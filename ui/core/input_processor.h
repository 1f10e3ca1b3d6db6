/*
 * Lends handlers to controls for the length of one gesture and keeps them for reuse.
 * `StartProcessing` ties a control to a handler, and `EndProcessing` resets the handlers in use
 * and takes them back as spares. The type returned by `ControlHandleType` is the key by which a
 * processor is looked up.
 */
#pragma once

#include <deque>
#include <memory>

#include "platform/containers/ordered_map.h"
#include "ui/core/touch_handlers.h"

namespace Quorvane::UI::Core {

/// Hands each control of one capability its handler for the running gesture.
class IProcessor {
public:
    virtual ~IProcessor() = default;

    virtual const std::type_info& ControlHandleType() const = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;

    /// Null for a control without the capability. The handler stays the processor's.
    virtual ITouchHandler* StartProcessing(const InputData& data) = 0;
    virtual void EndProcessing() = 0;
};

template <class TControl, std::derived_from<ITouchHandler> THandler>
class InputProcessor final : public IProcessor {
public:
    const std::type_info& ControlHandleType() const override { return typeid(TControl); }
    bool Active() const override { return _enable; }

    void SetActive(bool active) override {
        _enable = active;
        // Switching off in mid-gesture resets the handlers at once.
        if (!active) EndProcessing();
    }

    ITouchHandler* StartProcessing(const InputData& data) override {
        if (!_enable || !data.Control.As<TControl>()) return nullptr;
        // Creates an empty entry for a new control, filled below; a control met again in the same
        // gesture gets the handler it already has.
        std::unique_ptr<THandler>& handler = _controlHandlers[data.Control];
        if (handler) return handler.get();
        // Allocates only when no spare is left: after a gesture with two controls, the next one
        // with two allocates nothing.
        if (_handlers.empty()) _handlers.push_back(std::make_unique<THandler>());
        handler = std::move(_handlers.front());
        _handlers.pop_front();
        return handler.get();
    }

    void EndProcessing() override {
        for (auto& [control, handler] : _controlHandlers) {
            handler->OnReset();
            _handlers.push_back(std::move(handler));
        }
        // The entries hold only emptied pointers by now, which `StartProcessing` would otherwise
        // have to refill.
        _controlHandlers.clear();
    }

private:
    bool _enable = true;
    Platform::OrderedMap<Platform::Ref<IControl>, std::unique_ptr<THandler>> _controlHandlers;
    std::deque<std::unique_ptr<THandler>> _handlers;  // spare
};

}  // namespace Quorvane::UI::Core
