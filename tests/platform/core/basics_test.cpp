/*
 * Checks small building blocks without launching an engine: rotations, random ranges, number
 * formatting, events and weak references. Each test makes its own values and shares nothing with
 * the others.
 */
#include "platform/core/number_text.h"
#include "tests/support/matchers.h"
#include "tests/support/test_engine.h"

using namespace Platform;
using testing::ElementsAre;

TEST(MathsTest, EulerAnglesTurnAboutZThenXThenYAndReadBackPositive) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
    // Tells the order apart: Z takes Right to Up, X takes Up to Forward, and Y takes Forward back
    // to Right. The reverse order would end at -Right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    EXPECT_THAT(ToEuler(FromEuler({-30, -45, 10})), IsNear(Vector3{330, 315, 10}));
    // At a pitch of 90 degrees the Y and Z turns share one axis, so the whole turn is read back as
    // Y, within a wider tolerance.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsNear(Vector3{90, 40, 0}, 0.05f));
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    EXPECT_EQ(Normalized(Vector3{}), Vector3{});
}

TEST(RandomTest, IntegerRangesCoverAllButTheirUpperEnd) {
    RandomGenerator random(7);
    std::array<int, 4> hits{};
    // Adding 1 maps -1, 0 and 1 to the first three counters, about 1000 hits each. A draw of 2
    // would land in the fourth, which must stay 0.
    for (int draw = 0; draw < 3000; ++draw) ++hits.at(random.Range(-1, 2) + 1);
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(hits, ElementsAre(aThird, aThird, aThird, 0));
}

TEST(NumberTextTest, RoundsHalvesAwayFromZeroAndDropsTrailingZeros) {
    // A fixed number of decimals keeps its zeros, as in "2.0", and a value that rounds to zero
    // loses its minus sign.
    EXPECT_THAT((std::array{FixedText(2.5, 0), FixedText(-0.25, 1), FixedText(-0.01, 1), FixedText(2.04, 1)}),
                ElementsAre("3", "-0.3", "0.0", "2.0"));
    EXPECT_THAT((std::array{FloatText(5.0f), FloatText(5.1f), FloatText(1.0f / 3)}),
                ElementsAre("5", "5.1", "0.3333333"));
}

TEST(EventTest, CallsThoseSubscribedWhenTheRaiseBegan) {
    Event<> event;
    std::string calls;
    Subscription second{};
    event.Subscribe([&] {
        calls += 'a';
        event.Unsubscribe(second);
        event.Subscribe([&] { calls += 'c'; });
    });
    second = event.Subscribe([&] { calls += 'b'; });

    event.Raise();
    event.Raise();
    // The first raise gives "ab", as b is still called after being unsubscribed midway. The second
    // gives "ac" and leaves out the c added during it.
    EXPECT_EQ(calls, "abac");
}

TEST(EventTest, SurvivesTheDestructionOfAListenersOwnerAndOfItself) {
    auto event = std::make_unique<Event<int>>();
    auto owner = std::make_unique<Object>();
    int sum = 0;
    event->Subscribe([&](int) {
        // Both resets happen inside the raise: the owner's listener is skipped, while the last one
        // still receives 3 although the event is gone.
        owner.reset();
        event.reset();
    });
    event->Subscribe(owner.get(), [&](int) { sum += 100; });
    event->Subscribe([&](int value) { sum += value; });

    event->Raise(3);
    EXPECT_EQ(sum, 3);
}

TEST(RefTest, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Object>();
    const Ref<Object> ref = first.get();
    first.reset();
    const Object second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Id(), std::logic_error);
}
