/*
 * Shared ground for the progression and save tests: a fixture that launches the progression over a
 * data folder, plus helpers that read sample saves and turn reward lists into short text. Files
 * meant for loading have to be written before Launch, since that call loads them.
 */
#pragma once

#include <filesystem>

#include "game/progression/storage/storage.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "tests/support/progression.h"
#include "tests/support/test_engine.h"

/// "veteran/Reward".
inline Storage::Bytes Sample(const std::string& name) {
    const std::string text = Platform::Files::Read(TestEngine::Fixture("saves/" + name)).value();
    return {text.begin(), text.end()};
}

/// "150 coins*, chest 150..300=225": a star marks what is claimed.
inline std::string Listed(const RewardList& rewards) {
    std::string text;
    for (const auto& reward : rewards) {
        if (!text.empty()) text += ", ";
        if (const auto* coins = dynamic_cast<CoinsReward*>(reward.get())) {
            text += fmt::format("{} coins", coins->Count);
        } else if (const auto* chest = dynamic_cast<ChestReward*>(reward.get())) {
            text += "chest";
            for (const auto& loot : chest->Loots)
                text += fmt::format(" {}..{}={}", loot.MinCount, loot.MaxCount, loot.Count);
        } else if (const auto* weapon = dynamic_cast<WeaponReward*>(reward.get())) {
            text += Platform::EnumName(weapon->WeaponType);
        } else if (const auto* character = dynamic_cast<CharacterReward*>(reward.get())) {
            text += Platform::EnumName(character->CharacterType);
        } else {
            // Kinds without details of their own are shown by type, such as BattleMode.
            text += Platform::EnumName(reward->Type());
        }
        if (reward->IsCompleted) text += '*';
    }
    return text;
}

struct ProgressionTest : testing::Test {
    /// A second call is a relaunch over the same data folder.
    void Launch(std::initializer_list<std::pair<std::string_view, int>> preferences = {}) {
        engine.Launch();
        // The order matters: preferences are set once the engine is launched and before
        // LoadProgression, which takes the saved selection and balances from them.
        for (const auto& [key, value] : preferences) Platform::Preferences::SetInt(key, value);
        LoadProgression();
    }

    std::string DataFile(const std::string& name) const { return engine.options.dataFolder + "/Data/" + name; }

    void WriteDataFile(const std::string& name, const Storage::Bytes& bytes) const {
        Platform::Files::Replace(DataFile(name), std::string(bytes.begin(), bytes.end()));
    }

    TestEngine engine;
};
