/*
 * Provides the component and the fixture that the engine tests build on. The fixture launches an
 * engine that knows Probe, and each hook of a Probe adds an entry to one shared journal and then
 * runs the action a test has set for that entry. Tests take the entries as one string, which also
 * empties the list, so each check sees just what happened since the last one.
 */
#pragma once

#include <map>

#include "tests/support/matchers.h"
#include "tests/support/test_engine.h"

/// A component that records its hooks as "<object>.<hook>", and runs what a test has set for them.
class Probe final : public Platform::Component {
public:
    struct Journal {
        std::vector<std::string> calls;
        std::map<std::string, std::function<void(Probe&)>> actions;
    };
    // Shared by all probes of a launch, whatever object they sit on; a new launch starts with an
    // empty one.
    static inline Platform::Global<Journal> journal;

    // Makes these fields settable from JSON. A field left out of the JSON keeps its initial value.
    static void Describe(Platform::Fields<Probe>& fields) {
        fields.Optional("friends", &Probe::friends);
        fields.Optional("count", &Probe::count);
        fields.Optional("ease", &Probe::ease);
        fields.Optional("spawns", &Probe::spawns);
    }

    /// The calls since they were last taken, joined by blanks.
    static std::string TakeCalls() {
        std::string text;
        for (const std::string& call : std::exchange(journal->calls, {})) text += (text.empty() ? "" : " ") + call;
        return text;
    }

    using Platform::Component::SetUpdating;

    // Touches the component again after the wait, so it relies on being cancelled when the
    // component is destroyed. Switching the object off does not stop it.
    Platform::Task<int> Answer(double seconds) {
        co_await Platform::Seconds(seconds);
        co_return ++count;
    }

    std::vector<Platform::Ref<Probe>> friends;
    int count = 0;
    Platform::Ease ease = Platform::Ease::Linear;
    Platform::Asset<Platform::Template> spawns;

private:
    void OnWake() override { Record("Wake"); }
    void OnEnable() override { Record("Enable"); }
    void OnStart() override { Record("Start"); }
    void OnPhysicsStep() override { Record("Step"); }
    void OnUpdate() override { Record("Update"); }
    void OnLateUpdate() override { Record("Late"); }
    void OnDisable() override { Record("Disable"); }
    void OnDestroy() override { Record("Destroy"); }

    void Record(const std::string& hook) {
        const std::string call = GetObject().Name() + '.' + hook;
        journal->calls.push_back(call);
        // The action is taken out of the map before it runs, so it runs once and may set a new one
        // for the same hook. As the call is already recorded, whatever the action triggers is
        // listed after it.
        if (auto action = journal->actions.extract(call)) action.mapped()(*this);
    }
};

class CoreTest : public testing::Test {
protected:
    CoreTest() { Launch(); }

    void Launch() {
        engine.Launch([](Platform::Registry& registry) { registry.AddComponent<Probe>(); });
    }

    static Platform::Ref<Probe> MakeProbe(std::string name, Platform::Ref<Probe> parent = {}) {
        // Without a parent the object becomes a root. On an active object the added component
        // records Wake and Enable straight away.
        const auto object = Platform::SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
        return object->AddComponent<Probe>();
    }

    /// Runs once, inside that hook.
    static void On(const std::string& call, std::function<void(Probe&)> action) {
        // Setting a second action for the same call replaces the first if that has not run yet.
        Probe::journal->actions[call] = std::move(action);
    }

    TestEngine engine;
};
