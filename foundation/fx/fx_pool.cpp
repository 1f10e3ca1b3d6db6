/*
 * Keeps a queue of parked effects for each name. Init stores the rows and starts a routine that
 * makes instances over several frames. Get takes a parked one or else creates one, so it need not
 * wait for that routine to end. Release resets an effect and parks it again.
 */
#include "foundation/fx/fx_pool.h"

#include "platform/platform.h"

using namespace Platform;

namespace {

constexpr int InstancesPerFrame = 10;

Global<Ref<FxPool>> instance;

}  // namespace

FxPool& FxPool::Instance() {
    if (!*instance) {
        *instance = CreatePersistent<FxPool>("FXsPool");
        (*instance)->GetTransform().SetPosition(Quorvane::ParkingSpot);
    }
    return **instance;
}

void FxPool::Init(std::vector<Fx> rows, Action complete) {
    FxPool& pool = Instance();
    pool._objects = std::move(rows);
    pool.StartRoutine(pool.Prewarm(std::move(complete)));
}

Routine FxPool::Prewarm(Action complete) {
    int made = 0;
    // Walks a copy, because the routine pauses between instances and another Init may replace the
    // rows meanwhile.
    for (const Fx& row : std::vector(_objects)) {
        if (!row.Template) {
            Log::Error("FX is missing");
            continue;
        }
        for (int count = 0; count < row.InstancesCount; ++count) {
            PoolableFx& effect = InstantiatePoolableFx(row, &GetTransform(), {});
            _pool[effect.Name].Park(effect);
            // The count is tested before it goes up, so the waits come after instances 1, 11, 21
            // and so on.
            if (made++ % InstancesPerFrame == 0) co_await NextFrame();
        }
    }
    if (complete) complete();
}

Ref<PoolableFx> FxPool::Get(std::string_view name, Parent parent, const Vector3& position) {
    auto* parked = Instance()._pool.Find(name);
    const Ref<PoolableFx> effect = parked ? parked->Take() : nullptr;
    if (!effect) return Create(name, parent, position);
    effect->SetInUse(true);
    effect->GetTransform().SetParent(parent);
    effect->GetTransform().SetPosition(position);
    // Done after the move, so that no trail is left from the parking spot. The trails stay off
    // until Play.
    effect->ClearTrails();
    return effect;
}

Ref<PoolableFx> FxPool::Create(std::string_view name, Parent parent, const Vector3& position) {
    for (const Fx& row : Instance()._objects) {
        // A row without a template has an empty name, so the first test keeps an empty request
        // from matching it. Of several rows with one name, the first wins.
        if (row.Template && row.Name() == name) return &InstantiatePoolableFx(row, parent, position);
    }
    Log::Warning("FX {} not exist", name);
    return {};
}

PoolableFx& FxPool::InstantiatePoolableFx(const Fx& row, Parent parent, const Vector3& position) {
    // Made under the pool, so that the scale it notes as its own is the template's whatever the parent's is.
    PoolableFx& effect = *Instantiate(row.Template, &Transform())->AddComponent<PoolableFx>();
    effect.Name = row.Name();
    // Must come before SetParent, which keeps the world scale: under a parent scaled by 2, a
    // template scale of 1 would be noted as 0.5.
    effect.Init();
    effect.SetInUse(true);
    effect.GetTransform().SetParent(parent);
    effect.GetTransform().SetLocalPosition(position);
    effect.ClearTrails();
    return effect;
}

void FxPool::Release(PoolableFx& effect) {
    effect.Reset();
    // The name picks the queue, so it must stay the row's name while the effect is out.
    Instance()._pool[effect.Name].Park(effect);
}
