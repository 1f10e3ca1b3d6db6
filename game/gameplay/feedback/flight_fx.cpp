/*
 * Sends a random handful of pooled effects from one point to another along bent paths. Flight
 * draws the count and a common bend, Launch starts the tweens of one particle and returns its
 * path, and Flight then waits for all the paths. Each particle goes back to its pool when its own
 * path completes.
 */
#include "game/gameplay/feedback/flight_fx.h"

#include "foundation/fx/fx_manager.h"
#include "platform/platform.h"
#include "ui/core/layer_manager.h"

namespace Ravelmark::Gameplay::FlightFx {

using namespace Platform;

namespace {

constexpr int FewestParticles = 3;
constexpr int MostParticles = 6;
constexpr float Scatter = 5.0f;
constexpr float TowardsCamera = 5.0f;
constexpr float BurstTime = 0.4f;
constexpr float FlightTime = 0.7f;
constexpr int PathResolution = 2;

Tween Launch(PoolableFx& particle, int index, const Vector3& from, const Vector2& bend, const Vector3& to) {
    Transform& placement = particle.GetTransform();
    particle.SetLayer(Quorvane::UI::LayerManager::MessageBox());
    // Backs the particle off against its own forward direction, before the tweens take over its
    // position.
    placement.SetPosition(placement.Position() - placement.Forward() * TowardsCamera);
    particle.Play();

    const Vector3 scattered = from + WithZ(Random::InsideUnitCircle() * Scatter, 0.0f);
    Tweens::Move(placement, scattered, BurstTime).SetEase(Ease::OutSine);

    // Half the distance on each axis, less the common bend, and 0.1 lower for each further
    // particle. For a distance of (4, 2) and no bend, the first gets (2, 0.9).
    const Vector2 turn = glm::abs(XY(to - from)) * 0.5f - bend - Vector2(0.0f, 0.1f * float(index + 1));
    return Tweens::Path(placement, {from, WithZ(turn, from.z), to}, FlightTime, PathResolution)
        .SetEase(Ease::InSine)
        .SetDelay(0.2f * float(index) * Random::Range(0.1f, 0.3f))
        .OnComplete([&particle] { particle.Release(); });
}

}  // namespace

// The arguments are taken by value because a coroutine may outlive the caller's own variables.
Task<> Flight(std::string fxName, Vector3 from, Vector3 to) {
    // Keeps the whole path at the depth of the target.
    from.z = to.z;
    const Vector2 bend = Random::InsideUnitCircle() * Scatter;
    // The upper bound is left out of the draw, so the + 1 lets MostParticles come up too.
    const int count = Random::Range(FewestParticles, MostParticles + 1);

    std::vector<Tween> flights;
    for (int index = 0; index < count; ++index) {
        if (const Ref<PoolableFx> particle = FxManager::Get(fxName, nullptr, from, false)) {
            flights.push_back(Launch(*particle, index, from, bend, to));
        }
    }
    // The flights overlap, so waiting for them in turn lasts as long as the slowest. With no
    // particles the task ends at once.
    for (const Tween& flight : flights) co_await flight;
}

}  // namespace Ravelmark::Gameplay::FlightFx
