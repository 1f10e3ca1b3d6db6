/*
 * Follows custom events from the sending call to the three places they can end up: the file on
 * disk, the log and the debug overlay. `LaunchWith` puts a settings asset in place before the
 * launch that reads it, and `QuitAndReadFile` ends the run before it looks at the file. Extra
 * parameters and the event filter are hooks set after the launch and before the first event they
 * should affect.
 */
#include "foundation/services/analytics/analytics_debug.h"
#include "foundation/services/analytics/analytics_sdk_provider.h"
#include "platform/storage/files.h"
#include "tests/foundation/foundation_test.h"

using namespace Platform;
using namespace Quorvane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

struct AnalyticsTest : FoundationTest {
    void LaunchWith(std::string_view settings) {
        engine.WriteAsset("Configs/Services/AnalyticsSdk.json", settings);
        Launch();
    }

    // A file that was never made and an empty one both give an empty string.
    std::string QuitAndReadFile() {
        engine.Quit();
        return Files::Read(engine.options.dataFolder + "/analytics.jsonl").value_or("");
    }
};

TEST_F(AnalyticsTest, EventsArriveInTheFileWithTheShippedSettings) {
    Launch();
    (*Analytics::CustomEventsExtraParams)["level"] = [] { return 99; };
    *Services::AnalyticsSdkProvider::CustomEventFilter = [](std::string_view name) { return name == "private"; };

    // The event's own `level` of 3 wins over the extra 99, and the entries `flag` and `nothing`
    // are left out of the file. The big number is 2^53 + 1, which a double cannot hold, so it
    // survives only if integers are written as integers.
    AnalyticsParams parameters{{"name", "A \"b\""}, {"level", 3},    {"time", 0.5f},
                               {"flag", true},      {"nothing", {}}, {"big", std::int64_t{9007199254740993}}};
    Analytics::SendCustomEvent("first", &parameters);
    Analytics::SendCustomEvent("private");
    Analytics::SendCustomEvent("bare");

    const std::string start = R"({"time":"2027-01-05T10:00:00Z","app":"ravelmark","event":)";
    // Two lines are expected for three events, because the filter drops `private`. The bare event
    // has no `level` of its own and so gets 99.
    EXPECT_EQ(QuitAndReadFile(),
              start + R"("first","parameters":{"name":"A \"b\"","level":3,"time":0.5,"big":9007199254740993}})" + '\n' +
                  start + R"("bare","parameters":{"level":99}})" + '\n');
}

TEST_F(AnalyticsTest, NothingIsRecordedWithoutAKeyOrAutoInit) {
    // The first settings lack the secret key; the second have both keys but turn `AutoInit` off.
    // Either alone is enough to record nothing.
    for (const char* settings :
         {R"({"_androidAppId": "a"})", R"({"_androidAppId": "a", "_androidSecretKey": "k", "AutoInit": false})"}) {
        LaunchWith(settings);
        Analytics::SendCustomEvent("lost");
        EXPECT_EQ(QuitAndReadFile(), "") << settings;
    }
}

TEST_F(AnalyticsTest, TheKeyReachesNeitherTheLogNorTheFile) {
    LaunchWith(R"({"_androidAppId": "a", "_androidSecretKey": "hush", "ActiveLog": true})");
    Analytics::SendCustomEvent("spoken");
    EXPECT_THAT(engine.Take(Log::Level::Info), ElementsAre("[Analytics] spoken {}"));
    EXPECT_THAT(QuitAndReadFile(), Not(HasSubstr("hush")));
}

TEST_F(AnalyticsTest, TheOverlayListsAnEventForThirtySecondsEvenWithoutAProvider) {
    LaunchWith(R"({"AutoInit": false})");
    (*Analytics::CustomEventsExtraParams)["battle_number"] = [] { return 2; };
    AnalyticsParams parameters{{"level", 3}};
    Analytics::SendCustomEvent("dropped", &parameters);
    // The extra parameters must not be added to the caller's own map.
    EXPECT_EQ(parameters.size(), 1u);

    AnalyticsDebug::SetEnabled(true);
    Analytics::SendCustomEvent("battle_levelup", &parameters);
    // The event sent before the overlay was enabled is not listed. The other is still there after
    // 29.9 s and gone after 30.1 s.
    engine.Run(29.9s);
    ASSERT_EQ(AnalyticsDebug::Data().size(), 1u);
    EXPECT_EQ(AnalyticsDebug::Data()[0].Message, "battle_levelup: level: 3; battle_number: 2; ");
    engine.Run(0.2s);
    EXPECT_TRUE(AnalyticsDebug::Data().empty());
}

}  // namespace
