#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/progression/storage/save_format.h"
#include "platform/async/worker.h"
#include "platform/core/log.h"

/// The files that outlive a run. `T` is one of the kinds of data file in `SaveFormat`.
class Storage {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The app's private data folder.
    static const std::string& StoragePath();

    /// The path of a data file such as "/Reward". Creates the folder that it lies in.
    static std::string DataFilePath(std::string_view fileName);

    /// A kill or a full disk leaves the old file or the new one. A failure is logged as an error.
    template <class T>
    static void Save(const T& data, const std::string& filePath) {
        Replace(filePath, SaveFormat::Encode(data));
    }

    /// Nothing for a missing file; nothing, and one error in the log, for an unreadable or damaged one.
    template <class T>
    static std::optional<T> Load(const std::string& filePath) {
        try {
            if (const std::optional<Bytes> bytes = Read(filePath)) return SaveFormat::Decode<T>(*bytes);
        } catch (const std::exception& failure) {
            Platform::Log::Error("[Storage] Cannot load {}: {}", filePath, failure.what());
        }
        return std::nullopt;
    }

    /// Nothing, and a note in the log, for damaged bytes.
    template <class T>
    static std::optional<T> Load(std::span<const std::uint8_t> bytes) {
        try {
            return SaveFormat::Decode<T>(bytes);
        } catch (const std::exception& failure) {
            Platform::Log::Info("[Storage] Cannot load the bytes: {}", failure.what());
            return std::nullopt;
        }
    }

    /// From the packaged file "<path>.bytes".
    template <class T>
    static std::optional<T> LoadFromTextAsset(std::string_view path) {
        const std::optional<Bytes> bytes = ReadPackaged(path);
        return bytes ? Load<T>(*bytes) : std::nullopt;
    }

    // These four do their file work on the worker thread. Nothing else may touch the file meanwhile.

    template <class T>
    static Platform::Task<std::optional<T>> LoadAsync(std::string filePath) {
        return Platform::ComputeOnWorker<std::optional<T>>([filePath] { return Load<T>(filePath); });
    }

    /// Saves the data as it is at the call.
    template <class T>
    static Platform::Task<> SaveAsync(const T& data, std::string path) {
        return Platform::RunOnWorker([path, bytes = SaveFormat::Encode(data)] { Replace(path, bytes); });
    }

    /// Fails for a missing file.
    static Platform::Task<Bytes> GetAllBytesAsync(std::string filename);

    /// Appends, creating the file if need be.
    static Platform::Task<> WriteAsync(std::string fileName, Bytes bytes);

    static void Delete(const std::string& filePath);
    static void DeleteDirectory(const std::string& directoryPath);

    /// Empties a folder.
    static void Clear(const std::string& storagePath);

    /// Forgets the player: every preference, and every file in the data folder.
    static void ClearAll();

    /// The names joined to a path, which a rooted one starts anew; nothing for no names.
    static std::optional<std::string> CreatePath(const std::vector<std::string>& names);

    /// The paths, sorted, of the files in a folder below `StoragePath`.
    static std::vector<std::string> GetFiles(const std::string& directoryName);

    /// Those whose names match a pattern with * and ?. Creates the folder when it is missing.
    static std::vector<std::string> GetFiles(const std::string& directoryName, const std::string& searchPattern);

private:
    static void Replace(const std::string& filePath, const Bytes& bytes);
    static std::optional<Bytes> Read(const std::string& filePath);
    static std::optional<Bytes> ReadPackaged(std::string_view path);
};
