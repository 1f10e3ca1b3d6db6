/*
 * Builds behaviour trees from JSON and checks the order in which their tasks start and end. Says
 * and Node compose the text, Plant writes it as an asset and builds a tree from it, and Ticks
 * steps the engine and returns the trace written meanwhile. The tasks defined here leave their
 * marks in one shared Stand, since the tree creates them and the tests hold no pointer to them. In
 * a trace, a letter without its dot belongs to a task still running.
 */
#include "platform/behaviour/behaviour_tree.h"

#include "tests/support/test_engine.h"

namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

struct Stand {
    std::string trace;
    bool isAlarmed = false;
    int wakes = 0;
};

Global<Stand> stand;

/// Writes its letter when it starts, and a dot when it ends.
struct Say final : ActionTask {
    void Bind(TaskFields& fields) override {
        fields.Read("letter", letter);
        // The status returned from each update: Running keeps the task alive, Success and Failure
        // end it in its first frame.
        fields.Read("ends", ends);
    }
    void OnAwake() override { ++stand->wakes; }
    void OnStart() override { stand->trace += letter; }
    TaskStatus OnUpdate() override { return ends; }
    void OnEnd() override { stand->trace += '.'; }

    std::string letter;
    TaskStatus ends = TaskStatus::Success;
};

struct Alarmed final : ConditionalTask {
    TaskStatus OnUpdate() override { return SuccessIf(stand->isAlarmed); }
};

// Disables the tree from inside its own update, while other tasks may still be running.
struct SwitchOff final : ActionTask {
    TaskStatus OnUpdate() override {
        Tree().SetEnabled(false);
        return TaskStatus::Success;
    }
};

std::string Says(char letter, std::string_view ends = "Success") {
    return fmt::format(R"({{"task": "Say", "letter": "{}", "ends": "{}"}})", letter, ends);
}

// The children follow directly after the fields, so a non-empty fields text must end with a comma.
std::string Node(std::string_view task, std::vector<std::string> children = {}, std::string_view fields = "") {
    std::string list;
    for (const std::string& child : children) list += (list.empty() ? "" : ",") + child;
    return fmt::format(R"({{"task": "{}", {} "children": [{}]}})", task, fields, list);
}

class BehaviourTreeTest : public testing::Test {
protected:
    BehaviourTreeTest() {
        engine.Launch();
        BehaviourTree::RegisterTasks<Say, Alarmed, SwitchOff>();
    }

    Ref<BehaviourTree> Plant(const std::string& root) {
        // A new path for each tree keeps an asset loaded earlier from being used again. The number
        // also lets a test tell which path an error should name.
        const std::string path = fmt::format("Trees/{}", ++planted);
        engine.WriteAsset(path + ".json", fmt::format(R"({{"variables": ["Flag"], "root": {}}})", root));
        return engine.Build(fmt::format(R"({{"components": [{{"type": "BehaviourTree", "tree": "{}"}}]}})", path))
            ->GetComponent<BehaviourTree>();
    }

    std::string Ticks(int frames = 1) {
        engine.Step(frames);
        // Hands over the trace and empties it, so each call returns only what was written since
        // the last.
        return std::exchange(stand->trace, "");
    }

    TestEngine engine;
    int planted = 0;
};

TEST_F(BehaviourTreeTest, CompositesAndDecoratorsRunTheirChildren) {
    const std::string isFlagged = Node("IsTrue", {}, R"("value": "$Flag",)");
    // Each trace covers two frames. The first sequence fails at b and begins anew in the next
    // frame, which gives a.b. twice and no c. In the last case the flag is still false in the
    // first frame, so SetBool runs without a mark, and in the second frame the sequence gets as
    // far as a.
    const std::pair<std::string, std::string> twoTicks[] = {
        {Node("Sequence", {Says('a'), Says('b', "Failure"), Says('c')}), "a.b.a.b."},
        {Node("Selector", {Says('a', "Failure"), Says('b', "Running"), Says('c')}), "a.b"},
        {Node("Parallel", {Says('a'), Says('b', "Running")}), "a.b"},
        {Node("Parallel", {Says('a', "Running"), Says('b', "Failure")}), "ab..ab.."},
        {Node("Sequence", {Node("Race", {Says('a', "Running"), Says('b')}), Says('c', "Running")}), "ab..c"},
        {Node("Selector", {Node("Inverter", {Says('a')}), Node("Repeater", {Says('b')})}), "a.b.b."},
        {Node("Selector", {Node("Sequence", {isFlagged, Says('a')}),
                           Node("SetBool", {}, R"("variable": "$Flag", "value": true,)")}),
         "a."},
    };
    for (const auto& [root, trace] : twoTicks) {
        const Ref<BehaviourTree> tree = Plant(root);
        EXPECT_EQ(Ticks(2), trace) << root;
        tree->SetEnabled(false);
        // Disabling ends the running tasks, whose dots would otherwise show up in the trace of the
        // next case.
        Ticks();
    }
}

TEST_F(BehaviourTreeTest, AChangedConditionAbortsWhatItsCompositeSays) {
    // The alarm is raised while w runs. None and Self leave w alone; LowerPriority and Both end it
    // and start f. When the alarm is over, only Both ends f again and returns to w, because
    // LowerPriority does not watch its own branch.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"None", "", ""}, {"Self", "", ""}, {"LowerPriority", ".f", ""}, {"Both", ".f", ".w"}};
    for (const auto& [abort, onAlarm, onCalm] : cases) {
        const std::string flee =
            Node("Sequence", {Node("Alarmed"), Says('f', "Running")}, fmt::format(R"("abort": "{}",)", abort));
        const Ref<BehaviourTree> tree = Plant(Node("Selector", {flee, Says('w', "Running")}));
        EXPECT_EQ(Ticks(2), "w");
        stand->isAlarmed = true;
        EXPECT_EQ(Ticks(2), onAlarm) << abort;
        stand->isAlarmed = false;
        EXPECT_EQ(Ticks(2), onCalm) << abort;
        tree->SetEnabled(false);
        Ticks();
    }
}

TEST_F(BehaviourTreeTest, DisablingEndsTheTasksAndEnablingStartsFromTheRoot) {
    const Ref<BehaviourTree> tree = Plant(Node("Sequence", {Says('a'), Says('b', "Running")}));
    EXPECT_EQ(Ticks(), "a.b");
    tree->SetEnabled(false);
    // One dot only: b was still running, while a had already ended.
    EXPECT_EQ(Ticks(), ".");
    tree->SetEnabled(true);
    EXPECT_EQ(Ticks(), "a.b");
    // One wake for each of the two Say tasks; starting again from the root must not wake them a
    // second time.
    EXPECT_EQ(stand->wakes, 2);
}

TEST_F(BehaviourTreeTest, ATaskMaySwitchItsOwnTreeOff) {
    Plant(Node("Parallel", {Says('a', "Running"), Node("SwitchOff"), Says('b')}));
    // a is ended by the switch-off, b does not start, and the two later frames add nothing.
    EXPECT_EQ(Ticks(3), "a.");
}

TEST_F(BehaviourTreeTest, AMistakeIsOneErrorThatNamesItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {Node("Sequence", {Node("Dance")}), "Sequence: there is no task \"Dance\""},
        {Node("Wait", {}, R"("minutes": 1,)"), "Wait: there is no field \"minutes\""},
        {Node("IsTrue", {}, R"("value": "$Flog",)"), "IsTrue: value: there is no variable \"Flog\""},
        {Node("Inverter"), "Inverter: it cannot have 0 children"},
    };
    for (const auto& [root, error] : cases) {
        Plant(root);
        // The second frame shows that a broken tree reports its mistake once and not again on each
        // update.
        engine.Step(2);
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(fmt::format("Trees/{}: {}", planted, error))));
    }
}

}  // namespace
