/*
 * Loads the real models, effects and arenas and checks the agreements between data and code that a
 * new export could break. Each test builds its objects through Place and lets the engine run, then
 * looks at skeletons, particle counts or the walkable ground. The arena test is repeated for each
 * scenery named at the end.
 */
#include <fmt/format.h>

#include "platform/navigation/navigation.h"
#include "platform/particles/particle_system.h"
#include "platform/render/animation_clip.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/test_engine.h"

namespace {

using namespace Platform;

/// The game's own models, scenery and effects, checked for what an artist's change could break unseen.
class ArtTest : public testing::Test {
protected:
    ArtTest() { engine.Launch(); }

    // Doubled braces come out of fmt as single ones, so the text is plain JSON with the path put
    // in.
    Ref<SceneObject> Place(const std::string& path) { return engine.Build(fmt::format(R"({{"from": "{}"}})", path)); }

    TestEngine engine;
};

TEST_F(ArtTest, EveryHeroHasTheSkeletonThatTheClipsMove) {
    const Asset<AnimationClip> clip = AnimationClip::Load("Models/Heroes/Clips");
    ASSERT_TRUE(clip);
    for (const char* hero : {"DarkElf", "AncientWarrior", "Witch", "Mystic", "SpiritDemon", "Baird"}) {
        const Asset<Mesh> body = Mesh::Load(fmt::format("Models/Heroes/{}", hero));
        ASSERT_TRUE(body && body->GetSkeleton()) << hero;
        // Compares the whole lists, so a missing, added or reordered joint fails as well as a
        // renamed one.
        EXPECT_EQ(body->GetSkeleton()->names, clip->GetSkeleton()->names) << hero;
    }
}

TEST_F(ArtTest, EveryEffectShowsSomethingAndRunsOutOnceStopped) {
    const std::vector<std::string> paths = Resources::List("Effects", ".json");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto systems = Place(path)->GetComponentsInChildren<ParticleSystem>();
        const auto hasParticles = [&] {
            return std::ranges::any_of(systems, [](const auto& system) { return system->ParticleCount() > 0; });
        };
        ASSERT_FALSE(systems.empty()) << path;
        // Only the first system is told to play and to stop, yet within 10 s of the stop none of
        // them may have a particle left.
        systems.front()->Play();
        EXPECT_TRUE(engine.RunUntil(hasParticles, 1s)) << path;
        systems.front()->Stop();
        EXPECT_TRUE(engine.RunUntil(std::not_fn(hasParticles), 10s)) << path;
    }
}

class ArenaArtTest : public ArtTest, public testing::WithParamInterface<std::string> {};

TEST_P(ArenaArtTest, EveryMarkerCanBeWalkedToAndNothingBeyondTheWalls) {
    const Ref<SceneObject> arena = Place("Scenery/" + GetParam());
    // At 60 across, the surface is wider than the floor of 45, so ground beyond the walls is
    // considered too.
    engine.Build(R"({"components": [{"type": "NavSurface", "size": [60, 60]}]})");
    engine.Step();

    const Vector3 start = arena->GetTransform().Find("PlayerStart")->Position();
    for (const auto& [group, count] : {std::pair{"SpawnPoints", 11}, {"PickUpSpots", 4}, {"Chests", 5}}) {
        for (int index = 0; index < count; ++index) {
            const std::string name = fmt::format("{}/{}", group, index);
            const Vector3 marker = arena->GetTransform().Find(name)->Position();
            // A marker needs walkable ground within 0.3 and also a way there from the player's
            // start; ground on a closed island is not enough.
            EXPECT_TRUE(Navigation::SamplePosition(marker, 0.3f) && Navigation::AreConnected(start, marker)) << name;
        }
    }

    constexpr float FloorEdge = 22.5f;
    // Steps of 0.5 are exact in binary, so the loop does reach 22.5. The search radius of 0.4 is
    // more than half a step, which leaves no gap between neighbouring samples.
    for (float along = -FloorEdge; along <= FloorEdge; along += 0.5f) {
        for (const Vector3& edge : {Vector3(along, 0, FloorEdge), Vector3(along, 0, -FloorEdge),
                                    Vector3(FloorEdge, 0, along), Vector3(-FloorEdge, 0, along)}) {
            const std::optional<Vector3> outside = Navigation::SamplePosition(edge, 0.4f);
            // Walkable ground out there is accepted as long as it is cut off from the start.
            EXPECT_FALSE(outside && Navigation::AreConnected(start, *outside)) << edge.x << ", " << edge.z;
        }
    }
}

// The second argument names each case after its scenery. GoogleTest allows only letters, digits
// and underscores in such names.
INSTANTIATE_TEST_SUITE_P(, ArenaArtTest, testing::Values("Dungeon", "Coliseum"),
                         [](const auto& arena) { return arena.param; });

}  // namespace
