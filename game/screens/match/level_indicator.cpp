/*
 * Shows level progress by tweening the width of a bar and rewriting a label. Each change runs as
 * its own routine, so several can overlap, and a shared counter tells a routine that has waited
 * whether a later one has started.
 */
#include "game/screens/match/level_indicator.h"

#include "ui/extensions/tween_extensions.h"

using namespace Platform;

namespace {
constexpr float SlideTime = 0.3f;  // seconds
}

void LevelIndicator::Describe(Fields<LevelIndicator>& fields) {
    fields.Required("_levelText", &LevelIndicator::_levelText);
    fields.Required("_progress", &LevelIndicator::_progress);
}

void LevelIndicator::Reset() {
    _levelText->SetValue("Lvl 1");
    _progress->SetSize({0.0f, _progress->Size().y});
}

Routine LevelIndicator::Advance(Ravelmark::Gameplay::LevelEventArgs args) {
    const int change = ++_changes;
    co_await SlideTo(args.CurrentProgress);
    if (!args.IsNewLevel) co_return;
    _levelText->SetValue(args.IsMaxLevel ? "Lvl max" : fmt::format("Lvl {}", args.Level));
    if (args.IsMaxLevel) co_return;
    // Experience that came while the bar was filling up has moved it on already.
    if (change == _changes) co_await SlideTo(args.NextProgress);
}

// With a full width of 4, a progress of 0.25 gives a width of 1; the height stays as it is.
Tween LevelIndicator::SlideTo(float progress) {
    return ScaleTweenExtensions::DOSizeSprite(*_progress, {progress * _maxSizeX, _progress->Size().y}, SlideTime);
}
