/*
 * Extends the front end fixture with sample saves, a chosen time zone and readers for the text a
 * run prints. A test prepares saves and zone first, then launches, then reads.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "tests/game/screens/front_end_fixture.h"
#include "tests/support/drive.h"
#include "tests/support/test_engine.h"

/// The front end, for what depends on saved files, dates and analytics events.
class MetaGameTest : public FrontEndTest {
protected:
    ~MetaGameTest() override { _timeZone ? setenv("TZ", _timeZone->c_str(), 1) : unsetenv("TZ"); }

    static void LiveIn(const char* timeZone) { setenv("TZ", timeZone, 1); }

    /// Before the first launch.
    void UseSaves(const std::string& sample) {
        std::filesystem::copy(TestEngine::Fixture("saves/" + sample), DataFolder() + "/Data");
    }

    static Platform::Transform& TransformOf(const std::string& target) {
        return Drive::Target::Parse(target).Find()->GetTransform();
    }

    /// The analytics events since the last call whose names start so.
    std::vector<std::string> TakeEvents(const std::string& prefix) {
        const std::string output = Output();
        // The mark moves to the end of the output whatever the prefix, so events with other names
        // are skipped for good too.
        return DriveResult{0, output.substr(std::exchange(_taken, output.size())), {}}.Lines("event " + prefix);
    }

    std::vector<std::string> VisibleTexts() {
        const std::size_t start = Output().size();
        // Only output after this point counts, which keeps texts of earlier calls out.
        Play("texts");
        std::vector<std::string> texts = DriveResult{0, Output().substr(start), {}}.Lines("text ");
        for (std::string& text : texts) text = Platform::Data::Parse(text).AsString();
        return texts;
    }

private:
    std::size_t _taken = 0;
    // Initialised before a derived constructor's body runs, so it holds the zone from before
    // LiveIn.
    std::optional<std::string> _timeZone = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};
