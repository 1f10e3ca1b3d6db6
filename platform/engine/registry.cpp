/*
 * Collects the component types and hooks that layers register, appending each to its list so that
 * the engine can run them by phase or stage.
 */
#include "platform/engine/registry.h"

namespace Platform {

void Registry::AddComponentType(std::string name, const ComponentType& type) {
    const ComponentType* known = FindComponentType(name);
    // Registering the same type again under its name changes nothing; only a different type under
    // a taken name is an error.
    if (known && known != &type) throw std::logic_error("Two component types are named " + name);
    if (!known) _types.emplace_back(std::move(name), &type);
}

const ComponentType* Registry::FindComponentType(std::string_view name) const {
    for (const auto& [typeName, type] : _types) {
        if (typeName == name) return type;
    }
    return nullptr;
}

void Registry::OnStartup(StartupPhase phase, Action hook) {
    _startupHooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void Registry::OnStage(Stage stage, Action system) { _systems[static_cast<int>(stage)].push_back(std::move(system)); }

void Registry::OnShutdown(Action hook) { _shutdownHooks.push_back(std::move(hook)); }

}  // namespace Platform
