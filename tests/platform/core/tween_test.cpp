/*
 * Checks tweens and sequences by running the engine for set times and reading the transform of one
 * target object. Most moves are linear, so the expected positions follow from the share of the
 * time that has passed. A shared counter tells whether completion callbacks ran, and how often.
 */
#include "tests/platform/core/probe.h"

using namespace Platform;

class TweenTest : public CoreTest {
protected:
    float X() const { return transform->Position().x; }
    Tween MoveTo(float x, float seconds) { return Tweens::LocalMoveX(*transform, x, seconds).SetEase(Ease::Linear); }

    Ref<Transform> transform = &SceneObject::Create("Target")->GetTransform();
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    Tweens::Move(*transform, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(count);
    engine.Run(0.25s);
    transform->SetPosition({2, 0, 0});
    engine.Run(0.75s);
    // The move begins at x = 2, where the target stands when the delay ends. Half a second later
    // the default ease has covered 0.75 of the way: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    engine.Run(0.5s);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingSkipsTheCompletionAndCompletingJumpsToIt) {
    const Tween killed = MoveTo(4, 1).OnComplete(count);
    // Waiting on a killed tween ends as well, though its completion callback is skipped.
    const Task<> waiter = [](Tween tween) -> Task<> { co_await tween; }(killed);
    engine.Run(0.5s);
    Tweens::Kill(*transform);
    engine.Run(1s);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(waiter.IsRunning());

    const Tween completed = MoveTo(9, 1).SetDelay(5).OnComplete(count);
    completed.Complete();
    // Completing skips the remaining delay; a second call must neither move the target nor count
    // again.
    completed.Complete();
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAlsoInsideASequence) {
    const Object owner;
    MoveTo(4, 1).OnComplete(count);
    // The sequence belongs to the owner and so outlives the target. Its dead move is passed over
    // without a completion, and the callback after it still adds 10.
    Sequence(owner).Append(MoveTo(4, 1).OnComplete(count)).AppendCallback([&] { completions += 10; });
    Destroy(&transform->GetObject());
    engine.Run(2s);
    EXPECT_EQ(completions, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ASequenceAppendsAfterEverythingAndJoinsTheLastAppended) {
    Sequence sequence(*transform);
    // The delayed scale runs from 1 to 2 seconds, longer than the move it joins, so the next
    // append starts at 2.
    sequence.Append(MoveTo(1, 1)).Join(Tweens::Scale(*transform, Vector3{3}, 1).SetDelay(1));
    sequence.Append(MoveTo(5, 1)).Join(Tweens::LocalMoveY(*transform, 2, 1).SetEase(Ease::Linear));
    sequence.SetDelay(0.5f).OnComplete(count);

    engine.Run(2s);
    EXPECT_THAT(transform->Position(), IsNear(Vector3{1, 0, 0}));
    engine.Run(1s);
    // After 3 seconds less the delay of 0.5, the second pair is halfway: x between 1 and 5 is 3,
    // and y is 1.
    EXPECT_THAT(transform->Position(), IsNear(Vector3{3, 1, 0}));
    EXPECT_EQ(transform->LocalScale(), Vector3{3});
    engine.Run(0.5s);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsGoBackAndForthAndPauseHoldsThem) {
    Sequence sequence(*transform);
    sequence.Append(MoveTo(1, 0.5f)).Append(MoveTo(5, 0.5f)).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    engine.Run(1.25s);
    sequence.Pause();
    engine.Run(5s);
    // One pass takes a second. At 1.25 the way back stands where the way out stood at 0.75,
    // halfway from 1 to 5.
    EXPECT_NEAR(X(), 3, 1e-3);
    sequence.Resume();
    engine.Run(0.75s);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PathsPassTheirPointsPunchesComeBackAndTurnsTakeTheShortWay) {
    Tweens::Path(*transform, {{2, 3, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(*transform, Vector3{0.5f}, 1.5f, 0);
    Tweens::Rotate(*transform, {0, 320, 0}, 1).SetEase(Ease::Linear);

    engine.Run(0.5s);
    EXPECT_THAT(transform->Position(), IsNear(Vector3{2, 3, 0}));
    EXPECT_THAT(transform->LocalScale(), IsNear(Vector3{1.5f}));
    // From 0 to 320 degrees the short way is 40 degrees backwards, so half of it reads as 340.
    EXPECT_NEAR(transform->EulerAngles().y, 340, 1e-2);
    engine.Run(1s);
    EXPECT_EQ(transform->Position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(transform->LocalScale(), Vector3{1});
}
