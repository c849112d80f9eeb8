#include "app/HeadlessMode.h"

#include "app/GameSession.h"
#include "engine/core/Application.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace Corvanta
{

namespace
{
constexpr double FixedStep = 1.0 / 60.0;

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int)
{
    interrupted = 1;
}
} // namespace

int RunHeadless(const AppOptions& options)
{
    // Ctrl+C ends the run through the close path, so the game still saves; one that comes during the start ends
    // the run right after it.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (int status = GameSession::Start(options); status != 0)
    {
        return status;
    }
    const bool realTime = !options.HasLimit();
    const auto step =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(FixedStep));
    auto next = std::chrono::steady_clock::now();
    while (!GameSession::ShouldStop(options))
    {
        if (interrupted)
        {
            Engine::Application::RequestQuit();
            continue;
        }
        Engine::Application::Step(FixedStep);
        if (realTime)
        {
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
    return GameSession::Finish();
}

} // namespace Corvanta
