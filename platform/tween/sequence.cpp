/*
 * Puts playables on a time line. Append and Join store each step with its start time, and Show
 * turns the sequence's eased progress back into seconds and seeks the steps to them. The sequence
 * shares ownership of its steps and passes Kill and Release down to them, since the player drops a
 * step from its own list.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/tween/playable_private.h"

namespace Platform {
namespace {

class Callback final : public Detail::Playable {
    void Show(float) override {}
};

class Steps final : public Detail::Playable {
public:
    void Append(std::shared_ptr<Playable> step) {
        _lastAppended = duration;
        Join(std::move(step));
    }

    void Join(std::shared_ptr<Playable> step) {
        if (!step || !IsActive()) return;
        if (std::isinf(step->Length())) throw std::invalid_argument("An endless tween cannot be a sequence's step");
        step->inSequence = true;
        // Appending 2 s and then 1 s gives starts 0 and 2 and duration 3; joining 3 s also starts
        // at 2 and makes it 5. The step's length is read here, so a delay or loops set on it later
        // do not move what follows.
        duration = std::max(duration, _lastAppended + step->Length());
        _steps.push_back({_lastAppended, std::move(step)});
    }

    void AppendInterval(double seconds) {
        _lastAppended = duration;
        duration += seconds;
    }

    void Kill() override {
        Playable::Kill();
        for (const Step& step : _steps) step.playable->Kill();
    }

    void Release() override {
        Playable::Release();
        for (const Step& step : _steps) step.playable->Release();
        _steps.clear();
    }

private:
    struct Step {
        double start;
        std::shared_ptr<Playable> playable;
    };

    void Show(float progress) override {
        // Going back, the earliest step on a property has to be the last to write it.
        const bool backwards = progress < std::exchange(_progress, progress);
        // Checked before each step, because a step's callback may kill the sequence.
        for (std::size_t index = 0; index < _steps.size() && IsActive(); ++index) {
            const Step& step = _steps[backwards ? _steps.size() - 1 - index : index];
            step.playable->Seek(progress * duration - step.start);
        }
    }

    std::vector<Step> _steps;
    double _lastAppended = 0.0;
    float _progress = 0.0f;
};

Steps& StepsOf(const std::shared_ptr<Detail::Playable>& playable) { return static_cast<Steps&>(*playable); }

}  // namespace

Sequence::Sequence(const Object& target) : Tween(Detail::tweenPlayer->Add(std::make_shared<Steps>())) {
    SetTarget(target);
}

Sequence& Sequence::Append(const Tween& step) {
    StepsOf(_playable).Append(step._playable);
    return *this;
}

Sequence& Sequence::Join(const Tween& step) {
    StepsOf(_playable).Join(step._playable);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    StepsOf(_playable).AppendInterval(seconds);
    return *this;
}

// The callback is the completion of a step of length 0, which leaves the time line as long as it
// was.
Sequence& Sequence::AppendCallback(Action callback) {
    return Append(Tween(std::make_shared<Callback>()).OnComplete(std::move(callback)));
}

}  // namespace Platform
