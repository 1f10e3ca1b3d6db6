#pragma once

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/containers/ordered_map.h"
#include "platform/core/event.h"

namespace Quorvane::UI {

/// What a view is opened with: values by name, and callbacks for the four moments of its stay.
class ViewParam {
public:
    ViewParam() = default;

    template <class T>
    ViewParam(std::string key, T data) {
        Add(std::move(key), std::move(data));
    }

    /// The first value of a key stays. Any text is kept as a `std::string`, and any callback as a `Platform::Action`.
    template <class T>
    ViewParam& Add(std::string key, T data) {
        if constexpr (std::is_null_pointer_v<T>) {
            _param.TryAdd(std::move(key), {});
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            _param.TryAdd(std::move(key), std::string(std::move(data)));
        } else if constexpr (std::is_invocable_v<T>) {
            _param.TryAdd(std::move(key), Platform::Action(std::move(data)));
        } else {
            _param.TryAdd(std::move(key), std::move(data));
        }
        return *this;
    }

    bool ContainsKey(std::string_view key) const { return _param.Contains(key); }

    /// Throws for a missing key.
    const std::any& operator[](std::string_view key) const {
        if (const std::any* value = _param.Find(key)) return *value;
        throw std::out_of_range("The view parameter \"" + std::string(key) + "\" is missing");
    }

    /// Throws also for a value of another type.
    template <class T>
    const T& Get(std::string_view key) const {
        return std::any_cast<const T&>((*this)[key]);
    }

    Platform::Action Open;    // the opening starts
    Platform::Action Opened;  // its animation has completed
    Platform::Action Close;
    Platform::Action Closed;

private:
    Platform::OrderedMap<std::string, std::any> _param;
};

/// The parameters of one request, or none, shared by all who keep them. A `ViewParam` converts to it.
class SharedViewParam {
public:
    SharedViewParam() = default;
    SharedViewParam(ViewParam param) : _param(std::make_shared<const ViewParam>(std::move(param))) {}

    explicit operator bool() const { return _param != nullptr; }
    const ViewParam* Get() const { return _param.get(); }

    /// Calls one of the four callbacks, if there is one.
    void Invoke(Platform::Action ViewParam::* callback) const {
        const std::shared_ptr<const ViewParam> param = _param;  // the callback may replace this very object
        if (param && (*param).*callback) ((*param).*callback)();
    }

    bool operator==(const SharedViewParam&) const = default;

private:
    std::shared_ptr<const ViewParam> _param;
};

}  // namespace Quorvane::UI
