/*
 * Keeps the game's clocks as whole ticks, so adding up frames loses nothing to floating point.
 * BeginFrame moves them on, and the getters convert to seconds. The scaled clock follows the time
 * scale and a cap on long frames, the unscaled one neither.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine
{

namespace
{
constexpr Time::Ticks MaximumDeltaTicks = Time::TicksPerSecond / 3;

Time::Ticks scaledTicks = 0;
Time::Ticks unscaledTicks = 0;
Time::Ticks deltaTicks = 0;
Time::Ticks unscaledDeltaTicks = 0;
int frameCount = 0;
float timeScale = 1.0f;
int targetFrameRate = -1;
} // namespace

float Time::DeltaTime()
{
    return static_cast<float>(TicksToSeconds(deltaTicks));
}

float Time::UnscaledDeltaTime()
{
    return static_cast<float>(TicksToSeconds(unscaledDeltaTicks));
}

float Time::TimeSinceStart()
{
    return static_cast<float>(TicksToSeconds(scaledTicks));
}

double Time::TimeSinceStartAsDouble()
{
    return TicksToSeconds(scaledTicks);
}

float Time::UnscaledTime()
{
    return static_cast<float>(TicksToSeconds(unscaledTicks));
}

int Time::FrameCount()
{
    return frameCount;
}

float Time::TimeScale()
{
    return timeScale;
}

void Time::SetTimeScale(float scale)
{
    // A negative or NaN scale becomes 0, which stops the scaled clock; it cannot run backwards.
    timeScale = std::max(0.0f, scale);
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

int Time::TargetFrameRate()
{
    return targetFrameRate;
}

float Time::MaximumDeltaTime()
{
    return static_cast<float>(TicksToSeconds(MaximumDeltaTicks));
}

Time::Ticks Time::ScaledTicks()
{
    return scaledTicks;
}

Time::Ticks Time::UnscaledTicks()
{
    return unscaledTicks;
}

Time::Ticks Time::DeltaTicks()
{
    return deltaTicks;
}

Time::Ticks Time::SecondsToTicks(double seconds)
{
    if (!std::isfinite(seconds))
    {
        // NaN fails the comparison and gives 0; positive infinity counts as the longest allowed
        // frame.
        return seconds > 0 ? MaximumDeltaTicks : 0;
    }
    return static_cast<Ticks>(std::llround(seconds * TicksPerSecond));
}

Time::Ticks Time::DurationToTicks(float seconds)
{
    if (!std::isfinite(seconds))
    {
        return seconds > 0 ? Ticks(1) << 60 : 0;
    }
    // The shortest decimal that reads back as this float is the value the designer wrote.
    char text[32];
    // 0.1f widened to double is about 0.1000000015; going through the text gives the double 0.1
    // instead. to_chars writes no terminator, so one byte is kept for it.
    auto written = std::to_chars(text, text + sizeof(text) - 1, seconds);
    *written.ptr = '\0';
    return SecondsToTicks(std::strtod(text, nullptr));
}

double Time::TicksToSeconds(Ticks ticks)
{
    return static_cast<double>(ticks) / TicksPerSecond;
}

// A 0.5 s frame at scale 0.5 moves the unscaled clock by 0.5 s; the scaled one gets half of the
// capped third of a second, about 0.167 s. A negative delta counts as 0.
void Time::BeginFrame(double unscaledDeltaSeconds)
{
    unscaledDeltaTicks = std::max<Ticks>(0, SecondsToTicks(unscaledDeltaSeconds));
    Ticks capped = std::min(unscaledDeltaTicks, MaximumDeltaTicks);
    deltaTicks = timeScale == 1.0f ? capped : static_cast<Ticks>(std::llround(static_cast<double>(capped) * timeScale));
    unscaledTicks += unscaledDeltaTicks;
    scaledTicks += deltaTicks;
    ++frameCount;
}

void Time::Reset()
{
    scaledTicks = unscaledTicks = deltaTicks = unscaledDeltaTicks = 0;
    frameCount = 0;
    timeScale = 1.0f;
    targetFrameRate = -1;
}

} // namespace Engine
