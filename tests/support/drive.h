#pragma once

#include <sstream>

#include "tools/driver/driver.h"

struct DriveResult {
    int exitCode;
    std::string output;
    std::string errors;

    /// What follows `prefix` on each line of the output that starts with it.
    std::vector<std::string> Lines(std::string_view prefix) const {
        std::vector<std::string> found;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
        }
        return found;
    }
};

/// Plays a script as `ravelmark-drive` does, in this process.
inline DriveResult Play(const std::string& script, std::vector<std::string> options = {}) {
    options.emplace_back("-");
    std::istringstream input(script);
    std::ostringstream output;
    std::ostringstream errors;
    const int exitCode = Drive::Main(options, input, output, errors);
    return {exitCode, output.str(), errors.str()};
}

/// The options of a player who has consented, is named and has had today's daily reward, and then `more`.
inline std::vector<std::string> ReturningPlayer(std::vector<std::string> more = {}) {
    for (const char* preference : {"PrivacyPolicy.Accepted=1", "IsLoggedIn=1", "PlayerName=\"Ann\"",
                                   "DailyRewardTimeStamp=\"639347400000000000\""}) {
        more.insert(more.begin(), {"--pref", preference});
    }
    return more;
}

/// The steps from the main page into a match.
inline const std::string EnterDungeon =
    "until MainPage\ntap MainPage._levelsButton\nuntil LevelSelectionPopup\n"
    "tap LevelSelectionPopup._dungeonButton\nuntil HUD\n";
