#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Platform {

/// A type's name with its namespaces, joined by dots: "Quorvane.UI.Blocker".
std::string QualifiedTypeName(const std::type_info& type);

/// A type's name without its namespaces: "Blocker".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

namespace Detail {

inline constexpr int NamedEnumValues = 33;

/// Cuts the enumerator out of the compiler's "... [Value = Space::Kind::Name]"; a value without one is spelled as a
/// cast.
constexpr std::string_view EnumeratorIn(std::string_view signature) {
    signature = signature.substr(0, signature.rfind(']'));
    signature.remove_prefix(signature.find_last_of(" :)") + 1);
    return signature.front() >= '0' && signature.front() <= '9' ? std::string_view{} : signature;
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    return EnumeratorIn(__PRETTY_FUNCTION__);
}

template <class E>
inline constexpr auto EnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, NamedEnumValues>{});

}  // namespace Detail

/// The name of an `enum class` value from 0 to 32; the number itself where it has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    const auto number = static_cast<long long>(value);
    const bool named = number >= 0 && number < Detail::NamedEnumValues && !Detail::EnumeratorNames<E>[number].empty();
    return named ? std::string(Detail::EnumeratorNames<E>[number]) : std::to_string(number);
}

template <class E>
    requires std::is_enum_v<E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int value = 0; value < Detail::NamedEnumValues && !name.empty(); ++value) {
        if (Detail::EnumeratorNames<E>[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace Platform
