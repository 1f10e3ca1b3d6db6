/*
 * Turns the command line into Options in a single pass. ParseOptions handles the two flags and the
 * script itself and passes every other option with its value to SetOption, which uses Numbers,
 * ParseDate and ParsePreference to check what it gets. A repeated option replaces the earlier
 * value, except that preferences and asset folders add up. Errors come out as UsageError with the
 * argument in front.
 */
#include "tools/driver/options.h"

#include <algorithm>

#include "platform/core/log.h"
#include "tools/driver/script.h"

namespace Drive {
namespace {

constexpr int MaxScreenSide = 16384;

/// The `count` whole numbers of a text, between any of the separators.
std::vector<int> Numbers(std::string text, std::string_view separators, std::size_t count) {
    // Separators become blanks, so that Arguments can split the text: "1280x720" turns into "1280
    // 720". With no separators given, only blanks divide the numbers.
    std::ranges::replace_if(text, [&](char each) { return separators.find(each) != std::string_view::npos; }, ' ');
    Arguments words(text);
    std::vector<int> numbers;
    while (!words.AtEnd()) numbers.push_back(words.Integer());
    // The count is compared first because std::ranges::min must not be given an empty range.
    if (numbers.size() != count || std::ranges::min(numbers) < 0) throw UsageError("the value is malformed");
    return numbers;
}

Platform::Calendar::UtcTime ParseDate(const std::string& text) {
    using namespace std::chrono;
    // "2027-01-05T10:00:00Z" gives 2027, 1, 5, 10, 0 and 0, the Z being no more than a blank at
    // the end.
    const std::vector<int> parts = Numbers(text, "-T:Z", 6);
    const year_month_day date = year(parts[0]) / parts[1] / parts[2];
    // Only the upper bounds need a test, since Numbers refuses negative values. ok() turns down
    // days that the month does not have, such as 30 February.
    if (!date.ok() || parts[3] > 23 || parts[4] > 59 || parts[5] > 59) throw UsageError("there is no such date");
    return sys_days(date) + hours(parts[3]) + minutes(parts[4]) + seconds(parts[5]);
}

Platform::Data::Member ParsePreference(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) throw UsageError("expected KEY=JSON");
    // Splitting at the first equals sign lets the JSON contain others.
    Platform::Data value = Platform::Data::Parse(text.substr(equals + 1));
    // StorePreferences knows strings and whole numbers only, so any other kind is converted here.
    if (!value.Is(Platform::Data::Kind::String)) value = value.AsInt();
    return {text.substr(0, equals), std::move(value)};
}

void SetOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--seed") {
        // Numbers yields an int, so a seed given here runs from 0 to 2147483647.
        options.seed = Numbers(value, "", 1)[0];
    } else if (name == "--size") {
        const std::vector<int> size = Numbers(value, "x", 2);
        // Each side has to be between 1 and 16384.
        if (std::ranges::min(size) == 0 || std::ranges::max(size) > MaxScreenSide) throw UsageError("no such screen");
        options.width = size[0];
        options.height = size[1];
    } else if (name == "--safe-area") {
        const std::vector<int> area = Numbers(value, ",", 4);
        options.safeArea = Platform::Rect{float(area[0]), float(area[1]), float(area[2]), float(area[3])};
    } else if (name == "--date") {
        options.date = ParseDate(value);
    } else if (name == "--pref") {
        options.preferences.push_back(ParsePreference(value));
    } else if (name == "--bots") {
        options.bots = Numbers(value, "", 1)[0];
    } else if (name == "--scene") {
        options.scene = value;
    } else if (name == "--assets") {
        options.assetFolders.push_back(value);
    } else {
        throw UsageError("there is no such option");
    }
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        try {
            // The flags take no value, so they are matched before the general case, which would
            // swallow the next argument.
            if (argument == "--draw") {
                options.draw = true;
            } else if (argument == "--pace") {
                options.pace = true;
            } else if (argument.starts_with("--")) {
                // The next argument is taken as the value whatever it looks like, even if it
                // starts with two dashes itself. A single "-" does not come here and is read as
                // the script.
                if (++index == arguments.size()) throw UsageError("the value is missing");
                SetOption(options, argument, arguments[index]);
            } else if (options.script.empty()) {
                options.script = argument;
            } else {
                throw UsageError("only one script can be played");
            }
        } catch (const std::runtime_error& error) {
            // `argument` still refers to the option after the index has moved on to its value, so
            // a message reads "--size: no such screen".
            throw UsageError(fmt::format("{}: {}", argument, error.what()));
        }
    }
    if (options.script.empty()) throw UsageError("usage: ravelmark-drive [options] SCRIPT (see docs/driver.md)");
    return options;
}

}  // namespace Drive
