/*
 * Keeps the name and the login flag in memory and writes a value to the preferences when it
 * changes. Init runs the stored values through the same setters.
 */
#include "game/progression/profile/player_data.h"

#include "platform/core/global.h"
#include "platform/storage/preferences.h"

using namespace Platform;

namespace {

constexpr std::string_view NameKey = "PlayerName";
constexpr std::string_view IsLoggedInKey = "IsLoggedIn";

struct Profile {
    std::string name;
    bool isLoggedIn = false;
};

Global<Profile> profile;

}  // namespace

void PlayerData::Init() {
    // The flag goes first because SetName logs the player in. In the other order a stored 0 would
    // log a player with a name out again.
    SetIsLoggedIn(Preferences::GetInt(IsLoggedInKey) != 0);
    SetName(Preferences::GetString(NameKey));
}

const std::string& PlayerData::Name() { return profile->name; }

void PlayerData::SetName(std::string name) {
    if (name == profile->name) return;
    SetIsLoggedIn(true);
    profile->name = name;
    Preferences::SetString(NameKey, std::move(name));
}

bool PlayerData::IsLoggedIn() { return profile->isLoggedIn; }

void PlayerData::SetIsLoggedIn(bool isLoggedIn) {
    if (isLoggedIn == profile->isLoggedIn) return;
    profile->isLoggedIn = isLoggedIn;
    Preferences::SetInt(IsLoggedInKey, isLoggedIn ? 1 : 0);
}
