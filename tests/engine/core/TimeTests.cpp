/*
 * Steps the application and compares the clock's tick counts, seconds and frame number with exact
 * expectations. Scaled time drives the game and is limited per frame, while unscaled time follows
 * the real step.
 */
#include "EngineFixture.h"

#include "engine/core/Time.h"

using namespace Engine;
using namespace EngineTests;

namespace
{

using TimeTests = EngineTest;

TEST_F(TimeTests, SixtyFixedStepsOfASixtiethMakeExactlyOneSecond)
{
    Steps(60);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_EQ(Time::ScaledTicks(), Time::TicksPerSecond);
    EXPECT_EQ(Time::UnscaledTicks(), Time::TicksPerSecond);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.0f);
    // The rounding that a microsecond clock would do falls short of the second.
    EXPECT_LT(60 * (1'000'000 / 60), 1'000'000);
}

TEST_F(TimeTests, OneFrameStepIsCappedAtAThirdOfASecondButUnscaledTimeIsNot)
{
    Application::Step(600.0); // the machine slept for ten minutes
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 600.0f);
    // Scaled time grew by the capped step, not by the 600 seconds that passed.
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 600.0f);
}

TEST_F(TimeTests, DesignerDurationsCountAsTheDecimalsTheyWereWrittenAs)
{
    const Time::Ticks frame = Time::SecondsToTicks(1.0 / 60.0);
    // As a float 0.1 is slightly above its decimal value, yet it must give six frames to the tick.
    EXPECT_EQ(Time::DurationToTicks(0.1f), 6 * frame);
    EXPECT_EQ(Time::DurationToTicks(0.2f), 12 * frame);
    EXPECT_EQ(Time::DurationToTicks(30.0f), 1800 * frame);
}

TEST_F(TimeTests, ResetStartsTimeOver)
{
    Steps(5);
    Application::Reset();
    // Without the reset both counters would still show the five steps.
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::ScaledTicks(), 0);
}

} // namespace
