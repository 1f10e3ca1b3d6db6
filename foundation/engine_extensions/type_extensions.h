#pragma once

#include <concepts>
#include <type_traits>

namespace Quorvane::TypeExtensions {

template <class Type, class Interface>
constexpr bool ImplementsInterface() {
    return std::derived_from<Type, Interface> && !std::same_as<Type, Interface>;
}

/// The same for the type that an object has at run time.
template <class Interface, class Base>
    requires std::is_polymorphic_v<Base>
bool ImplementsInterface(const Base& object) {
    return dynamic_cast<const Interface*>(&object) != nullptr;
}

}  // namespace Quorvane::TypeExtensions
