/*
 * Records what Log is given through a scoped LogCapture, then compares the stored entries with
 * what was sent. FormatLine is tested apart from capturing, since it takes an entry and returns
 * text.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(LogTests, CaptureKeepsLevelMessageAndContextExactly)
{
    Object context("Oracle");
    LogCapture log;
    Log::Info("Save not found; new game @ ");
    Log::Warning("NoTab");
    Log::Error("Backup failure: x", &context);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].message, "Save not found; new game @ ");
    EXPECT_EQ(log.Entries()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[2].context, "Oracle");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Backup failure"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Backup failure"));
}

TEST(LogTests, EachMessageIsOneLineWithItsLevelFirst)
{
    EXPECT_EQ(Log::FormatLine({LogLevel::Info, "hello", ""}), "Info: hello");
    // The newline comes out as a backslash and an n, so a message cannot spread over two lines.
    EXPECT_EQ(Log::FormatLine({LogLevel::Error, "two\nlines", "Root"}), "Error [Root]: two\\nlines");
}

TEST(LogTests, NestedCapturesBothSeeMessages)
{
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("x");
        EXPECT_EQ(inner.Count(LogLevel::Info), 1);
    }
    Log::Info("y");
    // x reached outer although inner was recording too, so the count is x plus y.
    EXPECT_EQ(outer.Count(LogLevel::Info), 2);
}

} // namespace
