#pragma once

#include "foundation/register.h"
#include "platform/input/devices.h"
#include "tests/support/matchers.h"
#include "tests/support/test_engine.h"
#include "text/register.h"
#include "ui/core/camera_manager.h"
#include "ui/core/layer_manager.h"
#include "ui/register.h"

/// The framework under the game's own UI cameras, touched as a device would.
class UiTest : public testing::Test {
protected:
    static inline Platform::Global<std::vector<std::string>> journal;

public:
    static void Note(std::string entry) { journal->push_back(std::move(entry)); }

protected:
    /// The notes since they were last taken, joined by blanks.
    static std::string TakeNotes() {
        std::string text;
        for (const std::string& entry : std::exchange(*journal, {})) text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    /// `recyclables` is the JSON of the recycler's entries.
    template <class... Types>
    void Launch(const std::string& recyclables = "") {
        engine.WriteAsset("UI/Recycler.json", R"({"_recyclelables": [)" + recyclables + "]}");
        engine.WriteAsset("Sounds.json", "{}");
        engine.WriteAsset("FXs.json", "{}");
        engine.Launch([](Platform::Registry& registry) {
            Quorvane::RegisterFoundation(registry);
            Quorvane::RegisterText(registry);
            Quorvane::RegisterUI(registry);
            registry.AddComponents<Types...>();
        });
        Platform::Instantiate("UI/Cameras");
        engine.Step();
    }

    /// Builds an object on the page layer from the inside of its JSON, and returns its first `T`.
    template <class T>
    Platform::Ref<T> Build(const std::string& json) {
        const auto object = engine.Build(R"({"layer": "Page", )" + json + "}");
        engine.Step();
        return object->GetComponentInChildren<T>(Platform::Search::IncludeInactive);
    }

    static Platform::Vector2 OnScreen(const Platform::Vector2& world) {
        const auto camera = Quorvane::UI::CameraManager::GetCamera(Quorvane::UI::LayerManager::Page(), true);
        return Platform::XY(camera->WorldToScreenPoint(Platform::WithZ(world, 0.0f)));
    }

    // Each takes a frame. Places are in world units.

    void Down(const Platform::Vector2& place, int finger = 0) {
        Platform::Devices::TouchDown(finger, OnScreen(place));
        engine.Step();
    }
    void Move(const Platform::Vector2& place, int finger = 0) {
        Platform::Devices::TouchMove(finger, OnScreen(place));
        engine.Step();
    }
    void Up(const Platform::Vector2& place, int finger = 0) {
        Platform::Devices::TouchUp(finger, OnScreen(place));
        engine.Step();
    }

    void Tap(const Platform::Vector2& place) {
        Down(place);
        Up(place);
    }

    /// Leaves the finger down at `to`.
    void Drag(const Platform::Vector2& from, const Platform::Vector2& to, int frames = 10) {
        Down(from);
        for (int frame = 1; frame <= frames; ++frame) Move(Platform::Lerp(from, to, float(frame) / float(frames)));
    }

    void PressBack() {
        Platform::Devices::KeyDown(Platform::Key::Escape);
        Platform::Devices::KeyUp(Platform::Key::Escape);
        engine.Step(2);
    }

    TestEngine engine;
};
