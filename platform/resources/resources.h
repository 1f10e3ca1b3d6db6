#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/resources/fields.h"

/// Packaged resources, by their path under the asset folder without the extension. Each is loaded once and shared.
///
/// A type with `static Asset<T> Load(std::string_view path)` loads itself: it returns null when there is no such
/// resource and throws when it is malformed. Any other type is read from "<path>.json" through its `Describe`.
namespace Platform::Resources {

/// Where a packaged file (with its extension) lies on disk, if there is one.
std::optional<std::string> Locate(std::string_view file);

/// The bytes of a packaged file (with its extension), if there is one.
std::optional<std::string> ReadFile(std::string_view file);

/// The contents of "<path>.json", if there is one; throws when it is malformed.
std::optional<Data> ReadData(std::string_view path);

/// The resource paths of the packaged files with that extension (".json") below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Forgets the assets that nothing else refers to.
void ReleaseUnreferenced();

}  // namespace Platform::Resources

namespace Platform::Detail {

using AssetLoader = std::shared_ptr<void> (*)(std::string_view path);

/// The cached asset, loaded if need be; null when it is missing. Throws, naming the path, when it is malformed.
std::shared_ptr<void> AcquireAsset(const std::type_info& type, std::string_view path, AssetLoader load);

template <class T>
Asset<T> AcquireAsset(std::string_view path) {
    constexpr AssetLoader load = [](std::string_view from) -> std::shared_ptr<void> {
        if constexpr (requires {
                          { T::Load(from) } -> std::convertible_to<Asset<T>>;
                      }) {
            return T::Load(from);
        } else {
            const std::optional<Data> data = Resources::ReadData(from);
            if (!data) return nullptr;
            auto settings = std::make_shared<T>();
            ReadFields(FieldsOf<T>(), settings.get(), *data, nullptr);
            return settings;
        }
    };
    return std::static_pointer_cast<T>(AcquireAsset(typeid(T), path, load));
}

template <class T>
Asset<T> RequireAsset(std::string_view path) {
    if (Asset<T> asset = AcquireAsset<T>(path)) return asset;
    throw DataError(std::string(path) + ": there is no such " + TypeName<T>());
}

}  // namespace Platform::Detail

namespace Platform::Resources {

/// Null, with one error in the log, when the resource is missing or malformed.
template <class T>
Asset<T> Load(std::string_view path) {
    Asset<T> asset;
    Log::Guarded([&] { asset = Detail::RequireAsset<T>(path); });
    return asset;
}

/// The same, but silent about a missing one: for callers that report that themselves.
template <class T>
Asset<T> Find(std::string_view path) {
    Asset<T> asset;
    Log::Guarded([&] { asset = Detail::AcquireAsset<T>(path); });
    return asset;
}

/// Throws `DataError` when the resource is missing or malformed: for one asset's loader that needs another.
template <class T>
Asset<T> Require(std::string_view path) {
    return Detail::RequireAsset<T>(path);
}

/// A settings asset; when it cannot be had, an empty one, with `notice` in the log.
template <class T>
Asset<T> LoadOrCreate(std::string_view path, Log::Level level, std::string_view notice) {
    if (Asset<T> asset = Find<T>(path)) return asset;
    Log::Write(level, notice);
    return std::make_shared<T>();
}

/// The one settings asset of its type: loaded as by `LoadOrCreate` on first use, and kept until the game quits.
template <class T>
T& Settings(std::string_view path, Log::Level level, std::string_view notice) {
    static Global<Asset<T>> instance;
    if (!*instance) *instance = LoadOrCreate<T>(path, level, notice);
    return **instance;
}

}  // namespace Platform::Resources
