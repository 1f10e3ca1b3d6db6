#pragma once

#include "platform/core/global.h"
#include "platform/resources/resources.h"

namespace Quorvane::ObjectPool {

/// Base of a settings asset `T` of which there is one, packaged as "ObjectPool/<its type's name>".
template <class T>
class SingletonAsset {
public:
    static T& Instance() {
        if (!*_instance) *_instance = Get();
        return **_instance;
    }

    /// An empty one, with an error in the log, when the asset is missing.
    static Platform::Asset<T> Get() {
        return Platform::Resources::LoadOrCreate<T>(
            "ObjectPool/" + Platform::TypeName<T>(), Platform::Log::Level::Error,
            "[SingletonAsset] Created new: " + Platform::QualifiedTypeName(typeid(T)));
    }

private:
    static inline Platform::Global<Platform::Asset<T>> _instance;
};

}  // namespace Quorvane::ObjectPool
