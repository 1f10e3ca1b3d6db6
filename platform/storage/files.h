#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files. Any thread may call these; failures are `std::system_error`s that name the file.
namespace Platform::Files {

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);

/// Replaces or creates a file, and its folder, such that a kill or a full disk leaves the old contents or the new.
void Replace(const std::string& path, std::string_view contents);

}  // namespace Platform::Files
