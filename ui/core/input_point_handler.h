#pragma once

#include "ui/core/input_processor.h"

namespace Quorvane::UI::Core {

/// Routes the running gesture to the controls on which it began.
/// A control's callback may cancel the gesture; each handler still hears of its end exactly once.
class InputPointHandler {
public:
    template <class TControl, class THandler>
    void AddProcessor() {
        Add(std::make_shared<InputProcessor<TControl, THandler>>());
    }

    template <class TControl>
    void ActiveProcessor(bool active) {
        if (IProcessor* processor = Find(typeid(TControl))) processor->SetActive(active);
    }

    /// Throws when there is no processor for that capability.
    template <class TControl>
    bool IsActiveProcessor() const {
        return Require(typeid(TControl)).Active();
    }

    void ClearProcessors();

    void DownHandling(const RawInputData& data);
    void PressedHandling(const RawInputData& data);
    void UpHandling(const RawInputData& data);

    /// Ends the gesture as if the pointer had been lifted over nothing.
    void Cancel();

    /// Ends the gesture without a word to its controls.
    void Clear();

private:
    struct Engagement {
        Platform::Ref<IControl> control;
        std::shared_ptr<ITouchHandler> handler;  // shares the life of its processor
    };

    void Add(std::shared_ptr<IProcessor> processor);
    IProcessor* Find(const std::type_info& controlType) const;
    IProcessor& Require(const std::type_info& controlType) const;
    void Engage(Platform::Ref<IControl> control, const InputPoint& point);

    std::vector<std::shared_ptr<IProcessor>> _processors;
    std::deque<Platform::Ref<ICancelable>> _cancelables;
    std::deque<Engagement> _handlers;  // those that have yet to hear of the gesture's end
    InputPoint _lastInputPoint;
    int _endedGestures = 0;
};

}  // namespace Quorvane::UI::Core
