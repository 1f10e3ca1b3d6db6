/*
 * Sets up three object pools, for pick-ups, skill effects and arena widgets, each keyed by its own
 * enum. Every pool has an item type, a component type and a static start-up function that prepares
 * its single instance; RegisterGameplay hands these functions to the start-up phase after scene
 * load.
 */
#pragma once

#include "foundation/object_pool/pool.h"
#include "game/gameplay/level/pick_up_type.h"

namespace Ravelmark::Gameplay::UI {

enum class UIElement { HealthTextIndicator };

}  // namespace Ravelmark::Gameplay::UI

namespace Quorvane::ObjectPool {

using PickUpsItem = PoolItem<Ravelmark::Gameplay::PickUpType>;
class PickUpsComponent final : public PoolableComponent<Ravelmark::Gameplay::PickUpType> {};

// Passing the class itself to the base gives each pool a base type of its own, so static state
// there is not shared between pools.
class PickUps final : public Pool<PickUps, PickUpsItem, PickUpsComponent, Ravelmark::Gameplay::PickUpType> {
public:
    static void Init() { Instance().InitPool(); }
};

enum class SkillEffectType { SuffocationFog };
using SkillEffectsItem = PoolItem<SkillEffectType>;
class SkillEffectsComponent final : public PoolableComponent<SkillEffectType> {};

class SkillEffects final : public Pool<SkillEffects, SkillEffectsItem, SkillEffectsComponent, SkillEffectType> {
public:
    static void AfterSceneLoad() { Instance().InitPool(); }
};

using UIElementsItem = PoolItem<Ravelmark::Gameplay::UI::UIElement>;
class UIElementsComponent final : public PoolableComponent<Ravelmark::Gameplay::UI::UIElement> {};

/// Widgets that appear in the arena rather than on a screen.
class UIElements final
    : public Pool<UIElements, UIElementsItem, UIElementsComponent, Ravelmark::Gameplay::UI::UIElement> {
public:
    static void Init() { Instance().InitPool(); }
};

}  // namespace Quorvane::ObjectPool
