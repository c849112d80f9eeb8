#include "app/AppOptions.h"
#include "app/WindowMode.h"
#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/SaveData/SaveData.h"
#include "src/SaveData/SaveDataSerializer.h"

#include "LeakCheckPause.h"
#include "tests/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{

using Corvanta::SaveData::SaveData;

// The real window over a few seconds of frames: which frames it presented.
class WindowPresentTest : public testing::Test
{
protected:
    static constexpr long long Frames = 240;
    static constexpr long long Settled = 60; // the first second, in which the hub's goal line comes in

    void SetUp() override
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        directory = TestSupport::FreshDirectory("present");
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // A new game saved on the given tab.
    void SaveOn(SaveData::Tab tab)
    {
        SaveData tree;
        tree.SavedPreferences.LayerTab = tab;
        std::ofstream(directory / "Sd.json")
            << nlohmann::json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}}.dump();
    }

    Corvanta::WindowStats Run(const std::string& scene = "")
    {
        Corvanta::AppOptions options;
        options.dataDirectory = directory.string();
        options.frames = Frames;
        options.seconds = 5; // on a busy machine too, the run ends before the first save at 10 s changes the hub
        options.scene = scene;
        Corvanta::WindowStats stats;
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        LeakCheckPause pause;
        EXPECT_EQ(Corvanta::RunWindow(options, {}, &stats), 0);
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        Engine::Paths::Reset();
        std::string frames;
        for (long long frame : stats.presentedFrames)
            frames += " " + std::to_string(frame);
        RecordProperty("presented", frames);
        return stats;
    }

    // Presented after the start for a change of the picture (not because the window system asked).
    static long long PresentedAfterStart(const Corvanta::WindowStats& stats)
    {
        return std::count_if(stats.presentedFrames.begin(), stats.presentedFrames.end(),
                             [&](long long frame)
                             {
                                 return frame > Settled &&
                                        std::find(stats.exposedFrames.begin(), stats.exposedFrames.end(), frame) ==
                                            stats.exposedFrames.end();
                             });
    }

    std::filesystem::path directory;
};

} // namespace

// A new game on the hub shows the same picture frame after frame: after the first frames nothing is presented.
TEST_F(WindowPresentTest, AStaticHubPresentsNothingNew)
{
    const Corvanta::WindowStats stats = Run();
    ASSERT_FALSE(stats.presentedFrames.empty()) << "the first frame is shown";
    EXPECT_EQ(PresentedAfterStart(stats), 0) << ::testing::PrintToString(stats.presentedFrames);
}

// On the Foundation tab the clock runs and the numbers change: what changes is presented.
TEST_F(WindowPresentTest, ChangingNumbersArePresented)
{
    SaveOn(SaveData::Tab::FoundationOfProduction);
    const Corvanta::WindowStats stats = Run();
    EXPECT_GT(PresentedAfterStart(stats), 0);
}

// The gallery's shaking text moves every frame although its draw list stays the same.
TEST_F(WindowPresentTest, AShakingTextKeepsPresenting)
{
    const Corvanta::WindowStats stats = Run("gallery");
    const long long presented = std::count_if(stats.presentedFrames.begin(), stats.presentedFrames.end(),
                                              [](long long frame) { return frame > Settled; });
    EXPECT_EQ(presented, stats.frames - Settled) << "every frame after the start";
}
