/*
 * Turns the compiler's type names into readable ones joined by dots; the short form is cut from
 * the qualified one.
 */
#include "platform/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; it gives null on failure, and the raw name
    // then serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // Looks back from the first '<', so dots in template arguments do not count: "A.Box<B.C>"
    // gives "Box<B.C>".
    const std::size_t lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

}  // namespace Platform
