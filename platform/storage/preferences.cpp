#include "platform/storage/preferences.h"

#include <atomic>
#include <cstdio>

#include "platform/async/worker.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/engine/application.h"
#include "platform/storage/files.h"

namespace Platform::Preferences {
namespace {

/// The file, as the main thread and the worker share it.
struct File {
    std::string path = fmt::format("{}/{}", Application::DataFolder(), FileName);
    std::atomic<std::uint64_t> newestVersion = 0;
    std::atomic<bool> failing = false;  // reported once, until a write succeeds again

    void Write(std::uint64_t version, const std::string& contents) {
        if (version != newestVersion) return;  // a newer one is queued behind
        try {
            Files::Replace(path, contents);
            failing = false;
        } catch (const std::exception& error) {
            if (!failing.exchange(true)) Log::Error("[Preferences] {}", error.what());
        }
    }
};

Data ReadValues(const std::string& path) {
    try {
        const std::optional<std::string> text = Files::Read(path);
        if (!text) return Data::EmptyObject();
        Data values = Data::Parse(*text);
        for (const auto& [key, value] : values.Members()) {
            if (!value.Is(Data::Kind::String)) ReadingAt(key, [&] { return value.AsInt(); });
        }
        return values;
    } catch (const std::exception& error) {
        const std::string aside = path + ".damaged";
        std::rename(path.c_str(), aside.c_str());
        Log::Error("[Preferences] Set aside as {}, and starting afresh: {}", aside, error.what());
        return Data::EmptyObject();
    }
}

struct Store {
    std::shared_ptr<File> file = std::make_shared<File>();
    Data values = ReadValues(file->path);
    bool changed = false;
};

Global<Store> store;

const Data* Find(std::string_view key, Data::Kind kind) {
    const Data* value = store->values.Find(key);
    return value && value->Is(kind) ? value : nullptr;
}

Data& Edit() {
    store->changed = true;
    return store->values;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const Data* value = Find(key, Data::Kind::Number);
    return value ? value->AsInt() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Data* value = Find(key, Data::Kind::String);
    return value ? value->AsString() : std::string(fallback);
}

Data Get(std::string_view key) { return Has(key) ? store->values[key] : Data(); }
bool Has(std::string_view key) { return store->values.Find(key) != nullptr; }

void SetInt(std::string_view key, int value) { Edit().Set(key, value); }
void SetString(std::string_view key, std::string value) { Edit().Set(key, std::move(value)); }
void Remove(std::string_view key) { Edit().Remove(key); }
void Clear() { Edit() = Data::EmptyObject(); }

void SaveInBackground() {
    if (!store.Exists() || !std::exchange(store->changed, false)) return;
    PostToWorker([file = store->file, version = ++store->file->newestVersion, contents = store->values.ToJson()] {
        file->Write(version, contents);
    });
}

void Flush() {
    if (store.Exists() && store->file->failing) store->changed = true;
    SaveInBackground();
    FinishWorkerQueue();
}

}  // namespace Platform::Preferences
