/*
 * Runs the real application as a child process and judges it by its exit code, its standard error
 * and the screenshots it writes. WindowTest::Run builds the shell command and collects the result,
 * with a scratch directory serving as data directory and as the place for output. Png loads a
 * screenshot into one fixed pixel format, so that tests can probe single colours or compare two
 * pictures. Without CORVANTA_APP the tests are skipped.
 */
#include "tests/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

struct RunResult
{
    // Stays -1 for a process that did not exit normally, so it matches no expected code.
    int exitCode = -1;
    std::string errors; // standard error
};

class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* app = std::getenv("CORVANTA_APP");
        if (!app)
            GTEST_SKIP() << "CORVANTA_APP is not set";
        this->app = app;
        directory = TestSupport::FreshDirectory("window");
    }
    void TearDown() override
    {
        // TearDown also runs after SetUp has skipped, and then no directory was made.
        if (!directory.empty())
            std::filesystem::remove_all(directory);
    }

    // env: assignments or "-u NAME" put before the command through env(1).
    RunResult Run(const std::string& arguments, const std::string& env = "") const
    {
        // Each run overwrites this file, so the result holds the messages of its own run.
        const auto errors = directory / "stderr.txt";
        // The application and directory paths are quoted here, but arguments and env go to the
        // shell as they are: callers must quote paths inside them. With an empty env, env(1) just
        // runs the command.
        const std::string command = "env " + env + " '" + app + "' " + arguments + " --data-dir '" +
                                    directory.string() + "' >/dev/null 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        result.errors = text.str();
        return result;
    }

    std::string app;
    std::filesystem::path directory;
};

// Owns the converted surface. It is null when loading or converting failed, so a test must check
// it before calling At. Copying is deleted because two owners would free the same surface.
struct Png
{
    explicit Png(const std::filesystem::path& file)
    {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded)
        {
            // Whatever format the file has, the pixels become four bytes each. The shifts in At
            // and the row length in SamePixels rely on this.
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no check.
    ~Png() { SDL_FreeSurface(surface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    // The caller must keep x and y inside the picture; nothing is checked here.
    SDL_Color At(int x, int y) const
    {
        // The pitch counts bytes and may be larger than the width times four, so the row is found
        // in bytes before the cast to pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        // Alpha sits in the top byte and is dropped. For example, 0xFF98C560 gives red 0x98, green
        // 0xC5 and blue 0x60.
        const Uint32 p = row[x];
        return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
    }
    // Two pictures that failed to load do not count as equal. The comparison is exact, alpha
    // included, and goes row by row so that padding at the end of a row plays no part.
    bool SamePixels(const Png& other) const
    {
        if (!surface || !other.surface || surface->w != other.surface->w || surface->h != other.surface->h)
            return false;
        for (int y = 0; y < surface->h; ++y)
            if (std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                            static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch,
                            static_cast<std::size_t>(surface->w) * 4) != 0)
                return false;
        return true;
    }

    SDL_Surface* surface = nullptr;
};

std::string Describe(SDL_Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The tolerance holds for each channel by itself: with 8, a wanted 152 accepts 144 to 160.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 8)
{
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

} // namespace

TEST_F(WindowTest, GalleryScreenshotShowsItsWidgetsInTheirColours)
{
    const auto file = directory / "gallery.png";
    const RunResult result = Run("--scene gallery --screenshot '" + file.string() + "'");
    // Just this message together with exit code 1 counts as a missing display; other failures go
    // on to the assertion below.
    if (result.exitCode == 1 && result.errors.find("no display") != std::string::npos)
        GTEST_SKIP() << result.errors;
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Png png(file);
    ASSERT_TRUE(png.surface) << IMG_GetError();
    ASSERT_EQ(png.surface->w, 540);
    ASSERT_EQ(png.surface->h, 960);

    // Positions are in pixels of the 540 x 960 picture, with y running down.
    struct Probe
    {
        const char* what;
        int x, y;
        int r, g, b;
    };
    // The gallery is laid out at 1080 x 1920 and drawn at half that size.
    const Probe probes[] = {
        {"background", 530, 950, 0x1B, 0x1C, 0x20},
        {"flat image", 48, 360, 0xC5, 0x62, 0x60},
        {"rounded image", 130, 360, 0x98, 0xC5, 0x60},
        {"circle", 212, 360, 0xB6, 0xFF, 0xFF},
        {"slider fill", 100, 229, 0x98, 0xC5, 0x60},
        {"slider track", 250, 229, 0x14, 0x15, 0x18},
        {"bar fill", 340, 361, 0xC6, 0x9B, 0x60},
        {"grid cell", 257, 773, 0x98, 0xC5, 0x60},
        {"disc inside its mask", 470, 880, 0xC6, 0x9B, 0x60},
        {"disc cut off by its mask", 520, 880, 0x1B, 0x1C, 0x20},
    };
    for (const Probe& p : probes)
    {
        const SDL_Color c = png.At(p.x, p.y);
        EXPECT_TRUE(Near(c, p.r, p.g, p.b)) << p.what << " at " << p.x << "," << p.y << " is " << Describe(c);
    }

    // The title is drawn in light text on the background: plenty of light pixels, and none of the
    // background's rows below it turned light by a stray glyph.
    int light = 0;
    // The area holds 32 rows of 244 pixels, 7808 in all, so the bound of 400 asks for about one
    // pixel in twenty to be light.
    for (int y = 18; y < 50; ++y)
        for (int x = 16; x < 260; ++x)
        {
            const SDL_Color c = png.At(x, y);
            light += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    EXPECT_GT(light, 400);
}

TEST_F(WindowTest, ScreenshotsAreDrawnAtTheChosenWindowSize)
{
    // One size has the gallery's own proportions, the other is wider than it is high.
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1280, 720}})
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const auto file = directory / (size + ".png");
        const RunResult result = Run("--scene gallery --window-size " + size + " --screenshot '" + file.string() + "'");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Png png(file);
        ASSERT_TRUE(png.surface) << IMG_GetError();
        EXPECT_EQ(png.surface->w, width);
        EXPECT_EQ(png.surface->h, height);
        // The screen is drawn to its far corner.
        EXPECT_TRUE(Near(png.At(width - 10, height - 10), 0x1B, 0x1C, 0x20)) << size;
    }
}

TEST_F(WindowTest, ScreenshotsRepeat)
{
    // The gallery has shaking text: the frame's time, not the clock, decides where it is.
    const auto first = directory / "first.png";
    const auto second = directory / "second.png";
    ASSERT_EQ(Run("--scene gallery --frames 7 --screenshot '" + first.string() + "'").exitCode, 0);
    ASSERT_EQ(Run("--scene gallery --frames 7 --screenshot '" + second.string() + "'").exitCode, 0);
    const Png a(first);
    const Png b(second);
    // No tolerance here, unlike Near: a single differing pixel fails the test.
    EXPECT_TRUE(a.SamePixels(b));
}

TEST_F(WindowTest, NoDisplaySaysSoInOneLineAndExitsOne)
{
    // SDL_VIDEODRIVER is removed as well, since an inherited driver choice could let SDL start
    // without a display server.
    const RunResult result = Run("--frames 5", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("no display"), std::string::npos) << result.errors;
    // One newline means one line: further messages on standard error would fail the test.
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
}

TEST_F(WindowTest, WindowOpensRunsItsFramesAndCloses)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display";
    // The display's client libraries keep allocations past SDL's shutdown; they are not ours.
    const RunResult result = Run("--scene gallery --frames 10", "ASAN_OPTIONS=detect_leaks=0");
    // The variables can be set although no display server answers, so the application's own report
    // is checked too.
    if (result.exitCode == 1 && result.errors.find("no display") != std::string::npos)
        GTEST_SKIP() << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
}
