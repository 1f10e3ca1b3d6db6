/*
 * Fills one row of three texts, a number, a name and a value, for a player, for a gap or as blank.
 * The contents go through Write, which places the number as well as filling it, while SetColor and
 * SetVisible treat the three texts alike.
 */
#include "game/screens/match/leaderboard_element.h"

#include "foundation/engine_extensions/behaviour_extensions.h"

using namespace Platform;

namespace {
constexpr float DotsLift = 0.5f;  // from the baseline towards the middle of the line
}

void LeaderboardElement::Describe(Fields<LeaderboardElement>& fields) {
    fields.Required("_number", &LeaderboardElement::_number);
    fields.Required("_name", &LeaderboardElement::_name);
    fields.Required("_value", &LeaderboardElement::_value);
    fields.Optional("PlayerColor", &LeaderboardElement::PlayerColor);
    fields.Optional("SimpleColor", &LeaderboardElement::SimpleColor);
}

// Set(4, "Ann", 120, true) writes "4.", "Ann" and "120" in PlayerColor; with false the same row
// gets SimpleColor.
void LeaderboardElement::Set(int rank, std::string_view name, int value, bool isPlayer) {
    if (!_isVisible) SetVisible(true);
    // The height of 0 also brings the number back down if ClearInfo had lifted it by 0.5 before.
    Write(fmt::format("{}.", rank), 0.0f, name, std::to_string(value));
    SetColor(isPlayer ? PlayerColor : SimpleColor);
}

void LeaderboardElement::ClearInfo() {
    SetVisible(true);
    Write("....", DotsLift, "", "");
    SetColor(Colors::White);
}

void LeaderboardElement::Write(std::string_view number, float numberY, std::string_view name, std::string_view value) {
    Quorvane::BehaviourExtensions::SetLocalPositionY(*_number, numberY);
    _number->SetValue(number);
    _name->SetValue(name);
    _value->SetValue(value);
}

void LeaderboardElement::SetColor(const Color& color) {
    for (const auto& text : {_number, _name, _value}) text->SetColor(color);
}

void LeaderboardElement::SetVisible(bool visible) {
    _isVisible = visible;
    for (const auto& text : {_number, _name, _value}) text->SetVisible(visible);
}
