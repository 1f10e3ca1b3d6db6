#pragma once

#include <string>
#include <string_view>

#include "platform/resources/data.h"

/// Small values that survive a restart. A change reaches the disk within 100 ms, off the main thread.
namespace Platform::Preferences {

/// The file in the data folder.
inline constexpr std::string_view FileName = "preferences.json";

/// `fallback` when the key is absent or holds another kind of value.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

/// Null when the key is absent.
Data Get(std::string_view key);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void Remove(std::string_view key);
void Clear();

/// Hands pending changes to the worker thread. The engine does so after each frame.
void SaveInBackground();

/// Writes pending changes now, and waits for the disk. The engine does so on pause, on focus loss and on quitting.
void Flush();

}  // namespace Platform::Preferences
