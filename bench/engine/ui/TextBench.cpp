// A row's texts whose digits change every frame, laid out with the window's fonts the way a frame does it: the new
// characters, the preferred sizes the layout compares, and the layout that gets drawn. Beside the time it reports
// how often a change allocates.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/AllocationCount.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace
{

// Cycles sixteen prepared strings through a single text and counts allocations; wraps narrows the
// rect from 1000 to 420 so that the lines have to break.
void BM_TextDigitsChange(benchmark::State& state, bool wraps)
{
    Engine::FontLibrary fonts(std::filesystem::path(CORVANTA_DATA_ROOT) / "assets" / "fonts");
    Engine::TtfTextMeasurer measurer(fonts);
    // The measurer is set for the class as a whole and points at a local, so it has to be cleared
    // before this function returns.
    Engine::Text::SetMeasurer(&measurer);
    Engine::Application::Reset();
    // The size has to follow Reset, which resets the screen as well.
    Engine::Screen::SetSize(540, 960);
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& row = scene.CreateObject<Engine::RectTransform>("Row", &canvas);
    auto& rect = static_cast<Engine::RectTransform&>(row.GetTransform());
    rect.SetSizeDelta({wraps ? 420.0f : 1000.0f, 120});
    Engine::Text& text = row.AddComponent<Engine::Text>();
    text.SetFontSize(34);
    Engine::Canvas::ForceUpdateCanvases(scene);

    // The strings are built ahead so that formatting and concatenation stay out of the time and
    // the allocation count.
    std::array<std::string, 16> texts;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        char digits[32];
        // The point falls between two mspace spans, so the digits get the fixed width and the
        // point does not. For i = 11 the numbers are 1 + 2 = 3 and 407 % 100 = 7, padded to give
        // 3.07.
        std::snprintf(digits, sizeof digits, "%zu</mspace>.<mspace=0.6em>%02zu", 1 + i % 9, (i * 37) % 100);
        texts[i] = std::string("<b>Produces</b> | <color=#A0E07A><mspace=0.6em>") + digits +
                   "</mspace><font-weight=400> Qa</font-weight></color> <color=#A5A5A5>Stellar Particles /s</color>"
                   "\n<b>Creates</b> | <color=#A0E07A><mspace=0.6em>" +
                   digits + "</mspace></color> <color=#A5A5A5>Nebula Generators /s</color>";
    }
    size_t next = 0;
    const auto change = [&]
    {
        text.SetText(texts[next++ % texts.size()]);
        text.PreferredWidth();
        text.PreferredHeight();
        benchmark::DoNotOptimize(text.CurrentLayout().runs.data());
    };
    // Two rounds, 32 changes, lay out each string twice before counting starts, which keeps
    // first-use allocations out of the figure.
    for (size_t i = 0; i < 2 * texts.size(); ++i)
        change();
    const long long before = Bench::AllocationCount();
    for (auto _ : state)
        change();
    state.counters["allocs/change"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) /
                                                         static_cast<double>(state.iterations()));
    // The scene goes first, while its text can still reach the measurer; only then is the pointer
    // dropped.
    Engine::Application::Reset();
    Engine::Text::SetMeasurer(nullptr);
}
BENCHMARK_CAPTURE(BM_TextDigitsChange, OneLinePerRow, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TextDigitsChange, Wrapped, true)->Unit(benchmark::kMicrosecond);

} // namespace
