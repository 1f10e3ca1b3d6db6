#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/platform.h"
#include "text/text.h"
#include "tools/driver/driver.h"
#include "tools/driver/ui_steps.h"

/// The whole game under the driver, which a test can look into between steps. A logged error fails the test.
class FrontEndTest : public testing::Test {
protected:
    /// Quits first if the game runs; the data folder stays. Preferences are as for `--pref`.
    void Launch(std::vector<std::string> preferences = {}) {
        std::vector<std::string> arguments{"--data", _data.Path(), "-"};
        if (!date.empty()) arguments.insert(arguments.begin(), {"--date", date});
        if (!offersDailyReward) preferences.emplace_back(R"(DailyRewardTimeStamp="700000000000000000")");  // far ahead
        for (const std::string& preference : preferences) arguments.insert(arguments.begin(), {"--pref", preference});
        Drive::Options options = Drive::ParseOptions(arguments);
        options.assetFolders = fixtureAssets;
        driver.emplace(std::move(options), _output);
    }

    /// As a player who has consented and has a name.
    void LaunchToMainPage(std::vector<std::string> preferences = {}) {
        preferences.insert(preferences.end(), {"PrivacyPolicy.Accepted=1", "IsLoggedIn=1", R"(PlayerName="Ann")"});
        Launch(std::move(preferences));
        Play("until MainPage");
    }

    void TearDown() override {
        driver.reset();
        EXPECT_THAT(Output(), testing::Not(testing::HasSubstr("log error")));
    }

    void Play(const std::string& script) { driver->Play(Drive::ParseScript(script)); }
    const std::string& DataFolder() const { return _data.Path(); }
    std::string Output() const { return _output.str(); }

    /// The game time that passes until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Platform::Time::Now();
        EXPECT_TRUE(driver->WaitUntil(condition, 30.0));
        return Platform::Time::Now() - start;
    }

    /// What a target of the driver names.
    template <class T>
    static Platform::Ref<T> Find(const std::string& target) {
        return Drive::Target::Parse(target).Find()->GetComponent<T>();
    }

    static std::string TextOf(const std::string& target) { return Find<Quorvane::UI::Text>(target)->Value(); }

    template <class T>
    static std::size_t ActiveCount() {
        return Platform::Scenes::FindAll<T>().size();
    }

    static constexpr double FewFrames = 3.5 / 60.0;  // seconds

private:
    Platform::TemporaryFolder _data;
    std::ostringstream _output;

protected:
    std::string date;  // of the next launch, as for `--date`
    bool offersDailyReward = false;
    std::vector<std::string> fixtureAssets;
    std::optional<Drive::Driver> driver;
};
