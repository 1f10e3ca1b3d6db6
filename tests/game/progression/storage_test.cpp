/*
 * Checks how game state reaches the disk and comes back: damaged, blocked and interrupted writes,
 * the awaitable operations, packaged bytes and the path helpers. Several tests put files in place
 * first, launch the game over them and compare what the managers report with what the files held.
 * The fixture adds only a way to finish a task by running the engine. One test forks a real
 * process and kills it, hence the POSIX headers.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "game/progression/profile/currency_manager.h"
#include "tests/game/progression/progression_test.h"

using namespace Platform;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

struct StorageTest : ProgressionTest {
    // Runs the engine until the task has ended and hands out its result. A failed operation throws
    // from here, as the read of a missing file below shows.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(engine.RunUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }
};

TEST_F(StorageTest, ADamagedFileIsOneErrorAndItsDefaultsAndTouchesNothingElse) {
    const std::vector<std::string> names{"CharactersData", "WeaponData", "Reward"};
    for (const std::string& damaged : names) {
        SCOPED_TRACE(damaged);
        for (const std::string& name : names) WriteDataFile(name, Sample("veteran/" + name));
        // All three files are rewritten before this, so each round has exactly one damaged file.
        WriteDataFile(damaged, Storage::Bytes(300, 0xab));
        Launch({{"Coins", 777}});

        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(damaged)));
        // The samples hold level 7, weapon level 4 and four rewards; the defaults are 0, 1 and
        // three. With WeaponData damaged, the expected values are 7, 1 and four.
        EXPECT_EQ(CharacterManager::GetCharacterLevel(CharacterTypes::DarkElf), damaged == names[0] ? 0 : 7);
        EXPECT_EQ(WeaponManager::CurrentLevel(), damaged == names[1] ? 1 : 4);
        EXPECT_EQ(RewardController::Current().size(), damaged == names[2] ? 3u : 4u);
        EXPECT_EQ(CurrencyManager::Coins(), 777);
        for (const std::string& name : names) {
            if (name != damaged) EXPECT_EQ(Await(Storage::GetAllBytesAsync(DataFile(name))), Sample("veteran/" + name));
        }
    }
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndTheNextSaveHasAllOfTheState) {
    Launch();
    // A folder that isn't empty stands where the file belongs, so the save can't put a file there.
    fs::create_directories(DataFile("CharactersData") + "/in the way");
    EXPECT_TRUE(CharacterManager::BuyCharacter(CharacterTypes::Witch));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("CharactersData")));

    fs::remove_all(DataFile("CharactersData"));
    // A change to another character triggers the second save. The Witch survives the relaunch only
    // if a save writes the whole state and not just the latest change.
    CharacterManager::UpgradeCharacter(CharacterTypes::DarkElf);
    Launch();
    EXPECT_TRUE(CharacterManager::IsCharacterBought(CharacterTypes::Witch));
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesTheOldStateOrTheNew) {
    const std::array states{SaveFormat::Decode<RewardList>(Sample("veteran/Reward")),
                            RewardList(500, std::make_shared<CoinsReward>(5))};
    const std::string path = DataFile("Reward");
    // A whole file exists before the first kill, so loading must succeed even if the child dies
    // before it has saved anything.
    Storage::Save(states[0], path);

    RandomGenerator random;
    std::array<int, 2> found{};
    int window = 10'000;  // microseconds; widened until it holds a whole save, however slow the machine
    for (int round = 0; round < 100 || (round < 300 && std::ranges::min(found) == 0); ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child never leaves this loop, so it can't run on into the rest of the test.
            for (int turn = round;; ++turn) Storage::Save(states[turn % 2], path);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, window)));
        kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it could still be writing.
        waitpid(saver, nullptr, 0);

        const std::optional<RewardList> loaded = Storage::Load<RewardList>(path);
        ASSERT_TRUE(loaded);
        // The size only picks the candidate, 4 or 500 rewards; the comparison of the contents then
        // rules out a mixture.
        const std::size_t state = loaded->size() == states[0].size() ? 0 : 1;
        ASSERT_EQ(Listed(*loaded), Listed(states[state]));
        ++found[state];
        // Twenty rounds that find only one state widen the window from 10 to 110 milliseconds.
        if (std::ranges::min(found) == 0) window += 5'000;
    }
    EXPECT_GT(std::ranges::min(found), 0);
}

TEST_F(StorageTest, TheAwaitableOperationsWorkOnWholeFiles) {
    engine.Launch();
    const std::string path = Storage::DataFilePath("/Scratch");
    EXPECT_FALSE(Await(Storage::LoadAsync<CharacterLevels>(path)));
    EXPECT_THROW(Await(Storage::GetAllBytesAsync(path)), std::system_error);

    const CharacterLevels levels{{CharacterTypes::Mystic, 4}};
    Await(Storage::SaveAsync(levels, path));
    Await(Storage::WriteAsync(path, Storage::Bytes(300'000, 7)));
    // The write appends to the saved file, and the load below still finds the levels in front of
    // the extra bytes.
    EXPECT_EQ(Await(Storage::GetAllBytesAsync(path)).size(), SaveFormat::Encode(levels).size() + 300'000);
    EXPECT_EQ(Await(Storage::LoadAsync<CharacterLevels>(path)), levels);
}

TEST_F(StorageTest, LoadsPackagedBytesAndOnlyNotesDamagedOnes) {
    const Storage::Bytes bytes = Sample("veteran/Reward");
    engine.WriteAsset("Track.bytes", std::string(bytes.begin(), bytes.end()));
    engine.Launch();
    EXPECT_EQ(Storage::LoadFromTextAsset<RewardList>("Track").value().size(), 4u);
    EXPECT_FALSE(Storage::LoadFromTextAsset<RewardList>("Absent"));
    EXPECT_FALSE(Storage::LoadFromTextAsset<WeaponRecords>("Track"));
    EXPECT_EQ(engine.Take(Log::Level::Info).size(), 1u);
}

TEST_F(StorageTest, ListsJoinsAndClearsPaths) {
    EXPECT_FALSE(Storage::CreatePath({}));
    // A part with a leading slash replaces what came before it, and an empty part adds nothing.
    EXPECT_EQ(Storage::CreatePath({"a", "/b", "", "c"}), "/b/c");

    Launch({{"Coins", 5}});
    const std::string& root = Storage::StoragePath();
    for (const char* file : {"/Notes/b.txt", "/Notes/a.txt", "/Notes/a.bin", "/Engine/Deep/cache"}) {
        Files::Replace(root + file, "x");
    }
    // The files were written in another order, so the listing is sorted; a.bin fails the pattern.
    EXPECT_THAT(Storage::GetFiles("Notes", "?.t*"), ElementsAre(EndsWith("/a.txt"), EndsWith("/b.txt")));
    EXPECT_THAT(Storage::GetFiles("Nowhere"), IsEmpty());
    Storage::Delete(root + "/Notes/a.txt");
    EXPECT_EQ(Storage::GetFiles("Notes").size(), 2u);
    Storage::Clear(root + "/Notes");
    EXPECT_TRUE(fs::is_empty(root + "/Notes"));

    Storage::ClearAll();
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(root)) left.push_back(entry.path().filename());
    // Only the folders below Engine outlive the clearing, without their file, and the coins fall
    // back to their default.
    EXPECT_THAT(left, ElementsAre("Engine", "Deep"));
    EXPECT_EQ(CurrencyManager::Coins(), 100);
}

}  // namespace
