#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/ui/DrawList.h"
#include "src/SaveData/SaveData.h"

namespace Bench
{

// The game's content loaded over a fresh data directory, then the scene started and a tab opened the way the player
// opens it. Every step that fails skips the benchmark with its reason; the destructor puts the engine back.
class GameSceneBench
{
public:
    // windowFonts: lay text out with the window's fonts rather than the headless measurer.
    GameSceneBench(benchmark::State& state, const char* directoryName, bool windowFonts = false);
    ~GameSceneBench();
    GameSceneBench(const GameSceneBench&) = delete;
    GameSceneBench& operator=(const GameSceneBench&) = delete;

    bool Ready() const { return ready; }
    const std::filesystem::path& Directory() const { return directory; }

    // Loads the named scene (the first one when null) on a screen of this size; no frame runs yet.
    void Start(int width, int height, const char* sceneName);
    // The game scene on the portrait screen, past its first two frames.
    void StartGameScene();
    // Raises the unlock event, clicks the tab's button and runs two frames; false (and skipped with failure when
    // given) when the tab did not open.
    bool OpenTab(Corvanta::SaveData::SaveData::Tab tab, const char* failure);

    static void Step();
    // The draw list the window would rasterize for the scene as it stands.
    void BuildDrawList();
    Engine::DrawList& List() { return list; }

private:
    struct Fonts;
    benchmark::State& state;
    std::filesystem::path directory;
    std::unique_ptr<Fonts> fonts;
    Engine::DrawList list;
    bool ready = false;
};

} // namespace Bench
