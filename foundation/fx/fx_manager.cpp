/*
 * Hands out effects by name and keeps a list of those in use. Init indexes the table and starts
 * filling the pool, Get takes an instance from the pool and lists it, and Release strikes it off
 * and hands it back. That list decides whether a release counts.
 */
#include "foundation/fx/fx_manager.h"

#include "foundation/fx/fx_pool.h"

using namespace Platform;

FxManager& FxManager::Instance() { return Resources::Settings<FxManager>("FXs", Log::Level::Info, "Created new FXs"); }

void FxManager::Init() {
    FxManager& table = Instance();
    table._usedEffects.clear();
    table._effectsByGroup.clear();
    table._effectsByType.clear();
    for (const Fx& row : table.Effects) {
        // Both indexes point into Effects, so adding or removing rows there calls for another
        // Init.
        table._effectsByGroup[row.Group.Name].push_back(&row);
        if (!table._effectsByType.TryAdd(std::string(row.Name()), &row)) {
            Log::Error("[FX] Эффект {}уже присутствует.", row.Name());
        }
    }
    FxPool::Init(table.Effects);
}

Ref<PoolableFx> FxManager::Get(std::string_view name, Ref<Transform> parent, const Vector3& localPosition,
                               bool autoRelease) {
    const Ref<PoolableFx> effect = FxPool::Get(name, parent, localPosition);
    if (!effect) return {};
    // A parked instance comes from the pool with this vector as its world position, so it is set
    // again as a local one.
    effect->GetTransform().SetLocalPosition(localPosition);
    effect->AutoRelease = autoRelease;

    std::vector<Ref<PoolableFx>>& used = Instance()._usedEffects;
    // Effects that died with their parent leave empty refs behind, which go before the list grows.
    std::erase_if(used, [](const Ref<PoolableFx>& entry) { return !entry; });
    used.push_back(effect);
    return effect;
}

Ref<PoolableFx> FxManager::GetAndPlay(std::string_view name, Ref<Transform> parent, const Vector3& localPosition,
                                      bool autoRelease) {
    const Ref<PoolableFx> effect = Get(name, parent, localPosition, autoRelease);
    if (effect) effect->Play();
    return effect;
}

void FxManager::Release(Ref<PoolableFx> effect) {
    // Being struck off the list comes first, so a second release cannot park the same effect
    // twice. An empty ref just clears the empty entries.
    if (std::erase(Instance()._usedEffects, effect) > 0 && effect) FxPool::Release(*effect);
}

void FxManager::Release(const EffectGroup& group) {
    const std::vector<const Fx*>* rows = Instance()._effectsByGroup.Find(group.Name);
    if (!rows) return;
    for (const Fx* row : *rows) {
        // Walks a copy, as Release erases from the list itself.
        for (const Ref<PoolableFx>& effect : std::vector(Instance()._usedEffects)) {
            if (!effect || effect->Name == row->Name()) Release(effect);
        }
    }
}
