/*
 * Checks two services through what they leave behind: the analytics file on disk, and the
 * addresses that the browser service announces. Each test launches its own engine, whose data
 * folder is temporary.
 */
#include "platform/services/analytics_log.h"
#include "platform/services/browser.h"
#include "platform/storage/files.h"
#include "tests/support/test_engine.h"

using namespace Platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(AnalyticsLogTest, TheFileStaysUnderItsCapWithWholeLinesAndTheNewestEvents) {
    TestEngine engine;
    engine.Launch();
    AnalyticsLog::Initialize("app", "key");
    for (int number = 0; number < 600; ++number) {
        // Each quote takes at least two bytes once escaped in JSON, so 600 events come to well
        // over a megabyte before the rest of the line is counted.
        AnalyticsLog::RecordEvent("chatter", {{"number", number}, {"text", std::string(1000, '"')}});
    }
    AnalyticsLog::Flush();

    const std::string text = Files::Read(engine.options.dataFolder + "/analytics.jsonl").value();
    EXPECT_LE(text.size(), AnalyticsLog::MaxFileSize);
    std::istringstream lines(text);
    std::vector<int> numbers;
    for (std::string line; std::getline(lines, line);)
        numbers.push_back(Data::Parse(line)["parameters"]["number"].AsInt());
    // Stops the test before `back` and `front` touch an empty list, and rules out a log that keeps
    // just a handful of events.
    ASSERT_GT(numbers.size(), 50u);
    EXPECT_EQ(numbers.back(), 599);
    // The kept events must be an unbroken tail: if 200 are left, the first is number 400.
    EXPECT_EQ(numbers.front(), 600 - std::ssize(numbers));
}

TEST(BrowserTest, OpensOnlyWebAddressesAndPackagedPages) {
    TestEngine engine;
    engine.WriteAsset("Pages/A page.html", "<p>Hello</p>");
    engine.Launch();
    std::vector<std::string> opened;
    Browser::Opened->Subscribe([&](std::string_view url) { opened.emplace_back(url); });

    // The last entry leads to the page written above, but by way of the parent folder;
    // `Settings/Engine.json` is an asset outside `Pages`.
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "Pages/None.html",
                                "Settings/Engine.json", "../assets/Pages/A page.html"}) {
        Browser::Open(refused);
        // Taking the errors also clears them, or the engine's destructor would fail the test.
        EXPECT_EQ(engine.TakeErrors().size(), 1u) << refused;
    }
    Browser::Open("https://example.org/a b?c=d");
    Browser::Open("Pages/A page.html");
    // The list holds these two alone, so no refused address was announced. Spaces are escaped,
    // while the query's `?` and `=` stay.
    EXPECT_THAT(opened, ElementsAre("https://example.org/a%20b?c=d",
                                    AllOf(StartsWith("file:///"), EndsWith("/Pages/A%20page.html"))));
}
