#pragma once

#include <string>

/// The player's profile. Every change goes to the preferences at once.
class PlayerData {
public:
    static void Init();

    static const std::string& Name();

    /// A new name also logs the player in.
    static void SetName(std::string name);

    /// True once the player has chosen a name.
    static bool IsLoggedIn();
    static void SetIsLoggedIn(bool isLoggedIn);
};
