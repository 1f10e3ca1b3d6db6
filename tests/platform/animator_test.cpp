/*
 * Checks that an animator blends clips, masks layers, fires events and leaves states as its
 * controller asks. The fixture writes a small controller with two layers, puts it on a hero and
 * adds a Diary, where clip events and state exits land in one list in the order they happen. Poses
 * are compared with the same clips sampled directly at a time worked out by hand.
 */
#include "platform/animation/animator.h"

#include "tests/support/test_engine.h"

namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr AnimatorParameter Speed{"Speed"};
constexpr AnimatorParameter Striking{"Striking"};

struct Diary final : Component, IAnimationListener {
    void OnAnimationEvent(std::string_view name) override { entries.emplace_back(name); }
    std::vector<std::string> entries;
};

// Finds the diary through the animator's own object, so a hero without a Diary would break it.
struct NoteExit final : StateBehaviour {
    void OnStateExit(Animator& animator) const override {
        animator.GetComponent<Diary>()->entries.emplace_back("exit");
    }
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // The asset is written before the launch, and NoteExit is registered before the hero is
        // built, since the controller refers to it by name. The events of Run are listed out of
        // time order on purpose of the data: 0.3 stands before 0, yet the tests expect left first.
        engine.WriteAsset("Trial.json", R"({"parameters": [{"name": "Speed"}, {"name": "Striking"}], "layers": [
            {"states": [{"name": "Idle", "clip": "Models/Heroes/Clips#Idle", "loop": true},
                        {"name": "Run", "clip": "Models/Heroes/Clips#Run", "loop": true, "speedParameter": "Speed",
                         "events": [{"time": 0.3, "name": "right"}, {"time": 0, "name": "left"}]}],
             "transitions": [{"to": "Run", "fade": 0.2, "when": [{"parameter": "Speed", "is": "Greater", "value": 0}]}]},
            {"mask": "Spine", "wholeBodyUnless": "Speed",
             "states": [{"name": "Free"}, {"name": "Attack", "clip": "Models/Heroes/Clips#Attack", "behaviours": ["NoteExit"],
                                           "events": [{"time": 0.4, "name": "strike"}]}],
             "transitions": [{"to": "Attack", "when": [{"parameter": "Striking", "is": "Equal", "value": 1}]},
                             {"from": ["Attack"], "to": "Free", "exitTime": 0.7}]}]})");
        engine.Launch();
        StateBehaviour::Register<NoteExit>();
        const auto hero =
            engine.Build(R"({"components": [{"type": "SkinnedMeshRenderer", "mesh": "Models/Heroes/Witch"},
                                                          {"type": "Animator", "controller": "Trial", "renderer": "."}]})");
        animator = hero->GetComponent<Animator>();
        renderer = hero->GetComponent<SkinnedMeshRenderer>();
        diary = hero->AddComponent<Diary>();
    }

    // Starts from the rest pose, so joints that the clip does not move still have a defined place.
    JointPose InClip(const std::string& clip, float time, std::string_view joint) {
        Pose pose = renderer->GetSkeleton()->restPose;
        Resources::Require<AnimationClip>("Models/Heroes/Clips#" + clip)->Sample(time, pose);
        return pose[renderer->GetSkeleton()->Find(joint)];
    }

    void ExpectPose(std::string_view joint, const JointPose& expected) {
        const JointPose& actual = renderer->GetPose()[renderer->GetSkeleton()->Find(joint)];
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped.
        EXPECT_NEAR(std::abs(glm::dot(actual.rotation, expected.rotation)), 1.0f, 1e-5f) << joint;
        EXPECT_LT(Length(actual.position - expected.position), 1e-4f) << joint;
    }

    TestEngine engine;
    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> renderer;
    Ref<Diary> diary;
};

TEST_F(AnimatorTest, ATransitionCrossFadesIntoTheNextClip) {
    engine.Run(1s);
    animator->SetFloat(Speed, 1.0f);
    engine.Run(0.1s);
    // Halfway through the 0.2 s fade the weight is 0.5. Idle has gone on to 1.1 s, while Run has
    // played 0.1 s since the fade began.
    ExpectPose("Spine", Blend(InClip("Idle", 1.1f, "Spine"), InClip("Run", 0.1f, "Spine"), 0.5f));
    engine.Run(0.5s);
    // Run has played 0.6 s by now and loops every half second, which puts it at 0.1 s again.
    ExpectPose("Spine", InClip("Run", 0.1f, "Spine"));
}

TEST_F(AnimatorTest, AMaskedLayerLeavesTheLegsAloneOnlyWhileTheyRun) {
    animator->Play("Attack");
    engine.Run(0.3s);
    // With Speed at 0 the upper layer ignores its mask and moves the hips too. Once Speed is above
    // 0, the hips follow Run and only the masked part keeps to Attack.
    ExpectPose("Hips", InClip("Attack", 0.3f, "Hips"));
    animator->SetFloat(Speed, 1.0f);
    engine.Run(0.3s);
    ExpectPose("Hips", InClip("Run", 0.3f, "Hips"));
    ExpectPose("Spine", InClip("Attack", 0.6f, "Spine"));
}

TEST_F(AnimatorTest, EventsFireOnceEachAlsoWhenAFrameStepsOverSeveral) {
    animator->SetFloat(Speed, 51.0f);  // 0.85 s of the half-second clip in each frame
    engine.Step();
    // The first frame covers 0 to 0.85 s and passes the events at 0, 0.3, 0.5 and 0.8. The second
    // runs on to 1.7 s and adds those at 1.0, 1.3 and 1.5, which makes seven.
    EXPECT_THAT(diary->entries, ElementsAre("left", "right", "left", "right"));
    engine.Step();
    EXPECT_EQ(diary->entries.size(), 7u);
}

TEST_F(AnimatorTest, AStateExitsWhetherItEndsOrIsInterrupted) {
    animator->SetInteger(Striking, 1);
    engine.Step();
    // Set back so that the condition no longer holds when Attack returns to Free; otherwise it
    // would start again.
    animator->SetInteger(Striking, 0);
    engine.Run(1s);
    EXPECT_THAT(diary->entries, ElementsAre("strike", "exit"));

    animator->Play("Attack");
    engine.Run(0.2s);
    // Attack is broken off at 0.2 s, ahead of its strike at 0.4. The exit is noted, but no strike
    // may follow during the half-second fade.
    animator->Play("Free", 0.5f);
    engine.Run(1s);
    EXPECT_THAT(diary->entries, ElementsAre("strike", "exit", "exit"));
}

TEST_F(AnimatorTest, AControllerThatNamesAMissingStateIsOneError) {
    engine.WriteAsset("Broken.json",
                      R"({"layers": [{"states": [{"name": "Idle"}], "transitions": [{"to": "Walk"}]}]})");
    EXPECT_FALSE(Resources::Load<AnimatorController>("Broken"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Broken"), HasSubstr("\"Walk\""))));
}

}  // namespace
