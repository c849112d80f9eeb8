#pragma once

// Engine time. Time is counted in ticks of 1/705,600,000 s, a unit in which every common frame
// step (1/24 .. 1/240 s, 1/60 s in particular) is a whole number, so a 1 s wait at a fixed 1/60 s
// step ends on frame 60 exactly instead of drifting the way summed floats or microseconds do.

#include <cstdint>

namespace Engine
{

class Time
{
public:
    using Ticks = std::int64_t;
    static constexpr Ticks TicksPerSecond = 705'600'000;

    static float DeltaTime();         // scaled and capped frame step
    static float UnscaledDeltaTime(); // real frame step
    static float TimeSinceStart();    // scaled time at the start of this frame
    static float UnscaledTime();
    static double TimeSinceStartAsDouble();
    static int FrameCount(); // frames begun since start; the first frame is 1

    static float TimeScale();
    static void SetTimeScale(float scale);

    // -1: the display's own rate. Only the window paces frames by it.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // The largest scaled step one frame may take: 1/3 s, so a frame after the machine slept
    // moves the game by a third of a second, not by the minutes it was away.
    static float MaximumDeltaTime();

    static Ticks ScaledTicks();
    static Ticks UnscaledTicks();
    static Ticks DeltaTicks();
    // A measured duration (e.g. a frame step) to the nearest tick.
    static Ticks SecondsToTicks(double seconds);
    // A designer duration given as a float: read as the decimal it was written as, so 0.1f is
    // exactly 0.1 s (six 1/60 s frames), not 0.100000001 s.
    static Ticks DurationToTicks(float seconds);
    static double TicksToSeconds(Ticks ticks);

private:
    friend class Application;
    static void BeginFrame(double unscaledDeltaSeconds);
    static void Reset();
};

} // namespace Engine
