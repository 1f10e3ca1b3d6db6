/*
 * Provides the units step, which prints one JSON line for each unit, and ReplaceSpawnPoints, which
 * the driver runs in the Devices stage when a bot count is given. Both rely on OnArenaFloor, which
 * accepts a place only if the navigation mesh connects it to the first spawn point. For the
 * replacement, a grid over the navigation surface is filtered that way, thinned to well separated
 * points and handed to the SpawnController.
 */
#include "game/gameplay/match/game_instance.h"
#include "game/gameplay/match/spawn_controller.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "tools/driver/driver.h"
#include "tools/driver/steps.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;

namespace Drive {
namespace {

/// A unit against a wall stands a little off the mesh.
constexpr float MeshSlack = 1.0f;

double Rounded(float value) { return std::round(value * 1e3) / 1e3; }

/// The nearest point of the floor that the walls enclose, which is where the spawn points are.
std::optional<Vector3> OnArenaFloor(const Vector3& position, float range, const SpawnController& spawner) {
    const std::optional<Vector3> point = Navigation::SamplePosition(position, range);
    // The order of the tests matters: the point must exist and the list must not be empty before
    // either is used. Without spawn points no place counts as enclosed.
    const bool isEnclosed =
        point && !spawner.Points().empty() && Navigation::AreConnected(*point, spawner.Points().front()->Position());
    return isEnclosed ? point : std::nullopt;
}

void PrintUnits(Driver& driver) {
    const Ref<GameInstance> match = Scenes::FindFirst<GameInstance>();
    const Ref<SpawnController> spawner = Scenes::FindFirst<SpawnController>();
    for (const Ref<Unit>& unit : Scenes::FindAll<Unit>()) {
        const Vector3 place = unit->Position();
        Data position = Data::EmptyArray();
        position.Items() = {Rounded(place.x), Rounded(place.y), Rounded(place.z)};

        Data report = Data::EmptyObject();
        report.Set("name", unit->Name());
        report.Set("player", unit->IsPlayer());
        report.Set("position", position);
        report.Set("health", unit->GetHealth().Value());
        report.Set("max_health", unit->GetHealth().Max());
        report.Set("speed", Rounded(unit->Speed()));
        report.Set("level", unit->GetLevel().Value());
        // Units can be listed without a match: the kills are then 0, and without a spawner
        // in_arena is false.
        report.Set("kills", match ? match->KillsOf(unit) : 0);
        report.Set("in_arena", spawner && OnArenaFloor(Flat(place), MeshSlack, *spawner));
        driver.Print("unit " + report.ToJson());
    }
}

/// Each next point is the one of a fine grid that lies farthest from those chosen, and from the player.
std::vector<Vector3> SpreadOverFloor(int count, const Bounds& area, const Vector3& player,
                                     const SpawnController& spawner) {
    constexpr float GridStep = 1.0f;
    struct Candidate {
        Vector3 point;
        float clearance;
    };
    std::vector<Candidate> candidates;
    for (float z = area.Min().z; z <= area.Max().z; z += GridStep) {
        for (float x = area.Min().x; x <= area.Max().x; x += GridStep) {
            // The grid lies at the height of the area's centre, and the small range drops grid
            // points that have no mesh close by.
            const std::optional<Vector3> point = OnArenaFloor({x, area.center.y, z}, 0.1f, spawner);
            // Starting from the distance to the player treats the player as a point already
            // chosen, without putting it in the result.
            if (point) candidates.push_back({*point, Length(*point - player)});
        }
    }

    std::vector<Vector3> points;
    while (std::ssize(points) < count && !candidates.empty()) {
        // On a floor from 0 to 10 along one axis with the player at 0, the first choice is 10, the
        // second 5 and the third 2, because the first of several equal clearances wins.
        const Vector3 chosen = points.emplace_back(std::ranges::max(candidates, {}, &Candidate::clearance).point);
        // The clearance is the distance to the nearest chosen point, so only the newest one has to
        // be compared. The chosen candidate drops to 0 and is taken again only when no candidate
        // has any clearance left.
        for (Candidate& each : candidates) each.clearance = std::min(each.clearance, Length(each.point - chosen));
    }
    return points;
}

}  // namespace

void AddMatchSteps(Vocabulary& steps) {
    steps["units"] = [](Arguments&) -> Step { return PrintUnits; };
}

void ReplaceSpawnPoints(int count) {
    // Each arena brings its own main camera, which is cheaper to watch than the scenes are to search.
    static Global<Ref<Camera>> lastCamera;
    // The exchange returns the camera of the previous call and stores the current one. An arena is
    // therefore handled once, and a scene without a spawner is not searched again until the camera
    // changes.
    if (std::exchange(*lastCamera, Camera::Main()) == Camera::Main()) return;
    const Ref<SpawnController> found = Scenes::FindFirst<SpawnController>();
    if (!found) return;

    SpawnController& spawner = *found;
    const Vector3 player = Scenes::FindFirst<GameInstance>()->Character()->Position();
    std::vector<SpawnController::Point> points;
    for (const Vector3& position : SpreadOverFloor(count, Scenes::FindFirst<NavSurface>()->Area(), player, spawner)) {
        points.emplace_back(&SceneObject::Create("SpawnPoint", &spawner.GetTransform())->GetTransform())
            ->SetPosition(position);
    }
    // Has to come last: SpreadOverFloor measures against the spawner's old first point, which must
    // still be in place while the new ones are sought.
    spawner.SetPoints(std::move(points));
}

}  // namespace Drive
