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
