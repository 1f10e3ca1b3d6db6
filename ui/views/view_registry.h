#pragma once

#include "ui/views/view.h"

namespace Quorvane::UI {

/// The template of each view class of a layer.
using ViewPaths = Platform::OrderedMap<ViewType, std::string>;

/// The loaded views of one layer, which live in a run-time scene of their own.
class ViewRegistry {
public:
    /// How a layer is called, in the scene list and in the log.
    struct Names {
        std::string_view scene;
        std::string_view view;
        std::string_view inSentence;
        std::string_view registrationTag;
    };

    ViewRegistry(ViewType::Kind kind, const Names& names) : _kind(kind), _names(names) {}

    Platform::Ref<View> Find(std::optional<ViewType> type) const;

    /// Makes an instance of the type's template, and hands it to `adopt`. A failure is logged instead.
    Platform::Routine Load(ViewType type, const ViewPaths* paths, std::function<void(View&)> adopt);
    Platform::Routine Load(std::string name, std::string path, std::function<void(View&)> adopt);

    void Register(View& view);

private:
    ViewType::Kind _kind;
    Names _names;
    Platform::OrderedMap<ViewType, Platform::Ref<View>> _views;
    Platform::Ref<Platform::Scene> _scene;
};

}  // namespace Quorvane::UI
