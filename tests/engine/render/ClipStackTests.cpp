#include "engine/render/ClipStack.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::ClipStack;
using Engine::ScreenRect;
using Rect = ClipStack::Rect;

TEST(ClipStack, NestedClipsIntersectAndPopRestores)
{
    ClipStack clips({0, 0, 200, 100});
    EXPECT_FALSE(clips.Clipping());

    clips.Push({10, 10, 100, 50});
    EXPECT_EQ(clips.Current(), (Rect{10, 10, 100, 50}));
    clips.Push({50, 0, 100, 30}); // sticks out right and above: cut to the parent
    EXPECT_EQ(clips.Current(), (Rect{50, 10, 60, 20}));
    EXPECT_EQ(clips.Depth(), 2);

    clips.Pop();
    EXPECT_EQ(clips.Current(), (Rect{10, 10, 100, 50}));
    clips.Pop();
    clips.Pop(); // unbalanced pop: ignored, the viewport stays
    EXPECT_EQ(clips.Current(), (Rect{0, 0, 200, 100}));
    EXPECT_FALSE(clips.Clipping());
}

TEST(ClipStack, DisjointOrDegenerateClipsAreEmpty)
{
    ClipStack clips({0, 0, 200, 100});
    clips.Push({0, 0, 20, 20});
    clips.Push({50, 50, 20, 20});
    EXPECT_TRUE(clips.Empty());
    clips.Push({0, 0, 200, 100}); // nothing re-opens inside an empty clip
    EXPECT_TRUE(clips.Empty());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const ScreenRect bad : {ScreenRect{nan, 0, 10, 10}, ScreenRect{0, 0, -5, 10}, ScreenRect{0, 0, inf, nan}})
    {
        ClipStack fresh({0, 0, 200, 100});
        fresh.Push(bad);
        EXPECT_TRUE(fresh.Empty());
    }
}

TEST(ClipStack, EdgesRoundToNearestPixel)
{
    EXPECT_EQ(ClipStack::ToPixels({0.4f, 0.6f, 10.2f, 9.8f}), (Rect{0, 1, 11, 9}));
    // Neighbours sharing a fractional edge neither overlap nor leave a gap.
    const Rect a = ClipStack::ToPixels({0, 0, 10.5f, 5});
    const Rect b = ClipStack::ToPixels({10.5f, 0, 10, 5});
    EXPECT_EQ(a.x + a.width, b.x);
    // Huge values are clamped instead of overflowing.
    const Rect huge = ClipStack::ToPixels({-1e30f, 0, 2e30f, 10});
    EXPECT_GT(huge.width, 0);
}
