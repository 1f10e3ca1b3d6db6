/*
 * Tests a keyed pool of components, from its asset to the hooks that tell an object about its
 * life. `LaunchWith` writes the asset, registers the component and sets the pool up once the scene
 * is loaded, all of which must come before the first `Get`. Objects are then made ahead or on
 * demand, handed out and released. `Gem` records each hook it hears, so a test can read back their
 * order and the state the object was in.
 */
#include "foundation/object_pool/pool.h"
#include "tests/foundation/foundation_test.h"

using namespace Platform;
using namespace Quorvane::ObjectPool;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Treasure {

enum class Kind { Ruby, Pearl, Opal };

struct Gem final : Component, ICreatable, IReceivable, IReleasable {
    void OnCreated() override { Note("created"); }
    void OnReceived() override { Note("received"); }
    void OnReleased() override { Note("released"); }
    // The active state is noted with the hook, as it tells whether the object was switched on
    // before or after the call.
    void Note(const std::string& hook) { heard.push_back(hook + (GetObject().IsActive() ? " on" : " off")); }

    std::vector<std::string> heard;
};

class PooledGem final : public PoolableComponent<Kind> {};
// The pool passes itself as the first argument, and its rows are read from the asset that bears
// its name.
class Gems final : public Pool<Gems, PoolItem<Kind>, PooledGem, Kind> {};

struct ObjectPoolTest : FoundationTest {
    void LaunchWith(const std::optional<std::string>& items) {
        engine.WriteAsset("Gem.json", R"({"components": [{"type": "Gem"}]})");
        if (items) engine.WriteAsset("ObjectPool/Gems.json", R"({"Items": [)" + *items + "]}");
        engine.Launch([](Registry& registry) {
            registry.AddComponent<Gem>();
            registry.OnStartup(StartupPhase::AfterSceneLoad, [] { Gems::Instance().InitPool(); });
        });
    }

    static Task<> PrePool() { co_await Gems::PrePool(); }
    static std::size_t GemCount() { return Scenes::FindAll<Gem>(Search::IncludeInactive).size(); }

    // `Opal` has no template: it must add nothing to the counts and cannot be handed out.
    const std::string usual = R"({"Key": "Ruby", "Template": "Gem", "Count": 2},
                                 {"Key": "Pearl", "Template": "Gem", "Count": 4}, {"Key": "Opal", "Count": 9})";
};

TEST_F(ObjectPoolTest, PrePoolsOneObjectAKeyAFrameAndThenHandsThoseOut) {
    LaunchWith(usual);
    const Task<> prePooling = PrePool();
    std::vector<std::size_t> counts;
    for (; prePooling.IsRunning(); engine.Step()) counts.push_back(GemCount());
    // Each pass makes one object for every key still short. `Ruby` wants 2 and `Pearl` 4, so the
    // total goes 2, 4, 5, 6. The first pass runs inside the call, before any step.
    EXPECT_THAT(std::span(counts).first(4), ElementsAre(2, 4, 5, 6));

    Gems::Get<Gem>(Kind::Ruby);
    Gems::Get<Gem>(Kind::Ruby);
    EXPECT_EQ(GemCount(), 6u);
    EXPECT_TRUE(Gems::Get<Gem>(Kind::Ruby));
    // The two made ahead have been handed out, so the third request makes a new one.
    EXPECT_EQ(GemCount(), 7u);
}

TEST_F(ObjectPoolTest, ReusesOldestFirstSkipsTheDestroyedAndCallsTheHooks) {
    LaunchWith(usual);
    const std::array gems{Gems::Get<Gem>(Kind::Ruby), Gems::Get<Gem>(Kind::Ruby), Gems::Get<Gem>(Kind::Ruby)};
    // They are released in the order 1, 2, 0. With 1 destroyed while parked, the next two requests
    // get 2 and then 0.
    for (const int index : {1, 2, 0}) Gems::Release(*gems[index]);
    EXPECT_THAT(gems[0]->GetTransform().Position(), IsNear(Vector3(1000, 1000, 0)));
    Destroy(&gems[1]->GetObject());
    engine.Step();

    EXPECT_EQ(Gems::Get<Gem>(Kind::Ruby), gems[2]);
    EXPECT_EQ(Gems::Get<Gem>(Kind::Ruby), gems[0]);
    // An object is created while inactive, switched on before it is told it was received, and told
    // of its release while still on.
    EXPECT_THAT(gems[0]->heard, ElementsAre("created off", "received on", "released on", "received on"));
}

TEST_F(ObjectPoolTest, PlacesInWorldSpaceAndWhatIsLeftOutDiesWithItsScene) {
    LaunchWith(usual);
    const Ref<Transform> shelf = engine.Load("Room")->Roots().front();
    const Ref<Gem> placed = Gems::Get<Gem>(Kind::Ruby, {1, 2, 3}, FromEuler({0, 90, 0}), shelf);
    EXPECT_EQ(placed->GetTransform().Parent(), shelf);
    // The position is meant in the world, so the shelf's offset of 5 and scale of 2 must not show
    // in it.
    EXPECT_THAT(placed->GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
    EXPECT_THAT(placed->GetTransform().Forward(), IsNear(Axis::Right));

    const Ref<Gem> loose = Gems::Get<Gem>(Kind::Ruby);
    const Ref<Gem> shared = Gems::GetShared<Gem>(Kind::Ruby);
    const Ref<Gem> returned = Gems::Get<Gem>(Kind::Ruby, shelf);
    // Releasing takes the object off the shelf, so it outlives the scene, as does one taken with
    // `GetShared`. One taken without a parent goes down with the scene.
    Gems::Release(returned->GetObject());
    engine.Unload("Room");
    EXPECT_FALSE(placed || loose);
    EXPECT_TRUE(shared && returned);
}

TEST_F(ObjectPoolTest, MisuseIsLoggedAndChangesNothing) {
    // The second row for `Ruby` is reported and ignored.
    LaunchWith(usual + R"(, {"Key": "Ruby", "Template": "Gem", "Count": 50})");
    EXPECT_FALSE(Gems::Get<Gem>(Kind::Opal, Vector3(1)));
    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    // An object the pool did not make is left as it is, still active.
    Gems::Release(*stranger);
    EXPECT_TRUE(stranger->IsActive());
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre(HasSubstr("Ruby"), "[Gems] Key Opal not found.", HasSubstr("Stranger")));

    const Ref<Gem> gem = Gems::Get<Gem>(Kind::Ruby);
    Gems::Release(*gem);
    // The second release must not park the object again; otherwise two callers would be given the
    // same one, which the last two lines rule out.
    Gems::Release(*gem);
    EXPECT_THAT(engine.TakeWarnings(), ElementsAre("[Gems] Object with key Ruby, already released."));
    EXPECT_EQ(Gems::Get<Gem>(Kind::Ruby), gem);
    EXPECT_NE(Gems::Get<Gem>(Kind::Ruby), gem);
}

TEST_F(ObjectPoolTest, AMissingAssetGivesAnEmptyPool) {
    LaunchWith(std::nullopt);
    // With no rows the call ends with a warning and makes nothing.
    PrePool();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("[SingletonAsset] Created new: Treasure.Gems"));
    EXPECT_THAT(engine.TakeWarnings(), ElementsAre("[Gems] Nothing to pre pool."));
}

}  // namespace Treasure
