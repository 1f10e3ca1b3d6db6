#pragma once

namespace Platform::StandardTasks {

/// The composites, decorators and leaves that every tree can use. They are listed in docs/world.md.
void Register();

}  // namespace Platform::StandardTasks
