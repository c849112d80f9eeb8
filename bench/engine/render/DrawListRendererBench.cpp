/*
 * Times clearing, drawing and flushing one finished list of text on an offscreen canvas. The list
 * is built and drawn once before timing, so the loop leaves out that setup.
 */
#include "engine/render/DrawListRenderer.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenCanvas.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace
{

// A phone-sized screen full of text: 60 lines of 45 characters, mixed sizes and faces.
void BM_DrawScreenOfText(benchmark::State& state)
{
    Engine::FontLibrary fonts(std::filesystem::path(CORVANTA_DATA_ROOT) / "assets" / "fonts");
    Engine::OffscreenCanvas canvas(1080, 1920);
    Engine::DrawListRenderer renderer(canvas.Renderer(), fonts);
    Engine::DrawList list;
    for (int line = 0; line < 60; ++line)
    {
        Engine::TextRun run;
        run.utf8 = "Line " + std::to_string(line) + ": produce 1.25e12 per second, cost 4.2M";
        run.x = 10;
        run.baseline = 30.0f + line * 31.0f;
        run.fontSize = line % 3 == 0 ? 30.0f : 26.0f;
        run.bold = line % 4 == 0;
        run.color = Engine::Color::FromRgba8(230, 230, 230);
        list.Text(run);
    }
    renderer.Draw(list, 0); // glyphs are cached from here on
    for (auto _ : state)
    {
        canvas.Clear({0, 0, 0, 1});
        renderer.Draw(list, 0);
        // SDL queues draw commands; flushing submits them inside the timed iteration.
        SDL_RenderFlush(canvas.Renderer());
    }
}
BENCHMARK(BM_DrawScreenOfText)->Unit(benchmark::kMillisecond);

} // namespace
