/*
 * Parses a whole script into steps before any of them is played. ParseScript cuts the text into
 * lines and strips comments, and ParseStep looks up the first word in the vocabulary and lets that
 * entry read the rest. Arguments works as a cursor over the line: each read consumes what it
 * returns, so entries have to read in the order in which the script is written.
 */
#include "tools/driver/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "tools/driver/steps.h"

namespace Drive {
namespace {

// The carriage return is included, so lines that end in CRLF parse like the others.
constexpr std::string_view Blanks = " \t\r";

Vocabulary AllSteps() {
    Vocabulary steps;
    AddCoreSteps(steps);
    AddUiSteps(steps);
    AddDrawingSteps(steps);
    AddDeviceSteps(steps);
    AddMatchSteps(steps);
    AddAutoplayStep(steps);
    AddMonkeyStep(steps);
    return steps;
}

std::string_view Trimmed(std::string_view text) {
    // For a text of blanks only, the search gives npos, which the minimum turns into the full
    // length. The next line then adds 1 to npos, which wraps to 0 and leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class T>
T ParseNumber(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared to refuse
    // "12x". It also accepts "inf" and "nan", which the last test refuses.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(value))) {
        throw UsageError(fmt::format("\"{}\" is not a valid number", word));
    }
    return value;
}

Step ParseStep(const Vocabulary& steps, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto parser = steps.find(name);
    if (parser == steps.end()) throw UsageError(fmt::format("there is no step \"{}\"", name));
    Step step = parser->second(arguments);
    // An entry has to consume all its arguments: "wait 1 2" fails here with the 2 left over.
    if (!arguments.AtEnd()) throw UsageError(fmt::format("unexpected \"{}\"", arguments.Rest()));
    return step;
}

}  // namespace

bool Arguments::AtEnd() const { return Trimmed(_text).empty(); }

std::string Arguments::Word() {
    if (AtEnd()) throw UsageError("an argument is missing");
    _text = Trimmed(_text);
    const std::string word(_text.substr(0, _text.find_first_of(Blanks)));
    _text.remove_prefix(word.size());
    return word;
}

double Arguments::Number() { return ParseNumber<double>(Word()); }

int Arguments::Integer() { return ParseNumber<int>(Word()); }

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0.0) throw UsageError("a time cannot be negative");
    return seconds;
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw UsageError(fmt::format("unexpected \"{}\"", word));
    // Callers use the position as an array index or cast it to an enumerator, so the order of the
    // choices carries meaning.
    return static_cast<int>(found - choices.begin());
}

// Empties the cursor, so AtEnd() holds afterwards and ParseStep finds nothing left over.
std::string Arguments::Rest() { return std::string(Trimmed(std::exchange(_text, {}))); }

Script ParseScript(std::string_view text) {
    const Vocabulary steps = AllSteps();
    Script script;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view whole = text.substr(0, text.find('\n'));
        // The 1 skips the line break, and the minimum covers a last line that has none.
        text.remove_prefix(std::min(whole.size() + 1, text.size()));
        // A # starts a comment wherever it stands, so no argument can contain one. Lines left
        // empty are skipped but still counted, which keeps the reported numbers those of the file.
        const std::string_view line = Trimmed(whole.substr(0, whole.find('#')));
        if (line.empty()) continue;
        try {
            // The line is copied because the script outlives the text: Main passes a temporary
            // string.
            script.push_back({number, std::string(line), ParseStep(steps, line)});
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
    return script;
}

}  // namespace Drive
