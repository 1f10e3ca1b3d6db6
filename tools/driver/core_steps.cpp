/*
 * Registers the wait, pref and stats steps. Each entry reads its arguments while the script is
 * parsed and returns a function that acts on the driver once the step is played. The stats step
 * walks the scene objects for a fingerprint, adds the frame figures that the driver has gathered
 * and prints it all as one JSON line.
 */
#include <unistd.h>

#include <fstream>

#include "game/gameplay/units/unit.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"
#include "tools/driver/driver.h"
#include "tools/driver/steps.h"

using namespace Platform;

namespace Drive {
namespace {

/// FNV-1a over the bytes of plain values.
class Hash {
public:
    template <class T>
    void Add(const T& value) {
        // Works on the bytes, so values that compare equal can still differ in the hash, as 0.0
        // and -0.0 do. The order of the calls counts too.
        for (const std::byte each : std::as_bytes(std::span(&value, 1))) {
            _value = (_value ^ std::to_integer<std::uint64_t>(each)) * 0x100000001B3;
        }
    }

    std::string Text() const { return fmt::format("{:016x}", _value); }

private:
    std::uint64_t _value = 0xCBF29CE484222325;
};

double ResidentMegabytes() {
    double totalPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // Megabytes of a million bytes, to one decimal: 25600 pages of 4096 bytes are 104857600 bytes,
    // which gives 1048.576, then 1049, then 104.9.
    return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e5) / 10.0;
}

void PrintStats(Driver& driver) {
    int objects = 0;
    Hash hash;
    Scenes::ForEachObject([&](SceneObject& object) {
        ++objects;
        hash.Add(object.GetTransform().LocalPosition());
        hash.Add(object.GetTransform().LocalRotation());
        hash.Add(object.GetTransform().LocalScale());
        if (const auto unit = object.GetComponent<Ravelmark::Gameplay::Unit>()) hash.Add(unit->GetHealth().Value());
    });

    Data report = Data::EmptyObject();
    report.Set("time", std::round(Time::Now() * 1e3) / 1e3);
    report.Set("objects", objects);
    report.Set("routines", RunningJobCount());
    report.Set("tweens", Tweens::ActiveCount());
    report.Set("rss_mb", ResidentMegabytes());
    report.Set("hash", hash.Text());
    // This also clears the driver's statistics, so each stats line covers the frames since the one
    // before.
    driver.Statistics().Report(report);
    driver.Print("stats " + report.ToJson());
}

}  // namespace

void AddCoreSteps(Vocabulary& steps) {
    steps["wait"] = [](Arguments& arguments) -> Step {
        return [seconds = arguments.Seconds()](Driver& driver) { driver.Wait(seconds); };
    };
    steps["pref"] = [](Arguments& arguments) -> Step {
        return [key = arguments.Word()](Driver& driver) {
            driver.Print(fmt::format("pref {} {}", key, Preferences::Get(key).ToJson()));
        };
    };
    steps["stats"] = [](Arguments&) -> Step { return PrintStats; };
}

}  // namespace Drive
