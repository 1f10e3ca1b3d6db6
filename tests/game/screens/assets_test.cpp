/*
 * Holds the packaged assets against the code that uses them: files must load without errors or
 * warnings, and the sounds, effects, inline sprites, animator states and animation events that the
 * code names must exist. Source reads code and data as plain text and Between cuts the names out
 * of it, so the tests depend on how that code is written, down to its quotes and spacing. The
 * names found are then looked up in the launched engine.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/game.h"
#include "foundation/fx/fx_manager.h"
#include "foundation/services/ads/ads_config.h"
#include "foundation/services/analytics/analytics_sdk_config.h"
#include "game/gameplay/level/pools.h"
#include "game/gameplay/match/camera_manager.h"
#include "game/progression/catalogue/sounds.h"
#include "game/progression/catalogue/sounds_config.h"
#include "game/progression/characters/characters_config.h"
#include "game/progression/weapons/weapon_config.h"
#include "game/screens/startup/privacy_policy.h"
#include "platform/animation/animator_controller.h"
#include "platform/behaviour/behaviour_tree.h"
#include "platform/fonts/font.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/shader.h"
#include "platform/sprites/sprite_atlas.h"
#include "tests/support/test_engine.h"
#include "text/text_data.h"
#include "ui/core/config.h"
#include "ui/core/layer_manager.h"
#include "ui/lists/recycler.h"

namespace {

using namespace Platform;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Names = std::set<std::string>;

/// The text of a file of the repository, or of all the code and data below a folder of it.
std::string Source(const std::string& place) {
    const auto read = [](const std::filesystem::path& file) {
        // A file that can't be opened reads as empty text, so a wrong path shows up only when
        // Between finds nothing in it.
        return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    };
    const std::filesystem::path root = std::filesystem::path(SOURCE_FOLDER) / place;
    if (!is_directory(root)) return read(root);

    const Names extensions{".h", ".cpp", ".json"};
    std::string text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The order in which a folder is walked is unspecified, which does no harm because the
        // names end up in a set.
        if (extensions.contains(entry.path().extension().string())) text += read(entry.path());
    }
    return text;
}

/// Whatever stands between the two marks. Finding nothing fails the test, since the code then asks in another way.
Names Between(const std::string& text, const std::string& before, const std::string& after) {
    Names found;
    // The search goes on right behind the opening mark. From "<q=kill> <q=leader>" with the marks
    // "<q=" and ">" it takes kill and leader.
    for (std::size_t start = text.find(before); start != std::string::npos; start = text.find(before, start)) {
        start += before.size();
        // Without a closing mark the count becomes huge and the rest of the text is taken.
        found.insert(text.substr(start, text.find(after, start) - start));
    }
    if (found.empty()) ADD_FAILURE() << "nothing stands between " << before << " and " << after;
    return found;
}

/// The packaged assets as a whole. Files and names are looked up, not listed, so new ones are covered as they come.
class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        engine.Launch(Ravelmark::RegisterGame);
        engine.Step();
    }

    /// Without the fixtures, which lie over the packaged files.
    static std::vector<std::string> Packaged(const std::string& extension) {
        std::vector<std::string> paths = Resources::List("", extension);
        std::erase_if(paths, [&](const std::string& path) {
            // The listed paths lack their extension, so it is added again to look for the file in
            // the repository.
            return !exists(std::filesystem::path(SOURCE_FOLDER) / "assets" / (path + extension));
        });
        // With an empty list the loops of the callers would pass without having checked anything.
        EXPECT_FALSE(paths.empty()) << extension;
        return paths;
    }

    TestEngine engine;
};

// Gives the loading of every type the same signature, so that it fits the table below. The result
// is dropped, because the test looks at the errors and warnings that loading leaves behind.
template <class T>
void Load(const std::string& path) {
    Resources::Load<T>(path);
}

// Checks each sprite of the description against the real size of the image. In an image 64 pixels
// wide, a sprite at x 60 may be 4 wide but not 5.
void LoadAtlas(const std::string& path) {
    const Image image = Image::Load(Resources::Locate(path + ".png").value());
    const Data description = Resources::ReadData(path).value();
    for (const auto& [name, entry] : description["sprites"].Members()) {
        const Rect rect = Resources::Require<Sprite>(path + "#" + name)->PixelRect();
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= static_cast<float>(image.width) &&
                    rect.y + rect.height <= static_cast<float>(image.height))
            << name << " lies outside the image";
    }
}

/// How the data files that hold no objects are read, by the start of their paths. A new kind needs a row.
const std::map<std::string, void (*)(const std::string&)> Loaders{
    {"Animators/", Load<AnimatorController>},
    {"Config/CameraConfig", Load<Ravelmark::CameraConfig>},
    {"Config/CharactersConfig", Load<Ravelmark::Gameplay::CharactersConfig>},
    {"Config/LayerManager", Load<Quorvane::UI::LayerManager>},
    {"Configs/Services/Ads", Load<Quorvane::Services::AdsConfig>},
    {"Configs/Services/AnalyticsSdk", Load<AnalyticsSdkConfig>},
    {"FXs", Load<FxManager>},
    {"Fonts/", Load<Font>},
    {"Materials/", Load<Material>},
    {"ObjectPool/PickUps", Load<Quorvane::ObjectPool::PickUps>},
    {"ObjectPool/SkillEffects", Load<Quorvane::ObjectPool::SkillEffects>},
    {"ObjectPool/UIElements", Load<Quorvane::ObjectPool::UIElements>},
    {"Settings/Engine", [](const std::string&) {}},  // the launch has read it
    {"SettingsAssets/Config", Load<Quorvane::UI::Config>},
    {"SettingsAssets/Privacy", Load<PrivacySettings>},
    {"SettingsAssets/SoundsConfig", Load<SoundsConfig>},
    {"SettingsAssets/WeaponConfig", Load<WeaponConfig>},
    {"Shaders/", Load<Shader>},
    {"Sounds", Load<Quorvane::SoundResources>},
    {"Sprites/", LoadAtlas},
    {"Text/TextData", Load<Quorvane::UI::TextData>},
    {"UI/Recycler", Load<Quorvane::UI::Recycler>},
    {"Units/BotTree", Load<TreeDefinition>},
};

TEST_F(AssetsTest, EveryFileLoadsWithoutComplaint) {
    // A template that others include may be incomplete by itself, and is checked as a part of them.
    const Names included = Between(Source("assets"), R"("from": ")", "\"");
    for (const std::string& path : Packaged(".json")) {
        SCOPED_TRACE(path);
        // The first matching row wins and the map is sorted, so a prefix that begins another one
        // would hide the longer row.
        const auto loader = std::ranges::find_if(Loaders, [&](const auto& row) { return path.starts_with(row.first); });
        if (loader != Loaders.end()) {
            loader->second(path);
        } else if (path.starts_with("Scenes/")) {
            // As a template, a scene is checked without waking and so without the scenes that it counts on.
            const Data scene = Resources::ReadData(path).value();
            // The scene's list of objects becomes the children of a new template, written as an
            // asset so that it takes the usual way through the loader.
            engine.WriteAsset("Dormant/" + path + ".json", R"({"children": )" + scene["objects"].ToJson() + "}");
            Load<Template>("Dormant/" + path);
        } else if (!included.contains(path)) {
            Load<Template>(path);
        }
        // Taken within the loop, so that a complaint is reported under the path that caused it.
        EXPECT_THAT(engine.TakeErrors(), IsEmpty());
        EXPECT_THAT(engine.TakeWarnings(), IsEmpty());
    }
    for (const std::string& path : Packaged(".glb")) EXPECT_TRUE(Resources::Require<Model>(path)->isReadable) << path;
    for (const std::string& path : Packaged(".ogg"))
        EXPECT_GT(Resources::Require<AudioClip>(path)->Length(), 0) << path;
}

TEST_F(AssetsTest, EverySoundEffectAndInlineSpriteThatTheGameAsksForIsThere) {
    const std::string catalogue = Source("game/progression/catalogue/sounds.h");
    // Cut twice: first the body of the enumeration, then the number of each enumerator. "Name =
    // 12," yields 12, while an enumerator without a written value is passed over.
    for (const std::string& enumerators : Between(catalogue, "enum class SoundsNames", "}")) {
        for (const std::string& id : Between(enumerators, " = ", ",")) {
            EXPECT_TRUE(Quorvane::SoundResources::Get(std::stoi(id))) << "sound " << id;
        }
    }
    const SoundsConfig& weapons = SoundsConfig::Instance();
    // The weapon sounds come as lists from the configuration and not by number, so each list needs
    // at least one clip.
    for (const auto& clips :
         {weapons.SwordAttack, weapons.SwordBackswing, weapons.ClubsAttack, weapons.ClubsBackswing}) {
        EXPECT_FALSE(clips.empty());
    }

    for (const std::string& name : Between(Source("game/progression/catalogue/effects.h"), "= \"", "\"")) {
        EXPECT_TRUE(FxManager::Get(name, {})) << "effect " << name;
    }

    Names inlineSprites;
    for (const auto& quad : Resources::Require<Quorvane::UI::TextData>("Text/TextData")->Quads) {
        // A name whose sprite is missing counts as absent, and so fails the comparison below if a
        // text uses it.
        if (quad.Sprite) inlineSprites.insert(quad.Name);
    }
    Names asked = Between(Source("game") + Source("assets"), "<q=", ">");
    asked.erase("{0}");  // the announcer's, which come from its table
    // These are the strings that directly follow an opening brace in that file, and they stand in
    // for the placeholder just removed.
    asked.merge(Between(Source("game/gameplay/match/phrase_controller.cpp"), "{\"", "\""));
    EXPECT_THAT(inlineSprites, IsSupersetOf(asked));
}

TEST_F(AssetsTest, EachAnimatorHasTheStatesThatItsCodePlaysAndTheEventsThatItHears) {
    // Each animator is compared only with the code in its own folder.
    for (const auto& [animator, folder] :
         {std::pair{"Animators/Unit", "game/gameplay"}, {"Animators/Preview", "game/screens"}}) {
        Names states;
        Names events;
        for (const auto& layer : Resources::Require<AnimatorController>(animator)->layers) {
            for (const auto& state : layer.states) {
                // A state without a clip doesn't count, so code that plays it fails the test.
                if (state.clip) states.insert(state.name);
                for (const auto& event : state.events) {
                    events.insert(event.name);
                    // An event at 1.2 in a clip that lasts 1.0 would not be reached.
                    EXPECT_TRUE(state.clip && event.time <= state.clip->Duration())
                        << event.name << " is never reached";
                }
            }
        }

        const std::string code = Source(folder);
        // Only names written directly into the call are found. The animator may have more states
        // than the code plays.
        EXPECT_THAT(states, IsSupersetOf(Between(code, "->Play(\"", "\""))) << animator;
        // A handler's text ends at the first brace that starts a line, so its definition must not
        // be indented.
        for (const std::string& handler : Between(code, "::OnAnimationEvent(", "\n}")) {
            // Equality works both ways: an event that the handler doesn't compare fails, and so
            // does a compared name that no state raises. Every handler in the folder must
            // therefore know all the events of the animator.
            EXPECT_EQ(events, Between(handler, "== \"", "\"")) << animator;
        }
    }
}

}  // namespace
