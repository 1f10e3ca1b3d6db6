#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Drive {

class Driver;

/// A script or an option that makes no sense.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a line after the step's name. Each read throws `UsageError` when the word is missing or wrong.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(text) {}

    bool AtEnd() const;
    std::string Word();
    double Number();
    int Integer();

    /// A number of seconds: not negative.
    double Seconds();

    /// The index of the word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);

    /// All that is left of the line.
    std::string Rest();

private:
    std::string_view _text;
};

/// What a line does when it is played.
using Step = std::function<void(Driver&)>;

/// For each step's name, what turns its arguments into the step. That happens before the game is launched.
using Vocabulary = std::map<std::string, std::function<Step(Arguments&)>, std::less<>>;

struct ScriptLine {
    int number;
    std::string text;
    Step step;
};
using Script = std::vector<ScriptLine>;

/// Throws `UsageError`, naming the line.
Script ParseScript(std::string_view text);

}  // namespace Drive
