/*
 * Runs the game through SDL, either in a window or as a single picture drawn offscreen. RunWindow
 * chooses between the two, and both set up screen, input and fonts before GameSession::Start, step
 * the application until ShouldStop, and leave through Finish. The window loop drains the events,
 * steps by the measured time, builds the draw list, presents it only when needed and lets
 * FramePacer hold the rate. The screenshot steps by a fixed amount and draws just the final state.
 */
#include "app/WindowMode.h"

#include "app/GameSession.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/IBrowser.h"
#include "engine/platform/IClipboard.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlBrowser.h"
#include "engine/render/SdlClipboard.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace Corvanta
{

namespace
{
constexpr int DefaultWidth = 540;
constexpr int DefaultHeight = 960;
constexpr double ScreenshotStep = 1.0 / 60.0;
constexpr float ScreenshotDpi = 96.0f;
const Engine::Color Background = Engine::Color::FromRgba8(0, 0, 0);

// The fonts, and the text measurer the interface lays its text out with while they are open.
struct TextSystem
{
    explicit TextSystem(const std::filesystem::path& fontDirectory) : fonts(fontDirectory), measurer(fonts)
    {
        // The interface gets the measurer's address, so this object must stay where it is; that is
        // why copying is deleted and OpenFonts puts it on the heap.
        Engine::Text::SetMeasurer(&measurer);
    }
    // The destructor's body runs before the members are destroyed, so the measurer is withdrawn
    // while it still exists.
    ~TextSystem() { Engine::Text::SetMeasurer(nullptr); }
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    // Must stay declared before the measurer: members are initialised in this order and the
    // measurer is built from the fonts.
    Engine::FontLibrary fonts;
    Engine::TtfTextMeasurer measurer;
};

// Returns null after printing the reason, and both callers then end with exit code 1. When the
// fonts cannot be opened, no measurer has been set.
std::unique_ptr<TextSystem> OpenFonts()
{
    try
    {
        return std::make_unique<TextSystem>(Engine::Paths::AssetsDirectory() / "fonts");
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "corvanta: %s\n", e.what());
        return nullptr;
    }
}

// What the active scene shows this frame.
void BuildFrame(Engine::DrawList& list, float time)
{
    list.Clear();
    Engine::UiRenderer::BuildDrawList(Engine::SceneManager::ActiveScene(), list, time);
}

// Draws once, after the loop has reached its limit. Fonts and canvas are opened before
// GameSession::Start, so a failure there can return without a Finish.
int RunScreenshot(const AppOptions& options)
{
    // A fixed screen, step and seed: the same command draws the same pixels on any machine,
    // with or without a display.
    const int width = options.windowWidth > 0 ? options.windowWidth : DefaultWidth;
    const int height = options.windowHeight > 0 ? options.windowHeight : DefaultHeight;
    Engine::Screen::SetSize(width, height);
    Engine::Screen::SetDpi(ScreenshotDpi);
    Engine::Screen::ClearSafeArea();
    Engine::Screen::SetRefreshRate({60, 1});
    Engine::Input::SetMousePresent(true);
    Engine::Random::Seed(1);

    auto text = OpenFonts();
    if (!text)
        return 1;
    std::unique_ptr<Engine::OffscreenCanvas> canvas;
    try
    {
        canvas = std::make_unique<Engine::OffscreenCanvas>(width, height);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "corvanta: %s\n", e.what());
        return 1;
    }
    Engine::DrawListRenderer renderer(canvas->Renderer(), text->fonts);

    if (const int status = GameSession::Start(options); status != 0)
        return status;
    AppOptions limits = options;
    if (!limits.HasLimit())
        limits.frames = 1;
    // "--frames 0" becomes 1, so a frame is stepped before the drawing. With only --seconds given,
    // frames stays at -1 and sets no limit.
    limits.frames = limits.frames >= 0 ? std::max(1LL, limits.frames) : limits.frames;
    while (!GameSession::ShouldStop(limits))
        Engine::Application::Step(ScreenshotStep);

    Engine::DrawList list;
    BuildFrame(list, Engine::Time::UnscaledTime());
    canvas->Clear(Background);
    renderer.Draw(list, Engine::Time::UnscaledTime());
    std::string error;
    // The result is kept until Finish has run, so the session closes properly even when the
    // picture cannot be written. That failure then decides the exit code.
    const bool saved = canvas->SavePng(options.screenshot, error);
    const int code = GameSession::Finish();
    if (!saved)
    {
        std::fprintf(stderr, "corvanta: cannot write %s: %s\n", options.screenshot.c_str(), error.c_str());
        return 1;
    }
    return code;
}

// Runs the loop at the display's rate. A presented frame under vsync has waited for the display
// already; every other frame (nothing new to show, no vsync, or a virtual display that ignores it)
// sleeps until its deadline. Deadlines follow each other by exactly one period, so sleeps that end a
// little early do not add up to a faster loop.
class FramePacer
{
public:
    explicit FramePacer(bool vsync) : vsync(vsync), frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

    // Called once at the end of each turn of the loop. The first call has nothing to measure
    // against and only sets the first deadline.
    void Wait(int framesPerSecond, bool presented)
    {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Counts per frame: at 60 frames a second and 1,000,000,000 counts a second this is
        // 16,666,666. The lower bound of 1 prevents a division by zero.
        const Uint64 period = static_cast<Uint64>(frequency / std::max(1, framesPerSecond));
        if (last == 0)
        {
            last = now;
            deadline = now + period;
            return;
        }
        // Time since the previous Wait returned, which covers the step, the drawing and the
        // presenting but not the sleep.
        const double elapsed = static_cast<double>(now - last) / frequency;
        if (vsync && presented && !paceByHand)
        {
            // Presented frames well under half a period mean presenting did not wait for the display.
            fastFrames = elapsed < 0.5 / std::max(1, framesPerSecond) ? fastFrames + 1 : 0;
            // At 60 frames a second the bound is 8.3 ms. It takes 31 fast presented frames to
            // switch over, and a slower one sets the count back to 0; frames that were not
            // presented leave it alone. Once set, the switch stays on.
            paceByHand = fastFrames > 30;
        }
        if (vsync && presented && !paceByHand)
        {
            // No sleep here, but the deadline moves along so that a following frame without a
            // present sleeps from this one.
            deadline = now + period;
        }
        else if (now < deadline)
        {
            // The cast drops the fraction of a millisecond, so 16.67 ms left becomes a delay of
            // 16.
            SDL_Delay(static_cast<Uint32>(static_cast<double>(deadline - now) * 1000.0 / frequency));
            // Counted from the old deadline, not from the time of waking: waking at 16 ms for a
            // deadline of 16.67 leaves 17.33 ms until the next at 33.33.
            deadline += period;
        }
        else
        {
            deadline = now + period; // a long frame: start the rhythm over rather than hurry to catch up
        }
        // Read again after the sleep, or the sleep would count as work in the next elapsed time.
        last = SDL_GetPerformanceCounter();
    }

private:
    bool vsync;
    double frequency;
    Uint64 last = 0;
    Uint64 deadline = 0;
    int fastFrames = 0;
    bool paceByHand = false;
};

void ShowMessageBox(SDL_Window* window, const std::string& text)
{
    // The text is set inside a sentence that ends here, so it should come without a full stop of
    // its own.
    const std::string message = "The game cannot start: " + text + ".";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Corvanta", message.c_str(), window);
}

// The window comes first because the renderer and the message box need it. Finish runs only after
// a successful Start; either way the clean-up at the end is reached.
int RunInteractive(const AppOptions& options, const StartAlert& alert, WindowStats* stats)
{
    std::string error;
    auto window = Engine::SdlWindow::Open("Corvanta", options.windowWidth > 0 ? options.windowWidth : DefaultWidth,
                                          options.windowHeight > 0 ? options.windowHeight : DefaultHeight, error);
    if (!window)
    {
        std::fprintf(stderr, "corvanta: no display available (%s); use --headless to run without a window\n",
                     error.c_str());
        return 1;
    }
    auto text = OpenFonts();
    if (!text)
        return 1;
    // Held by pointer because a device reset replaces it and because it has to go before the
    // window does.
    auto renderer = std::make_unique<Engine::DrawListRenderer>(window->Renderer(), text->fonts);
    Engine::IClipboard::SetCurrent(std::make_unique<Engine::SdlClipboard>());
    Engine::IBrowser::SetCurrent(std::make_unique<Engine::SdlBrowser>());
    Engine::Input::SetMousePresent(true);
    Engine::Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    Engine::Input::SetPlatform(Engine::RuntimePlatform::Desktop);

    // The conditional makes a temporary StartAlert, which this reference keeps alive until the
    // function ends.
    const StartAlert& show = alert ? alert : StartAlert(ShowMessageBox);
    int status = GameSession::Start(options, [&](const std::string& text) { show(window->Window(), text); });
    if (status == 0)
    {
        // The loop hears only of changes in focus, so the state at the start is read from the
        // window.
        Engine::Application::SetFocus((SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_INPUT_FOCUS) != 0);
        FramePacer pacer(window->VSync());
        Engine::DrawList list;
        // Read after Start, so the time spent loading is not part of the first step.
        Uint64 previous = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        bool open = true;
        bool exposed = true; // the first frame, and whenever the window's pixels need drawing again
        while (open && !GameSession::ShouldStop(options))
        {
            SDL_Event event;
            while (SDL_PollEvent(&event))
            {
                // The input mapper sees each event first, and what it handles goes no further.
                if (window->InputMapper().Handle(event))
                    continue;
                if (event.type == SDL_QUIT)
                    open = false;
                else if (event.type == SDL_WINDOWEVENT)
                {
                    switch (event.window.event)
                    {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Engine::Application::SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Engine::Application::SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        // Done before this turn's step and draw list, so both work with the new
                        // screen.
                        window->UpdateScreen();
                        exposed = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESTORED:
                        exposed = true;
                        break;
                    default:
                        break;
                    }
                }
                else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
                {
                    // The renderer's textures are gone: start the glyph and sprite caches over.
                    renderer = std::make_unique<Engine::DrawListRenderer>(window->Renderer(), text->fonts);
                    exposed = true;
                }
            }
            // A close request skips the rest of this turn, but Finish still runs below.
            if (!open)
                break;

            const Uint64 now = SDL_GetPerformanceCounter();
            Engine::Application::Step(static_cast<double>(now - previous) / frequency);
            // The same reading ends one step and begins the next, so no time is lost between them,
            // sleep included.
            previous = now;

            BuildFrame(list, Engine::Time::UnscaledTime());
            const bool present = exposed || list.Changed() || list.Animated();
            if (present)
            {
                SDL_SetRenderDrawColor(window->Renderer(), 0, 0, 0, 255);
                SDL_RenderClear(window->Renderer());
                renderer->Draw(list, Engine::Time::UnscaledTime());
                SDL_RenderPresent(window->Renderer());
                if (stats)
                {
                    stats->presentedFrames.push_back(Engine::Time::FrameCount());
                    // The flag starts out true for the first frame, which nobody asked for, so
                    // frame 1 is left out of the exposed ones.
                    if (exposed && Engine::Time::FrameCount() > 1)
                        stats->exposedFrames.push_back(Engine::Time::FrameCount());
                }
                // Cleared only once a frame has been presented, after the statistics have read it.
                exposed = false;
            }

            if (stats)
                stats->frames = Engine::Time::FrameCount();
            // A target of zero or less means the display's own rate, asked for anew each frame.
            const int target = Engine::Time::TargetFrameRate();
            pacer.Wait(target > 0 ? target : window->RefreshHz(), present);
        }
        status = GameSession::Finish();
    }
    // Clipboard and browser go back to the stand-ins before SDL video shuts down.
    Engine::IClipboard::SetCurrent(nullptr);
    Engine::IBrowser::SetCurrent(nullptr);
    // The renderer was built on the window's SDL renderer, so it is released first.
    renderer.reset();
    window.reset();
    return status;
}
} // namespace

int RunWindow(const AppOptions& options, const StartAlert& alert, WindowStats* stats)
{
    const int status = options.screenshot.empty() ? RunInteractive(options, alert, stats) : RunScreenshot(options);
    // Comes after both modes have returned, when their windows, canvases and fonts are already
    // destroyed.
    SDL_Quit();
    return status;
}

} // namespace Corvanta
