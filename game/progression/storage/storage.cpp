/*
 * Reads, writes, lists and deletes the files of the data folder. Typed saves and loads in the
 * header encode or decode the data and pass plain bytes to `Replace`, `Read` and `ReadPackaged`
 * here, which convert between bytes and text for the platform's file calls. The asynchronous calls
 * run the same steps on the worker, which is why `ClearAll` has to deal with the worker's queue
 * before it deletes.
 */
#include "game/progression/storage/storage.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/resources/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Borrows the bytes: the view is good only while the vector lives unchanged.
std::string_view AsText(const Storage::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Keeps a missing file apart from an empty one, which gives an empty vector.
std::optional<Storage::Bytes> AsBytes(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return Storage::Bytes(text->begin(), text->end());
}

/// A list, so that the caller may delete as it goes.
template <class Iterator = fs::directory_iterator>
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    // The iterator's constructor would throw for a missing folder; here that counts as empty.
    if (!fs::is_directory(folder)) return {};
    return {Iterator(folder), Iterator()};
}

// Case matters, and the whole name must match. For "a.bin" and "*.b?n", the star first stands for
// nothing and '.' fails against 'a'; then it swallows the 'a', and ".bin" matches ".b?n" character
// by character.
bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    }
    if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
    return Matches(name.substr(1), pattern.substr(1));
}

std::vector<std::string> FilesMatching(const fs::path& folder, std::string_view pattern) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : EntriesOf(folder)) {
        if (entry.is_regular_file() && Matches(entry.path().filename().string(), pattern))
            files.push_back(entry.path());
    }
    // The file system gives entries in no particular order.
    std::ranges::sort(files);
    return files;
}

}  // namespace

const std::string& Storage::StoragePath() { return Application::DataFolder(); }

std::string Storage::DataFilePath(std::string_view fileName) {
    // No separator is added, so `fileName` must bring its own: "/Reward" gives ".../Data/Reward".
    const std::string folder = StoragePath() + "/Data";
    std::error_code reportedByTheNextSave;
    // With an error code the call does not throw, so the caller gets the path even if the folder
    // could not be made.
    fs::create_directories(folder, reportedByTheNextSave);
    return folder + std::string(fileName);
}

Task<Storage::Bytes> Storage::GetAllBytesAsync(std::string filename) {
    return ComputeOnWorker<Bytes>([filename] {
        if (std::optional<Bytes> bytes = Read(filename)) return std::move(*bytes);
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), filename);
    });
}

Task<> Storage::WriteAsync(std::string fileName, Bytes bytes) {
    // The task can outlast the call, so it owns its copies of the name and the bytes.
    return RunOnWorker([fileName, bytes = std::move(bytes)] {
        std::ofstream file(fileName, std::ios::app | std::ios::binary);
        // Without the flush, a full disk might show only when the file closes, after the test.
        if (!(file << AsText(bytes) << std::flush)) throw std::runtime_error("Cannot append to " + fileName);
    });
}

void Storage::Delete(const std::string& filePath) {
    // `fs::remove` would also delete an empty folder, hence the test. A missing file is no error.
    if (!fs::is_directory(filePath)) fs::remove(filePath);
}

void Storage::DeleteDirectory(const std::string& directoryPath) {
    if (fs::is_directory(directoryPath)) fs::remove_all(directoryPath);
}

void Storage::Clear(const std::string& storagePath) {
    for (const fs::directory_entry& entry : EntriesOf(storagePath)) fs::remove_all(entry);
}

void Storage::ClearAll() {
    Preferences::Clear();
    Preferences::Flush();
    // Comes before the deletions, so that a save queued earlier does not put a file back.
    FinishWorkerQueue();
    // This pass removes files at any depth, even inside the reserved folder, but leaves folders.
    // `symlink_status` does not follow links, so a link to a folder is removed as a link.
    for (const fs::directory_entry& entry : EntriesOf<fs::recursive_directory_iterator>(StoragePath())) {
        if (!fs::is_directory(entry.symlink_status())) fs::remove(entry);
    }
    // The second pass removes the remaining folders at the top level. The reserved folder stays,
    // with its subfolders but without its files.
    for (const fs::directory_entry& entry : EntriesOf(StoragePath())) {
        if (entry.path().filename() != Application::ReservedFolderName) fs::remove_all(entry);
    }
}

std::optional<std::string> Storage::CreatePath(const std::vector<std::string>& names) {
    if (names.empty()) return std::nullopt;
    fs::path path;
    for (const std::string& name : names) {
        // Empty names are skipped: "a", "", "b" give "a/b". A list of nothing but empty names
        // gives an empty path, not `nullopt`.
        if (!name.empty()) path /= name;
    }
    return path.string();
}

std::vector<std::string> Storage::GetFiles(const std::string& directoryName) {
    // Unlike the overload with a pattern, this does not create a missing folder; the list is just
    // empty.
    return FilesMatching(fs::path(StoragePath()) / directoryName, "*");
}

std::vector<std::string> Storage::GetFiles(const std::string& directoryName, const std::string& searchPattern) {
    const fs::path folder = fs::path(StoragePath()) / directoryName;
    fs::create_directories(folder);
    return FilesMatching(folder, searchPattern);
}

void Storage::Replace(const std::string& filePath, const Bytes& bytes) {
    // The exception ends here, so the task of `SaveAsync` completes normally even when the write
    // failed.
    try {
        Files::Replace(filePath, AsText(bytes));
    } catch (const std::exception& failure) {
        Log::Error("[Storage] Cannot save: {}", failure.what());
    }
}

std::optional<Storage::Bytes> Storage::Read(const std::string& filePath) { return AsBytes(Files::Read(filePath)); }

std::optional<Storage::Bytes> Storage::ReadPackaged(std::string_view path) {
    return AsBytes(Resources::ReadFile(std::string(path) + ".bytes"));
}
