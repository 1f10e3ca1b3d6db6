/*
 * Exercises the effect pool from its table to the return of each effect. `LaunchWith` writes the
 * templates and the table before the launch, which prewarms the pool over the first frames.
 * Effects are then taken out through `FxManager`, and come back by themselves, by timer, by group
 * or by hand. Several tests depend on the order in which the pool hands effects out again, which
 * is the order in which they came back.
 */
#include "foundation/fx/fx_manager.h"
#include "foundation/fx/fx_pool.h"
#include "tests/foundation/foundation_test.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

struct FxTest : FoundationTest {
    // `rows` is pasted between the brackets of the table, so it has to be a comma-separated list
    // of JSON objects.
    void LaunchWith(const std::string& rows) {
        engine.WriteAsset("Spark.json", R"({"components": [{"type": "ParticleSystem", "playOnWake": true,
            "duration": 0.1, "lifetime": [0.2, 0.4], "rotation": 10, "bursts": [{"count": 5}]}],
            "children": [{"name": "Tail", "position": [1, 2, 3],
                          "components": [{"type": "ParticleSystem", "duration": 0.1}, {"type": "TrailRenderer"}]}]})");
        engine.WriteAsset("Fire.json", R"({"components": [{"type": "ParticleSystem", "loop": true, "rate": 10}]})");
        engine.WriteAsset("Smoke.json", R"({"from": "Fire", "name": "Smoke"})");
        engine.WriteAsset("FXs.json", R"({"Effects": [)" + rows + "]}");
        Launch();
    }

    static std::size_t InstanceCount() { return Scenes::FindAll<PoolableFx>().size(); }

    const std::string usual = R"({"Template": "Spark", "Group": "Battle"},
                                 {"Template": "Fire", "Group": "Battle", "InstancesCount": 12},
                                 {"Template": "Smoke", "Group": "Others", "InstancesCount": 3})";
};

TEST_F(FxTest, PrewarmsOneInstanceAndThenTenAFrameAllStopped) {
    LaunchWith(usual);
    std::vector<std::size_t> counts;
    for (int frame = 0; frame < 4; ++frame, engine.Step()) counts.push_back(InstanceCount());
    // The rows ask for 1 + 12 + 3 = 16 instances, `Spark` counting as one because it names no
    // number. The count is taken before each step: one at launch, ten more in the next frame, then
    // the five that are left.
    EXPECT_THAT(counts, ElementsAre(1, 11, 16, 16));
    for (const Ref<PoolableFx>& effect : Scenes::FindAll<PoolableFx>()) EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(FxTest, AnEffectGoesBackByItselfUnlessItLoopsOrIsTimed) {
    LaunchWith(usual);
    const Ref<PoolableFx> spark = FxManager::GetAndPlay("Spark", {}, {4, 5, 6});
    const Ref<PoolableFx> timed = FxManager::GetAndPlay("Spark", {});
    const Ref<PoolableFx> fire = FxManager::GetAndPlay("Fire", {});
    const Ref<PoolableFx> smoke = FxManager::GetAndPlay("Smoke", {});
    // A timed effect ignores its own end: the plain `Spark` is back by 1.9 s, while this one is
    // still out then and back by 2.1 s.
    timed->ReleaseAfter(2);
    EXPECT_THAT(spark->GetTransform().Position(), IsNear(Vector3(4, 5, 6)));

    engine.Run(1.9s);
    EXPECT_FALSE(spark->InUse());
    EXPECT_TRUE(timed->InUse());
    engine.Run(0.2s);
    EXPECT_FALSE(timed->InUse());
    EXPECT_TRUE(fire->IsPlaying());

    // Only effects of the named group are stopped and returned; `Smoke` belongs to another and
    // plays on.
    FxManager::Release(EffectGroup{"Battle"});
    EXPECT_FALSE(fire->InUse() || fire->IsPlaying());
    EXPECT_TRUE(smoke->IsPlaying());

    // This effect is back already. A second release must not put it in the pool twice, or the
    // third `Get` below would hand out an effect that is in use.
    spark->Release();
    EXPECT_EQ(FxManager::Get("Spark", {}), spark);
    EXPECT_EQ(FxManager::Get("Spark", {}), timed);
    EXPECT_NE(FxManager::Get("Spark", {}), spark);
}

TEST_F(FxTest, ReleasingUndoesWhatTheCallerDid) {
    LaunchWith(R"({"Template": "Spark", "InstancesCount": 0})");
    const Ref<Transform> shelf = engine.Load("Room")->Roots().front();
    // No instance was prewarmed, so this one is made on demand. `Flip(true)` sets a state and does
    // not toggle it: called twice it still mirrors once, which turns the child's y from 2 to -2
    // and the rotation from 10 to 10 + 180 = 190.
    PoolableFx& effect = FxManager::Get("Spark", shelf)->Flip(true).Flip(true).AppendLifetime(1).SetLayer(3).Play();
    const Transform& tail = *effect.GetTransform().Find("Tail");
    EXPECT_THAT(tail.LocalPosition(), IsNear(Vector3(1, -2, 3)));
    EXPECT_EQ(effect.ParticleSystems().front()->rotation.min, 190);
    EXPECT_EQ(effect.GetLifeTime(), 2.0f);
    EXPECT_TRUE(tail.GetObject().GetComponent<TrailRenderer>()->IsEnabled());

    int resets = 0;
    *FxManager::ResetFx = [&](PoolableFx&) { ++resets; };
    effect.Release();
    EXPECT_EQ(resets, 1);
    // The effect leaves the shelf, whose scale is 2, and must have a local scale of 1 under the
    // pool.
    EXPECT_EQ(effect.GetTransform().Parent(), &FxPool::Transform());
    EXPECT_THAT(effect.GetTransform().LocalScale(), IsNear(Vector3(1)));
    EXPECT_THAT(tail.LocalPosition(), IsNear(Vector3(1, 2, 3)));
    EXPECT_EQ(effect.GetObject().Layer(), 0);
    EXPECT_EQ(effect.ParticleSystems().front()->lifetime.min, 0.2f);
    // Trails are on only while the effect is out.
    EXPECT_FALSE(tail.GetObject().GetComponent<TrailRenderer>()->IsEnabled());
}

TEST_F(FxTest, DestroyedEffectsAreSkippedWhetherParkedOrOut) {
    LaunchWith(R"({"Template": "Fire", "Group": "Battle", "InstancesCount": 3})");
    const Ref<Transform> shelf = engine.Load("Room")->Roots().front();
    const std::vector<Ref<PoolableFx>> made = Scenes::FindAll<PoolableFx>();
    // One effect is out with a timer pending when its scene is unloaded, and another is destroyed
    // while parked. The group release, the timer and the next `Get` must all pass over them, which
    // leaves the third.
    FxManager::GetAndPlay("Fire", shelf)->ReleaseAfter(1);
    Destroy(&made[1]->GetObject());
    engine.Unload("Room");
    FxManager::Release(EffectGroup{"Battle"});
    engine.Run(2s);
    EXPECT_EQ(FxManager::Get("Fire", {}), made[2]);
}

TEST_F(FxTest, ABadTableOrNameIsLogged) {
    engine.WriteAsset("Embers.json", R"({"from": "Spark", "name": "Fire"})");
    // `Embers` has a template of its own but the name `Fire`, so it clashes with the first row by
    // name. The empty row is reported and costs the other rows nothing.
    LaunchWith(R"({"Template": "Fire"}, {}, {"Template": "Embers"})");
    engine.Step(2);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("[FX] Эффект Fireуже присутствует.", "FX is missing"));
    const std::vector<Ref<PoolableFx>> made = Scenes::FindAll<PoolableFx>();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->ParticleSystems().size(), 2u);  // the second row's own template, though it shares the name
    // An unknown name is a warning and gives an empty reference, which the caller has to expect.
    EXPECT_FALSE(FxManager::GetAndPlay("Ice", {}));
    EXPECT_THAT(engine.TakeWarnings(), ElementsAre("FX Ice not exist"));
}

}  // namespace
