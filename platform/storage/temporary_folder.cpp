#include "platform/storage/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Platform {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "ravelmark-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Platform
