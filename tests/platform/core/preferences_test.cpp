/*
 * Checks when preferences are written to disk and what happens when the file is damaged or cannot
 * be written. The tests set values, trigger a save, then read the file directly or launch again to
 * see what was kept.
 */
#include "platform/storage/preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "platform/async/worker.h"
#include "platform/engine/application.h"
#include "platform/storage/files.h"
#include "tests/platform/core/probe.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class PreferencesTest : public CoreTest {
protected:
    const std::string file = engine.options.dataFolder + "/preferences.json";
};

TEST_F(PreferencesTest, ReachTheDiskAfterTheFrameOnFocusLossAndOnQuitting) {
    Preferences::SetInt("A", -5);
    engine.Step();
    // The save after a frame is done by the worker, so its queue has to drain before the file is
    // read. The save on focus loss below is read without such a wait.
    FinishWorkerQueue();
    EXPECT_THAT(Files::Read(file), Optional(HasSubstr("\"A\":-5")));

    Preferences::SetInt("B", 1);
    Application::SetFocus(false);
    EXPECT_THAT(Files::Read(file), Optional(HasSubstr("\"B\":1")));

    Preferences::SetString("C", "Жук \"\n");
    Launch();
    EXPECT_EQ(Preferences::GetString("C"), "Жук \"\n");
    // Asking for an int under a key that holds a string yields the given default.
    EXPECT_EQ(Preferences::GetInt("C", 9), 9);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndDefaultsApply) {
    for (const std::string& damaged : {std::string(R"({"A": 1, "B")"), std::string(R"({"A": 1e99})"), std::string("[]"),
                                       std::string(), std::string(100'000, '[')}) {
        // The game quits before its file is replaced, so that a save on quitting cannot overwrite
        // the text which the next launch must read.
        engine.Quit();
        Files::Replace(file, damaged);
        Launch();
        EXPECT_EQ(Preferences::GetInt("A", 7), 7);
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Set aside")));
        EXPECT_EQ(Files::Read(file + ".damaged"), damaged);
    }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheValuesInMemoryAndTheOldFileWhole) {
    Preferences::SetInt("A", 1);
    Preferences::Flush();

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Four bytes are too few for {"A":2}, which takes seven. The hard limit is left as it was,
    // because the soft one can be raised again only up to it.
    const rlimit tiny{4, before.rlim_max};
    // By default this signal ends the process; once it is ignored, the oversized write returns an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Preferences::SetInt("A", 2);
    Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(Preferences::GetInt("A"), 2);
    EXPECT_EQ(Files::Read(file), R"({"A":1})");

    Launch();  // there is room again, and quitting makes up for the lost write
    EXPECT_EQ(Preferences::GetInt("A"), 2);
}
