/*
 * Finds packaged files in the asset folders of the engine's options and keeps loaded assets in one
 * cache, keyed by path and type. ReadData goes through ReadFile to Locate, while AcquireAsset
 * wraps a loader that may call back into it for other assets.
 */
#include "platform/resources/resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "platform/core/global.h"
#include "platform/engine/engine.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

using AssetKey = std::pair<std::string, std::type_index>;

struct AssetCache {
    std::map<AssetKey, std::shared_ptr<void>> loaded;
    std::set<AssetKey> loading;
};

Global<AssetCache> cache;

}  // namespace

std::optional<std::string> Resources::Locate(std::string_view file) {
    for (const std::string& folder : Engine::Options().assetFolders) {
        std::string path = fmt::format("{}/{}", folder, file);
        // Earlier folders win, and a path that cannot be examined counts as absent.
        if (std::error_code ignored; fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
    const std::optional<std::string> path = Locate(file);
    return path ? Files::Read(*path) : std::nullopt;
}

std::optional<Data> Resources::ReadData(std::string_view path) {
    const std::optional<std::string> text = ReadFile(std::string(path) + ".json");
    if (!text) return std::nullopt;
    return Data::Parse(*text);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a file that several folders hold.
    std::set<std::string> paths;
    for (const fs::path root : Engine::Options().assetFolders) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != extension) continue;
            // With the root "assets", "assets/Sounds/door.json" becomes "Sounds/door".
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::ReleaseUnreferenced() {
    // Releasing one asset can leave others unreferenced.
    while (std::erase_if(cache->loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::shared_ptr<void> Detail::AcquireAsset(const std::type_info& type, std::string_view path, AssetLoader load) {
    const AssetKey key{path, type};
    if (const auto found = cache->loaded.find(key); found != cache->loaded.end()) return found->second;
    // If A's loader needs B and B's needs A, the second request for A finds its key here and
    // throws instead of recursing without end.
    if (!cache->loading.insert(key).second) throw DataError(fmt::format("{} refers to itself", path));

    std::shared_ptr<void> asset;
    try {
        asset = ReadingAt(path, [&] { return load(path); });
    } catch (...) {
        // Left in place, the key would make each later attempt look like a self-reference.
        cache->loading.erase(key);
        throw;
    }
    cache->loading.erase(key);
    // A missing asset is not cached, so the next request looks for it again.
    if (asset) cache->loaded.emplace(key, asset);
    return asset;
}

}  // namespace Platform
