/*
 * Keeps track of who takes part in the running gesture. A down climbs from each control under the
 * pointer through its detecting ancestors and collects a handler from each processor that fits;
 * these handlers then hear the presses and, one by one, the up. `Cancel` tells the cancelable
 * controls first and then plays an up over nothing, while `Clear` just resets. Callbacks may end
 * the gesture while a loop here is still running, so the loops work on copies and watch
 * `_endedGestures` or the queue's size.
 */
#include "ui/core/input_point_handler.h"

using namespace Platform;

namespace Quorvane::UI::Core {
namespace {

// The search starts at the parent, so a control does not find itself. A disabled ancestor is
// passed over and the climb goes on above it.
Ref<IControl> DetectingAncestor(IControl& control) {
    for (Ref<Transform> node = ControlExtensions::GetTransform(control).Parent(); node; node = node->Parent()) {
        const auto ancestor = node->GetObject().GetComponent<IChildControlDetectable>();
        if (ancestor && ControlExtensions::IsEnabled(*ancestor)) return ancestor;
    }
    return {};
}

InputData StepFor(Ref<IControl> control, const RawInputData& data) {
    return {data.Controls.Contains(control) ? control : nullptr, data.Point};
}

template <class Item>
Item TakeFirst(std::deque<Item>& items) {
    Item first = std::move(items.front());
    items.pop_front();
    return first;
}

}  // namespace

void InputPointHandler::Add(std::shared_ptr<IProcessor> processor) {
    // The first processor for a type stays; a second one is dropped with a warning.
    if (Find(processor->ControlHandleType())) {
        Log::Warning("[InputHandler] Processor for type {} already exists.", TypeName(processor->ControlHandleType()));
    } else {
        _processors.push_back(std::move(processor));
    }
}

IProcessor* InputPointHandler::Find(const std::type_info& controlType) const {
    for (const auto& processor : _processors) {
        if (processor->ControlHandleType() == controlType) return processor.get();
    }
    return nullptr;
}

IProcessor& InputPointHandler::Require(const std::type_info& controlType) const {
    if (IProcessor* processor = Find(controlType)) return *processor;
    throw std::out_of_range(fmt::format("Processor for type {} not found.", TypeName(controlType)));
}

void InputPointHandler::ClearProcessors() { _processors.clear(); }

void InputPointHandler::DownHandling(const RawInputData& data) {
    // `Clear` raises the count, so if a callback ends the gesture, the comparison fails and no
    // further control is engaged.
    const int gesture = _endedGestures;
    _lastInputPoint = data.Point;  // a gesture cancelled before its first pressed step ends where it began
    for (Ref<IControl> control : data.Controls) {
        while (control && gesture == _endedGestures) {
            // A disabled control is not engaged itself, but its ancestors still get their turn.
            if (ControlExtensions::IsEnabled(*control)) Engage(control, data.Point);
            control = control.As<IParentControlDetectionBlocker>() ? nullptr : DetectingAncestor(*control);
        }
    }
}

void InputPointHandler::Engage(Ref<IControl> control, const InputPoint& point) {
    const auto cancelable = control.As<ICancelable>();
    // Two children can lead to the same ancestor; listing it once means one `OnCancel`.
    if (cancelable && std::ranges::find(_cancelables, cancelable) == _cancelables.end()) {
        _cancelables.push_back(cancelable);
    }

    const int gesture = _endedGestures;
    const InputData data{control, point};
    for (std::size_t index = 0; index < _processors.size() && gesture == _endedGestures; ++index) {
        // The pointer aims at the handler but shares ownership of the processor that owns it, so
        // the handler outlives a `ClearProcessors` in mid-gesture. It tests false when the
        // processor returned null.
        const std::shared_ptr<ITouchHandler> handler(_processors[index], _processors[index]->StartProcessing(data));
        if (!handler) continue;
        if (std::ranges::find(_handlers, handler, &Engagement::handler) == _handlers.end()) {
            // Queued before `OnDown`, so that a cancel from within that call still brings this
            // handler its `OnUp`.
            _handlers.push_back({control, handler});
        }
        Log::Guarded([&] { handler->OnDown(data); });
    }
}

void InputPointHandler::PressedHandling(const RawInputData& data) {
    _lastInputPoint = data.Point;
    for (std::size_t index = 0; index < _handlers.size(); ++index) {
        // A copy, since the callback may empty the queue; the loop reads the size anew each time.
        const Engagement engagement = _handlers[index];
        Log::Guarded([&] { engagement.handler->OnPress(StepFor(engagement.control, data)); });
    }
}

void InputPointHandler::UpHandling(const RawInputData& data) {
    while (!_handlers.empty()) {
        // Taken out before it is called: if `OnUp` cancels the gesture, the nested run serves only
        // the handlers left, and this loop then finds none.
        const Engagement engagement = TakeFirst(_handlers);
        const InputData step = StepFor(engagement.control, data);
        std::erase(_cancelables, step.Control);
        Log::Guarded([&] { engagement.handler->OnUp(step); });
    }
}

void InputPointHandler::Cancel() {
    while (!_cancelables.empty()) {
        if (const Ref<ICancelable> control = TakeFirst(_cancelables)) Log::Guarded([&] { control->OnCancel(); });
    }
    // With no controls in the data, each handler gets a step with an empty `Control`.
    UpHandling({.Point = _lastInputPoint});
    Clear();
}

void InputPointHandler::Clear() {
    _cancelables.clear();
    for (const auto& processor : _processors) processor->EndProcessing();
    _handlers.clear();
    ++_endedGestures;
}

}  // namespace Quorvane::UI::Core
