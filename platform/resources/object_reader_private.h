#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Builds the dormant object that a file describes: all of it, or nothing and a `DataError`.
SceneObject& ReadObject(std::string_view file, const Data& description);

/// A dormant container whose children are the roots of the scene of that name.
SceneObject& ReadScene(std::string_view name);

}  // namespace Platform
