/*
 * Runs whole game sessions under bad conditions, namely random input, damaged files and an
 * unwritable folder, and judges them by exit code, logged errors and printed lines. The sessions
 * share nothing but the data folder passed to them.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/files.h"
#include "tests/support/drive.h"
#include "tests/support/test_engine.h"

using namespace Platform;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(ResilienceTest, SurvivesTheMonkeyFromAFirstLaunch) {
    for (const char* coins : {"Coins=100", "Coins=200000"}) {
        const DriveResult result = Play("monkey 150", {"--pref", coins});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_THAT(result.Lines("log error "), IsEmpty());
        EXPECT_THAT(result.Lines("event battle_started"), Not(IsEmpty()));
    }
}

TEST(ResilienceTest, OneGarbledFileIsOneErrorAndLeavesTheOthersIntact) {
    const std::vector<std::string> files{"/preferences.json", "/Data/CharactersData", "/Data/WeaponData",
                                         "/Data/Reward", "/Data/PendingReward"};
    for (const std::string& garbled : files) {
        // A new folder for each round, so that damage from one round can't reach the next.
        const TemporaryFolder data;
        const std::vector<std::string> options{"--data", data.Path(), "--pref", "PrivacyPolicy.Accepted=1"};
        std::filesystem::copy(TestEngine::Fixture("saves/veteran"), data.Path() + "/Data");
        // This first run lets the game write its own files; the snapshot taken afterwards is what
        // the undamaged ones must still equal.
        Play("wait 8", options);
        std::map<std::string, std::optional<std::string>> before;
        for (const std::string& file : files) before[file] = Files::Read(data.Path() + file);
        // The length is given because the text starts with a zero byte, where a plain C string
        // would end: 5 bytes and 8 characters make 13.
        Files::Replace(data.Path() + garbled, std::string("\0\1\0\0\0 rubbish", 13));

        const DriveResult result = Play("wait 8\ntexts", options);
        EXPECT_THAT(result.Lines("log error "), SizeIs(1)) << garbled;
        EXPECT_THAT(result.Lines("text "), Contains("\"PLAY\"")) << garbled;
        for (const std::string& file : files) {
            if (file != garbled)
                EXPECT_EQ(Files::Read(data.Path() + file), before[file]) << file << " after " << garbled;
        }
    }
}

TEST(ResilienceTest, PlaysOnInMemoryWhenTheDataFolderCannotBeWritten) {
    const TemporaryFolder folder;
    // A regular file stands where a parent folder is needed, so "/file/data" can't be created.
    Files::Replace(folder.Path() + "/file", "");
    const DriveResult result =
        Play(EnterDungeon + "autoplay 5\npref PlayerName", ReturningPlayer({"--data", folder.Path() + "/file/data"}));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(result.Lines("pref PlayerName "), Contains("\"Ann\""));
    // Needed beside the next check, since Each also passes on an empty list.
    EXPECT_THAT(result.Lines("log error "), Not(IsEmpty()));
    EXPECT_THAT(result.Lines("log error "), Each(HasSubstr("/file/data")));
}
