#pragma once

#include "game/gameplay/units/unit.h"

/// Fills every spawn point with a bot, and brings dead bots back out of the player's sight.
class SpawnController final : public Platform::Component {
public:
    using Point = Platform::Ref<Platform::Transform>;

    static void Describe(Platform::Fields<SpawnController>& fields) {
        fields.Optional("_points", &SpawnController::_points);
    }

    const std::vector<Point>& Points() const { return _points; }
    void SetPoints(std::vector<Point> points) { _points = std::move(points); }

    void Init(Ravelmark::Gameplay::GameInstance& gameInstance);

private:
    void OnWake() override;

    Platform::Routine Spawn(Point point);
    void UnitOnKilled(const Ravelmark::Gameplay::KillEventArgs& args);
    Platform::Routine BringBack(Platform::Ref<Ravelmark::Gameplay::Unit> bot, Point point);
    /// Puts the bot on the point as a new character, with a new weapon and name.
    void SetUp(Ravelmark::Gameplay::Unit& bot, const Platform::Transform& point);

    std::vector<Point> _points;

    Platform::Ref<Ravelmark::Gameplay::GameInstance> _gameInstance;
};
