#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Platform::Files {
namespace {

/// Two threads must not fill the same draft.
std::mutex replacing;

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

bool WriteDurably(const Descriptor& file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file.Number(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return fdatasync(file.Number()) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file.IsOpen()) Fail("Cannot read " + path);

    std::string contents;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("Cannot read " + path);
        if (count > 0) contents.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return contents;
}

void Replace(const std::string& path, std::string_view contents) {
    const std::lock_guard lock(replacing);
    std::error_code reportedByOpen;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByOpen);

    const std::string draft = path + ".new";
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.IsOpen() && WriteDurably(file, contents) && rename(draft.c_str(), path.c_str()) == 0) return;

    const int cause = errno;
    unlink(draft.c_str());
    errno = cause;
    Fail("Cannot write " + path);
}

}  // namespace Platform::Files
