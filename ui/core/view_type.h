/*
 * Wraps a type_info together with the view family it belongs to, so that a class can be passed
 * around and compared at run time.
 */
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/names.h"

namespace Quorvane::UI {

// Declarations are enough for the base side of is_base_of, but T itself must be a complete class
// wherever Of is used.
class BasePage;
class BasePopup;
class BaseMessageBox;

/// A class as a value: how the view layers name what to load, open and close.
class ViewType {
public:
    enum class Kind { Other, Page, Popup, MessageBox };

    ViewType(const std::type_info& id, Kind kind) : _id(&id), _kind(kind) {}

    template <class T>
    static ViewType Of() {
        return {typeid(T), std::is_base_of_v<BasePage, T>         ? Kind::Page
                           : std::is_base_of_v<BasePopup, T>      ? Kind::Popup
                           : std::is_base_of_v<BaseMessageBox, T> ? Kind::MessageBox
                                                                  : Kind::Other};
    }

    Kind GetKind() const { return _kind; }
    std::string Name() const { return Platform::TypeName(*_id); }
    std::string FullName() const { return Platform::QualifiedTypeName(*_id); }

    // Compares the type_info objects, not their addresses, as one type may have more than one
    // address.
    bool operator==(const ViewType& other) const { return *_id == *other._id; }

private:
    const std::type_info* _id;
    Kind _kind;
};

}  // namespace Quorvane::UI
